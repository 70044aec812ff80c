// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a test build of the browser game: from the player's first press
// of the left button on, the game's allocations succeed as many more times
// as the page's address says (?allocations=N) and then fail with
// std::bad_alloc, as operator new does when memory is gone; or, with
// ?fatal=1, that press stops the program as a broken table would.
#include "game/fatal.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <new>

namespace {

// Allocations left before they fail; -1 until the press.
long left = -1;

// clang-format off
EM_JS(void, js_arm_on_press, (), {
    window.addEventListener('mousedown', (event) => {
        const query = new URLSearchParams(location.search);
        if (event.button === 0)
            Module._tajnovka_test_arm(Number(query.get('allocations') ?? -1), query.get('fatal') === '1' ? 1 : 0);
    }, {capture: true, once: true});
});
// clang-format on

struct Arm {
    Arm() { js_arm_on_press(); }
} arm;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tajnovka_test_arm(long allocations, int fatal)
{
    if (fatal)
        game::fatal("No tile is named", "Label0");
    left = allocations;
}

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
