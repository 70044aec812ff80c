// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start-up as main.cpp does it, reporting its first frame.

#include "app/tform1.h"
#include "firstframe.h"
#include "game/penaltycount.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    game::PenaltyCount penaltyCount;
    TForm1 Form1(penaltyCount);
    FirstFrameReport report(Form1);
    Form1.show();
    return application.exec();
}
