// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads Windows' own DLLs from the system folder, never from the game's.
#include "win32/dllfunction.h"

namespace win32 {

void loadSystemLibrariesOnly()
{
    // Looked up, not imported: a Windows 7 without update KB2533623 lacks it
    // and would not start the game at all.
    using SetDirectories = BOOL(WINAPI *)(DWORD);
    if (const auto set
        = dllFunction<SetDirectories>(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories"))
        set(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// Where Windows does not know the flag, it fails the call rather than search
// the game's folder: the DLL is then missing, as on a Windows without it.
HMODULE systemLibrary(const wchar_t *name)
{
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace win32
