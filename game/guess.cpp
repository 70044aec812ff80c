// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/guess.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// UTF-8 throughout: equal texts are equal bytes, and a text that is not
// valid UTF-8 equals none of these.
constexpr std::array<std::string_view, 6> AcceptedAnswers {
    "Tropka",
    "tropka",
    "Dorvan Žbonek",
    "Žbonek",
    "Dorvan",
    "vunky",
};

} // namespace

bool isAccepted(std::string_view guess)
{
    return std::find(AcceptedAnswers.begin(), AcceptedAnswers.end(), guess) != AcceptedAnswers.end();
}

// Both texts count down from 24, not 25: that is how the game has always
// scored a guess.
std::string payForWrongGuess(PenaltyCount &penaltyCount)
{
    penaltyCount.raise();
    return "Špatně. Máte " + std::to_string(24 - penaltyCount.value()) + " bodů";
}

std::string winMessage(const PenaltyCount &penaltyCount)
{
    return "Výborně. Je to Tropka! Máte " + std::to_string(24 - penaltyCount.value()) + " bodů!";
}

} // namespace game
