// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form is laid out in pixels of a 96-DPI screen, and the core works in
// them whatever the screen: the window scales what it shows and takes the
// player's points back to them.

#include "form/geometry.h"
#include "form/layout.h"

#include <windows.h>

namespace win32 {

class Dpi {
public:
    static constexpr int Layout = 96;

    explicit Dpi(int dpi = Layout)
        : m_dpi(dpi)
    {
    }

    // What Windows says of the window's screen: per monitor where it knows
    // them (Windows 10 1607 and later), else the system's.
    static Dpi of(HWND window);

    int dpi() const { return m_dpi; }
    bool operator!=(const Dpi &other) const { return m_dpi != other.m_dpi; }

    int toDevice(int v) const { return MulDiv(v, m_dpi, Layout); }
    // By its edges, so that neighbours stay neighbours.
    form::Rect toDevice(const form::Rect &r) const
    {
        const int left = toDevice(r.left);
        const int top = toDevice(r.top);
        return {left, top, toDevice(r.right()) - left, toDevice(r.bottom()) - top};
    }
    // A pixel of the screen lies in this pixel of the layout.
    form::Point toLayout(form::Point p) const { return {floorToLayout(p.x), floorToLayout(p.y)}; }
    form::Size toLayout(form::Size s) const
    {
        return {MulDiv(s.width, Layout, m_dpi), MulDiv(s.height, Layout, m_dpi)};
    }
    // What a text takes on this screen, in layout pixels that hold all of it.
    form::Size ceilToLayout(form::Size s) const
    {
        return {(s.width * Layout + m_dpi - 1) / m_dpi, (s.height * Layout + m_dpi - 1) / m_dpi};
    }
    form::Font font(form::Font font) const
    {
        font.pixelSize = toDevice(font.pixelSize);
        return font;
    }

private:
    int floorToLayout(int v) const
    {
        const int scaled = v * Layout;
        return scaled >= 0 ? scaled / m_dpi : -((-scaled + m_dpi - 1) / m_dpi);
    }

    int m_dpi = Layout;
};

} // namespace win32
