// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tcontrol.h"

#include <QList>
#include <QWidget>

namespace ui {

// The keyboard's place on a grid of windowless controls. Those take no focus,
// and a hidden one cannot, so this cursor holds the focus for the whole grid
// and keeps its own cell: the arrows move it as the player sees the cells,
// Space and Enter click a cell's control while it shows, and a mark just
// inside the cell shows where it is while, and only while, it has the focus.
// It never takes a click: the mouse goes on to what lies beneath.
//
// Leaving the grid (Escape, F6, Tab) goes on to the control Tab reaches after
// it, Shift+Tab to the one before; it is no Tab stop itself.
class GridCursor : public QWidget {
    Q_OBJECT
public:
    // Rows of cells as the player sees them, every row as long as the first.
    // The controls are this cursor's siblings, stacked beneath it.
    GridCursor(QList<QList<TControl *>> cells, QWidget *window);

    int rowCount() const { return int(m_cells.size()); }
    int columnCount() const { return int(m_cells.first().size()); }
    TControl *control(int row, int column) const { return m_cells.at(row).at(column); }
    int row() const { return m_row; }
    int column() const { return m_column; }
    // Where the mark of a cell lies, in the window's coordinates.
    QRect markRect(int row, int column) const;

    // Open while anything of the grid can be reached: a control stacked above
    // all of it, as a panel laid over it, closes it to the keyboard as it
    // does to the mouse.
    bool isOpen() const;
    // Takes the focus on the cell that had it last.
    void enter();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(int row, int column);
    // Tells screen readers which cell the player is on.
    void reportFocus();

    QList<QList<TControl *>> m_cells;
    int m_row = 0;
    int m_column = 0;
};

} // namespace ui
