// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <vector>

namespace form {

// Pixels in a window's client area: x grows to the right, y downwards.
struct Point {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

// Half-open: a rectangle holds the pixels from left to left + width - 1.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; } // the first column past it
    int bottom() const { return top + height; } // the first row past it
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    Point centre() const { return {left + (width - 1) / 2, top + (height - 1) / 2}; }
    Rect intersected(const Rect &other) const
    {
        const int l = std::max(left, other.left);
        const int t = std::max(top, other.top);
        const int r = std::min(right(), other.right());
        const int b = std::min(bottom(), other.bottom());
        return r > l && b > t ? Rect {l, t, r - l, b - t} : Rect {};
    }
    Rect adjusted(int dl, int dt, int dr, int db) const
    {
        return {left + dl, top + dt, width - dl + dr, height - dt + db};
    }
    bool operator==(const Rect &o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
    bool operator!=(const Rect &o) const { return !(*this == o); }
};

// A set of pixels as rectangles that do not overlap: what is left of a
// control once the ones above it are cut away.
class Region {
public:
    Region() = default;
    explicit Region(const Rect &rect)
    {
        if (!rect.isEmpty())
            m_rects.push_back(rect);
    }

    bool isEmpty() const { return m_rects.empty(); }
    const std::vector<Rect> &rects() const { return m_rects; }
    bool contains(Point p) const
    {
        return std::any_of(m_rects.begin(), m_rects.end(), [p](const Rect &r) { return r.contains(p); });
    }
    bool intersects(const Rect &rect) const
    {
        return std::any_of(m_rects.begin(), m_rects.end(),
            [&rect](const Rect &r) { return !r.intersected(rect).isEmpty(); });
    }

    // Cuts the rectangle away: each piece keeps up to four bands around it.
    void subtract(const Rect &cut)
    {
        std::vector<Rect> left;
        for (const Rect &r : m_rects) {
            const Rect common = r.intersected(cut);
            if (common.isEmpty()) {
                left.push_back(r);
                continue;
            }
            const Rect bands[] {
                {r.left, r.top, r.width, common.top - r.top}, // above
                {r.left, common.bottom(), r.width, r.bottom() - common.bottom()}, // below
                {r.left, common.top, common.left - r.left, common.height}, // left
                {common.right(), common.top, r.right() - common.right(), common.height}, // right
            };
            for (const Rect &band : bands) {
                if (!band.isEmpty())
                    left.push_back(band);
            }
        }
        m_rects = std::move(left);
    }

private:
    std::vector<Rect> m_rects;
};

} // namespace form
