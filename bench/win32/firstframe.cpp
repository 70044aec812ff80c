// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into each Windows first-frame program beside its own sources, which
// stay as they are. It watches the messages the program's loop takes: at the
// first WM_PAINT of a top-level window it paints that window and its controls
// at once, as the loop would next, then writes "first frame" on standard output
// and ends the program, which the benchmark need not wait to close.
#include <windows.h>

namespace {

LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG &message = *reinterpret_cast<const MSG *>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message.message == WM_PAINT && message.hwnd
        && GetAncestor(message.hwnd, GA_ROOT) == message.hwnd) {
        RedrawWindow(message.hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
        static const char line[] = "first frame\n";
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, sizeof line - 1, &written, nullptr);
        TerminateProcess(GetCurrentProcess(), 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, onMessage, nullptr, GetCurrentThreadId());

} // namespace
