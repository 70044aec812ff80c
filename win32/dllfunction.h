// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own DLLs and functions that the game finds at run time.
#pragma once

#include <windows.h>

namespace win32 {

// From here on, a DLL loaded by name comes from the system folder alone: the
// game's own folder may be a Downloads folder, where a page may have dropped a
// DLL of the same name beside it. Called first thing at start.
void loadSystemLibrariesOnly();

// Windows' own DLL of that name, from the system folder; null where this
// Windows lacks it. Every DLL the game loads at run time comes through here.
HMODULE systemLibrary(const wchar_t *name);

// A function that only newer Windows have, looked up at run time so that the
// game still starts on the older ones: null where the DLL or it is missing.
template<class Function> Function dllFunction(HMODULE dll, const char *name)
{
    // Through the one function type that GCC lets any other be cast from.
    return dll ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name)))
               : nullptr;
}

} // namespace win32
