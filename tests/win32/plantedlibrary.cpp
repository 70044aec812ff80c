// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A DLL that must never run: built under the name of a Windows DLL and put
// beside the game, as a page may drop one into a Downloads folder. Once loaded,
// it says so on the game's standard error.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        static const char mark[] = "planted DLL loaded\n";
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), mark, sizeof mark - 1, &written, nullptr);
    }
    return TRUE;
}
