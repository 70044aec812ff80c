// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/tform1.h"
#include "game/penaltycount.h"
#include "win32/crashreport.h"
#include "win32/dllfunction.h"
#include "win32/formwindow.h"
#include "win32/outofmemory.h"

#include <windows.h>

#include <commctrl.h>
#include <new>

// The command line means nothing to the game.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    win32::reportCrashes();
    win32::loadSystemLibrariesOnly();
    try {
        // Themed buttons: the manifest asks for Common Controls 6, which
        // draws them once loaded.
        const INITCOMMONCONTROLSEX controls {sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);

        game::PenaltyCount PenaltyCount;
        TForm1 Form1(PenaltyCount);
        win32::FormWindow window(Form1, instance);
        // Windows had no room for it: nothing to show, nothing to play.
        if (!window.handle())
            return 1;
        window.show(showCommand);

        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (window.preTranslate(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return 0;
    } catch (const std::bad_alloc &) {
        win32::outOfMemory();
    }
}
