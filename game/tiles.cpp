// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tiles.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace game {
namespace {

struct Tile {
    QStringView name;
    TileRule rule;
};

// Every tile with its rule, in the order of the layout.
constexpr std::array<Tile, 25> Tiles {{
    {u"Label3", TileRule::Paid},
    {u"Label4", TileRule::Paid},
    {u"Label5", TileRule::Paid},
    {u"Label6", TileRule::Paid},
    {u"Label7", TileRule::Paid},
    {u"Label8", TileRule::Paid},
    {u"Label9", TileRule::Paid},
    {u"Label10", TileRule::Paid},
    {u"Label11", TileRule::Paid},
    {u"Label12", TileRule::Paid},
    {u"Label13", TileRule::Paid},
    {u"Label14", TileRule::Free},
    {u"Label15", TileRule::Paid},
    {u"Label16", TileRule::Paid},
    {u"Label17", TileRule::Paid},
    {u"Label18", TileRule::Paid},
    {u"Label19", TileRule::Paid},
    {u"Label20", TileRule::Paid},
    {u"Label21", TileRule::Paid},
    {u"Label22", TileRule::Paid},
    {u"Label23", TileRule::Paid},
    {u"Label24", TileRule::Paid},
    {u"Label25", TileRule::Paid},
    {u"Label26", TileRule::PaidShowsOneFewer},
    {u"Label27", TileRule::Paid},
}};

} // namespace

TileRule tileRule(QStringView tileName)
{
    const auto tile
        = std::find_if(Tiles.begin(), Tiles.end(), [tileName](const Tile &t) { return t.name == tileName; });
    if (tile == Tiles.end())
        qFatal("No tile is named %s", qPrintable(tileName.toString()));
    return tile->rule;
}

std::optional<QString> payForTile(TileRule rule, PenaltyCount &penaltyCount)
{
    if (rule == TileRule::Free)
        return std::nullopt;
    penaltyCount.raise();
    const std::int32_t start = rule == TileRule::Paid ? 25 : 24;
    return pointsLine(start - penaltyCount.value());
}

QString pointsLine(std::int32_t points) { return QStringLiteral("Máte %1 bodů.").arg(points); }

} // namespace game
