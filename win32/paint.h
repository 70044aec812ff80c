// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windowless controls, drawn by the window into its own device context:
// each paints all of its rectangle, so nothing beneath need be painted first.

#include "form/geometry.h"
#include "form/layout.h"
#include "picture/tjpegimage.h"

#include <windows.h>

#include <string_view>

namespace win32 {

class Dpi;
class Fonts;

void fillRect(HDC dc, const form::Rect &rect, COLORREF colour);

// Its fill, then its caption at the top-left on one line, cut at its edges,
// in its font at the screen's DPI.
void paintLabel(HDC dc, const form::ControlRow &row, const form::Rect &rect, std::string_view caption,
    Fonts &fonts, const Dpi &dpi);

// A one-pixel black outline on the outermost pixels around its fill.
void paintShape(HDC dc, const form::ControlRow &row, const form::Rect &rect);

// The picture's pixels from the control's top-left, `layoutRect` in the
// layout's pixels: at 96 DPI unscaled where they meet `damaged`, the pixels of
// the bitmap drawn where they lie, not copied; at any other DPI scaled as
// every control is, so that each tile covers the same part of it.
void paintImage(
    HDC dc, const form::Rect &layoutRect, const Bitmap &bitmap, const form::Rect &damaged, const Dpi &dpi);

// The board's mark: dashes of black and white on the frame just inside `rect`.
void paintMark(HDC dc, const form::Rect &rect);

} // namespace win32
