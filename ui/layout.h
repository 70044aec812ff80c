// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRgb>
#include <QStringView>
#include <vector>

namespace ui {

enum class Kind { Label, Image, Shape, Edit, Button };

// How a control's text looks; look.h turns it and the fills into Qt's.
enum class Face { Sans, Mono };
struct Font {
    Face face;
    int pixelSize;
    bool bold;
    bool italic;
    QRgb colour;
};
enum class Fill { None, Window, Green, SkyBlue };

enum class Sizing {
    Fixed, // keeps the size given in the table
    ToCaption, // follows its caption after every change, growing to the right
};

struct ControlRow {
    const char *name;
    Kind kind;
    QRect geometry;
    QStringView caption;
    Fill fill;
    const Font *font; // nullptr for a control without text
    Sizing sizing;
    bool visible;
    const char *handler; // slot of the form bound to the click; nullptr for none
    const char *picture = nullptr; // resource path of an image's picture
};

struct FormSettings {
    QStringView title;
    QPoint topLeft;
    QSize clientSize;
    Fill fill;
    Font font;
    const char *icon; // resource path
};

// What a screen reader is told beyond what a control shows.
struct AccessibleRow {
    const char *control;
    QStringView name; // read in place of the caption; empty: the caption
    const char *labelledBy = nullptr; // the label whose caption names the control
    QStringView description = {}; // read after the name, where it helps to know more
};

// Controls in stacking order: a later row stands above an earlier one, and is
// the one a click reaches where they overlap. A screen reader reads them in
// the order of `reading` instead, which names each control once. The keyboard
// reaches the controls of `grid` with F6 and the arrows, row by row as they
// are seen (gridcursor.h).
struct Layout {
    FormSettings form;
    std::vector<ControlRow> controls;
    std::vector<AccessibleRow> reading;
    std::vector<std::vector<const char *>> grid = {};
};

} // namespace ui
