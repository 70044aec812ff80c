// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#define DOCTEST_CONFIG_IMPLEMENT
#include "game/tiles.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <doctest/doctest.h>

int main(int argc, char *argv[])
{
    // Asked for the rule of one name, as a test of a programming error: any
    // name but a tile's must stop the program, in every build, rather than
    // read past the end of the tiles.
    if (argc == 3 && std::strcmp(argv[1], "--tile-rule") == 0) {
        // Stopped, as it must be, with an exit code that the test runner reads
        // as any other, on every system.
        std::signal(SIGABRT, [](int) { std::_Exit(3); });
        game::tileRule(argv[2]);
        std::puts("tileRule returned");
        return 0;
    }
    return doctest::Context(argc, argv).run();
}
