// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/penaltycount.h"

#include <QString>
#include <QStringView>
#include <array>

namespace game {

// A guess is right when the whole entry equals one of these, character for
// character: case counts, blanks count, nothing is normalised.
inline constexpr std::array<QStringView, 6> AcceptedAnswers {
    u"Tropka",
    u"tropka",
    u"Dorvan Žbonek",
    u"Žbonek",
    u"Dorvan",
    u"vunky",
};

// A wrong guess costs a point; returns the new points line.
QString wrongGuess(PenaltyCount &penaltyCount);

// A right guess costs nothing; returns the win message.
QString winMessage(const PenaltyCount &penaltyCount);

} // namespace game
