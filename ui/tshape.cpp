// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tshape.h"

#include <QPainter>

namespace ui {

TShape::TShape(QWidget *parent)
    : TControl(QAccessible::Pane, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::setBrushColor(const QColor &color)
{
    m_brushColor = color;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    // Filled rather than stroked, so the outline lands on exactly the edge
    // pixels whatever the pen rules of the paint engine.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_brushColor);
}

} // namespace ui
