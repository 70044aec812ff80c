// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout's colours and fonts as GDI takes them.

#include "form/layout.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace win32 {

COLORREF colour(form::Rgb rgb);
form::Rgb rgb(COLORREF colour);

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
