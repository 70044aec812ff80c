// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/utf16.h"

#include <windows.h>

namespace win32 {

// Converts in two passes: the first call, given no buffer, returns how many UTF-16 units are
// needed, and the second fills a string of exactly that size.
std::wstring utf16(std::string_view utf8)
{
    // Returns early because a zero-length input makes the conversion call fail.
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), size);
    return text;
}

// The same two passes back, counting UTF-8 bytes first.
std::string utf8(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int size
        = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), text.data(), size, nullptr, nullptr);
    return text;
}

} // namespace win32
