// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tiles.h"

#include "game/fatal.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// A layout name and its rule; string views of literals let the whole table be constexpr.
struct Tile {
    std::string_view name;
    TileRule rule;
};

// Every tile with its rule, in the order of the layout.
constexpr std::array<Tile, 25> Tiles {{
    {"Label3", TileRule::Paid},
    {"Label4", TileRule::Paid},
    {"Label5", TileRule::Paid},
    {"Label6", TileRule::Paid},
    {"Label7", TileRule::Paid},
    {"Label8", TileRule::Paid},
    {"Label9", TileRule::Paid},
    {"Label10", TileRule::Paid},
    {"Label11", TileRule::Paid},
    {"Label12", TileRule::Paid},
    {"Label13", TileRule::Paid},
    {"Label14", TileRule::Free},
    {"Label15", TileRule::Paid},
    {"Label16", TileRule::Paid},
    {"Label17", TileRule::Paid},
    {"Label18", TileRule::Paid},
    {"Label19", TileRule::Paid},
    {"Label20", TileRule::Paid},
    {"Label21", TileRule::Paid},
    {"Label22", TileRule::Paid},
    {"Label23", TileRule::Paid},
    {"Label24", TileRule::Paid},
    {"Label25", TileRule::Paid},
    {"Label26", TileRule::PaidShowsOneFewer},
    {"Label27", TileRule::Paid},
}};

} // namespace

// Searches the 25 rows front to back for an exact name match, so "Label14" gives Free; an
// unmatched name never returns but goes to fatal with the name.
TileRule tileRule(std::string_view tileName)
{
    const auto tile
        = std::find_if(Tiles.begin(), Tiles.end(), [tileName](const Tile &t) { return t.name == tileName; });
    if (tile == Tiles.end())
        fatal("No tile is named", std::string(tileName).c_str());
    return tile->rule;
}

// Free tiles return before the counter is touched. Otherwise the counter rises first, so the line
// already counts this tile: from 0, one Paid tile gives 25 - 1, "Máte 24 bodů.", and a
// PaidShowsOneFewer tile after it gives 24 - 2, "Máte 22 bodů.".
std::optional<std::string> payForTile(TileRule rule, PenaltyCount &penaltyCount)
{
    if (rule == TileRule::Free)
        return std::nullopt;
    penaltyCount.raise();
    const std::int32_t start = rule == TileRule::Paid ? 25 : 24;
    return "Máte " + std::to_string(start - penaltyCount.value()) + " bodů.";
}

} // namespace game
