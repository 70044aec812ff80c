// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One table of guesses for the rules on their own and for the window: every
// accepted answer, and near misses of each kind, which are all wrong.

#include <QTest>

inline void addGuesses()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");

    QTest::newRow("Tropka") << "Tropka" << true;
    QTest::newRow("tropka") << "tropka" << true;
    QTest::newRow("Dorvan Žbonek") << "Dorvan Žbonek" << true;
    QTest::newRow("Žbonek") << "Žbonek" << true;
    QTest::newRow("Dorvan") << "Dorvan" << true;
    QTest::newRow("vunky") << "vunky" << true;

    QTest::newRow("capitals") << "TROPKA" << false;
    QTest::newRow("capital first where the list has none") << "Vunky" << false;
    QTest::newRow("blank before") << " Tropka" << false;
    QTest::newRow("blank after") << "Tropka " << false;
    QTest::newRow("two blanks between") << "Dorvan  Žbonek" << false;
    QTest::newRow("no-break space between") << QStringLiteral("Dorvan\u00A0Žbonek") << false;
    QTest::newRow("the words the other way round") << "Žbonek Dorvan" << false;
    QTest::newRow("part of an answer") << "Tropk" << false;
    QTest::newRow("an answer and more") << "Tropkaa" << false;
    QTest::newRow("without the háček") << "Zbonek" << false;
    QTest::newRow("háček as a combining mark") << QStringLiteral("Z\u030Cbonek") << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("100,000 characters") << QStringLiteral("Tropka").repeated(16667).left(100000) << false;
    QTest::newRow("letter outside Central European") << QStringLiteral("Tropk\u00E0") << false;
    QTest::newRow("emoji") << QStringLiteral("Tropka\U0001F600") << false;
}
