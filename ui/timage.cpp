// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timage.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace ui {

TImage::TImage(QWidget *parent)
    : TControl(QAccessible::Graphic, parent)
{
    // Every paint fills all it is asked to, so Qt paints nothing beneath and
    // hiding a control that covers part of the picture repaints that part only.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::setPicture(QByteArray data)
{
    m_picture = TJPEGImage(std::move(data));
    m_failureReported = false;
    update();
}

void TImage::describe(const QRect &rect, const QString &text)
{
    m_describedAreas.append({rect, text});
    // Screen readers add the new child to what they know of the picture.
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface *area = image->child(int(m_describedAreas.size()) - 1)) {
        QAccessibleEvent created(area, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
}

void TImage::paintEvent(QPaintEvent *event)
{
    // A window's client area starts at its top-left corner and grows right and
    // down only, so whatever lies left of or above the parent's origin never
    // shows: the picture need not be decoded there.
    const QRect showable(QPoint(std::max(0, -x()), std::max(0, -y())), rect().bottomRight());
    const QImage &bitmap = m_picture.bitmap(showable);
    // A picture that cannot be decoded is reported once, not on every paint.
    if (bitmap.isNull() && !std::exchange(m_failureReported, true))
        Q_EMIT failed(m_picture.errorString());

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
