// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tlabel.h"

#include <QPainter>

namespace ui {

TLabel::TLabel(form::TForm &form, int index, QWidget *window)
    : TControl(form, index, window)
{
    // Opaque: Qt need not paint what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabel::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    // Blanks leave no ink; laying them out would only load the font, which a
    // label whose caption is all blanks may never need otherwise.
    const std::string &caption = form().caption(index());
    if (caption.find_first_not_of(" \t") == std::string::npos)
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(
        rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(caption));
}

} // namespace ui
