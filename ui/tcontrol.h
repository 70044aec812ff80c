// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QWidget>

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
    // The click of a screen reader's press action.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QAccessible::Role m_role;
    bool m_leftPressed = false;
};
