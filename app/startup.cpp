// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/tform1.h"
#include "game/penaltycount.h"

#include <QApplication>
#include <algorithm>

int runGame(int argc, char *argv[])
{
    // Qt sees the program's name only: the game takes no arguments, and Qt's
    // own options (-reverse, -style, ...) must not change it either.
    int qtArgc = std::min(argc, 1);
    QApplication application(qtArgc, argv);
    // Lets Wayland shells match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tajnovka.Tajnovka"));

    game::PenaltyCount penaltyCount;
    TForm1 Form1(penaltyCount);
    Form1.show();
    return application.exec();
}
