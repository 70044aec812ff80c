// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/boardcursor.h"
#include "qt/tcontrol.h"

#include <QWidget>

namespace ui {

class FormWindow;

// The keyboard's place on the form's grid, shown. The grid's controls take no
// focus, and a hidden one cannot, so this widget holds the focus for the whole
// grid while the form's cursor keeps the cell; a mark just inside the cell
// shows where it is while, and only while, it has the focus. It never takes a
// click: the mouse goes on to what lies beneath.
//
// Leaving the grid (Escape, F6, Tab) goes on to the control Tab reaches after
// it, Shift+Tab to the one before; it is no Tab stop itself.
class GridCursor : public QWidget {
    Q_OBJECT
public:
    explicit GridCursor(FormWindow &window);

    const form::BoardCursor &cursor() const { return m_cursor; }
    int rowCount() const { return m_cursor.rowCount(); }
    int columnCount() const { return m_cursor.columnCount(); }
    int row() const { return m_cursor.row(); }
    int column() const { return m_cursor.column(); }
    int cell() const { return row() * columnCount() + column(); }
    // Where the mark of a cell lies, in the window's coordinates.
    QRect markRect(int row, int column) const;

    bool isOpen() const { return m_cursor.isOpen(clientSize(parentWidget())); }
    // Takes the focus on the cell that had it last.
    void enter();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tells screen readers which cell the player is on.
    void reportFocus();

    form::BoardCursor m_cursor;
};

} // namespace ui
