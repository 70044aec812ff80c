// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gridcursor.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace ui {
namespace {

// Neighbouring controls of a grid may overlap by a few pixels; a mark this far
// inside its cell stays clear of them, on the cell's own pixels.
constexpr int MarkInset = 4;
constexpr int MarkWidth = 2;

// Black and white dashes: one of them stands out on any colour beneath.
QBrush markBrush()
{
    constexpr int Dash = 3;
    QImage tile(2 * Dash, 2 * Dash, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, (x + y) / Dash % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return QBrush(tile);
}

} // namespace

GridCursor::GridCursor(QList<QList<TControl *>> cells, QWidget *window)
    : QWidget(window)
    , m_cells(std::move(cells))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Reached by F6 and left by Tab, never reached by it.
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Just above the grid, so that whatever stands above it covers the mark too.
    const QObjectList &siblings = window->children();
    qsizetype top = 0;
    for (const QList<TControl *> &row : std::as_const(m_cells)) {
        for (TControl *cell : row)
            top = std::max(top, siblings.indexOf(cell));
    }
    for (qsizetype i = top + 1; i < siblings.size(); ++i) {
        if (auto *above = qobject_cast<QWidget *>(siblings.at(i)); above && above != this) {
            stackUnder(above);
            break;
        }
    }
    // The last column may run past the window's edge; the mark stays in sight.
    window->installEventFilter(this);
}

QRect GridCursor::markRect(int row, int column) const
{
    const QRect shown = control(row, column)->geometry() & parentWidget()->rect();
    const QRect mark = shown.adjusted(MarkInset, MarkInset, -MarkInset, -MarkInset);
    return mark.isValid() ? mark : QRect();
}

bool GridCursor::isOpen() const
{
    // Every control stacked above the cursor is stacked above the whole grid.
    const QObjectList &siblings = parentWidget()->children();
    QList<const QWidget *> above;
    for (qsizetype i = siblings.indexOf(const_cast<GridCursor *>(this)) + 1; i < siblings.size(); ++i) {
        const auto *widget = qobject_cast<const QWidget *>(siblings.at(i));
        if (widget && widget->isVisible() && !widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            above.append(widget);
    }
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const QPoint centre = control(row, column)->geometry().center();
            if (std::none_of(above.cbegin(), above.cend(),
                    [centre](const QWidget *widget) { return widget->geometry().contains(centre); }))
                return true;
        }
    }
    return false;
}

void GridCursor::enter()
{
    setGeometry(markRect(m_row, m_column));
    show();
    setFocus(Qt::OtherFocusReason);
    // After Qt's own report of the cursor, so that the cell is what the screen
    // reader ends on.
    reportFocus();
}

void GridCursor::moveTo(int row, int column)
{
    row = std::clamp(row, 0, rowCount() - 1);
    column = std::clamp(column, 0, columnCount() - 1);
    if (row == m_row && column == m_column)
        return;
    m_row = row;
    m_column = column;
    setGeometry(markRect(m_row, m_column));
    reportFocus();
}

void GridCursor::reportFocus()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(this);
    QAccessibleEvent event(grid->child(m_row * columnCount() + m_column), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void GridCursor::keyPressEvent(QKeyEvent *event)
{
    // The keypad's arrows, Home, End and Enter count as the others do.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Closed under the cursor, by a press of the screen reader's elsewhere.
    if (!isOpen()) {
        focusNextChild();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: moveTo(m_row, m_column - 1); break;
    case Qt::Key_Right: moveTo(m_row, m_column + 1); break;
    case Qt::Key_Up: moveTo(m_row - 1, m_column); break;
    case Qt::Key_Down: moveTo(m_row + 1, m_column); break;
    case Qt::Key_Home: moveTo(m_row, 0); break;
    case Qt::Key_End: moveTo(m_row, columnCount() - 1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As the mouse: nothing on a control no longer shown.
        control(m_row, m_column)->click();
        break;
    case Qt::Key_Escape:
    case Qt::Key_F6: focusNextChild(); break;
    default: QWidget::keyPressEvent(event); return;
    }
}

void GridCursor::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void GridCursor::focusOutEvent(QFocusEvent *event)
{
    // The focus stays here while another window is active; the mark goes.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        update();
    else
        hide();
    QWidget::focusOutEvent(event);
}

void GridCursor::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()) - rect().adjusted(MarkWidth, MarkWidth, -MarkWidth, -MarkWidth));
    painter.fillRect(rect(), markBrush());
}

bool GridCursor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(markRect(m_row, m_column));
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
