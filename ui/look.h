// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/layout.h"

#include <QColor>
#include <QFont>

namespace ui {

// A layout's font, with free metric-compatible faces standing in where the
// designed ones are missing.
QFont font(const Font &font);

// Invalid for Fill::None: a control without a fill of its own keeps what Qt gives.
QColor fillColour(Fill fill);

} // namespace ui
