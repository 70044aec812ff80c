// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>

namespace game {

// A programming error, such as a name that is in no table: says so on stderr
// and stops the program, in every build, rather than read past a table.
[[noreturn]] inline void fatal(const char *what, const char *name)
{
    std::fprintf(stderr, "%s %s\n", what, name);
    std::fflush(stderr);
    std::abort();
}

} // namespace game
