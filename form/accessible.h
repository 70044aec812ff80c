// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told of a form, as plain data that each front end
// hands on through its platform's interface (AT-SPI, MSAA, ARIA).

namespace form {

// An object of the tree: the window, one of its controls, the part of a
// picture that a hidden control uncovered, or the announcement, which is
// heard and never among the children. A node stands for the same thing as
// long as the form lives.
using Node = int;
constexpr Node NoNode = -1;
constexpr Node WindowNode = 0;

enum class Role { Window, Text, Graphic, Pane, Edit, Button, Alert };

struct States {
    bool showing = false; // a reader may read it: some of it can be reached
    bool focusable = false;
    bool focused = false;
    bool pressable = false; // its default action does something now
};

enum class Event {
    Focus, // the node has the keyboard now
    Shown,
    Hidden,
    NameChanged,
    Announcement, // the announcement's name is a text to say now
};

} // namespace form
