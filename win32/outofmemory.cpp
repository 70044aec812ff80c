// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The out-of-memory box, whose texts are ready before memory runs out.
#include "win32/outofmemory.h"

#include "form/tform.h"

#include <windows.h>

#include <cstddef>
#include <iterator>

namespace win32 {
namespace {

template<std::size_t Size> struct Wide {
    wchar_t text[Size];
};

// Plain ASCII widens letter by letter, while the program is compiled.
template<std::size_t Size> constexpr Wide<Size> widened(const char (&ascii)[Size])
{
    Wide<Size> wide {};
    for (std::size_t i = 0; i < Size; ++i)
        wide.text[i] = wchar_t(ascii[i]);
    return wide;
}

constexpr Wide message = widened(form::OutOfMemoryMessage);
wchar_t title[64] = L"";
bool reporting = false;

} // namespace

bool isOutOfMemory() { return reporting; }

void setOutOfMemoryTitle(std::string_view utf8)
{
    const int length
        = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), title, int(std::size(title)) - 1);
    title[length > 0 ? length : 0] = L'\0';
}

void outOfMemory()
{
    reporting = true;
    MessageBoxW(nullptr, message.text, title, MB_ICONERROR | MB_OK);
    ExitProcess(1);
}

} // namespace win32
