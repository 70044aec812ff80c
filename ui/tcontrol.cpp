// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tcontrol.h"

#include "ui/accessible.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace ui {

TControl::TControl(QAccessible::Role role, QWidget *parent)
    : QWidget(parent)
    , m_role(role)
{
    ui::installAccessibleFactory();
}

// True only while something is connected to clicked, such as a slot bound by TForm::bindHandlers.
bool TControl::isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&TControl::clicked)); }

QRegion TControl::clickableRegion() const
{
    if (!isVisible())
        return {};
    const QWidget *window = parentWidget();
    // Only what lies inside the window counts, so a control running past the window's edge loses
    // its hidden part.
    QRegion region = QRegion(geometry()) & window->rect();
    // Qt keeps siblings in stacking order, and the ones above take the clicks
    // unless they let them through.
    const QObjectList &siblings = window->children();
    for (qsizetype i = siblings.indexOf(const_cast<TControl *>(this)) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
        if (above && above->isVisible() && !above->testAttribute(Qt::WA_TransparentForMouseEvents))
            region -= above->geometry();
    }
    // Into the control's own coordinates: at position (10, 20), window point (15, 25) becomes (5,
    // 5).
    return region.translated(-pos());
}

void TControl::click()
{
    // A disabled control, or one wholly covered, emits nothing, as no mouse click could reach it.
    if (isEnabled() && !clickableRegion().isEmpty())
        Q_EMIT clicked();
}

void TControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    event->accept();
}

void TControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // A release after dragging off the control gives no click, and the flag clears on every left
    // release.
    const bool click = m_leftPressed && rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (click)
        Q_EMIT clicked();
}

} // namespace ui
