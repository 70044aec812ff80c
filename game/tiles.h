// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/penaltycount.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class TileRule {
    Paid, // costs a point; the points line counts down from 25
    PaidShowsOneFewer, // costs a point, but the points line counts down from 24
    Free, // costs nothing and leaves the points line alone
};

// The rule of the tile with this layout name ("Label3" … "Label27"); any other
// name is a programming error and stops the program, in every build.
TileRule tileRule(std::string_view tileName);

// Charges an uncovered tile by its rule, raising the counter unless the tile
// is free; returns the new points line (UTF-8), or nothing when the line stays
// as it is.
std::optional<std::string> payForTile(TileRule rule, PenaltyCount &penaltyCount);

} // namespace game
