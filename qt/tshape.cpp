// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tshape.h"

#include <QPainter>

namespace ui {

TShape::TShape(form::TForm &form, int index, QWidget *window)
    : TControl(form, index, window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::setBrushColour(const QColor &colour)
{
    m_brushColour = colour;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    // Filled rather than stroked, so the outline lands on exactly the edge
    // pixels whatever the pen rules of the paint engine.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_brushColour);
}

} // namespace ui
