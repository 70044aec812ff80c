// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/dpi.h"

#include "win32/dllfunction.h"

namespace win32 {

// Asks Windows for the window's DPI: through GetDpiForWindow where user32 has it, else from a
// screen device context's horizontal pixels per inch.
Dpi Dpi::of(HWND window)
{
    static const auto forWindow
        = dllFunction<UINT(WINAPI *)(HWND)>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    int dpi = 0;
    if (forWindow) {
        dpi = int(forWindow(window));
    } else if (const HDC dc = GetDC(window)) {
        dpi = GetDeviceCaps(dc, LOGPIXELSX);
        ReleaseDC(window, dc);
    }
    // A zero from either way, or a failed GetDC, becomes 96, so the divisions by the DPI in Dpi
    // never divide by zero.
    return Dpi(dpi > 0 ? dpi : Layout);
}

} // namespace win32
