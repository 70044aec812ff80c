// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The faces and colours the layout names, as GDI draws them.

#include "form/layout.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace win32 {

COLORREF colour(form::Rgb rgb);
// The colour a fill shows; the window's own comes from the system.
COLORREF fillColour(const form::Fill &fill);

// A GDI font for each of the layout's fonts, made on first use and kept while
// the window lives.
class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts &) = delete;
    Fonts &operator=(const Fonts &) = delete;
    ~Fonts();

    HFONT operator()(const form::Font &font);

private:
    std::vector<std::pair<form::Font, HFONT>> m_fonts;
};

} // namespace win32
