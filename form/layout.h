// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window as data, in plain types that every front end reads: its settings,
// its controls in stacking order, the order a screen reader reads them in,
// and the board of cells that the keyboard walks. Texts are UTF-8.

#include "form/geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace form {

enum class Kind { Label, Image, Shape, Edit, Button };

// 0xRRGGBB.
using Rgb = std::uint32_t;

// How a control's text looks; each front end picks the faces.
enum class Face { Sans, Mono };
struct Font {
    Face face;
    int pixelSize;
    bool bold;
    bool italic;
    Rgb colour;
};

// What fills a control: nothing of its own, the window's colour (which the
// system may give), or a colour of its own.
struct Fill {
    enum class Source { None, Window, Own };
    Source source;
    Rgb rgb = 0;
};
inline constexpr Fill NoFill {Fill::Source::None};
inline constexpr Fill WindowFill {Fill::Source::Window};
constexpr Fill ownFill(Rgb rgb) { return {Fill::Source::Own, rgb}; }

enum class Sizing {
    Fixed, // keeps the size given in the table
    ToCaption, // follows its caption while it shows, growing to the right
};

// The data a front end carries for the window, named rather than addressed.
enum class Resource { None, Picture, Icon };

struct ControlRow {
    const char *name;
    Kind kind;
    Rect geometry;
    std::string_view caption;
    Fill fill;
    const Font *font; // nullptr for a control without text
    Sizing sizing;
    bool visible;
    const char *handler; // the form's handler bound to the click; nullptr for none
    Resource picture = Resource::None; // an image's picture
    Rgb pen = 0x000000; // a shape's one-pixel outline
};

struct FormSettings {
    std::string_view title;
    Point topLeft;
    Size clientSize;
    Fill fill;
    Font font;
    Resource icon;
};

// What a screen reader is told beyond what a control shows.
struct AccessibleRow {
    const char *control;
    std::string_view name; // read in place of the caption; empty: the caption
    const char *labelledBy = nullptr; // the label whose caption names the control
    std::string_view description = {}; // read after the name, where it helps to know more
    // Read instead where Tab reaches the board too (TForm::setBoardTabStop).
    std::string_view descriptionWhereTabReachesBoard = {};
};

// Controls in stacking order: a later row stands above an earlier one, and is
// the one a click reaches where they overlap. A screen reader reads them in
// the order of `reading` instead, which names each control once. The keyboard
// reaches the controls of `board` with F6 and the arrows, row by row as they
// are seen (boardcursor.h).
struct Layout {
    FormSettings form;
    std::vector<ControlRow> controls;
    std::vector<AccessibleRow> reading;
    std::vector<std::vector<const char *>> board = {};
};

} // namespace form
