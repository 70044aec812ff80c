// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Uncovering tiles: which control a click reaches, and what each tile's rule
// does to the counter and the points line.

#include "steps.h"

#include <limits>

class TilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickReachesTopmostControl_data();
    void clickReachesTopmostControl();
    void tileRules_data();
    void tileRules();
    void counterStopsAtItsMaximum();
};

// Each row gives the steps to play, the board that must result as five slash-separated rows, and
// the caption Label2 must then show.
void TilesTest::clickReachesTopmostControl_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("pointsLine");

    // Rows whose clicks reach nothing that reacts expect this untouched starting caption.
    const QString start = QStringLiteral("Body: 25");
    QTest::newRow("overlap in row 1 reaches the later tile")
        << QStringList {"@113,60"} << "#.###/#####/#####/#####/#####"
        << "Máte 24 bodů.";
    QTest::newRow("the same click again reaches the tile beneath")
        << QStringList {"@113,60", "@113,60"} << "..###/#####/#####/#####/#####"
        << "Máte 23 bodů.";
    QTest::newRow("overlap in row 5 reaches the later tile")
        << QStringList {"@449,420"} << "#####/#####/#####/#####/####."
        << "Máte 24 bodů.";
    // Each of these four points lies on the gap between two tile rows, so the board stays full and
    // the caption unchanged.
    QTest::newRow("lines between rows reach the picture")
        << QStringList {"@50,127", "@300,215", "@500,303", "@10,391"} << GameWindow::FullBoard << start;
    QTest::newRow("an uncovered tile lets the click reach the picture")
        << QStringList {"Label3", "Label3"} << ".####/#####/#####/#####/#####"
        << "Máte 24 bodů.";
    QTest::newRow("header labels take clicks and do nothing")
        << QStringList {"@40,15", "@420,15", "@5,5"} << GameWindow::FullBoard << start;
    QTest::newRow("the edit takes a click and does nothing")
        << QStringList {"@250,20"} << GameWindow::FullBoard << start;
    // At x=320 the edit and the button overlap; the button takes the click, and the caption
    // switches to the "Špatně." wording with 23 points.
    QTest::newRow("the column edit and button share belongs to the button")
        << QStringList {"@320,20"} << GameWindow::FullBoard << "Špatně. Máte 23 bodů";
    QTest::newRow("bottom pixel row of the designed window")
        << QStringList {"@10,476"} << "#####/#####/#####/#####/.####"
        << "Máte 24 bodů.";
    QTest::newRow("right button does nothing") << QStringList {"r@50,60"} << GameWindow::FullBoard << start;
    // A press and a release on different controls, or on a tile and a line, count as no click on
    // either.
    QTest::newRow("press on one tile, release on another")
        << QStringList {"~50,60>170,60"} << GameWindow::FullBoard << start;
    QTest::newRow("press on a tile, release on the line below")
        << QStringList {"~50,60>50,127"} << GameWindow::FullBoard << start;
}

// A fresh GameWindow for each row keeps one row's board and counter from reaching the next.
void TilesTest::clickReachesTopmostControl()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, board);
    QFETCH(QString, pointsLine);
    GameWindow game;
    play(game, steps);
    QCOMPARE(game.board(), board);
    QCOMPARE(game.caption("Label2"), pointsLine);
}

void TilesTest::tileRules_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("pointsLine");
    QTest::addColumn<int>("penaltyCount");

    // Flattens BoardNames row by row into all 25 tile names in board order.
    QStringList boardOrder;
    for (const auto &row : GameWindow::BoardNames)
        for (const char *tile : row)
            boardOrder << tile;
    QStringList label26Last = boardOrder;
    // The same order with Label26 moved to the end, so it is the last tile uncovered.
    label26Last.move(label26Last.indexOf("Label26"), label26Last.size() - 1);

    QTest::newRow("first paid tile") << QStringList {"Label8"} << "Máte 24 bodů." << 1;
    QTest::newRow("first tile is Label26") << QStringList {"Label26"} << "Máte 23 bodů." << 1;
    QTest::newRow("first tile is the free one") << QStringList {"Label14"} << "Body: 25" << 0;
    QTest::newRow("the free tile leaves the line as it was")
        << QStringList {"Label3", "Label14"} << "Máte 24 bodů." << 1;
    QTest::newRow("3 paid, then Label26")
        << QStringList {"Label3", "Label11", "Label7", "Label26"} << "Máte 20 bodů." << 4;
    QTest::newRow("3 paid, Label26, one more paid shows the same number")
        << QStringList {"Label3", "Label11", "Label7", "Label26", "Label4"} << "Máte 20 bodů." << 5;
    // Uncovering all 25 tiles costs 24 because Label14 is free, which leaves 25 - 24 = 1 point.
    QTest::newRow("all 25, Label27 last") << boardOrder << "Máte 1 bodů." << 24;
    QTest::newRow("all 25, Label26 last") << label26Last << "Máte 0 bodů." << 24;
    // Thirty wrong guesses and one paid tile bring the counter to 31, and the caption to 25 - 31 =
    // -6.
    QTest::newRow("negative after wrong guesses") << (repeated("?", 30) << "Label3") << "Máte -6 bodů." << 31;
}

void TilesTest::tileRules()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, pointsLine);
    QFETCH(int, penaltyCount);
    GameWindow game;
    play(game, steps);
    QCOMPARE(game.caption("Label2"), pointsLine);
    QCOMPARE(game.penaltyCount.value(), penaltyCount);
}

// Starting the counter one below INT32_MAX lets a single paid tile bring it to the maximum, so
// later penalties would overflow a counter that kept on adding.
void TilesTest::counterStopsAtItsMaximum()
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    GameWindow game(max - 1);
    play(game, {"Label3"});
    // 25 - 2147483647 = -2147483622, so the counter is at INT32_MAX after one paid tile.
    QCOMPARE(game.caption("Label2"), QStringLiteral("Máte -2147483622 bodů."));
    play(game, {"Label11", "?"});
    // A further paid tile and a wrong guess leave the counter at INT32_MAX rather than wrapping it
    // to a negative value.
    QCOMPARE(game.penaltyCount.value(), max);
    QCOMPARE(game.caption("Label2"), QStringLiteral("Špatně. Máte -2147483623 bodů"));
}

QTEST_MAIN(TilesTest)
#include "tst_tiles.moc"
