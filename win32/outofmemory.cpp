// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/outofmemory.h"

#include <windows.h>

namespace win32 {
namespace {

bool reporting = false;

} // namespace

bool isOutOfMemory() { return reporting; }

void outOfMemory()
{
    reporting = true;
    // Literal texts: nothing here may allocate.
    MessageBoxW(nullptr, L"tajnovka: out of memory", L"Tajnovka", MB_ICONERROR | MB_OK);
    ExitProcess(1);
}

} // namespace win32
