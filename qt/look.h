// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout's fonts and colours in Qt's types.

#include "form/layout.h"

#include <QColor>
#include <QFont>

namespace qt {

// A layout's font in the free faces with the metrics of the designed ones.
QFont font(const form::Font &font);

QColor colour(form::Rgb rgb);

} // namespace qt
