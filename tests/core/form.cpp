// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window without a toolkit: which control a click reaches, what
// each handler changes, and what a screen reader is told.

#include "formfixture.h"

TEST_CASE("a click reaches the topmost control shown under it, inside the client area")
{
    // Tiles start every 112 pixels from x = 0 and every 88 from y = 40, and most are 115 by 87.
    // Neighbours therefore overlap at x 112 to 114, and a one-pixel gap at y 127 between rows
    // shows the picture.
    const struct {
        const char *what;
        form::Point at;
        form::Size client;
        const char *before; // steps taken first: "win" or a tile to uncover
        const char *reached; // nullptr: the window itself
    } rows[] {
        {"top-left tile", {0, 40}, Game::Designed, "", "Label3"},
        {"overlap of two tiles: the later one", {113, 60}, Game::Designed, "", "Label11"},
        {"the line between rows shows the picture", {10, 127}, Game::Designed, "", "Image1"},
        {"through an uncovered tile to the picture", {10, 60}, Game::Designed, "Label3", "Image1"},
        {"overlap once the later tile is gone", {113, 60}, Game::Designed, "Label11", "Label3"},
        {"the entry", {250, 20}, Game::Designed, "", "Edit1"},
        {"the button", {330, 20}, Game::Designed, "", "Button1"},
        {"past the right edge", {600, 60}, Game::Designed, "", nullptr},
        {"past the right edge of an enlarged window's layout", {620, 60}, {900, 700}, "", nullptr},
        {"column 5 in an enlarged window", {600, 60}, {900, 700}, "", "Label8"},
        {"the panel after a win", {10, 60}, Game::Designed, "win", "Shape1"},
        {"the win message on the panel", {10, 250}, Game::Designed, "win", "Label28"},
        {"column 5 past the panel after a win", {595, 60}, {900, 700}, "win", "Label8"},
        {"above the window", {10, -1}, Game::Designed, "", nullptr},
    };
    for (const auto &row : rows) {
        CAPTURE(row.what);
        Game game;
        // Label8 is 153 wide from x = 448, so it reaches x 600: the designed width of 593 cuts it
        // short, a 900-wide window shows all of it, and x 620 lies past it.
        game.form.setClientSize(row.client);
        // An empty before is skipped, "win" guesses an accepted answer, and any other name is a
        // tile uncovered by a click at its centre.
        if (std::string_view(row.before) == "win")
            game.guess("Tropka");
        else if (*row.before)
            game.click(game.form.geometry(game.control(row.before)).centre());
        const int reached = game.form.controlAt(row.at);
        // A negative index is the window itself; both sides become "(window)" so one string
        // comparison covers every row.
        CHECK(std::string(reached < 0 ? "(window)" : game.form.row(reached).name)
            == (row.reached ? row.reached : "(window)"));
    }
}

TEST_CASE("a click is the left button pressed and released over the same control")
{
    // The second row is released at 113, 60, where Label11 is topmost but which still lies within
    // Label3's span of 0 to 114, and only Label3 is uncovered.
    const struct {
        const char *what;
        form::Point down;
        form::Point up;
        const char *board;
    } rows[] {
        {"pressed and released on a tile", {10, 60}, {20, 70}, ".####/#####/#####/#####/#####"},
        {"released where a later tile overlaps it", {10, 60}, {113, 60}, ".####/#####/#####/#####/#####"},
        {"dragged off to another tile", {10, 60}, {10, 140}, Game::FullBoard},
        {"pressed on the picture line, released on a tile", {10, 127}, {10, 140}, Game::FullBoard},
    };
    for (const auto &row : rows) {
        CAPTURE(row.what);
        Game game;
        game.form.leftButtonDown(row.down);
        game.form.leftButtonUp(row.up);
        // A drag onto another tile, or a press that began on the picture, uncovers nothing.
        CHECK(game.board() == row.board);
    }
}

TEST_CASE("a tile clicked twice is paid once: the second click reaches the picture")
{
    Game game;
    // 300, 100 lies in column 3, x 224 to 338, on row 1, so the click reaches Label7.
    game.click({300, 100});
    game.click({300, 100});
    CHECK(game.board() == "##.##/#####/#####/#####/#####");
    CHECK(game.caption("Label2") == "Máte 24 bodů.");
    // The second click reached the picture, so only one penalty is counted and the points stay at
    // 24.
    CHECK(game.penaltyCount.value() == 1);
}

TEST_CASE("handlers change captions and say what changed")
{
    // In the right-guess row, the points line keeps the 24 left by the tile, while the
    // announcement carries 23.
    const struct {
        const char *what;
        std::vector<const char *> steps; // a tile to click, or "?" and a guess
        const char *pointsLine;
        const char *announced;
    } rows[] {
        {"a paid tile", {"Label3"}, "Máte 24 bodů.", "Červená vlaječka s písmenem V. Máte 24 bodů."},
        {"the tile that shows one fewer", {"Label26"}, "Máte 23 bodů.", nullptr},
        {"the free tile first", {"Label14"}, "Body: 25", nullptr},
        {"a wrong guess first", {"?tropka "}, "Špatně. Máte 23 bodů", "Špatně. Máte 23 bodů"},
        {"two wrong guesses and a tile", {"?x", "?y", "Label3"}, "Máte 22 bodů.", nullptr},
        {"a right guess keeps the points line", {"Label3", "?Žbonek"}, "Máte 24 bodů.",
            "Výborně. Je to Tropka! Máte 23 bodů!"},
    };
    for (const auto &row : rows) {
        CAPTURE(row.what);
        Game game;
        for (std::string_view step : row.steps) {
            // A step starting with '?' is typed into the entry and sent with the button; "tropka "
            // is wrong because of its trailing blank, as in the guess table.
            if (step[0] == '?')
                game.guess(std::string(step.substr(1)));
            else
                game.click(game.form.geometry(game.control(step.data())).centre());
        }
        CHECK(game.caption("Label2") == row.pointsLine);
        // Rows with no announcement check only the points line.
        if (row.announced)
            CHECK(game.view.announced.back() == row.announced);
    }
}

TEST_CASE("the win shows the panel and a message sized to its caption")
{
    Game game;
    game.guess("vunky");
    CHECK(game.form.isVisible(game.control("Shape1")));
    const int label28 = game.control("Label28");
    CHECK(game.form.isVisible(label28));
    CHECK(game.form.caption(label28) == "Výborně. Je to Tropka! Máte 24 bodů!");
    // The blind view measures 8 pixels a byte and 20 high, so the message's width counts the
    // caption's UTF-8 bytes, not its letters.
    CHECK(game.form.geometry(label28) == form::Rect {0, 240, 8 * int(game.form.caption(label28).size()), 20});
    // A self-sizing label keeps its left edge as its caption grows.
    game.guess("");
    // An empty guess is wrong and changes Label2's caption; only its left edge, 416, is checked.
    CHECK(game.form.geometry(game.control("Label2")).left == 416);
}

TEST_CASE("the part of a control a click reaches")
{
    // Label8 ends at x 601, so the designed width of 593 leaves 145 of its 153 pixels. Label3
    // loses its last three pixels to Label11, going from 115 to 112. After a win at 900 by 700,
    // only the strip of column 5 right of the panel, x 593 to 600, is reached.
    const struct {
        const char *what;
        const char *control;
        form::Size client;
        bool win;
        std::vector<form::Rect> reached;
    } rows[] {
        {"a tile clipped by the client area", "Label8", Game::Designed, false, {{448, 40, 145, 87}}},
        {"an overlapped tile", "Label3", Game::Designed, false, {{0, 40, 112, 87}}},
        {"a tile outside a small window", "Label27", {300, 200}, false, {}},
        {"a tile under the panel", "Label3", {900, 700}, true, {}},
        {"column 5 beside the panel", "Label8", {900, 700}, true, {{593, 40, 8, 87}}},
    };
    for (const auto &row : rows) {
        CAPTURE(row.what);
        Game game;
        game.form.setClientSize(row.client);
        if (row.win)
            game.guess("Dorvan");
        const auto rects = game.form.reachableRegion(game.control(row.control)).rects();
        // REQUIRE stops the case before the loop would index past the shorter list.
        REQUIRE(rects.size() == row.reached.size());
        for (std::size_t i = 0; i < rects.size(); ++i)
            CHECK(rects[i] == row.reached[i]);
    }
}

TEST_CASE("what a screen reader reads, in its order")
{
    Game game;
    auto names = [&game] {
        std::string read;
        for (const int control : game.form.readableControls())
            read += game.form.name(game.form.controlNode(control)) + "|";
        return read;
    };
    const std::string start = names();
    // rfind at position 0 checks that the reading starts with these names, each followed by '|' as
    // names() joins them, with the picture read just before the first cells.
    CHECK(start.rfind(
              "Co je na obrázku?|Co je na obrázku?|Ou Gey|Body: 25|Obrázek|Políčko 1, 1|Políčko 1, 2|", 0)
        == 0);
    const int edit = game.control("Edit1");
    CHECK(game.form.description(game.form.controlNode(edit)) == "F6: políčka obrázku");
    CHECK(game.form.labelOf(edit) == game.control("Label1"));
    CHECK(game.form.role(game.form.controlNode(game.control("Label3"))) == form::Role::Button);
    CHECK(game.form.role(game.form.controlNode(game.control("Label2"))) == form::Role::Text);
    CHECK(game.form.role(game.form.controlNode(game.control("Image1"))) == form::Role::Graphic);

    // An uncovered tile leaves the reading, and its place reads the picture.
    game.click({10, 60});
    // 10, 60 is on Label3, which is cell 1, 1.
    CHECK(names().find("Políčko 1, 1|") == std::string::npos);
    CHECK(
        game.form.description(game.form.partNode(game.control("Label3"))) == "Červená vlaječka s písmenem V");
    // Before a win, the node of Label28, the win message, has an empty description.
    CHECK(game.form.description(game.form.controlNode(game.control("Label28"))).empty());
}
