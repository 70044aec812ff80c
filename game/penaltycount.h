// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

namespace game {

// The game's one counter: every paid tile and every wrong guess raises it,
// nothing lowers it. The points shown are always derived from it.
class PenaltyCount {
public:
    // A game starts at 0; tests may start nearer the end of the range.
    constexpr explicit PenaltyCount(std::int32_t start = 0)
        : m_value(start)
    {
    }

    std::int32_t value() const { return m_value; }

    // Stops at the largest 32-bit value instead of overflowing: a player who
    // guesses wrong two billion times sees the number stay put.
    void raise()
    {
        if (m_value < std::numeric_limits<std::int32_t>::max())
            ++m_value;
    }

private:
    std::int32_t m_value;
};

} // namespace game
