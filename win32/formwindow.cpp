// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's window: Windows' messages turned into the form's calls, and the
// form's requests turned into Windows' calls.
#include "win32/formwindow.h"

#include "win32/accessible.h"
#include "win32/outofmemory.h"
#include "win32/paint.h"
#include "win32/utf16.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <new>
#include <utility>

namespace win32 {
namespace {

constexpr wchar_t ClassName[] = L"TajnovkaForm";

// Posted from a paint that found a failure to report: a message box opened
// inside WM_PAINT would paint the window again beneath it, and again.
constexpr UINT ReportFailures = WM_APP + 1;

constexpr int FirstChildId = 1000;

// Where the resource script (program.rc) keeps what the layout names.
const wchar_t *resourceName(form::Resource resource)
{
    switch (resource) {
    case form::Resource::Picture: return L"PICTURE";
    case form::Resource::Icon: return L"MAINICON";
    case form::Resource::None: break;
    }
    return nullptr;
}

HICON loadIcon(HINSTANCE instance, form::Resource icon, int sizeMetric)
{
    const int size = GetSystemMetrics(sizeMetric);
    return HICON(LoadImageW(instance, resourceName(icon), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

form::Rect clientRect(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    return {0, 0, r.right, r.bottom};
}

// The keypad's arrows, Home, End and Enter come as these same virtual keys
// while Num Lock is off, and as digits while it is on.
form::Key formKey(WPARAM key)
{
    switch (key) {
    case VK_TAB: return form::Key::Tab;
    case VK_RETURN: return form::Key::Enter;
    case VK_SPACE: return form::Key::Space;
    case VK_ESCAPE: return form::Key::Escape;
    case VK_F6: return form::Key::F6;
    case VK_LEFT: return form::Key::Left;
    case VK_RIGHT: return form::Key::Right;
    case VK_UP: return form::Key::Up;
    case VK_DOWN: return form::Key::Down;
    case VK_HOME: return form::Key::Home;
    case VK_END: return form::Key::End;
    }
    return form::Key::Other;
}

form::Modifiers modifiers()
{
    form::Modifiers held = form::NoModifier;
    if (GetKeyState(VK_SHIFT) < 0)
        held |= form::Shift;
    if (GetKeyState(VK_CONTROL) < 0)
        held |= form::Ctrl;
    if (GetKeyState(VK_MENU) < 0)
        held |= form::Alt;
    return held;
}

} // namespace

FormWindow::FormWindow(form::TForm &form, HINSTANCE instance)
    : m_form(form)
    , m_instance(instance)
    , m_children(std::size_t(form.controlCount()))
    , m_captions(std::size_t(form.controlCount()))
{
    const form::FormSettings &settings = form.layout().form;
    setOutOfMemoryTitle(settings.title);
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = loadIcon(instance, settings.icon, SM_CXICON);
    windowClass.hIconSm = loadIcon(instance, settings.icon, SM_CXSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);

    form.setWindowColour(rgb(GetSysColor(COLOR_GRADIENTACTIVECAPTION)));
    // The layout places the frame's corner and sizes the client area.
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame {0, 0, settings.clientSize.width, settings.clientSize.height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // Measured before the controls are made, so that each starts at its size.
    form.setView(this);
    CreateWindowExW(0, ClassName, utf16(settings.title).c_str(), style, settings.topLeft.x,
        settings.topLeft.y, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
        this);
    if (!m_window)
        return;
    m_accessibility = std::make_unique<Accessibility>(m_form, m_window, m_children, m_dpi);
    // Made at the layout's size, then scaled once Windows tells which
    // screen the window is on.
    m_dpi = Dpi::of(m_window);
    if (m_dpi != Dpi()) {
        RECT outer;
        GetWindowRect(m_window, &outer);
        const form::Rect client = clientRect(m_window);
        SetWindowPos(m_window, nullptr, 0, 0,
            outer.right - outer.left - client.width + m_dpi.toDevice(settings.clientSize.width),
            outer.bottom - outer.top - client.height + m_dpi.toDevice(settings.clientSize.height),
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    createChildren(instance);
}

FormWindow::~FormWindow()
{
    m_form.setView(nullptr);
    m_accessibility.reset();
    if (IsWindow(m_window))
        DestroyWindow(m_window);
}

void FormWindow::createChildren(HINSTANCE instance)
{
    for (int i = 0; i < m_form.controlCount(); ++i) {
        const form::ControlRow &row = m_form.row(i);
        const wchar_t *windowClass = nullptr;
        DWORD style = WS_CHILD | WS_TABSTOP;
        DWORD exStyle = 0;
        if (row.kind == form::Kind::Edit) {
            windowClass = L"EDIT";
            style |= ES_AUTOHSCROLL;
            exStyle = WS_EX_CLIENTEDGE;
        } else if (row.kind == form::Kind::Button) {
            windowClass = L"BUTTON";
            style |= BS_PUSHBUTTON;
        }
        if (!windowClass)
            continue;
        if (m_form.isVisible(i))
            style |= WS_VISIBLE;
        m_captions[std::size_t(i)] = m_form.caption(i);
        const HWND child = CreateWindowExW(exStyle, windowClass, utf16(m_form.caption(i)).c_str(), style, 0,
            0, 0, 0, m_window, HMENU(INT_PTR(FirstChildId + i)), instance, nullptr);
        if (!child)
            continue;
        if (row.kind == form::Kind::Edit)
            SendMessageW(child, EM_SETLIMITTEXT, WPARAM(form::EntryMaxLength), 0);
        // Where it takes the focus and where readers ask it for its object.
        SetWindowSubclass(child, childProc, 0, DWORD_PTR(this));
        m_children[std::size_t(i)] = child;
    }
    scaleChildren();
}

void FormWindow::scaleChildren()
{
    for (int i = 0; i < m_form.controlCount(); ++i) {
        const HWND child = m_children[std::size_t(i)];
        if (!child)
            continue;
        placeChild(i);
        if (const auto &font = m_form.row(i).font)
            SendMessageW(child, WM_SETFONT, WPARAM(m_fonts(m_dpi.font(*font))), TRUE);
    }
}

void FormWindow::placeChild(int control)
{
    const form::Rect g = m_dpi.toDevice(m_form.geometry(control));
    MoveWindow(m_children[std::size_t(control)], g.left, g.top, g.width, g.height, TRUE);
}

void FormWindow::show(int showCommand)
{
    m_form.focusEntered(m_form.initialFocus());
    ShowWindow(m_window, showCommand);
    moveFocus(m_form.focus());
}

bool FormWindow::preTranslate(const MSG &message)
{
    if ((message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        || (message.hwnd != m_window && !IsChild(m_window, message.hwnd)))
        return false;
    return m_form.keyPressed(formKey(message.wParam), modifiers()) == form::KeyResult::Used;
}

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    try {
        if (message == WM_NCCREATE) {
            auto *self = static_cast<FormWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
            self->m_window = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(self));
        }
        auto *self = reinterpret_cast<FormWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // Windows' own handling alone while the game says that memory ran
        // out: it paints nothing and allocates nothing of ours.
        return self && !isOutOfMemory() ? self->handle(message, wParam, lParam)
                                        : DefWindowProcW(window, message, wParam, lParam);
    } catch (const std::bad_alloc &) {
        outOfMemory();
    }
}

LRESULT CALLBACK FormWindow::childProc(
    HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) noexcept
{
    try {
        auto *self = reinterpret_cast<FormWindow *>(data);
        if (!isOutOfMemory()) {
            if (message == WM_SETFOCUS) {
                // By a click, or by the form itself, which knows already.
                self->m_form.focusEntered(self->controlOf(child));
            } else if (message == WM_GETOBJECT && self->m_accessibility) {
                if (const LRESULT object = self->m_accessibility->getObject(child, wParam, lParam))
                    return object;
            }
        }
        if (message == WM_NCDESTROY)
            RemoveWindowSubclass(child, childProc, 0);
        return DefSubclassProc(child, message, wParam, lParam);
    } catch (const std::bad_alloc &) {
        outOfMemory();
    }
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: paint(); return 0;
    // The form paints every pixel, the window's colour where no control is.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
        SetCapture(m_window);
        m_form.leftButtonDown(layoutPoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        ReleaseCapture();
        m_form.leftButtonUp(layoutPoint(lParam));
        return 0;
    case WM_COMMAND: {
        // However the button was pressed: mouse, Space or a screen reader.
        const int control = controlOf(HWND(lParam));
        if (control >= 0 && HIWORD(wParam) == BN_CLICKED)
            m_form.clicked(control);
        return 0;
    }
    case WM_CTLCOLOREDIT: {
        const int control = controlOf(HWND(lParam));
        if (control < 0)
            break;
        const form::ControlRow &row = m_form.row(control);
        const HDC dc = HDC(wParam);
        if (row.font)
            SetTextColor(dc, colour(row.font->colour));
        const COLORREF fill = colour(m_form.colour(row.fill));
        SetBkColor(dc, fill);
        // The DC's own brush, in the colour of this DC alone.
        SetDCBrushColor(dc, fill);
        return LRESULT(GetStockObject(DC_BRUSH));
    }
    case WM_SIZE:
        // A minimised window keeps its size for the player.
        if (wParam != SIZE_MINIMIZED)
            clientResized();
        return 0;
    case WM_ACTIVATE: {
        // Windows would put the focus on the window itself: it goes back
        // where the form has it.
        const bool active = LOWORD(wParam) != WA_INACTIVE;
        m_form.setActive(active);
        if (active && m_form.focus() != form::NoFocus) {
            moveFocus(m_form.focus());
            // The window's own focus event names the window, not the cell.
            if (m_form.focus() == form::BoardFocus)
                notify(form::Event::Focus, m_form.focusedNode());
        }
        return 0;
    }
    case WM_SYSCOLORCHANGE:
        m_form.setWindowColour(rgb(GetSysColor(COLOR_GRADIENTACTIVECAPTION)));
        InvalidateRect(m_window, nullptr, FALSE);
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT object = m_accessibility ? m_accessibility->getObject(m_window, wParam, lParam) : 0)
            return object;
        break;
    case PressNode: m_form.press(form::Node(wParam)); return 0;
    case WM_DPICHANGED: {
        // Moved to a screen of another DPI, or its DPI changed: Windows
        // suggests the window's new place and size.
        m_dpi = Dpi(HIWORD(wParam));
        const RECT &suggested = *reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(m_window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
            suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        scaleChildren();
        clientResized();
        InvalidateRect(m_window, nullptr, FALSE);
        return 0;
    }
    case ReportFailures:
        // Owned by no window, so that the window goes on working beside it
        // and closing the window ends the game, the box with it.
        while (!m_failures.empty()) {
            const std::wstring text = utf16(m_failures.front());
            m_failures.erase(m_failures.begin());
            MessageBoxW(
                nullptr, text.c_str(), utf16(m_form.layout().form.title).c_str(), MB_ICONERROR | MB_OK);
        }
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

void FormWindow::clientResized()
{
    const form::Rect r = clientRect(m_window);
    m_form.setClientSize(m_dpi.toLayout(form::Size {r.width, r.height}));
}

void FormWindow::paint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(m_window, &ps);
    const form::Rect damaged = form::Rect {ps.rcPaint.left, ps.rcPaint.top,
        ps.rcPaint.right - ps.rcPaint.left, ps.rcPaint.bottom - ps.rcPaint.top}
                                   .intersected(clientRect(m_window));
    if (!damaged.isEmpty()) {
        // The layout's pixels that the damaged ones lie in, all of them.
        const form::Point topLeft = m_dpi.toLayout(form::Point {damaged.left, damaged.top});
        const form::Point bottomRight
            = m_dpi.toLayout(form::Point {damaged.right() - 1, damaged.bottom() - 1});
        const form::Rect layoutDamaged {
            topLeft.x, topLeft.y, bottomRight.x - topLeft.x + 1, bottomRight.y - topLeft.y + 1};
        // Painted off screen and copied at once, so that nothing flickers as
        // the layers go on one above the other.
        const HDC buffer = CreateCompatibleDC(dc);
        const HBITMAP pixels = CreateCompatibleBitmap(dc, damaged.width, damaged.height);
        if (buffer && pixels) {
            const HGDIOBJ old = SelectObject(buffer, pixels);
            SetViewportOrgEx(buffer, -damaged.left, -damaged.top, nullptr);
            GdiPainter painter(buffer, m_dpi, m_fonts, damaged);
            m_form.paint(painter, layoutDamaged);
            BitBlt(dc, damaged.left, damaged.top, damaged.width, damaged.height, buffer, damaged.left,
                damaged.top, SRCCOPY);
            SelectObject(buffer, old);
        } else {
            GdiPainter painter(dc, m_dpi, m_fonts, damaged);
            m_form.paint(painter, layoutDamaged);
        }
        if (pixels)
            DeleteObject(pixels);
        if (buffer)
            DeleteDC(buffer);
    }
    EndPaint(m_window, &ps);
}

form::Point FormWindow::layoutPoint(LPARAM lParam) const
{
    return m_dpi.toLayout(form::Point {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

int FormWindow::controlOf(HWND child) const
{
    if (!child)
        return -1;
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    return found == m_children.end() ? -1 : int(found - m_children.begin());
}

form::Size FormWindow::measure(const form::Font &font, std::string_view text)
{
    const std::wstring wide = utf16(text);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, m_fonts(m_dpi.font(font)));
    SIZE extent {};
    GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &extent);
    // Ascent and descent, without the leading between lines.
    TEXTMETRICW metrics {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return m_dpi.ceilToLayout({int(extent.cx), int(metrics.tmHeight)});
}

form::Bytes FormWindow::resource(form::Resource resource)
{
    const wchar_t *name = resourceName(resource);
    const HRSRC found
        = name ? FindResourceW(m_instance, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */) : nullptr;
    const HGLOBAL loaded = found ? LoadResource(m_instance, found) : nullptr;
    const void *data = loaded ? LockResource(loaded) : nullptr;
    // Nothing fails to decode and is reported like any broken picture.
    if (!data)
        return {};
    return {static_cast<const unsigned char *>(data), std::size_t(SizeofResource(m_instance, found))};
}

void FormWindow::invalidate(const form::Rect &layoutRect)
{
    if (!m_window)
        return;
    const form::Rect rect = m_dpi.toDevice(layoutRect);
    const RECT r {rect.left, rect.top, rect.right(), rect.bottom()};
    InvalidateRect(m_window, &r, FALSE);
}

void FormWindow::nativeChanged(int control)
{
    const HWND child = m_children[std::size_t(control)];
    if (!child)
        return;
    placeChild(control);
    ShowWindow(child, m_form.isVisible(control) ? SW_SHOWNA : SW_HIDE);
    if (m_captions[std::size_t(control)] != m_form.caption(control)) {
        m_captions[std::size_t(control)] = m_form.caption(control);
        SetWindowTextW(child, utf16(m_form.caption(control)).c_str());
    }
}

std::string FormWindow::text(int control)
{
    const HWND child = m_children[std::size_t(control)];
    std::wstring text(std::size_t(GetWindowTextLengthW(child)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(child, text.data(), int(text.size()))));
    return utf8(text);
}

void FormWindow::moveFocus(form::Focus focus)
{
    if (focus == form::BoardFocus)
        SetFocus(m_window);
    else if (focus >= 0 && m_children[std::size_t(focus)])
        SetFocus(m_children[std::size_t(focus)]);
}

void FormWindow::notify(form::Event event, form::Node node)
{
    if (m_accessibility)
        m_accessibility->notify(event, node);
}

void FormWindow::reportFailure(const std::string &message)
{
    m_failures.push_back(message);
    PostMessageW(m_window, ReportFailures, 0, 0);
}

} // namespace win32
