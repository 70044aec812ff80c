// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/layout.h"

#include <QColor>
#include <QFont>

namespace ui {

// A layout's font, with free metric-compatible faces standing in where the
// designed ones are missing.
QFont font(const form::Font &font);

QColor colour(form::Rgb rgb);

// Invalid for no fill: a control without a fill of its own keeps what Qt gives.
QColor fillColour(const form::Fill &fill);

} // namespace ui
