// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guessing: which texts win, what a guess costs, the win screen, and the keys
// that press the button.

#include "guesses.h"
#include "steps.h"

// Every slot starts from a fresh GameWindow, with a fully covered board and 25 points.
class GuessTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstGuess_data();
    void firstGuess();
    void sequences_data();
    void sequences();
    void stripRightOfPanelStaysPlayable();
    void winScreenPixels();
    void keys_data();
    void keys();
};

namespace {
// The win message with no penalty shows 24, one less than the starting points line.
const QString Win24 = QStringLiteral("Výborně. Je to Tropka! Máte 24 bodů!");
const QString Start = QStringLiteral("Body: 25");
} // namespace

// The rows come from addGuesses, each pairing a text with whether it wins.
void GuessTest::firstGuess_data() { addGuesses(); }

void GuessTest::firstGuess()
{
    QFETCH(QString, text);
    QFETCH(bool, right);
    GameWindow game;
    game.guess(text);

    // The entry keeps the guessed text whether or not it won.
    QCOMPARE(game.native<QLineEdit>("Edit1")->text(), text);
    QCOMPARE(game.isShown("Shape1"), right);
    QCOMPARE(game.isShown("Label28"), right);
    if (right) {
        QCOMPARE(game.caption("Label28"), Win24);
        QCOMPARE(game.caption("Label2"), Start);
        // A right first guess costs nothing and leaves the points line at its start caption.
        QCOMPARE(game.penaltyCount.value(), 0);
    } else {
        QCOMPARE(game.caption("Label2"), QStringLiteral("Špatně. Máte 23 bodů"));
        QCOMPARE(game.penaltyCount.value(), 1);
    }
}

void GuessTest::sequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("pointsLine");
    QTest::addColumn<QString>("winMessage"); // empty while the game is not won
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("penaltyCount");

    const QString full = GameWindow::FullBoard;
    // Three paid tiles: the points line reads 25 - 3 = 22, while the win message reads 24 - 3 =
    // 21.
    QTest::newRow("3 paid tiles, then right")
        << QStringList {"Label3", "Label11", "Label7", "?Tropka"} << "Máte 22 bodů."
        << "Výborně. Je to Tropka! Máte 21 bodů!"
        << "...##/#####/#####/#####/#####" << 3;
    QTest::newRow("two wrong") << QStringList {"?a", "?b"} << "Špatně. Máte 22 bodů"
                               << "" << full << 2;
    QTest::newRow("two wrong, then a paid tile") << QStringList {"?a", "?b", "Label3"} << "Máte 22 bodů."
                                                 << ""
                                                 << ".####/#####/#####/#####/#####" << 3;
    // 25 wrong guesses take the points below zero: 24 - 25 = -1, with nothing stopping the count
    // at zero.
    QTest::newRow("25 wrong") << repeated("?x", 25) << "Špatně. Máte -1 bodů"
                              << "" << full << 25;
    QTest::newRow("wrong, then right") << QStringList {"?x", "?Tropka"} << "Špatně. Máte 23 bodů"
                                       << "Výborně. Je to Tropka! Máte 23 bodů!" << full << 1;
    // After a win, a wrong guess rewrites the points line and adds a penalty, but the panel and
    // its message stay as they were.
    QTest::newRow("after a win, a wrong guess changes the points line only")
        << QStringList {"?Tropka", "?nope"} << "Špatně. Máte 23 bodů" << Win24 << full << 1;
    QTest::newRow("after a win, another right guess writes the same message")
        << QStringList {"?Tropka", "?vunky"} << Start << Win24 << full << 0;
    // Clicks at the board's corners and middle all fall under the panel after a win, so they
    // uncover nothing and cost nothing.
    QTest::newRow("after a win, the panel takes every click on the board")
        << QStringList {"?Tropka", "@50,60", "@300,300", "@10,250", "@592,100", "@113,60", "@10,476"} << Start
        << Win24 << full << 0;
}

void GuessTest::sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, pointsLine);
    QFETCH(QString, winMessage);
    QFETCH(QString, board);
    QFETCH(int, penaltyCount);
    GameWindow game;
    play(game, steps);

    QCOMPARE(game.caption("Label2"), pointsLine);
    // The panel and the message show together, and only when a win message is expected.
    QCOMPARE(game.isShown("Shape1"), !winMessage.isEmpty());
    QCOMPARE(game.isShown("Label28"), !winMessage.isEmpty());
    if (!winMessage.isEmpty())
        QCOMPARE(game.caption("Label28"), winMessage);
    QCOMPARE(game.board(), board);
    QCOMPARE(game.penaltyCount.value(), penaltyCount);
}

void GuessTest::stripRightOfPanelStaysPlayable()
{
    // The panel ends at x = 592 while column 5 runs to 600: in an enlarged
    // window those eight pixels of its tiles still take clicks after a win.
    GameWindow game;
    game.form->resize(700, 600);
    QTRY_COMPARE(game.form->size(), QSize(700, 600));
    // After the win, clicks at x = 596 on rows 1, 5 and 4 hit column 5's strip. Each one uncovers
    // a tile and costs a point: 25 - 3 = 22.
    play(game, {"?Tropka", "@596,60", "@596,420", "@596,320"});
    QCOMPARE(game.board(), QStringLiteral("####./#####/#####/####./####."));
    QCOMPARE(game.caption("Label2"), QStringLiteral("Máte 22 bodů."));
    QCOMPARE(game.caption("Label28"), Win24);
}

void GuessTest::winScreenPixels()
{
    GameWindow game;
    // Two tiles uncovered before the win, so the check below also covers places where tiles had
    // already gone.
    play(game, {"Label3", "Label27", "?Tropka"});
    const QImage shot = game.form->grab().toImage();
    const int width = designed::ClientSize.width();

    // The outline along the top, left and right; the bottom lies below the window.
    for (const QPoint p :
        {QPoint(300, 40), QPoint(0, 100), QPoint(592, 100), QPoint(0, 476), QPoint(592, 476)})
        QCOMPARE(shot.pixelColor(p), QColor(Qt::black));
    // Inside, the window's colour where the board was, uncovered tiles included.
    for (const QPoint p :
        {QPoint(1, 41), QPoint(300, 100), QPoint(50, 60), QPoint(591, 476), QPoint(500, 450)})
        QCOMPARE(shot.pixelColor(p), designed::WindowColour);
    // No green tile shows anywhere on the board.
    for (int y = 41; y < designed::ClientSize.height(); ++y)
        for (int x = 1; x < 592; ++x)
            QVERIFY(shot.pixelColor(x, y) != designed::Green);

    // The message starts at (0, 240) in maroon and runs past the right edge.
    const QRect message = game.geometry("Label28");
    // The message label starts at the left edge and is wider than the window, so the window clips
    // it.
    QCOMPARE(message.topLeft(), QPoint(0, 240));
    QVERIFY(message.width() > width);
    // Each bound starts past its own end, so the first maroon pixel found sets both.
    int leftmost = width;
    int rightmost = -1;
    for (int y = 240; y < 240 + message.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (shot.pixelColor(x, y) == designed::Maroon) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    }
    QVERIFY2(leftmost < 20, "the message starts at the left edge");
    QVERIFY2(rightmost > 580, "the message is clipped at the right edge");
}

void GuessTest::keys_data()
{
    // The edit has the focus when the window opens, so the letters below go into it.
    QTest::addColumn<int>("tabs"); // from the edit: 0 stays in it, 1 reaches the button
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressed");

    QTest::newRow("Space on the button") << 1 << int(Qt::Key_Space) << true;
    QTest::newRow("Enter on the button") << 1 << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on the button") << 1 << int(Qt::Key_Enter) << true;
    QTest::newRow("Enter in the edit") << 0 << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter in the edit") << 0 << int(Qt::Key_Enter) << false;
    QTest::newRow("Escape in the edit") << 0 << int(Qt::Key_Escape) << false;
}

void GuessTest::keys()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(bool, pressed);
    GameWindow game;
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    for (const char letter : {'T', 'r', 'o', 'p', 'k', 'a'})
        QTest::keyClick(game.window(), letter);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(game.window(), Qt::Key_Tab);
    // The key is stored as an int and cast back to Qt::Key here.
    QTest::keyClick(game.window(), Qt::Key(key));

    // No key changes the edit's text; only keys pressed on the button start the guess, which the
    // shown panel proves.
    QCOMPARE(game.native<QLineEdit>("Edit1")->text(), QStringLiteral("Tropka"));
    QCOMPARE(game.isShown("Shape1"), pressed);
}

QTEST_MAIN(GuessTest)
#include "tst_guess.moc"
