// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/gridcursor.h"

#include "qt/formwindow.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace ui {
namespace {

using Cursor = form::BoardCursor;

QBrush markBrush()
{
    QImage tile(2 * Cursor::MarkDash, 2 * Cursor::MarkDash, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, Cursor::isMarkPixelWhite(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return QBrush(tile);
}

// The keypad's arrows, Home, End and Enter count as the others do.
Cursor::Key boardKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return Cursor::Key::Left;
    case Qt::Key_Right: return Cursor::Key::Right;
    case Qt::Key_Up: return Cursor::Key::Up;
    case Qt::Key_Down: return Cursor::Key::Down;
    case Qt::Key_Home: return Cursor::Key::Home;
    case Qt::Key_End: return Cursor::Key::End;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return Cursor::Key::Press;
    case Qt::Key_Escape:
    case Qt::Key_F6: return Cursor::Key::Leave;
    default: return Cursor::Key::Other;
    }
}

} // namespace

GridCursor::GridCursor(FormWindow &window)
    : QWidget(&window)
    , m_cursor(window.form())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Reached by F6 and left by Tab, never reached by it.
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Just above the grid, so that whatever stands above it covers the mark too.
    if (const int above = m_cursor.topControl() + 1; above < window.form().controlCount())
        stackUnder(window.widget(above));
    // The last column may run past the window's edge; the mark stays in sight.
    window.installEventFilter(this);
}

QRect GridCursor::markRect(int row, int column) const
{
    const form::Rect mark = m_cursor.markRect(row, column, clientSize(parentWidget()));
    return mark.isEmpty() ? QRect() : QRect(mark.left, mark.top, mark.width, mark.height);
}

void GridCursor::enter()
{
    setGeometry(markRect(row(), column()));
    show();
    setFocus(Qt::OtherFocusReason);
    // After Qt's own report of the cursor, so that the cell is what the screen
    // reader ends on.
    reportFocus();
}

void GridCursor::reportFocus()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(this);
    QAccessibleEvent event(grid->child(cell()), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void GridCursor::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Cursor::Key key = boardKey(event->key());
    switch (m_cursor.press(key, clientSize(parentWidget()))) {
    case Cursor::Outcome::Moved:
        setGeometry(markRect(row(), column()));
        reportFocus();
        break;
    case Cursor::Outcome::Left: focusNextChild(); break;
    case Cursor::Outcome::Stayed:
        if (key == Cursor::Key::Other)
            QWidget::keyPressEvent(event);
        break;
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
    painter.setClipRegion(QRegion(rect())
        - rect().adjusted(Cursor::MarkWidth, Cursor::MarkWidth, -Cursor::MarkWidth, -Cursor::MarkWidth));
    painter.fillRect(rect(), markBrush());
}

bool GridCursor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(markRect(row(), column()));
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
