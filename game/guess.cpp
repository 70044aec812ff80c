// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/guess.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array<QStringView, 6> AcceptedAnswers {
    u"Tropka",
    u"tropka",
    u"Dorvan Žbonek",
    u"Žbonek",
    u"Dorvan",
    u"vunky",
};

} // namespace

bool isAccepted(QStringView guess)
{
    return std::find(AcceptedAnswers.begin(), AcceptedAnswers.end(), guess) != AcceptedAnswers.end();
}

// Both texts count down from 24, not 25: that is how the game has always
// scored a guess.
QString payForWrongGuess(PenaltyCount &penaltyCount)
{
    penaltyCount.raise();
    return QStringLiteral("Špatně. Máte %1 bodů").arg(24 - penaltyCount.value());
}

QString winMessage(const PenaltyCount &penaltyCount)
{
    return QStringLiteral("Výborně. Je to Tropka! Máte %1 bodů!").arg(24 - penaltyCount.value());
}

} // namespace game
