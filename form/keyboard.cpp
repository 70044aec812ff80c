// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every key does, and where the keyboard goes: the entry, the button and
// the board, which F6 reaches.
#include "form/tform.h"

namespace form {

std::vector<int> TForm::tabStops() const
{
    std::vector<int> stops;
    for (int control = 0; control < controlCount(); ++control) {
        if (isNative(control) && isVisible(control))
            stops.push_back(control);
    }
    return stops;
}

Focus TForm::initialFocus() const
{
    const std::vector<int> stops = tabStops();
    return stops.empty() ? NoFocus : stops.front();
}

void TForm::focusEntered(Focus focus)
{
    if (focus == m_focus)
        return;
    const bool markWas = isMarkShown();
    m_focus = focus;
    if (markWas != isMarkShown())
        invalidate(markRect());
    if (focus == BoardFocus)
        notify(Event::Focus, focusedNode());
}

void TForm::moveFocus(Focus focus)
{
    if (m_view)
        m_view->moveFocus(focus);
    focusEntered(focus);
}

void TForm::setActive(bool active)
{
    const bool markWas = isMarkShown();
    m_active = active;
    if (markWas != isMarkShown())
        invalidate(markRect());
}

// Tab with Ctrl and F6 with Ctrl are the keys of windows with tabs and of
// documents within a window, which this one has not: they do nothing. Alt
// belongs to the system (menus, Alt+F4). Shift+F6 goes the other way round,
// and there are two ways only: between the controls and the board.
KeyResult TForm::keyPressed(Key key, Modifiers modifiers)
{
    if (modifiers & Alt)
        return KeyResult::Native;
    if ((key == Key::Tab || key == Key::F6) && (modifiers & Ctrl))
        return KeyResult::Used;
    if (m_focus == BoardFocus)
        return boardKey(key, modifiers);
    if (m_focus == NoFocus || modifiers & Ctrl)
        return KeyResult::Native;

    const bool button = row(m_focus).kind == Kind::Button;
    switch (key) {
    case Key::Tab: {
        const std::vector<int> stops = tabStops();
        auto at = std::find(stops.begin(), stops.end(), m_focus);
        if (at == stops.end())
            return KeyResult::Used;
        const std::size_t here = std::size_t(at - stops.begin());
        const std::size_t count = stops.size();
        if (m_boardTabStop && m_board.isOpen() && ((modifiers & Shift) ? here == 0 : here + 1 == count)) {
            moveFocus(BoardFocus);
            return KeyResult::Used;
        }
        moveFocus(stops[(modifiers & Shift) ? (here + count - 1) % count : (here + 1) % count]);
        return KeyResult::Used;
    }
    case Key::F6:
        if (m_board.isOpen())
            moveFocus(BoardFocus);
        return KeyResult::Used;
    case Key::Enter:
        // The window has no default button: Enter presses the button that has
        // the focus and does nothing in the entry.
        if (button && !(modifiers & Shift))
            clicked(m_focus);
        return KeyResult::Used;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
        // The entry's caret is the toolkit's; a button has nowhere to go.
        return button ? KeyResult::Used : KeyResult::Native;
    case Key::Space:
    case Key::Escape:
    case Key::Other: return KeyResult::Native;
    }
    return KeyResult::Native;
}

KeyResult TForm::boardKey(Key key, Modifiers modifiers)
{
    // A board closed meanwhile, as by a win pressed by a screen reader, lets
    // the keyboard go at the next key.
    if (!m_board.isOpen()) {
        moveFocus(initialFocus());
        return KeyResult::Used;
    }
    if (modifiers & Ctrl)
        return KeyResult::Native;
    const bool shift = modifiers & Shift;
    if (key == Key::Tab) {
        // The board comes after every tab stop: onwards to the first, back to
        // the last.
        const std::vector<int> stops = tabStops();
        moveFocus(stops.empty() ? NoFocus : shift ? stops.back() : stops.front());
        return KeyResult::Used;
    }
    if (key == Key::F6 || (key == Key::Escape && !shift)) {
        moveFocus(initialFocus());
        return KeyResult::Used;
    }
    if (shift)
        return KeyResult::Native;
    const Rect markBefore = markRect();
    bool moved = false;
    switch (key) {
    case Key::Left: moved = m_board.move(BoardCursor::Move::Left); break;
    case Key::Right: moved = m_board.move(BoardCursor::Move::Right); break;
    case Key::Up: moved = m_board.move(BoardCursor::Move::Up); break;
    case Key::Down: moved = m_board.move(BoardCursor::Move::Down); break;
    case Key::Home: moved = m_board.move(BoardCursor::Move::Home); break;
    case Key::End: moved = m_board.move(BoardCursor::Move::End); break;
    case Key::Space:
    case Key::Enter: click(m_board.control()); return KeyResult::Used;
    case Key::Tab:
    case Key::F6:
    case Key::Escape:
    case Key::Other: return KeyResult::Native;
    }
    if (moved)
        boardMoved(markBefore);
    return KeyResult::Used;
}

void TForm::boardMoved(const Rect &markBefore)
{
    invalidate(markBefore);
    invalidate(markRect());
    notify(Event::Focus, focusedNode());
}

} // namespace form
