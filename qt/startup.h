// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole game: the application, the window shown, and the event loop until
// the window closes; returns the exit code. main() is this, and so is the
// program that times the first frame.
int runGame(int argc, char *argv[]);

namespace qt {
class FormWindow;
}

// Shows the window as the game shows it. Its icon is the window manager's, not
// part of any frame, so it is read once the first frame is out.
void showWindow(qt::FormWindow &window);
