// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board against a copy of it written apart from the code: every tile's
// place, cell, name and rule, the keys on every row, and which hidden
// controls read as parts of a picture.

#include "formfixture.h"

#include <string>

namespace {

// What a first click on a tile leaves in the points line.
constexpr const char *Paid = "Máte 24 bodů.";
constexpr const char *OneFewer = "Máte 23 bodů.";
constexpr const char *Free = "Body: 25";

struct Tile {
    const char *name;
    const char *pointsLine;
};

// Row by row as the player sees them; the columns lie 112 apart from x = 0,
// the rows 88 apart from y = 40.
constexpr Tile Tiles[5][5] {
    {{"Label3", Paid}, {"Label11", Paid}, {"Label7", Paid}, {"Label4", Paid}, {"Label8", Paid}},
    {{"Label9", Paid}, {"Label6", Paid}, {"Label10", Paid}, {"Label5", Paid}, {"Label15", Paid}},
    {{"Label14", Free}, {"Label13", Paid}, {"Label12", Paid}, {"Label21", Paid}, {"Label20", Paid}},
    {{"Label19", Paid}, {"Label18", Paid}, {"Label17", Paid}, {"Label16", Paid}, {"Label24", Paid}},
    {{"Label23", Paid}, {"Label22", Paid}, {"Label26", OneFewer}, {"Label25", Paid}, {"Label27", Paid}},
};

std::string cellName(int row, int column)
{
    return "Políčko " + std::to_string(row + 1) + ", " + std::to_string(column + 1);
}

// The board with one cell uncovered.
std::string boardWithout(int row, int column)
{
    std::string board = "#####/#####/#####/#####/#####";
    board[std::size_t(row * 6 + column)] = '.';
    return board;
}

void key(Game &game, form::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        game.form.keyPressed(key, form::NoModifier);
}

} // namespace

TEST_CASE("every tile: its place, its cell, its name and its rule")
{
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const Tile &tile = Tiles[r][c];
            CAPTURE(tile.name);
            Game game;
            const int control = game.control(tile.name);
            CHECK(game.form.geometry(control) == form::Rect {112 * c, 40 + 88 * r, c == 4 ? 153 : 115, 87});
            CHECK(game.form.cellOf(control) == 5 * r + c);
            CHECK(game.form.name(game.form.controlNode(control)) == cellName(r, c));
            // Clear of the three pixels where a tile overlaps its left neighbour.
            game.click({112 * c + 57, 40 + 88 * r + 43});
            CHECK(game.board() == boardWithout(r, c));
            CHECK(game.caption("Label2") == tile.pointsLine);
        }
    }
}

TEST_CASE("Home and End keep to the row on every row")
{
    for (int r = 0; r < 5; ++r) {
        CAPTURE(r);
        Game game;
        key(game, form::Key::F6);
        key(game, form::Key::Down, r);
        key(game, form::Key::Right, 2);
        key(game, form::Key::Home);
        CHECK(game.form.name(game.form.focusedNode()) == cellName(r, 0));
        key(game, form::Key::End);
        CHECK(game.form.name(game.form.focusedNode()) == cellName(r, 4));
        key(game, form::Key::Enter);
        CHECK(game.board() == boardWithout(r, 4));
    }
}

namespace {

// A picture with three controls that take clicks: one stacked beneath it,
// one above it, and one above it but beside it.
const form::Font Font {form::Face::Sans, 10, false, false, 0};
const form::Layout Parts {
    {"Parts", {0, 0}, {300, 100}, form::WindowFill, Font, form::Resource::None},
    {
        {"Beneath", form::Kind::Label, {0, 0, 50, 50}, "", form::WindowFill, &Font, form::Sizing::Fixed, true,
            "Click"},
        {"Picture", form::Kind::Image, {0, 0, 100, 100}, "", form::NoFill, nullptr, form::Sizing::Fixed, true,
            nullptr},
        {"Above", form::Kind::Label, {50, 50, 50, 50}, "", form::WindowFill, &Font, form::Sizing::Fixed, true,
            "Click"},
        {"Beside", form::Kind::Label, {200, 0, 50, 50}, "", form::WindowFill, &Font, form::Sizing::Fixed,
            true, "Click"},
    },
    {{"Picture", "Obrázek"}, {"Beneath", "Pod"}, {"Above", "Nad"}, {"Beside", "Vedle"}},
};

class PartsForm : public form::TForm {
public:
    PartsForm()
        : TForm(Parts)
    {
        bindHandlers<PartsForm>(*this, {{"Click", &PartsForm::Click}});
    }
    void Click() { }

protected:
    std::string_view hiddenDescription(int) const override { return "uncovered"; }
};

} // namespace

TEST_CASE("a hidden control reads as part of a picture only above it and over it")
{
    PartsForm form;
    for (const char *name : {"Beneath", "Above", "Beside"})
        form.setVisible(form.indexOf(name), false);
    const int picture = form.indexOf("Picture");
    CHECK(form.uncoveredParts(picture) == std::vector<int> {form.indexOf("Above")});
    CHECK(form.children(form.controlNode(picture))
        == std::vector<form::Node> {form.partNode(form.indexOf("Above"))});
}
