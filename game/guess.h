// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/penaltycount.h"

#include <QString>
#include <QStringView>

namespace game {

// Whether the whole entry equals one of the accepted answers, character for
// character: case counts, blanks count, nothing is normalised.
bool isAccepted(QStringView guess);

// Charges a wrong guess a point, raising the counter; returns the new points line.
QString payForWrongGuess(PenaltyCount &penaltyCount);

// A right guess costs nothing; returns the win message.
QString winMessage(const PenaltyCount &penaltyCount);

} // namespace game
