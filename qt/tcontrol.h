// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/tform.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

// A windowless control of the form, painted by Qt in stacking order. It takes
// no mouse event itself: the window hands every click to the form, which
// knows which control it reaches.
class TControl : public QWidget {
    Q_OBJECT
public:
    TControl(form::TForm &form, int index, QWidget *window);

    form::TForm &form() const { return m_form; }
    int index() const { return m_index; }
    QAccessible::Role accessibleRole() const;
    bool isClickable() const { return m_form.hasHandler(m_index); }
    // The part of the control that a mouse click reaches, in its own
    // coordinates: empty while it is hidden or covered.
    QRegion clickableRegion() const;
    // The click of a screen reader's press action or of a key.
    void click();

private:
    form::TForm &m_form;
    int m_index;
};

// The client area of the form's window, as the form measures it.
form::Size clientSize(const QWidget *window);

} // namespace ui
