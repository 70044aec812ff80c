// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/penaltycount.h"

#include <string>
#include <string_view>

namespace game {

// Whether the whole entry (UTF-8) equals one of the accepted answers,
// character for character: case counts, blanks count, nothing is normalised.
bool isAccepted(std::string_view guess);

// Charges a wrong guess a point, raising the counter; returns the new points
// line (UTF-8).
std::string payForWrongGuess(PenaltyCount &penaltyCount);

// A right guess costs nothing; returns the win message (UTF-8).
std::string winMessage(const PenaltyCount &penaltyCount);

} // namespace game
