// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's one window. TForm builds every control from the layout table
// (form1layout.cpp) and binds each click to the handler of the same name here.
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
    void uncoverTile(ui::TLabel *tile);

    game::PenaltyCount &PenaltyCount;

    ui::TLabel *const Label1 = control<ui::TLabel>("Label1");
    ui::TLabel *const Label2 = control<ui::TLabel>("Label2");
    ui::TImage *const Image1 = control<ui::TImage>("Image1");
    ui::TLabel *const Label3 = control<ui::TLabel>("Label3");
    ui::TLabel *const Label4 = control<ui::TLabel>("Label4");
    ui::TLabel *const Label5 = control<ui::TLabel>("Label5");
    ui::TLabel *const Label6 = control<ui::TLabel>("Label6");
    ui::TLabel *const Label7 = control<ui::TLabel>("Label7");
    ui::TLabel *const Label8 = control<ui::TLabel>("Label8");
    ui::TLabel *const Label9 = control<ui::TLabel>("Label9");
    ui::TLabel *const Label10 = control<ui::TLabel>("Label10");
    ui::TLabel *const Label11 = control<ui::TLabel>("Label11");
    ui::TLabel *const Label12 = control<ui::TLabel>("Label12");
    ui::TLabel *const Label13 = control<ui::TLabel>("Label13");
    ui::TLabel *const Label14 = control<ui::TLabel>("Label14");
    ui::TLabel *const Label15 = control<ui::TLabel>("Label15");
    ui::TLabel *const Label16 = control<ui::TLabel>("Label16");
    ui::TLabel *const Label17 = control<ui::TLabel>("Label17");
    ui::TLabel *const Label18 = control<ui::TLabel>("Label18");
    ui::TLabel *const Label19 = control<ui::TLabel>("Label19");
    ui::TLabel *const Label20 = control<ui::TLabel>("Label20");
    ui::TLabel *const Label21 = control<ui::TLabel>("Label21");
    ui::TLabel *const Label22 = control<ui::TLabel>("Label22");
    ui::TLabel *const Label23 = control<ui::TLabel>("Label23");
    ui::TLabel *const Label24 = control<ui::TLabel>("Label24");
    ui::TLabel *const Label25 = control<ui::TLabel>("Label25");
    ui::TLabel *const Label26 = control<ui::TLabel>("Label26");
    ui::TLabel *const Label27 = control<ui::TLabel>("Label27");
    ui::TShape *const Shape1 = control<ui::TShape>("Shape1");
    ui::TLabel *const Label28 = control<ui::TLabel>("Label28");
    QLineEdit *const Edit1 = control<QLineEdit>("Edit1");
    QPushButton *const Button1 = control<QPushButton>("Button1");
};
