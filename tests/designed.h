// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window as it was designed, written out once for every test that checks
// what it shows, rather than read back from the layout that builds it.

#include <QColor>
#include <QSize>

namespace designed {

inline constexpr QSize ClientSize(593, 477);
inline constexpr int ControlCount = 32;

// The window's colour where Windows does not give its own.
inline constexpr QColor WindowColour(185, 209, 234);
inline constexpr QColor Green(0, 128, 0);
inline constexpr QColor SkyBlue(166, 202, 240);
inline constexpr QColor Maroon(128, 0, 0);

} // namespace designed
