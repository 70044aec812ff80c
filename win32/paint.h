// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// GDI's hands for the form's painting: what TForm::paint asks for, in the
// layout's pixels, scaled to the screen's DPI and put into a device context.
// Each call draws only its own pixels; the form paints the window's colour
// first and the controls over it in table order.

#include "form/painter.h"
#include "win32/dpi.h"

#include <windows.h>

namespace win32 {

class Fonts;

class GdiPainter final : public form::Painter {
public:
    // `damaged` is in the device context's pixels: nothing outside it need be
    // drawn.
    GdiPainter(HDC dc, const Dpi &dpi, Fonts &fonts, const form::Rect &damaged)
        : m_dc(dc)
        , m_dpi(dpi)
        , m_fonts(fonts)
        , m_damaged(damaged)
    {
    }

    void fill(const form::Rect &rect, form::Rgb colour) override;
    void text(const form::Rect &rect, const form::Font &font, std::string_view text) override;
    // At 96 DPI the bitmap's own pixels, drawn where they lie, not copied; at
    // any other DPI scaled as every control is, so that each tile covers the
    // same part of it.
    void picture(const form::Rect &rect, const Bitmap &bitmap, form::Point from) override;
    void mark(const form::Rect &rect) override;

private:
    HDC m_dc;
    const Dpi &m_dpi;
    Fonts &m_fonts;
    form::Rect m_damaged;
};

} // namespace win32
