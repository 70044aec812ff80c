// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/paint.h"

#include "form/boardcursor.h"
#include "win32/dpi.h"
#include "win32/look.h"
#include "win32/utf16.h"

namespace win32 {
namespace {

RECT winRect(const form::Rect &r) { return {r.left, r.top, r.right(), r.bottom()}; }

} // namespace

void fillRect(HDC dc, const form::Rect &rect, COLORREF colour)
{
    // The DC's own brush: nothing to make, select or free for each fill.
    const RECT r = winRect(rect);
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, HBRUSH(GetStockObject(DC_BRUSH)));
}

void paintLabel(HDC dc, const form::ControlRow &row, const form::Rect &rect, std::string_view caption,
    Fonts &fonts, const Dpi &dpi)
{
    if (row.fill.source != form::Fill::Source::None)
        fillRect(dc, rect, fillColour(row.fill));
    // Blanks leave no ink; laying them out would only load the large font of
    // the tiles, whose captions are nothing else.
    if (!row.font || caption.find_first_not_of(' ') == std::string_view::npos)
        return;
    const std::wstring text = utf16(caption);
    RECT r = winRect(rect);
    const HGDIOBJ oldFont = SelectObject(dc, fonts(dpi.font(*row.font)));
    SetTextColor(dc, colour(row.font->colour));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), int(text.size()), &r, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    SelectObject(dc, oldFont);
}

void paintShape(HDC dc, const form::ControlRow &row, const form::Rect &rect)
{
    // Filled rather than stroked, so the outline lands on exactly the edge
    // pixels whatever GDI's pen rules.
    fillRect(dc, rect, RGB(0, 0, 0));
    fillRect(dc, rect.adjusted(1, 1, -1, -1), fillColour(row.fill));
}

void paintImage(
    HDC dc, const form::Rect &layoutRect, const Bitmap &bitmap, const form::Rect &damaged, const Dpi &dpi)
{
    if (bitmap.isNull())
        return;
    const form::Rect kept
        = form::Rect {layoutRect.left + bitmap.left, layoutRect.top, bitmap.width, bitmap.height}.intersected(
            layoutRect);
    // Top-down DIBs whose rows are the bitmap's own, whose stride is what a
    // DIB of that width has.
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = bitmap.width;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    if (dpi != Dpi()) {
        // All of it, to where the layout's pixels lie on this screen; the
        // device context clips it to what is painted. HALFTONE averages the
        // pixels it merges, as a photo wants.
        const form::Rect to = dpi.toDevice(kept);
        info.bmiHeader.biHeight = -bitmap.height;
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchDIBits(dc, to.left, to.top, to.width, to.height, 0, 0, kept.width, kept.height, bitmap.row(0),
            &info, DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    const form::Rect shown = kept.intersected(damaged);
    if (shown.isEmpty())
        return;
    // Starting at the first row shown.
    info.bmiHeader.biHeight = -shown.height;
    SetDIBitsToDevice(dc, shown.left, shown.top, DWORD(shown.width), DWORD(shown.height),
        shown.left - kept.left, 0, 0, UINT(shown.height), bitmap.row(shown.top - kept.top), &info,
        DIB_RGB_COLORS);
}

void paintMark(HDC dc, const form::Rect &rect)
{
    using Cursor = form::BoardCursor;
    // Dashes run along the diagonals from the mark's top-left corner: a
    // pattern brush of one period, its origin there, draws every side at once.
    constexpr int period = 2 * Cursor::MarkDash;
    unsigned char bits[period * period * 4] {};
    for (int y = 0; y < period; ++y) {
        for (int x = 0; x < period; ++x) {
            unsigned char *pixel = bits + (y * period + x) * 4;
            pixel[0] = pixel[1] = pixel[2] = Cursor::isMarkPixelWhite(x, y) ? 0xFF : 0x00;
        }
    }
    const HBITMAP tile = CreateBitmap(period, period, 1, 32, bits);
    const HBRUSH brush = CreatePatternBrush(tile);
    // The brush's origin is in device pixels, which the buffer may have
    // shifted, and is best kept within the pattern.
    POINT corner {rect.left, rect.top};
    LPtoDP(dc, &corner, 1);
    POINT oldOrigin;
    SetBrushOrgEx(
        dc, (corner.x % period + period) % period, (corner.y % period + period) % period, &oldOrigin);
    const int w = Cursor::MarkWidth;
    const form::Rect sides[] {
        {rect.left, rect.top, rect.width, w},
        {rect.left, rect.bottom() - w, rect.width, w},
        {rect.left, rect.top + w, w, rect.height - 2 * w},
        {rect.right() - w, rect.top + w, w, rect.height - 2 * w},
    };
    for (const form::Rect &side : sides) {
        const RECT r = winRect(side);
        FillRect(dc, &r, brush);
    }
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    DeleteObject(brush);
    DeleteObject(tile);
}

} // namespace win32
