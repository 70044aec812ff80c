// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the board: where the keys lead, what they uncover, and when
// the board is open to them: exactly when it is to the mouse.

#include "formfixture.h"

using form::Key;

namespace {

// Onto the board with F6, as a player does, then the keys.
void onBoard(Game &game, const std::vector<Key> &keys)
{
    // F6 from the entry, where Game puts the focus, must land on the board; REQUIRE ends the case
    // there, so no row's keys are checked against a board they never reached.
    game.form.keyPressed(Key::F6, form::NoModifier);
    REQUIRE(game.form.focus() == form::BoardFocus);
    for (const Key key : keys)
        game.form.keyPressed(key, form::NoModifier);
}

} // namespace

TEST_CASE("keys move the cursor as the player sees the cells and press what they reach")
{
    // Each row names the keys pressed after F6, the cell the cursor must end on and the board that
    // follows. In the far-corner row, five Downs from row 0 end on row 4, one more than needed, so
    // Down stops at the bottom edge as Up does at the top.
    const struct {
        const char *what;
        std::vector<Key> keys;
        int row, column;
        const char *board;
    } rows[] {
        {"nothing pressed", {}, 0, 0, Game::FullBoard},
        {"left and up stop at the edges", {Key::Left, Key::Up}, 0, 0, Game::FullBoard},
        {"right, down, press", {Key::Right, Key::Down, Key::Space}, 1, 1, "#####/#.###/#####/#####/#####"},
        {"end stops at the last column", {Key::End, Key::Right, Key::Space}, 0, 4,
            "####./#####/#####/#####/#####"},
        {"home after end", {Key::End, Key::Home}, 0, 0, Game::FullBoard},
        {"pressing an uncovered cell does nothing more", {Key::Space, Key::Space}, 0, 0,
            ".####/#####/#####/#####/#####"},
        {"to the far corner", {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::End, Key::Space},
            4, 4, "#####/#####/#####/#####/####."},
    };
    for (const auto &row : rows) {
        CAPTURE(row.what);
        Game game;
        onBoard(game, row.keys);
        // A press leaves the focus on the board, even after it uncovers the tile.
        CHECK(game.form.focus() == form::BoardFocus);
        const form::BoardCursor &cursor = game.form.board();
        CHECK(cursor.row() == row.row);
        CHECK(cursor.column() == row.column);
        CHECK(game.board() == row.board);
    }
}

TEST_CASE("a paid press costs as a click does")
{
    Game game;
    // The cursor starts on cell 0, 0, which is Label3, a paid tile: the points fall from 25 to 24
    // as under a click, and the announcement joins the tile's description to the new points line.
    onBoard(game, {Key::Enter});
    CHECK(game.caption("Label2") == "Máte 24 bodů.");
    CHECK(game.view.announced.back() == "Červená vlaječka s písmenem V. Máte 24 bodů.");
}

TEST_CASE("the board is open to the keys where a click reaches a tile or its place")
{
    // At 300 by 200 the columns at x = 0, 112 and 224 and the rows at y = 40 and 128 start inside
    // the client area, so 3 by 2 = 6 cells are open; at height 39 no row, since each starts at y =
    // 40 or below, shows at all.
    const struct {
        const char *what;
        form::Size client;
        bool win;
        bool open;
        int openCells;
    } rows[] {
        {"a new game", Game::Designed, false, true, 25},
        {"after a win", Game::Designed, true, false, 0},
        {"after a win, enlarged: the strip of column 5", {900, 700}, true, true, 5},
        {"a small window", {300, 200}, false, true, 6},
        {"a window too small for any tile", {300, 39}, false, false, 0},
        {"every tile uncovered: each place still reads the picture", Game::Designed, false, true, 25},
    };
    for (const auto &row : rows) {
        CAPTURE(row.what);
        Game game;
        game.form.setClientSize(row.client);
        if (row.win)
            game.guess("Tropka");
        // rfind at position 0 is a starts-with test, so only the last row hides all 25 tiles
        // first.
        if (std::string_view(row.what).rfind("every tile", 0) == 0) {
            for (const auto &cells : game.form.layout().board) {
                for (const char *tile : cells)
                    game.form.setVisible(game.control(tile), false);
            }
        }
        const form::BoardCursor &cursor = game.form.board();
        CHECK(cursor.isOpen() == row.open);
        int open = 0;
        for (int r = 0; r < cursor.rowCount(); ++r) {
            for (int c = 0; c < cursor.columnCount(); ++c) {
                const bool cellOpen = cursor.isCellOpen(r, c);
                open += cellOpen;
                // Where its tile shows, the same question the mouse asks.
                const int tile = cursor.control(r, c);
                // A hidden tile's cell is not compared: it stays open through the picture beneath,
                // as the last row's count of 25 shows.
                if (game.form.isVisible(tile))
                    CHECK(cellOpen == !game.form.reachableRegion(tile).isEmpty());
            }
        }
        CHECK(open == row.openCells);
        // F6 reaches an open board only.
        game.form.keyPressed(Key::F6, form::NoModifier);
        // Comparing the two booleans checks both ways: F6 reaches an open board, and does not
        // reach a closed one.
        CHECK((game.form.focus() == form::BoardFocus) == row.open);
    }
}

TEST_CASE("after a win in an enlarged window the keys uncover column 5 as the mouse does")
{
    Game game;
    game.form.setClientSize({900, 700});
    game.guess("Tropka");
    // Cell 1, 1 lies under the panel.
    onBoard(game, {Key::Space, Key::End, Key::Space});
    // Only cell 1, 5 is uncovered and only one point is paid, so the first Space, under the panel,
    // neither uncovered nor charged anything.
    CHECK(game.board() == "####./#####/#####/#####/#####");
    CHECK(game.caption("Label2") == "Máte 24 bodů.");
}

TEST_CASE("the mark lies just inside the part of the cell that shows")
{
    Game game;
    const form::BoardCursor &cursor = game.form.board();
    // Cell 1, 1 is the tile at {0, 40, 115, 87}; its mark starts 4 pixels in from the left and top
    // and is 107 = 115 - 8 wide and 79 = 87 - 8 high.
    CHECK(cursor.markRect(0, 0) == form::Rect {4, 44, 107, 79});
    // Cell 1, 5 spans x 448 to 601, but the client area ends at 593, leaving 145 pixels; inset by
    // 4 on each side that is x 452 to 589, 137 wide.
    CHECK(cursor.markRect(0, 4) == form::Rect {452, 44, 137, 79});
    game.form.setClientSize({300, 200});
    // In 300 by 200 the last cell, at x 448 and y 392, lies wholly outside, so there is no mark.
    CHECK(cursor.markRect(4, 4).isEmpty());
}

TEST_CASE("where the system keeps F6, Tab reaches the board too, and the entry says so")
{
    const struct {
        const char *what;
        std::vector<std::pair<Key, form::Modifiers>> keys;
        const char *focus;
    } rows[] {
        {"Tab past the button", {{Key::Tab, form::NoModifier}, {Key::Tab, form::NoModifier}}, "Políčko 1, 1"},
        {"Shift+Tab before the entry", {{Key::Tab, form::Shift}}, "Políčko 1, 1"},
        {"Tab on from the board", {{Key::Tab, form::Shift}, {Key::Tab, form::NoModifier}},
            "Co je na obrázku?"},
        {"F6 still", {{Key::F6, form::NoModifier}}, "Políčko 1, 1"},
    };
    for (const auto &row : rows) {
        CAPTURE(row.what);
        Game game;
        // The board's tab stop stands for a system that keeps F6 for itself.
        game.form.setBoardTabStop(true);
        for (const auto &[key, modifiers] : row.keys)
            game.form.keyPressed(key, modifiers);
        // From the entry, two Tabs pass the button onto cell 1, 1, one Shift+Tab reaches it
        // backwards, and Tab from the board comes round to the entry again.
        CHECK(game.form.name(game.form.focusedNode()) == row.focus);
    }

    Game game;
    const form::Node entry = game.form.controlNode(game.control("Edit1"));
    CHECK(game.form.description(entry) == "F6: políčka obrázku");
    game.form.setBoardTabStop(true);
    CHECK(game.form.description(entry) == "Shift+Tab: políčka obrázku");
    // Once the panel closes the board, Tab goes round the controls alone.
    game.guess("Tropka");
    game.form.keyPressed(Key::Tab, form::NoModifier);
    game.form.keyPressed(Key::Tab, form::NoModifier);
    // Two Tabs from the entry lead to the button and then back to the entry, with no board
    // between.
    CHECK(game.form.name(game.form.focusedNode()) == "Co je na obrázku?");
}

TEST_CASE("the board is met as the picture its cells lie on")
{
    Game game;
    // The board's accessible node is the picture control's own node, named Obrázek.
    CHECK(game.form.boardNode() == game.form.controlNode(game.control("Image1")));
    CHECK(game.form.name(game.form.boardNode()) == "Obrázek");
}
