// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The box that says memory ran out, which allocates nothing on its way.

#include <string_view>

namespace win32 {

// Says so in a plain message box, if Windows still can, and ends the program
// with exit code 1. Called where an allocation failed, never across a Windows
// callback.
[[noreturn]] void outOfMemory();
// While the box is up: its own message loop goes on dispatching the window's
// messages, whose handlers would run out of memory again.
bool isOutOfMemory();
// The box's title, kept from the start in storage of its own; none if it
// is longer than that holds.
void setOutOfMemoryTitle(std::string_view utf8);

} // namespace win32
