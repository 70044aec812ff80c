// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core speaks UTF-8, Windows' W functions UTF-16.

#include <string>
#include <string_view>

namespace win32 {

std::wstring utf16(std::string_view utf8);
std::string utf8(std::wstring_view utf16);

} // namespace win32
