// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a test build of the game: memory runs out as the player first
// presses the left button. From that press on, the game's allocations succeed
// TAJNOVKA_ALLOCATIONS more times (0 where unset) and then fail with
// std::bad_alloc, as operator new does when memory is gone. Windows' own
// allocations go on as before.
#include <windows.h>

#include <cstdlib>
#include <new>

namespace {

// Allocations left before they fail; -1 until the press.
long left = -1;

// Sees every message the game's loop takes, before the game does.
LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && left < 0 && reinterpret_cast<const MSG *>(lParam)->message == WM_LBUTTONDOWN) {
        const char *allowed = std::getenv("TAJNOVKA_ALLOCATIONS");
        left = allowed ? std::atol(allowed) : 0;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, onMessage, nullptr, GetCurrentThreadId());

} // namespace

void *operator new(std::size_t size)
{
    if (left == 0)
        throw std::bad_alloc();
    if (left > 0)
        --left;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
