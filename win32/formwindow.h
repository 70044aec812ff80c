// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Win32 window of a form. The labels, picture and panel have no windows
// of their own: the form paints them into this window through GdiPainter. A
// click on them goes to the form, which knows which control it reaches; a
// click on the entry or the button is Windows' own, and those controls, made
// after the painted ones so that they stand above them, tell the form when
// they take the focus or are pressed. Every key goes to the form first.
// The form's changes come back through FormView to be shown.

#include "form/tform.h"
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
    // Shows the window with the keyboard where the form starts it.
    void show(int showCommand);
    // A key pressed in the window or one of its controls goes to the form
    // before the control sees it. True when the form used it up.
    bool preTranslate(const MSG &message);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK childProc(
        HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) noexcept;
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createChildren(HINSTANCE instance);
    void paint();
    form::Point layoutPoint(LPARAM lParam) const;
    // Sizes and places the real controls and their fonts for the screen's DPI.
    void scaleChildren();
    void placeChild(int control);
    void clientResized();
    int controlOf(HWND child) const;

    form::Size measure(const form::Font &font, std::string_view text) override;
    form::Bytes resource(form::Resource resource) override;
    TJPEGImage::PixelOrder pixelOrder() override { return TJPEGImage::PixelOrder::Bgr; }
    void invalidate(const form::Rect &rect) override;
    void nativeChanged(int control) override;
    std::string text(int control) override;
    void moveFocus(form::Focus focus) override;
    void notify(form::Event event, form::Node node) override;
    void reportFailure(const std::string &message) override;

    form::TForm &m_form;
    HINSTANCE m_instance;
    HWND m_window = nullptr;
    // The real control of each row, or null for a painted one.
    std::vector<HWND> m_children;
    // The caption each real control was last given, so that showing or
    // moving the entry never overwrites what the player typed.
    std::vector<std::string> m_captions;
    Dpi m_dpi;
    Fonts m_fonts;
    // Reported once the paint that found them is over.
    std::vector<std::string> m_failures;
    std::unique_ptr<Accessibility> m_accessibility;
};

} // namespace win32
