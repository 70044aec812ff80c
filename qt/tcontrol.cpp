// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tcontrol.h"

#include "qt/accessible.h"

namespace ui {

TControl::TControl(form::TForm &form, int index, QWidget *window)
    : QWidget(window)
    , m_form(form)
    , m_index(index)
{
    // The control takes no mouse events itself, and the form gets its clicks through click().
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::installAccessibleFactory();
}

QAccessible::Role TControl::accessibleRole() const
{
    switch (m_form.role(m_index)) {
    case form::Role::Text: return QAccessible::StaticText;
    case form::Role::Graphic: return QAccessible::Graphic;
    case form::Role::Pane: return QAccessible::Pane;
    case form::Role::Edit: return QAccessible::EditableText;
    case form::Role::Button: return QAccessible::Button;
    }
    // Reached when role() gives a value outside the five cases above.
    return QAccessible::NoRole;
}

QRegion TControl::clickableRegion() const
{
    // The form gives the reachable area in the window's coordinates. Translating by -pos() puts it
    // in the control's own: a rect at (100,50) with the control at (90,40) becomes (10,10).
    const form::Region reachable = m_form.reachableRegion(m_index, clientSize(parentWidget()));
    QRegion region;
    for (const form::Rect &r : reachable.rects())
        region += QRect(r.left, r.top, r.width, r.height);
    return region.translated(-pos());
}

// The form judges the click against the window's present size.
void TControl::click() { m_form.click(m_index, clientSize(parentWidget())); }

form::Size clientSize(const QWidget *window) { return {window->width(), window->height()}; }

} // namespace ui
