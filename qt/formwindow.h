// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt window of a form: a widget per control of the layout, created in
// table order so that later controls stand above earlier ones; the form's
// labels, picture and panel are painted, its entry and button are Qt's own.
// Every click goes to the form, which knows which control it reaches, and the
// form's changes come back here to be shown and told to screen readers.

#include "form/tform.h"

#include <QAccessible>
#include <QWidget>
#include <vector>

namespace ui {

class GridCursor;

class FormWindow : public QWidget, public form::FormView {
    Q_OBJECT
public:
    // The form must outlive the window.
    explicit FormWindow(form::TForm &form, QWidget *parent = nullptr);
    ~FormWindow() override;

    form::TForm &form() const { return m_form; }
    QWidget *widget(int control) const { return m_widgets[std::size_t(control)]; }
    // The keyboard's cursor on the grid, once the player has asked for it.
    GridCursor *gridCursor() const { return m_gridCursor; }

    // Sets the icon the layout names. The icon is the window manager's, not
    // part of any frame, so whoever shows the window may leave it till later.
    void loadIcon();

protected:
    // F6 from anywhere else moves to the grid while it is open.
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    form::Size measure(const form::Font &font, std::string_view text) override;
    void controlChanged(int control, Change change, const form::Rect &before) override;
    std::string text(int control) override;
    void announce(const std::string &text) override;

private:
    form::TForm &m_form;
    std::vector<QWidget *> m_widgets;
    QAccessible::Id m_announcement = 0;
    GridCursor *m_gridCursor = nullptr;
};

} // namespace ui
