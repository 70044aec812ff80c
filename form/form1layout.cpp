// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1layout.h"

using namespace form;

// The tiles' blank captions are set in TileFont, so its size decides nothing drawn.
const Font WindowFont {Face::Sans, 16, true, false, 0x000000};
const Font TileFont {Face::Sans, 69, true, false, 0x000000};
const Font ButtonFont {Face::Sans, 13, true, false, 0x000000};
const Font WinMessageFont {Face::Mono, 29, true, true, 0x800000};

namespace {

// Green fills the tiles; SkyBlue fills the entry.
constexpr Fill Green = ownFill(0x008000);
constexpr Fill SkyBlue = ownFill(0xA6CAF0);

constexpr std::string_view SixBlanks = "      ";
constexpr std::string_view EightBlanks = "        ";

// The board is five columns 112 apart and five rows 88 apart; tiles are 115 (in
// the last column 153) by 87, so neighbours in a row overlap by three pixels and
// a one-pixel line of the picture stays between rows. The widths are those of
// the tiles' captions in their font: six blanks, eight in the last column,
// which are never drawn.
constexpr ControlRow tile(const char *name, int left, int top, const char *handler)
{
    // Only the fifth column starts at 448, so this picks that column's wider tile and eight
    // blanks.
    const bool lastColumn = left == 448;
    return {name, Kind::Label, Rect {left, top, lastColumn ? 153 : 115, 87},
        lastColumn ? EightBlanks : SixBlanks, Green, &TileFont, Sizing::Fixed, true, handler};
}

} // namespace

// Controls are listed in stacking order, which is 0 to 31. The tiles are not in board order, so
// where neighbours overlap, the tile listed later wins the click. Shape1 and Label28 start hidden.
// Shape1 lies over the whole board, above every tile, so showing it closes the board. The reading
// table covers the question, the entry (named by Label1), the button, the points line and the
// picture. The tiles follow row by row, matching the board's rows and their positions on screen.
// The board table is what the keyboard walks with the cursor.
const Layout Form1Layout {
    {"Tajnovka", {185, 38}, {593, 477}, WindowFill, WindowFont, Resource::Icon},
    {
        // clang-format off
        {"Label1",  Kind::Label, Rect {32, 8, 150, 20},    "Co je na obrázku?", WindowFill, &WindowFont, Sizing::ToCaption, true, nullptr},
        {"Label2",  Kind::Label, Rect {416, 8, 74, 20},    "Body: 25",          WindowFill, &WindowFont, Sizing::ToCaption, true, nullptr},
        {"Image1",  Kind::Image, Rect {-40, 40, 641, 473}, {},                   NoFill,   nullptr, Sizing::Fixed, true, nullptr, Resource::Picture},
        tile("Label3",    0,  40, "Label3Click"),
        tile("Label4",  336,  40, "Label4Click"),
        tile("Label5",  336, 128, "Label5Click"),
        tile("Label6",  112, 128, "Label6Click"),
        tile("Label7",  224,  40, "Label7Click"),
        tile("Label8",  448,  40, "Label8Click"),
        tile("Label9",    0, 128, "Label9Click"),
        tile("Label10", 224, 128, "Label10Click"),
        tile("Label11", 112,  40, "Label11Click"),
        tile("Label12", 224, 216, "Label12Click"),
        tile("Label13", 112, 216, "Label13Click"),
        tile("Label14",   0, 216, "Label14Click"),
        tile("Label15", 448, 128, "Label15Click"),
        tile("Label16", 336, 304, "Label16Click"),
        tile("Label17", 224, 304, "Label17Click"),
        tile("Label18", 112, 304, "Label18Click"),
        tile("Label19",   0, 304, "Label19Click"),
        tile("Label20", 448, 216, "Label20Click"),
        tile("Label21", 336, 216, "Label21Click"),
        tile("Label22", 112, 392, "Label22Click"),
        tile("Label23",   0, 392, "Label23Click"),
        tile("Label24", 448, 304, "Label24Click"),
        tile("Label25", 336, 392, "Label25Click"),
        tile("Label26", 224, 392, "Label26Click"),
        tile("Label27", 448, 392, "Label27Click"),
        {"Shape1",  Kind::Shape,  Rect {0, 40, 593, 441},  {},       WindowFill,  nullptr, Sizing::Fixed, false, nullptr, Resource::None, 0x000000},
        {"Label28", Kind::Label,  Rect {0, 240, 51, 33},   "ě,ů",   WindowFill,  &WinMessageFont, Sizing::ToCaption, false, nullptr},
        {"Edit1",   Kind::Edit,   Rect {200, 8, 121, 28},  {},       SkyBlue, &WindowFont, Sizing::Fixed, true, nullptr},
        {"Button1", Kind::Button, Rect {320, 8, 75, 25},   "Ou Gey", NoFill,    &ButtonFont, Sizing::Fixed, true, "Button1Click"},
        // clang-format on
    },
    {
        // clang-format off
        {"Label1", {}},
        {"Edit1", {}, "Label1", "F6: políčka obrázku", "Shift+Tab: políčka obrázku"},
        {"Button1", {}},
        {"Label2", {}},
        {"Image1", "Obrázek"},
        {"Label3", "Políčko 1, 1"}, {"Label11", "Políčko 1, 2"}, {"Label7", "Políčko 1, 3"}, {"Label4", "Políčko 1, 4"}, {"Label8", "Políčko 1, 5"},
        {"Label9", "Políčko 2, 1"}, {"Label6", "Políčko 2, 2"}, {"Label10", "Políčko 2, 3"}, {"Label5", "Políčko 2, 4"}, {"Label15", "Políčko 2, 5"},
        {"Label14", "Políčko 3, 1"}, {"Label13", "Políčko 3, 2"}, {"Label12", "Políčko 3, 3"}, {"Label21", "Políčko 3, 4"}, {"Label20", "Políčko 3, 5"},
        {"Label19", "Políčko 4, 1"}, {"Label18", "Políčko 4, 2"}, {"Label17", "Políčko 4, 3"}, {"Label16", "Políčko 4, 4"}, {"Label24", "Políčko 4, 5"},
        {"Label23", "Políčko 5, 1"}, {"Label22", "Políčko 5, 2"}, {"Label26", "Políčko 5, 3"}, {"Label25", "Políčko 5, 4"}, {"Label27", "Políčko 5, 5"},
        {"Shape1", {}},
        {"Label28", {}},
        // clang-format on
    },
    {
        {"Label3", "Label11", "Label7", "Label4", "Label8"},
        {"Label9", "Label6", "Label10", "Label5", "Label15"},
        {"Label14", "Label13", "Label12", "Label21", "Label20"},
        {"Label19", "Label18", "Label17", "Label16", "Label24"},
        {"Label23", "Label22", "Label26", "Label25", "Label27"},
    },
};
