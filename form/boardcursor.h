// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/layout.h"

#include <vector>

namespace form {

class TForm;

// The keyboard's place on the form's board of controls, which take no focus
// themselves. It moves as the player sees the cells and stops at the edges.
// One rule serves keys, mouse and screen readers: a cell is open while a
// click at its place reaches the board there, its control or, once that has
// gone, what it uncovered; a control stacked above the whole board, such as a
// panel laid over it, closes what it covers. The board is open while any cell
// is. What each key does with it is the form's (TForm::keyPressed).
class BoardCursor {
public:
    enum class Move { Left, Right, Up, Down, Home, End };

    explicit BoardCursor(const TForm &form);

    int rowCount() const { return int(m_cells.size()); }
    int columnCount() const { return m_cells.empty() ? 0 : int(m_cells.front().size()); }
    int row() const { return m_row; }
    int column() const { return m_column; }
    int control(int row, int column) const { return m_cells[std::size_t(row)][std::size_t(column)]; }
    // The control of the cell the cursor is on, or -1 for a form without a board.
    int control() const { return m_cells.empty() ? -1 : control(m_row, m_column); }
    // The board's control stacked highest, or -1 for a form without a board:
    // the mark, drawn just above it, lies beneath whatever covers the board.
    int topControl() const { return m_top; }

    bool isCellOpen(int row, int column) const;
    bool isOpen() const;
    // Where the mark of a cell lies: just inside the part of it the client
    // area shows, clear of the few pixels where neighbours overlap; empty
    // where too little shows.
    Rect markRect(int row, int column) const;

    // True when the cursor moved.
    bool move(Move move);

    static constexpr int MarkInset = 4;

private:
    bool moveTo(int row, int column);

    const TForm &m_form;
    std::vector<std::vector<int>> m_cells;
    int m_top = -1;
    int m_row = 0;
    int m_column = 0;
};

} // namespace form
