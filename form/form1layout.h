// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/layout.h"

// The game's window as data: its settings, its 32 controls in stacking order
// with the handlers of TForm1 they bind to, and the order a screen reader reads
// them in.
extern const form::Layout Form1Layout;

// Its fonts: the window's own text (the question, the points line, the entry),
// the tiles' blank captions, the guess button's caption, and the win message.
extern const form::Font WindowFont;
extern const form::Font TileFont;
extern const form::Font ButtonFont;
extern const form::Font WinMessageFont;
