// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys a front end hands the form, whatever its toolkit calls them: the
// keypad's arrows, Home, End and Enter are these same keys. What each does
// is the form's decision (TForm::keyPressed).

namespace form {

enum class Key { Tab, Enter, Space, Escape, F6, Left, Right, Up, Down, Home, End, Other };

using Modifiers = unsigned;
constexpr Modifiers NoModifier = 0;
constexpr Modifiers Shift = 1;
constexpr Modifiers Ctrl = 2;
constexpr Modifiers Alt = 4;

// What became of a key: used up by the form, or left to the control that has
// the focus, to do as its toolkit does (editing the entry's text, Space on a
// button, Alt with the system's menus).
enum class KeyResult { Used, Native };

// Where the keyboard is: a control that takes it itself (an edit or a
// button), the board, or nowhere yet.
using Focus = int;
constexpr Focus NoFocus = -1;
constexpr Focus BoardFocus = -2;

} // namespace form
