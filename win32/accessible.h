// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers read and press in a form's window, through MSAA: the
// window's client object with the controls in reading order, as the form
// tells them. The painted controls are simple elements of the client object,
// child id = control + 1; the picture is an object of its own, whose
// children are the parts of it that hidden controls uncovered, named as
// those controls were, child id = control + 1 again; the entry and the button
// are Windows' own windows answering with objects of ours, for Windows' own
// give the entry no name and the button no action.

#include "form/boardcursor.h"
#include "form/tform.h"
#include "win32/dpi.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace win32 {

// Posted to the form's window when a screen reader presses a painted
// control, whose index is wParam: the click runs once the reader's call has
// returned, never inside it.
constexpr UINT PressControl = WM_APP + 2;

class Accessibility {
public:
    // The window's real controls are in `children` by control, null for a
    // painted one; `dpi` is the window's screen's. Everything named must
    // outlive this.
    Accessibility(const form::TForm &form, const form::BoardCursor &board, HWND window,
        const std::vector<HWND> &children, const Dpi &dpi);
    Accessibility(const Accessibility &) = delete;
    Accessibility &operator=(const Accessibility &) = delete;
    // Objects that readers still hold answer that they are gone from now on.
    ~Accessibility();

    // The answer to WM_GETOBJECT sent to the window or one of its real
    // controls, or 0 where Windows is to answer.
    LRESULT getObject(HWND window, WPARAM wParam, LPARAM lParam);
    // The board has just taken the focus or moved its cursor: readers move to
    // the cell. Called after SetFocus, whose own event is the window's.
    void cellFocused();
    // After the form changed a control and its window caught up.
    void controlChanged(int control, form::FormView::Change change);
    void announce(const std::string &text);

    struct Context;
    class Object;

private:
    std::shared_ptr<Context> m_context;
};

} // namespace win32
