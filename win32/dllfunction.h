// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace win32 {

// A function that only newer Windows have, looked up at run time so that the
// game still starts on the older ones: null where the DLL or it is missing.
template<class Function> Function dllFunction(HMODULE dll, const char *name)
{
    // Through the one function type that GCC lets any other be cast from.
    return dll ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name)))
               : nullptr;
}

} // namespace win32
