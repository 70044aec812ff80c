// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Win32 program can show: an empty window with the game's client
// area (593 x 477). Built again with what the game sets up at start besides,
// one thing at a time (see CMakeLists.txt): Common Controls 6, COM, and the
// accessibility libraries imported.
#include <windows.h>

#if defined(WITH_COMMON_CONTROLS)
#include <commctrl.h>
#endif
#if defined(WITH_COM)
#include <objbase.h>
#endif
#if defined(WITH_OLEACC)
#include <oleacc.h>
#endif

namespace {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_GRADIENTACTIVECAPTION));
        EndPaint(window, &paint);
        return 0;
    }
#if defined(WITH_OLEACC)
    // The game's answer to a screen reader, so that oleacc is imported as the
    // game imports it; nobody asks here.
    case WM_GETOBJECT:
        if (LONG(lParam) == OBJID_CLIENT) {
            IAccessible *standard = nullptr;
            if (SUCCEEDED(CreateStdAccessibleObject(
                    window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void **>(&standard)))) {
                const LRESULT result = LresultFromObject(IID_IAccessible, wParam, standard);
                standard->Release();
                return result;
            }
        }
        break;
#endif
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
#if defined(WITH_COMMON_CONTROLS)
    const INITCOMMONCONTROLSEX controls {sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
#endif
#if defined(WITH_COM)
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
#endif
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    windowClass.lpszClassName = L"Bare";
    RegisterClassExW(&windowClass);
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame {0, 0, 593, 477};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    const HWND window = CreateWindowExW(0, L"Bare", L"Bare", style, 0, 0, frame.right - frame.left,
        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
