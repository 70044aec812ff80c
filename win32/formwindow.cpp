// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/formwindow.h"

#include "win32/accessible.h"
#include "win32/outofmemory.h"
#include "win32/paint.h"
#include "win32/utf16.h"

#include <windowsx.h>

#include <algorithm>
#include <new>
#include <utility>

namespace win32 {
namespace {

constexpr wchar_t ClassName[] = L"TajnovkaForm";

// Posted from a paint that found the picture broken: a message box opened
// inside WM_PAINT would paint the window again beneath it, and again.
constexpr UINT PictureFailed = WM_APP + 1;

// Child ids clear of IDOK and IDCANCEL, which IsDialogMessage sends for
// Enter and Escape.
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

// The picture as it lies in the program's resources, or nothing, which fails
// to decode and is reported like any broken picture.
TJPEGImage loadPicture(HINSTANCE instance, const form::Layout &layout)
{
    for (const form::ControlRow &row : layout.controls) {
        if (row.kind != form::Kind::Image)
            continue;
        const HRSRC found
            = FindResourceW(instance, resourceName(row.picture), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
        const HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
        const void *data = loaded ? LockResource(loaded) : nullptr;
        if (data)
            return TJPEGImage(static_cast<const unsigned char *>(data), SizeofResource(instance, found),
                TJPEGImage::PixelOrder::Bgr);
    }
    return TJPEGImage();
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

} // namespace

FormWindow::FormWindow(form::TForm &form, HINSTANCE instance)
    : m_form(form)
    , m_board(form)
    , m_picture(loadPicture(instance, form.layout()))
{
    const form::FormSettings &settings = form.layout().form;
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = loadIcon(instance, settings.icon, SM_CXICON);
    windowClass.hIconSm = loadIcon(instance, settings.icon, SM_CXSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);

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
    if (m_window)
        m_accessibility = std::make_unique<Accessibility>(m_form, m_board, m_window, m_children, m_dpi);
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
        if (!windowClass) {
            m_children.push_back(nullptr);
            continue;
        }
        if (m_form.isVisible(i))
            style |= WS_VISIBLE;
        const HWND child = CreateWindowExW(exStyle, windowClass, utf16(m_form.caption(i)).c_str(), style, 0,
            0, 0, 0, m_window, HMENU(INT_PTR(FirstChildId + i)), instance, nullptr);
        // As long as the player likes: the answer is compared whole.
        if (row.kind == form::Kind::Edit)
            SendMessageW(child, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
        m_children.push_back(child);
    }
    scaleChildren();
}

void FormWindow::scaleChildren()
{
    for (int i = 0; i < m_form.controlCount(); ++i) {
        const HWND child = m_children[std::size_t(i)];
        if (!child)
            continue;
        const form::Rect g = m_dpi.toDevice(m_form.geometry(i));
        MoveWindow(child, g.left, g.top, g.width, g.height, TRUE);
        if (const auto &font = m_form.row(i).font)
            SendMessageW(child, WM_SETFONT, WPARAM(m_fonts(m_dpi.font(*font))), TRUE);
    }
}

void FormWindow::show(int showCommand)
{
    const auto edit = std::find_if(m_children.begin(), m_children.end(),
        [this](HWND child) { return child && m_form.row(controlOf(child)).kind == form::Kind::Edit; });
    m_lastFocus = edit != m_children.end() ? *edit : nullptr;
    ShowWindow(m_window, showCommand);
    SetFocus(m_lastFocus);
}

bool FormWindow::preTranslate(MSG &message)
{
    if (message.message == WM_KEYDOWN && message.hwnd == m_window && boardHasFocus()
        && boardKey(message.wParam))
        return true;
    if (message.message == WM_KEYDOWN && message.wParam == VK_F6 && controlOf(message.hwnd) >= 0) {
        enterBoard();
        return true;
    }
    // Enter presses the button that has the focus and does nothing in the
    // entry: the window has no default button, and IsDialogMessage would ask
    // for one.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && controlOf(message.hwnd) >= 0) {
        if (m_form.row(controlOf(message.hwnd)).kind == form::Kind::Button)
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return true;
    }
    // Tab between the tab stops, Space on the button.
    return IsDialogMessageW(m_window, &message);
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

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: paint(); return 0;
    // WM_PAINT paints every pixel, the window's colour where no control is.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
        SetCapture(m_window);
        m_form.leftButtonDown(layoutPoint(lParam), clientSize());
        return 0;
    case WM_LBUTTONUP:
        ReleaseCapture();
        m_form.leftButtonUp(layoutPoint(lParam));
        return 0;
    case WM_COMMAND: {
        // However the button was pressed: mouse, Space, Enter or a screen reader.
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
        SetBkColor(dc, fillColour(row.fill));
        // The DC's own brush, in the colour of this DC alone.
        SetDCBrushColor(dc, fillColour(row.fill));
        return LRESULT(GetStockObject(DC_BRUSH));
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: invalidate(markRect()); return 0;
    case WM_SIZE:
        // The last column may run past the client area's edge; the mark
        // stays inside it, so where it lies changes with the size.
        if (boardHasFocus())
            InvalidateRect(m_window, nullptr, FALSE);
        return 0;
    case WM_ACTIVATE:
        // The focus goes back where it was when the window is active again,
        // not to the window itself as Windows would have it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && (focus == m_window || IsChild(m_window, focus)))
                m_lastFocus = focus;
        } else if (m_lastFocus == m_window) {
            focusBoard();
        } else if (m_lastFocus) {
            SetFocus(m_lastFocus);
        }
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT object = m_accessibility ? m_accessibility->getObject(m_window, wParam, lParam) : 0)
            return object;
        break;
    case PressControl: m_form.click(int(wParam), clientSize()); return 0;
    case WM_DPICHANGED: {
        // Moved to a screen of another DPI, or its DPI changed: Windows
        // suggests the window's new place and size.
        m_dpi = Dpi(HIWORD(wParam));
        const RECT &suggested = *reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(m_window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
            suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        scaleChildren();
        InvalidateRect(m_window, nullptr, FALSE);
        return 0;
    }
    case PictureFailed:
        // Owned by no window, so that the window goes on working beside it
        // and closing the window ends the game, the box with it.
        MessageBoxW(nullptr, utf16(m_picture.errorString()).c_str(),
            utf16(m_form.layout().form.title).c_str(), MB_ICONERROR | MB_OK);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

void FormWindow::paint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(m_window, &ps);
    const form::Rect damaged = form::Rect {ps.rcPaint.left, ps.rcPaint.top,
        ps.rcPaint.right - ps.rcPaint.left, ps.rcPaint.bottom - ps.rcPaint.top}
                                   .intersected(clientRect(m_window));
    if (!damaged.isEmpty()) {
        // Painted off screen and copied at once, so that nothing flickers as
        // the layers go on one above the other.
        const HDC buffer = CreateCompatibleDC(dc);
        const HBITMAP pixels = CreateCompatibleBitmap(dc, damaged.width, damaged.height);
        if (buffer && pixels) {
            const HGDIOBJ old = SelectObject(buffer, pixels);
            SetViewportOrgEx(buffer, -damaged.left, -damaged.top, nullptr);
            paintForm(buffer, damaged);
            BitBlt(dc, damaged.left, damaged.top, damaged.width, damaged.height, buffer, damaged.left,
                damaged.top, SRCCOPY);
            SelectObject(buffer, old);
        } else {
            paintForm(dc, damaged);
        }
        if (pixels)
            DeleteObject(pixels);
        if (buffer)
            DeleteDC(buffer);
    }
    EndPaint(m_window, &ps);
}

void FormWindow::paintForm(HDC dc, const form::Rect &damaged)
{
    fillRect(dc, damaged, fillColour(m_form.layout().form.fill));
    for (int i = 0; i < m_form.controlCount(); ++i) {
        const form::Rect rect = m_dpi.toDevice(m_form.geometry(i));
        if (!m_children[std::size_t(i)] && m_form.isVisible(i) && !rect.intersected(damaged).isEmpty())
            paintControl(dc, i, damaged);
        if (i == m_board.topControl() && boardHasFocus())
            paintMark(dc, m_dpi.toDevice(markRect()));
    }
}

void FormWindow::paintControl(HDC dc, int control, const form::Rect &damaged)
{
    const form::ControlRow &row = m_form.row(control);
    const form::Rect rect = m_dpi.toDevice(m_form.geometry(control));
    switch (row.kind) {
    case form::Kind::Label: paintLabel(dc, row, rect, m_form.caption(control), m_fonts, m_dpi); break;
    case form::Kind::Shape: paintShape(dc, row, rect); break;
    case form::Kind::Image: paintImage(dc, m_form.geometry(control), picture(control), damaged, m_dpi); break;
    // Windows paints its own controls.
    case form::Kind::Edit:
    case form::Kind::Button: break;
    }
}

void FormWindow::enterBoard()
{
    if (m_board.topControl() >= 0 && m_board.isOpen(clientSize()))
        focusBoard();
}

void FormWindow::focusBoard()
{
    SetFocus(m_window);
    // After SetFocus, whose own event names the window: readers take the
    // last one.
    if (m_accessibility)
        m_accessibility->cellFocused();
}

void FormWindow::leaveBoard(bool backwards)
{
    // The board comes after every tab stop, which are the real controls:
    // onwards to the first of them, back to the last.
    const auto shown = [](HWND child) { return child && IsWindowVisible(child); };
    const auto first = std::find_if(m_children.begin(), m_children.end(), shown);
    const auto last = std::find_if(m_children.rbegin(), m_children.rend(), shown);
    if (first != m_children.end())
        SetFocus(backwards ? *last : *first);
}

bool FormWindow::boardKey(WPARAM key)
{
    using Cursor = form::BoardCursor;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return false;
    if (key == VK_TAB) {
        leaveBoard(shift);
        return true;
    }
    if (shift)
        return false;
    Cursor::Key pressed = Cursor::Key::Other;
    switch (key) {
    case VK_LEFT: pressed = Cursor::Key::Left; break;
    case VK_RIGHT: pressed = Cursor::Key::Right; break;
    case VK_UP: pressed = Cursor::Key::Up; break;
    case VK_DOWN: pressed = Cursor::Key::Down; break;
    case VK_HOME: pressed = Cursor::Key::Home; break;
    case VK_END: pressed = Cursor::Key::End; break;
    // The keypad's Enter is VK_RETURN too.
    case VK_SPACE:
    case VK_RETURN: pressed = Cursor::Key::Press; break;
    case VK_ESCAPE:
    case VK_F6: pressed = Cursor::Key::Leave; break;
    }
    const form::Rect before = markRect();
    switch (m_board.press(pressed, clientSize())) {
    case Cursor::Outcome::Moved:
        invalidate(before);
        invalidate(markRect());
        m_accessibility->cellFocused();
        return true;
    case Cursor::Outcome::Left: leaveBoard(false); return true;
    case Cursor::Outcome::Stayed: return pressed != Cursor::Key::Other;
    }
    return false;
}

form::Rect FormWindow::markRect() const
{
    return m_board.topControl() < 0 ? form::Rect {}
                                    : m_board.markRect(m_board.row(), m_board.column(), clientSize());
}

const Bitmap &FormWindow::picture(int image)
{
    // The client area grows right and down only, so what lies left of or
    // above its origin never shows: the picture need not be decoded there.
    const form::Rect g = m_form.geometry(image);
    const int left = std::max(0, -g.left);
    const int top = std::max(0, -g.top);
    const Bitmap &bitmap = m_picture.bitmap({left, top, g.width - left, g.height - top});
    // Reported once, not on every paint.
    if (bitmap.isNull() && !std::exchange(m_pictureFailureReported, true))
        PostMessageW(m_window, PictureFailed, 0, 0);
    return bitmap;
}

form::Size FormWindow::clientSize() const
{
    const form::Rect r = clientRect(m_window);
    return m_dpi.toLayout(form::Size {r.width, r.height});
}

form::Point FormWindow::layoutPoint(LPARAM lParam) const
{
    return m_dpi.toLayout(form::Point {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

void FormWindow::invalidate(const form::Rect &layoutRect)
{
    const form::Rect rect = m_dpi.toDevice(layoutRect);
    const RECT r {rect.left, rect.top, rect.right(), rect.bottom()};
    InvalidateRect(m_window, &r, FALSE);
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

void FormWindow::controlChanged(int control, Change change, const form::Rect &before)
{
    const form::Rect now = m_form.geometry(control);
    if (const HWND child = m_children[std::size_t(control)]) {
        const form::Rect shown = m_dpi.toDevice(now);
        if (now != before)
            MoveWindow(child, shown.left, shown.top, shown.width, shown.height, TRUE);
        if (change == Change::Visibility)
            ShowWindow(child, m_form.isVisible(control) ? SW_SHOWNA : SW_HIDE);
        else
            SetWindowTextW(child, utf16(m_form.caption(control)).c_str());
    } else {
        invalidate(before);
        invalidate(now);
    }
    if (m_accessibility)
        m_accessibility->controlChanged(control, change);
}

std::string FormWindow::text(int control)
{
    const HWND child = m_children[std::size_t(control)];
    std::wstring text(std::size_t(GetWindowTextLengthW(child)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(child, text.data(), int(text.size()))));
    return utf8(text);
}

void FormWindow::announce(const std::string &text)
{
    if (m_accessibility)
        m_accessibility->announce(text);
}

} // namespace win32
