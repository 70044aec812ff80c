// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A crash that says so: a short report on standard error and a code that is not 0.
#pragma once

namespace win32 {

// From here on, a fault nothing handles (an access violation, a division by
// zero) ends the game at once with the fault's code as its exit code (never 0,
// which a player, a script or a test would take for a clean close) after one
// line on standard error: "tajnovka: Unhandled exception 0xC0000005 at
// 0x..., ...". Called first thing at start.
void reportCrashes();

} // namespace win32
