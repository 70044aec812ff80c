// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tlabel.h"

#include <QPainter>

namespace ui {

TLabel::TLabel(QWidget *parent)
    : TControl(QAccessible::StaticText, parent)
{
    // Opaque: Qt need not paint what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    fitToCaption();
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToCaption();
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    // Blanks leave no ink; laying them out would only load the font, which a
    // label whose caption is all blanks may never need otherwise.
    if (m_caption.trimmed().isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

void TLabel::showEvent(QShowEvent *event)
{
    fitToCaption();
    TControl::showEvent(event);
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToCaption();
    TControl::changeEvent(event);
}

void TLabel::fitToCaption()
{
    // Nobody sees the size of a label that is not shown, so it is measured when
    // it shows: a label hidden at start never loads its font before then.
    if (!m_autoSize || !isVisible())
        return;
    const QFontMetrics metrics(font());
    // resize() keeps the top-left corner, so a longer caption grows rightwards.
    resize(metrics.horizontalAdvance(m_caption), metrics.height());
}

} // namespace ui
