// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Ends the event loop with exit code 0 once the window system destroys the
// window from outside, as XDestroyWindow from another program does: the
// window is gone, so the game is done. Qt would otherwise run on without it.
void quitWhenWindowDestroyed(QWidget &window);
