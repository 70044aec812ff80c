// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on their own, without a window: which guesses are right, which
// names are tiles, and what each costs.

#include "game/guess.h"
#include "game/tiles.h"
#include "guesses.h"

#include <doctest/doctest.h>

TEST_CASE("a guess is right exactly when it is an accepted answer, byte for byte")
{
    for (const Guess &guess : guesses()) {
        CAPTURE(guess.tag);
        CHECK(game::isAccepted(guess.text) == guess.right);
    }
}

TEST_CASE("each tile has its rule")
{
    const struct {
        const char *tile;
        game::TileRule rule;
    } rows[] {
        {"Label3", game::TileRule::Paid}, // first in the table
        {"Label27", game::TileRule::Paid}, // last in the table
        {"Label14", game::TileRule::Free},
        {"Label26", game::TileRule::PaidShowsOneFewer},
    };
    for (const auto &row : rows) {
        CAPTURE(row.tile);
        CHECK(game::tileRule(row.tile) == row.rule);
    }
}

TEST_CASE("points lines and win messages count from the counter")
{
    const struct {
        std::int32_t start;
        game::TileRule rule;
        const char *line;
    } tiles[] {
        {0, game::TileRule::Paid, "Máte 24 bodů."},
        {0, game::TileRule::PaidShowsOneFewer, "Máte 23 bodů."},
        {30, game::TileRule::Paid, "Máte -6 bodů."},
        // The counter stops at its largest value rather than overflow.
        {2147483647, game::TileRule::Paid, "Máte -2147483622 bodů."},
    };
    for (const auto &row : tiles) {
        CAPTURE(row.line);
        game::PenaltyCount penaltyCount(row.start);
        CHECK(game::payForTile(row.rule, penaltyCount) == std::optional<std::string>(row.line));
    }

    game::PenaltyCount penaltyCount;
    CHECK_FALSE(game::payForTile(game::TileRule::Free, penaltyCount));
    CHECK(penaltyCount.value() == 0);
    CHECK(game::payForWrongGuess(penaltyCount) == "Špatně. Máte 23 bodů");
    CHECK(game::winMessage(penaltyCount) == "Výborně. Je to Tropka! Máte 23 bodů!");
    CHECK(penaltyCount.value() == 1);
}
