// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a front end draws with: the form paints every control that has no
// window of its own through these few calls, in the layout's pixels, and
// decides what goes where; a front end only puts the pixels there (scaled to
// its screen, clipped to what it was asked to paint).

#include "form/layout.h"
#include "picture/tjpegimage.h"

#include <string_view>

namespace form {

class Painter {
public:
    virtual void fill(const Rect &rect, Rgb colour) = 0;
    // One line of text at the rectangle's top-left corner, in the font's
    // colour, cut off at the rectangle's edges.
    virtual void text(const Rect &rect, const Font &font, std::string_view text) = 0;
    // The bitmap's pixels unscaled from `from` (in the bitmap) onwards, filling
    // the rectangle.
    virtual void picture(const Rect &rect, const Bitmap &bitmap, Point from) = 0;
    // The board's focus mark on the frame just inside the rectangle: dashes
    // MarkWidth wide, white where markIsWhite() says so counting from the
    // rectangle's top-left corner, black elsewhere.
    virtual void mark(const Rect &rect) = 0;

    static constexpr int MarkWidth = 2;
    static constexpr int MarkDash = 3;
    static constexpr bool markIsWhite(int x, int y) { return (x + y) / MarkDash % 2 != 0; }

protected:
    ~Painter() = default;
};

} // namespace form
