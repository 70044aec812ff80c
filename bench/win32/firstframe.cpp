// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into each Windows first-frame program beside its own sources, which
// stay as they are. It watches the messages the program's loop takes: at the
// first WM_PAINT of a top-level window it paints that window and its controls
// at once, as the loop would next, then writes "first frame" and the processor
// time the process has had so far in microseconds (Wine's own work for it in
// its server is not counted) on standard output, and ends the program, which
// the benchmark need not wait to close.
#include <windows.h>

#include <psapi.h>

#include <cstdio>

namespace {

LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG &message = *reinterpret_cast<const MSG *>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message.message == WM_PAINT && message.hwnd
        && GetAncestor(message.hwnd, GA_ROOT) == message.hwnd) {
        RedrawWindow(message.hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
        FILETIME created, exited, kernel, user;
        GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
        const auto ticks
            = [](const FILETIME &t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
        HMODULE modules[1];
        DWORD moduleBytes = 0;
        K32EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &moduleBytes);
        PROCESS_MEMORY_COUNTERS memory {};
        K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
        char line[96];
        const int size = std::snprintf(line, sizeof line, "first frame %llu %lu %lu %llu\n",
            (ticks(kernel) + ticks(user)) / 10, moduleBytes / DWORD(sizeof(HMODULE)), memory.PageFaultCount,
            ULONGLONG(memory.PeakWorkingSetSize / 1024));
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, DWORD(size), &written, nullptr);
        // Under Wine with WINEDEBUG=+timestamp,+loaddll,+debugstr, its trace
        // then shows when each DLL came and when the frame did.
        OutputDebugStringA(line);
        TerminateProcess(GetCurrentProcess(), 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, onMessage, nullptr, GetCurrentThreadId());

} // namespace
