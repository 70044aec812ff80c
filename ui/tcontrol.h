// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace ui {

// A windowless control of the layout. Qt hands a press to the topmost control
// under the pointer only; this one accepts it, so it never goes on to the
// parent, the window. It reports a click (left button pressed and released
// over it) whether or not anything listens.
class TControl : public QWidget {
    Q_OBJECT
public:
    explicit TControl(QAccessible::Role role, QWidget *parent);

    QAccessible::Role accessibleRole() const { return m_role; }
    // What a screen reader reads when no accessible name is set.
    virtual QString accessibleText() const { return {}; }
    bool isClickable() const;
    // The part of the control that a mouse click reaches: what the window shows
    // of it and no control stacked above covers. Empty while it is hidden.
    QRegion clickableRegion() const;
    // The click of a screen reader's press action or of a key: what a mouse
    // click on the control's visible part does, and nothing where no part can
    // be clicked.
    void click();

    // The control this one is the label of, for screen readers.
    QWidget *labelledControl() const { return m_labelledControl; }
    void setLabelledControl(QWidget *control) { m_labelledControl = control; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QAccessible::Role m_role;
    QPointer<QWidget> m_labelledControl;
    bool m_leftPressed = false;
};

} // namespace ui
