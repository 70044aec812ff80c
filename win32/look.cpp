// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/look.h"

#include <algorithm>

namespace win32 {

COLORREF colour(form::Rgb rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

form::Rgb rgb(COLORREF colour)
{
    return form::Rgb(GetRValue(colour)) << 16 | form::Rgb(GetGValue(colour)) << 8 | GetBValue(colour);
}

Fonts::~Fonts()
{
    for (const auto &made : m_fonts)
        DeleteObject(made.second);
}

HFONT Fonts::operator()(const form::Font &font)
{
    // The colour is the painter's business, not the font's.
    const auto same = [&font](const std::pair<form::Font, HFONT> &made) {
        const form::Font &f = made.first;
        return f.face == font.face && f.pixelSize == font.pixelSize && f.bold == font.bold
            && f.italic == font.italic;
    };
    const auto made = std::find_if(m_fonts.begin(), m_fonts.end(), same);
    if (made != m_fonts.end())
        return made->second;
    // Every Windows has both faces, with every Czech letter, and they have the
    // metrics of the Liberation faces the layout was measured in on Debian.
    // A negative height is the characters' own, as a pixel size is elsewhere.
    // One character set for every font: the W functions draw any letter the
    // face has, whatever it says.
    const HFONT handle = CreateFontW(-font.pixelSize, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
        FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
        DEFAULT_PITCH, font.face == form::Face::Mono ? L"Courier New" : L"Arial");
    m_fonts.emplace_back(font, handle);
    return handle;
}

} // namespace win32
