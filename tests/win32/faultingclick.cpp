// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a test build of the game: the game's first allocation after the
// player first presses the left button writes through a null pointer, a fault
// deep in the game's own handling of the click that nothing handles.
#include <windows.h>

#include <cstdlib>
#include <new>

namespace {

bool pressed = false;

// Sees every message the game's loop takes, before the game does.
LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && reinterpret_cast<const MSG *>(lParam)->message == WM_LBUTTONDOWN)
        pressed = true;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, onMessage, nullptr, GetCurrentThreadId());

} // namespace

void *operator new(std::size_t size)
{
    if (pressed) {
        // Volatile twice: the compiler may neither know the address nor drop the write.
        volatile int *volatile nowhere = nullptr;
        *nowhere = 1;
    }
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
