// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's one window. TForm builds every control from the layout table
// (ui/layout.cpp) and binds each click to the handler of the same name here.
// The handlers only hide or show controls and set captions; what a click means
// comes from the rules in game/, and the counter lives outside the window, so
// that a test can start each game from a fresh one.

#include "game/penaltycount.h"
#include "ui/tform.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tshape.h"

#include <QLineEdit>
#include <QPushButton>

class TForm1 : public ui::TForm {
    Q_OBJECT
public:
    explicit TForm1(game::PenaltyCount &penaltyCount, QWidget *parent = nullptr);

private Q_SLOTS:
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

private:
    void uncoverTile(TLabel *tile);

    game::PenaltyCount &PenaltyCount;

    TLabel *const Label1 = control<TLabel>("Label1");
    TLabel *const Label2 = control<TLabel>("Label2");
    TImage *const Image1 = control<TImage>("Image1");
    TLabel *const Label3 = control<TLabel>("Label3");
    TLabel *const Label4 = control<TLabel>("Label4");
    TLabel *const Label5 = control<TLabel>("Label5");
    TLabel *const Label6 = control<TLabel>("Label6");
    TLabel *const Label7 = control<TLabel>("Label7");
    TLabel *const Label8 = control<TLabel>("Label8");
    TLabel *const Label9 = control<TLabel>("Label9");
    TLabel *const Label10 = control<TLabel>("Label10");
    TLabel *const Label11 = control<TLabel>("Label11");
    TLabel *const Label12 = control<TLabel>("Label12");
    TLabel *const Label13 = control<TLabel>("Label13");
    TLabel *const Label14 = control<TLabel>("Label14");
    TLabel *const Label15 = control<TLabel>("Label15");
    TLabel *const Label16 = control<TLabel>("Label16");
    TLabel *const Label17 = control<TLabel>("Label17");
    TLabel *const Label18 = control<TLabel>("Label18");
    TLabel *const Label19 = control<TLabel>("Label19");
    TLabel *const Label20 = control<TLabel>("Label20");
    TLabel *const Label21 = control<TLabel>("Label21");
    TLabel *const Label22 = control<TLabel>("Label22");
    TLabel *const Label23 = control<TLabel>("Label23");
    TLabel *const Label24 = control<TLabel>("Label24");
    TLabel *const Label25 = control<TLabel>("Label25");
    TLabel *const Label26 = control<TLabel>("Label26");
    TLabel *const Label27 = control<TLabel>("Label27");
    TShape *const Shape1 = control<TShape>("Shape1");
    TLabel *const Label28 = control<TLabel>("Label28");
    QLineEdit *const Edit1 = control<QLineEdit>("Edit1");
    QPushButton *const Button1 = control<QPushButton>("Button1");
};
