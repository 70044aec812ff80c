// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/layout.h"

// The game's window as data: its settings, its 32 controls in stacking order
// with the handlers of TForm1 they bind to, and the order a screen reader reads
// them in.
extern const ui::Layout Form1Layout;
