// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/timage.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace ui {

TImage::TImage(form::TForm &form, int index, QWidget *window)
    : TControl(form, index, window)
{
    // Every paint fills all it is asked to, so Qt paints nothing beneath and
    // hiding a control that covers part of the picture repaints that part only.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::setPicture(QByteArray data)
{
    m_data = std::move(data);
    m_picture
        = TJPEGImage(reinterpret_cast<const unsigned char *>(m_data.constData()), std::size_t(m_data.size()));
    m_bitmap = QImage();
    m_failureReported = false;
    update();
}

const QImage &TImage::bitmap(const QRect &showable)
{
    if (m_bitmap.isNull()) {
        const Bitmap &pixels
            = m_picture.bitmap({showable.x(), showable.y(), showable.width(), showable.height()});
        if (!pixels.isNull()) {
            // Read-only, so Qt never detaches from the holder's pixels.
            m_bitmap = QImage(
                pixels.pixels.data(), pixels.width, pixels.height, pixels.stride, QImage::Format_RGB888);
            m_bitmap.setOffset(QPoint(pixels.left, 0));
        }
    }
    return m_bitmap;
}

void TImage::paintEvent(QPaintEvent *event)
{
    // A window's client area starts at its top-left corner and grows right and
    // down only, so whatever lies left of or above the parent's origin never
    // shows: the picture need not be decoded there.
    const QRect showable(QPoint(std::max(0, -x()), std::max(0, -y())), rect().bottomRight());
    const QImage &bitmap = this->bitmap(showable);
    // A picture that cannot be decoded is reported once, not on every paint.
    if (bitmap.isNull() && !std::exchange(m_failureReported, true))
        Q_EMIT failed(QString::fromStdString(m_picture.errorString()));

    QPainter painter(this);
    const QRect kept(bitmap.offset(), bitmap.size());
    for (const QRect &damaged : event->region()) {
        // Where there is no picture the window shows, as through a transparent control.
        if (!kept.contains(damaged))
            painter.fillRect(damaged, palette().window());
        painter.drawImage(damaged.topLeft(), bitmap, damaged.translated(-bitmap.offset()));
    }
}

} // namespace ui
