// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's one window, as every front end shows it. TForm builds the state
// of every control from the layout table (form1layout.cpp) and binds each click
// to the handler of the same name here. The handlers only hide or show
// controls and set captions; what a click means comes from the rules in game/.
// The counter lives outside the window: the program keeps one for its run,
// and a test hands in its own, to start near the end of its range or to read
// it. A front end shows the form (FormView) and hands it the player's clicks.

#include "form/tform.h"
#include "game/penaltycount.h"

class TForm1 : public form::TForm {
public:
    explicit TForm1(game::PenaltyCount &penaltyCount);

    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Label6Click();
    void Label7Click();
    void Label8Click();
    void Label9Click();
    void Label10Click();
    void Label11Click();
    void Label12Click();
    void Label13Click();
    void Label14Click();
    void Label15Click();
    void Label16Click();
    void Label17Click();
    void Label18Click();
    void Label19Click();
    void Label20Click();
    void Label21Click();
    void Label22Click();
    void Label23Click();
    void Label24Click();
    void Label25Click();
    void Label26Click();
    void Label27Click();
    void Button1Click();

protected:
    std::string_view hiddenDescription(int control) const override;

private:
    void uncoverTile(int tile);

    game::PenaltyCount &PenaltyCount;

    // The controls, by the names the layout gives them.
    const int Label1 = indexOf("Label1");
    const int Label2 = indexOf("Label2");
    const int Image1 = indexOf("Image1");
    const int Label3 = indexOf("Label3");
    const int Label4 = indexOf("Label4");
    const int Label5 = indexOf("Label5");
    const int Label6 = indexOf("Label6");
    const int Label7 = indexOf("Label7");
    const int Label8 = indexOf("Label8");
    const int Label9 = indexOf("Label9");
    const int Label10 = indexOf("Label10");
    const int Label11 = indexOf("Label11");
    const int Label12 = indexOf("Label12");
    const int Label13 = indexOf("Label13");
    const int Label14 = indexOf("Label14");
    const int Label15 = indexOf("Label15");
    const int Label16 = indexOf("Label16");
    const int Label17 = indexOf("Label17");
    const int Label18 = indexOf("Label18");
    const int Label19 = indexOf("Label19");
    const int Label20 = indexOf("Label20");
    const int Label21 = indexOf("Label21");
    const int Label22 = indexOf("Label22");
    const int Label23 = indexOf("Label23");
    const int Label24 = indexOf("Label24");
    const int Label25 = indexOf("Label25");
    const int Label26 = indexOf("Label26");
    const int Label27 = indexOf("Label27");
    const int Shape1 = indexOf("Shape1");
    const int Label28 = indexOf("Label28");
    const int Edit1 = indexOf("Edit1");
    const int Button1 = indexOf("Button1");
};
