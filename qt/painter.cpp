// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's painting calls on a QPainter.
#include "qt/painter.h"

#include "qt/look.h"

#include <QImage>
#include <QPainter>

namespace qt {
namespace {

QRect qRect(const form::Rect &r) { return {r.left, r.top, r.width, r.height}; }

// One period of the mark's dashes each way, tiled from the mark's corner.
const QBrush &markBrush()
{
    // Built on the first call only and then shared by every mark. The tile is one period of 2 *
    // MarkDash pixels each way, so repeating it repeats the dash pattern along any length of
    // frame.
    static const QBrush brush = [] {
        constexpr int period = 2 * form::Painter::MarkDash;
        QImage tile(period, period, QImage::Format_RGB32);
        for (int y = 0; y < period; ++y) {
            for (int x = 0; x < period; ++x)
                tile.setPixel(x, y, form::Painter::markIsWhite(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
        return QBrush(tile);
    }();
    return brush;
}

} // namespace

void Painter::fill(const form::Rect &rect, form::Rgb colour)
{
    m_painter.fillRect(qRect(rect), qt::colour(colour));
}

void Painter::text(const form::Rect &rect, const form::Font &font, std::string_view text)
{
    // Saving and restoring around the call keeps this text's clip, font and pen from leaking into
    // the painting calls that follow.
    m_painter.save();
    // Intersecting with any clip already set keeps the text inside both that clip and its own
    // rect.
    m_painter.setClipRect(qRect(rect), Qt::IntersectClip);
    m_painter.setFont(qt::font(font));
    m_painter.setPen(qt::colour(font.colour));
    m_painter.drawText(qRect(rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
        QString::fromUtf8(text.data(), qsizetype(text.size())));
    m_painter.restore();
}

void Painter::picture(const form::Rect &rect, const Bitmap &bitmap, form::Point from)
{
    // Read-only over the holder's pixels, so Qt neither copies nor detaches.
    const QImage image(
        bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.stride, QImage::Format_RGB888);
    // The part of the bitmap that starts at from and has rect's size is drawn at rect's top-left,
    // one pixel for one, without scaling.
    m_painter.drawImage(QPoint(rect.left, rect.top), image, QRect(from.x, from.y, rect.width, rect.height));
}

void Painter::mark(const form::Rect &rect)
{
    const QRect outer = qRect(rect);
    constexpr int w = form::Painter::MarkWidth;
    m_painter.save();
    // The clip leaves only a frame w pixels thick. For example, with w = 2, a 40x20 mark keeps its
    // inner 36x16 unpainted.
    m_painter.setClipRegion(QRegion(outer) - outer.adjusted(w, w, -w, -w), Qt::IntersectClip);
    // The brush tile starts at the mark's own corner, so markIsWhite(x, y) is counted from there
    // wherever the mark lies.
    m_painter.setBrushOrigin(outer.topLeft());
    m_painter.fillRect(outer, markBrush());
    m_painter.restore();
}

} // namespace qt
