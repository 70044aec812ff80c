// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Win32 window of a form. The labels, picture and panel have no windows
// of their own: the window paints them in table order, so later controls
// stand above earlier ones, and hands every click to the form, which knows
// which control it reaches. The entry and the button are Windows' own EDIT
// and BUTTON, made after the painted ones so that they stand above them.
// The form's changes come back through FormView to be shown.

#include "form/boardcursor.h"
#include "form/tform.h"
#include "picture/tjpegimage.h"
#include "win32/dpi.h"
#include "win32/look.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace win32 {

class Accessibility;

class FormWindow final : public form::FormView {
public:
    // Makes the window, hidden; the form must outlive it.
    FormWindow(form::TForm &form, HINSTANCE instance);
    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;
    ~FormWindow();

    HWND handle() const { return m_window; }
    // Shows the window with the focus in the first edit control.
    void show(int showCommand);
    // The keys the window handles before the control with the focus does:
    // Tab between the entry and the button, Enter that must not reach the
    // entry, F6 to the board and every key on it. True when the message was
    // taken.
    bool preTranslate(MSG &message);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createChildren(HINSTANCE instance);
    void paint();
    void paintForm(HDC dc, const form::Rect &damaged);
    void paintControl(HDC dc, int control, const form::Rect &damaged);
    const Bitmap &picture(int image);
    // In the layout's pixels, as the core counts them.
    form::Size clientSize() const;
    form::Point layoutPoint(LPARAM lParam) const;
    // Of a rectangle in the layout's pixels.
    void invalidate(const form::Rect &rect);
    // Sizes and places the real controls and their fonts for the screen's DPI.
    void scaleChildren();
    int controlOf(HWND child) const;

    // The board has the keyboard while the window itself has the focus: its
    // cells are painted and take none. The mark shows while it does.
    bool boardHasFocus() const { return GetFocus() == m_window; }
    void enterBoard();
    void leaveBoard(bool backwards);
    bool boardKey(WPARAM key);
    void focusBoard();
    form::Rect markRect() const;

    form::Size measure(const form::Font &font, std::string_view text) override;
    void controlChanged(int control, Change change, const form::Rect &before) override;
    std::string text(int control) override;
    void announce(const std::string &text) override;

    form::TForm &m_form;
    HWND m_window = nullptr;
    // The real control of each row, or null for a painted one.
    std::vector<HWND> m_children;
    HWND m_lastFocus = nullptr;
    form::BoardCursor m_board;
    Dpi m_dpi;
    Fonts m_fonts;
    TJPEGImage m_picture;
    bool m_pictureFailureReported = false;
    // Made once the controls are there.
    std::unique_ptr<Accessibility> m_accessibility;
};

} // namespace win32
