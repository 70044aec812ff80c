// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form's tree for screen readers, handed on through MSAA: the window's
// client object with the controls in reading order. The painted controls are
// simple elements of the client object, child id = control + 1; the picture
// is an object of its own, whose children are the parts of it that hidden
// controls uncovered, child id = control + 1 again; the entry and the button
// are Windows' own windows answering with objects of ours, for Windows' own
// give the entry no name and the button no action. Everything an object says
// is asked of the form when a reader asks it.
//
// The libraries this needs (COM, oleacc, UI Automation) are loaded when a
// reader first asks for an object, not at start: most players never run one.

#include "form/tform.h"
#include "win32/dpi.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace win32 {

// Posted to the form's window when a screen reader presses a node, which is
// wParam: the press runs once the reader's call has returned, never inside it.
constexpr UINT PressNode = WM_APP + 2;

class Accessibility {
public:
    // The window's real controls are in `children` by control, null for a
    // painted one; `dpi` is the window's screen's. Everything named must
    // outlive this.
    Accessibility(const form::TForm &form, HWND window, const std::vector<HWND> &children, const Dpi &dpi);
    Accessibility(const Accessibility &) = delete;
    Accessibility &operator=(const Accessibility &) = delete;
    // Objects that readers still hold answer that they are gone from now on.
    ~Accessibility();

    // The answer to WM_GETOBJECT sent to the window or one of its real
    // controls, or 0 where Windows is to answer.
    LRESULT getObject(HWND window, WPARAM wParam, LPARAM lParam);
    // Raises the event as a WinEvent, which readers hear whether or not they
    // have asked for an object yet.
    void notify(form::Event event, form::Node node);

    struct Context;
    class Object;

private:
    bool load();

    std::shared_ptr<Context> m_context;
};

} // namespace win32
