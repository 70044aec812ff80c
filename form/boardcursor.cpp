// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/boardcursor.h"

#include "form/tform.h"

#include <algorithm>

namespace form {

BoardCursor::BoardCursor(const TForm &form)
    : m_form(form)
{
    // Each board row keeps its control indices in the order listed. m_top ends as the highest
    // index among all cells: 27 for Form1Layout, whose tiles are controls 3 to 27.
    for (const auto &names : form.layout().board) {
        std::vector<int> &row = m_cells.emplace_back();
        for (const char *name : names)
            row.push_back(form.indexOf(name));
        if (!row.empty())
            m_top = std::max(m_top, *std::max_element(row.begin(), row.end()));
    }
}

bool BoardCursor::isCellOpen(int row, int column) const
{
    // Only controls stacked above the whole board are cut away, so a hidden cell's place stays
    // open: a click there reaches the picture it uncovered. The loop stops early once nothing is
    // left. In Form1Layout, Shape1 (control 28), once visible, covers every tile and so closes the
    // board.
    Region place(m_form.geometry(control(row, column)).intersected(m_form.clientRect()));
    for (int above = m_top + 1; above < m_form.controlCount() && !place.isEmpty(); ++above) {
        if (m_form.isVisible(above))
            place.subtract(m_form.geometry(above));
    }
    return !place.isEmpty();
}

bool BoardCursor::isOpen() const
{
    // False for a form without a board, since no row is walked.
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (isCellOpen(r, c))
                return true;
        }
    }
    return false;
}

Rect BoardCursor::markRect(int row, int column) const
{
    const Rect shown = m_form.geometry(control(row, column)).intersected(m_form.clientRect());
    // For a 115 by 87 tile at (0, 40), the mark is 107 by 79 at (4, 44).
    const Rect mark = shown.adjusted(MarkInset, MarkInset, -MarkInset, -MarkInset);
    return mark.isEmpty() ? Rect {} : mark;
}

bool BoardCursor::move(Move move)
{
    switch (move) {
    case Move::Left: return moveTo(m_row, m_column - 1);
    case Move::Right: return moveTo(m_row, m_column + 1);
    case Move::Up: return moveTo(m_row - 1, m_column);
    case Move::Down: return moveTo(m_row + 1, m_column);
    case Move::Home: return moveTo(m_row, 0);
    case Move::End: return moveTo(m_row, columnCount() - 1);
    }
    return false;
}

bool BoardCursor::moveTo(int row, int column)
{
    // Clamping makes a step past an edge land where the cursor already is, which returns false. At
    // column 4 of 5, Right clamps 5 to 4.
    row = std::clamp(row, 0, rowCount() - 1);
    column = std::clamp(column, 0, columnCount() - 1);
    if (row == m_row && column == m_column)
        return false;
    m_row = row;
    m_column = column;
    return true;
}

} // namespace form
