// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/guess.h"

namespace game {

// Both texts count down from 24, not 25: that is how the game has always
// scored a guess.
QString wrongGuess(PenaltyCount &penaltyCount)
{
    penaltyCount.raise();
    return QStringLiteral("Špatně. Máte %1 bodů").arg(24 - penaltyCount.value());
}

QString winMessage(const PenaltyCount &penaltyCount)
{
    return QStringLiteral("Výborně. Je to Tropka! Máte %1 bodů!").arg(24 - penaltyCount.value());
}

} // namespace game
