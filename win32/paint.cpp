// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's painting through GDI.
#include "win32/paint.h"

#include "win32/look.h"
#include "win32/utf16.h"

namespace win32 {
namespace {

RECT winRect(const form::Rect &r) { return {r.left, r.top, r.right(), r.bottom()}; }

} // namespace

void GdiPainter::fill(const form::Rect &rect, form::Rgb rgb)
{
    // The DC's own brush: nothing to make, select or free for each fill.
    const RECT r = winRect(m_dpi.toDevice(rect));
    SetDCBrushColor(m_dc, colour(rgb));
    FillRect(m_dc, &r, HBRUSH(GetStockObject(DC_BRUSH)));
}

void GdiPainter::text(const form::Rect &rect, const form::Font &font, std::string_view text)
{
    const std::wstring wide = utf16(text);
    RECT r = winRect(m_dpi.toDevice(rect));
    const HGDIOBJ oldFont = SelectObject(m_dc, m_fonts(m_dpi.font(font)));
    SetTextColor(m_dc, colour(font.colour));
    SetBkMode(m_dc, TRANSPARENT);
    DrawTextW(m_dc, wide.c_str(), int(wide.size()), &r, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    SelectObject(m_dc, oldFont);
}

void GdiPainter::picture(const form::Rect &rect, const Bitmap &bitmap, form::Point from)
{
    // Top-down DIBs whose rows are the bitmap's own, whose stride is what a
    // DIB of that width has.
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = bitmap.width;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    if (m_dpi != Dpi()) {
        // All of it, to where the layout's pixels lie on this screen; the
        // device context clips it to what is painted. HALFTONE averages the
        // pixels it merges, as a photo wants.
        const form::Rect to = m_dpi.toDevice(rect);
        info.bmiHeader.biHeight = -(bitmap.height - from.y);
        SetStretchBltMode(m_dc, HALFTONE);
        SetBrushOrgEx(m_dc, 0, 0, nullptr);
        StretchDIBits(m_dc, to.left, to.top, to.width, to.height, from.x, 0, rect.width, rect.height,
            bitmap.row(from.y), &info, DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    const form::Rect shown = rect.intersected(m_damaged);
    if (shown.isEmpty())
        return;
    // Starting at the first row shown.
    info.bmiHeader.biHeight = -shown.height;
    SetDIBitsToDevice(m_dc, shown.left, shown.top, DWORD(shown.width), DWORD(shown.height),
        from.x + shown.left - rect.left, 0, 0, UINT(shown.height), bitmap.row(from.y + shown.top - rect.top),
        &info, DIB_RGB_COLORS);
}

void GdiPainter::mark(const form::Rect &layoutRect)
{
    const form::Rect rect = m_dpi.toDevice(layoutRect);
    // Dashes run along the diagonals from the mark's top-left corner: a
    // pattern brush of one period, its origin there, draws every side at once.
    constexpr int period = 2 * MarkDash;
    unsigned char bits[period * period * 4] {};
    for (int y = 0; y < period; ++y) {
        for (int x = 0; x < period; ++x) {
            unsigned char *pixel = bits + (y * period + x) * 4;
            pixel[0] = pixel[1] = pixel[2] = markIsWhite(x, y) ? 0xFF : 0x00;
        }
    }
    const HBITMAP tile = CreateBitmap(period, period, 1, 32, bits);
    const HBRUSH brush = CreatePatternBrush(tile);
    // The brush's origin is in device pixels, which the buffer may have
    // shifted, and is best kept within the pattern.
    POINT corner {rect.left, rect.top};
    LPtoDP(m_dc, &corner, 1);
    POINT oldOrigin;
    SetBrushOrgEx(
        m_dc, (corner.x % period + period) % period, (corner.y % period + period) % period, &oldOrigin);
    const int w = MarkWidth;
    const form::Rect sides[] {
        {rect.left, rect.top, rect.width, w},
        {rect.left, rect.bottom() - w, rect.width, w},
        {rect.left, rect.top + w, w, rect.height - 2 * w},
        {rect.right() - w, rect.top + w, w, rect.height - 2 * w},
    };
    for (const form::Rect &side : sides) {
        const RECT r = winRect(side);
        FillRect(m_dc, &r, brush);
    }
    SetBrushOrgEx(m_dc, oldOrigin.x, oldOrigin.y, nullptr);
    DeleteObject(brush);
    DeleteObject(tile);
}

} // namespace win32
