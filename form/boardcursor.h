// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/tform.h"

namespace form {

// The keyboard's place on the form's grid of controls, which take no focus
// themselves. The arrows move it as the player sees the cells and stop at the
// edges; Press clicks the cell's control as the mouse would, and does nothing
// where a click would not reach it. One rule serves keys, mouse and screen
// readers: a cell is open while a click at its place reaches the grid there,
// its control or, once that has gone, what it uncovered; a control stacked
// above the whole grid, such as a panel laid over it, closes what it covers.
// The grid is open while any cell is.
class BoardCursor {
public:
    // Other: any key the grid has no use for, which a front end handles as
    // it would elsewhere, unless the grid has closed.
    enum class Key { Left, Right, Up, Down, Home, End, Press, Leave, Other };
    enum class Outcome { Stayed, Moved, Left };

    explicit BoardCursor(TForm &form);

    int rowCount() const { return int(m_cells.size()); }
    int columnCount() const { return int(m_cells.front().size()); }
    int row() const { return m_row; }
    int column() const { return m_column; }
    int control(int row, int column) const { return m_cells[std::size_t(row)][std::size_t(column)]; }
    // The grid's control stacked highest, or -1 for a form without a grid:
    // a mark drawn just above it lies beneath whatever covers the grid.
    int topControl() const { return m_top; }

    bool isCellOpen(int row, int column, Size client) const;
    bool isOpen(Size client) const;
    // Where the mark of a cell lies: just inside the part of it the client
    // area shows, clear of the few pixels where neighbours overlap; empty
    // where too little shows.
    Rect markRect(int row, int column, Size client) const;

    // What a key does on the grid. Any key leaves a grid closed meanwhile,
    // as by a screen reader's press elsewhere.
    Outcome press(Key key, Size client);

    // The mark: a frame this wide of black and white dashes this long, which
    // one of them stands out on any colour beneath.
    static constexpr int MarkInset = 4;
    static constexpr int MarkWidth = 2;
    static constexpr int MarkDash = 3;
    static bool isMarkPixelWhite(int x, int y) { return (x + y) / MarkDash % 2 != 0; }

private:
    Outcome moveTo(int row, int column);

    TForm &m_form;
    std::vector<std::vector<int>> m_cells;
    int m_top = -1;
    int m_row = 0;
    int m_column = 0;
};

} // namespace form
