// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game written as a list of player steps, so a table row reads like play:
//   "Label3"       click the middle of a control
//   "@113,60"      left click at a client point
//   "r@113,60"     right click there
//   "~10,60>130,60" press at one point, move, release at another
//   "?Tropka"      type a guess into the entry box and press the button

#include "gamewindow.h"

#include <QStringList>

inline QPoint parsePoint(QStringView text)
{
    const int comma = text.indexOf(u',');
    return {text.left(comma).toInt(), text.mid(comma + 1).toInt()};
}

inline void play(const GameWindow &game, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(u'@')) {
            game.click(parsePoint(QStringView(step).mid(1)));
        } else if (step.startsWith(u"r@")) {
            game.click(parsePoint(QStringView(step).mid(2)), Qt::RightButton);
        } else if (step.startsWith(u'~')) {
            const int arrow = step.indexOf(u'>');
            const QPoint from = parsePoint(QStringView(step).mid(1, arrow - 1));
            const QPoint to = parsePoint(QStringView(step).mid(arrow + 1));
            QTest::mousePress(game.window(), Qt::LeftButton, {}, from);
            QTest::mouseMove(game.window(), to);
            QTest::mouseRelease(game.window(), Qt::LeftButton, {}, to);
        } else if (step.startsWith(u'?')) {
            game.guess(step.mid(1));
        } else {
            game.clickOn(qPrintable(step));
        }
    }
}

inline QStringList repeated(const QString &step, int times)
{
    QStringList steps;
    for (int i = 0; i < times; ++i)
        steps << step;
    return steps;
}
