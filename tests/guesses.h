// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table of guesses (core/guesses.h) as rows of a Qt Test.

#include "core/guesses.h"

#include <QTest>

inline void addGuesses()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    for (const Guess &guess : guesses()) {
        // Qt holds text as UTF-16, so a window never sees bytes that are not
        // UTF-8; that row is for the rules alone.
        const QString text = QString::fromStdString(guess.text);
        if (text.toStdString() == guess.text)
            QTest::newRow(guess.tag) << text << guess.right;
    }
}
