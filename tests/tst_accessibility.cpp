// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told: every control with its role, text and
// place, the tiles as things to press in reading order, the uncovered parts of
// the picture in words, and every change said out loud.

#include "steps.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QRegularExpression>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Shorthand so each test reads as accessible(game, "Label3"); finding the interface by control
// name is left to GameWindow::accessible.
QAccessibleInterface *accessible(const GameWindow &game, const char *name) { return game.accessible(name); }

QAccessibleInterface *windowAccessible(const GameWindow &game)
{
    // The form's own interface is the root that every control's interface is checked against in
    // these tests.
    return QAccessible::queryAccessibleInterface(game.form.get());
}

// Walks only the direct children in index order and names each through game.nameOf. Comparing the
// whole list therefore catches a missing control and a wrong order alike, and tiles taken out of
// the tree simply drop out.
QStringList childNames(const GameWindow &game, QAccessibleInterface *parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << game.nameOf(parent->child(i));
    return names;
}

// Every name and description a screen reader can reach from the window.
QStringList readableTexts(QAccessibleInterface *iface)
{
    // Name before description at each level, then every child in index order, depth first, so
    // parts added under Image1 after a press are searched as well; empty texts stay in the list,
    // which does not matter once it is joined.
    QStringList texts {iface->text(QAccessible::Name), iface->text(QAccessible::Description)};
    for (int i = 0; i < iface->childCount(); ++i)
        texts << readableTexts(iface->child(i));
    return texts;
}

// What the window says out loud: the names of notifications as they show up,
// and where the focus was as each was said.
QStringList announced;
// Kept index for index with announced. announcements() empties it after every step, so each step
// checks only the notifications it caused itself.
QList<QWidget *> focusWhenAnnounced;

void recordAnnouncements(QAccessibleEvent *event)
{
    // Only ObjectShow events whose object has the Notification role count; focus changes, name
    // changes and every other update pass by unrecorded.
    if (event->type() == QAccessible::ObjectShow
        && event->accessibleInterface()->role() == QAccessible::Notification) {
        announced << event->accessibleInterface()->text(QAccessible::Name);
        // Read at the moment the event is raised, so a notification that moved the focus before
        // being said would fail the check in announcements().
        focusWhenAnnounced << QApplication::focusWidget();
    }
}

// A match of any of these words, in any case, anywhere in the readable texts counts as giving the
// answer away before the win.
const QRegularExpression AnswerWord(
    QStringLiteral("tropka|žbonek|dorvan|vunky"), QRegularExpression::CaseInsensitiveOption);

} // namespace

// Each slot builds its own GameWindow, so no game state carries from one test to the next. The
// only shared state is the two recorders' global lists, and each test that installs a recorder
// clears its list first.
class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controls_data();
    void controls();
    void everyControlIsAChildOfTheWindow();
    void tileIsPressable();
    void namesFollowTheGame();
    void entryIsLabelledByTheQuestion();
    void tilesAreReadRowByRow();
    void press_data();
    void press();
    void uncoveredPartIsDescribed_data();
    void uncoveredPartIsDescribed();
    void noAnswerIsReadableBeforeTheWin();
    void announcements_data();
    void announcements();
    void heldCellOutlivesItsTile_data();
    void heldCellOutlivesItsTile();
    void focusedCellIsInTheTree();
};

// One row per kind of control, giving its object name, its role as an int, its accessible name and
// whether it shows at the start. The win panel and its message start hidden, so their rows skip
// the geometry check.
void AccessibilityTest::controls_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("showing");

    QTest::newRow("question") << QByteArray("Label1") << int(QAccessible::StaticText) << "Co je na obrázku?"
                              << true;
    QTest::newRow("points line") << QByteArray("Label2") << int(QAccessible::StaticText) << "Body: 25"
                                 << true;
    QTest::newRow("picture") << QByteArray("Image1") << int(QAccessible::Graphic) << "Obrázek" << true;
    QTest::newRow("first tile") << QByteArray("Label3") << int(QAccessible::Button) << "Políčko 1, 1" << true;
    QTest::newRow("last tile") << QByteArray("Label27") << int(QAccessible::Button) << "Políčko 5, 5" << true;
    // The win panel carries no name at all.
    QTest::newRow("win panel") << QByteArray("Shape1") << int(QAccessible::Pane) << "" << false;
    // namesFollowTheGame checks the text this message gets after a win.
    QTest::newRow("win message") << QByteArray("Label28") << int(QAccessible::StaticText) << "ě,ů" << false;
    // The entry box reports the question's text as its name; entryIsLabelledByTheQuestion checks
    // the Labelled relation that ties the two.
    QTest::newRow("entry box") << QByteArray("Edit1") << int(QAccessible::EditableText) << "Co je na obrázku?"
                               << true;
    QTest::newRow("button") << QByteArray("Button1") << int(QAccessible::Button) << "Ou Gey" << true;
}

void AccessibilityTest::controls()
{
    QFETCH(QByteArray, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, showing);
    GameWindow game;
    QAccessibleInterface *iface = accessible(game, control.constData());
    QVERIFY(iface && iface->isValid());
    // Compared as ints because the data column stores the role as an int.
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->state().invisible, !showing);
    if (showing) {
        // Where the window shows it.
        const QRect shown = game.geometry(control.constData()) & game.form->rect();
        QCOMPARE(iface->rect(), QRect(game.form->mapToGlobal(shown.topLeft()), shown.size()));
    }
}

void AccessibilityTest::everyControlIsAChildOfTheWindow()
{
    GameWindow game;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(game.form.get());
    // One child per designed control, with nothing extra and nothing missing; the question comes
    // first, and that opens the reading order checked in tilesAreReadRowByRow.
    QCOMPARE(window->childCount(), designed::ControlCount);
    QCOMPARE(window->child(0)->text(QAccessible::Name), QStringLiteral("Co je na obrázku?"));
}

void AccessibilityTest::tileIsPressable()
{
    GameWindow game;
    // Label11 is the tile in row 1, column 2, as the board string after the press shows: its '.'
    // sits second in the first group.
    QAccessibleActionInterface *actions = accessible(game, "Label11")->actionInterface();
    QVERIFY(actions);
    // A covered tile offers exactly one action, the press.
    QCOMPARE(actions->actionNames(), QStringList {pressAction()});
    actions->doAction(pressAction());
    QCOMPARE(game.board(), QStringLiteral("#.###/#####/#####/#####/#####"));
    // Uncovering a paid tile costs one point: 25 goes down to 24.
    QCOMPARE(game.caption("Label2"), QStringLiteral("Máte 24 bodů."));
    // Hidden, it is reported so and takes no more presses.
    QVERIFY(accessible(game, "Label11")->state().invisible);
    actions->doAction(pressAction());
    // The second press on the now hidden tile uncovers nothing and is not charged again; the
    // penalty count stays at 1.
    QCOMPARE(game.penaltyCount.value(), 1);
    // Controls without a handler offer nothing to press.
    QVERIFY(accessible(game, "Label1")->actionInterface()->actionNames().isEmpty());
}

void AccessibilityTest::namesFollowTheGame()
{
    GameWindow game;
    // A wrong guess. The points line's accessible name follows its caption: with one penalty it
    // reads 23 here, while a paid tile with one penalty reads 24.
    play(game, {"?x"});
    QCOMPARE(accessible(game, "Label2")->text(QAccessible::Name), QStringLiteral("Špatně. Máte 23 bodů"));
    play(game, {"?Tropka"});
    QAccessibleInterface *message = accessible(game, "Label28");
    QVERIFY(!message->state().invisible);
    // The win message keeps the 23 points left by the wrong guess before it.
    QCOMPARE(message->text(QAccessible::Name), QStringLiteral("Výborně. Je to Tropka! Máte 23 bodů!"));
    QVERIFY(!accessible(game, "Shape1")->state().invisible);
}

void AccessibilityTest::entryIsLabelledByTheQuestion()
{
    GameWindow game;
    QCOMPARE(accessible(game, "Edit1")->text(QAccessible::Name), QStringLiteral("Co je na obrázku?"));
    // Asked from the label's side: Label1 labels exactly one object, and that object is the native
    // Edit1 widget.
    const auto relations = accessible(game, "Label1")->relations(QAccessible::Labelled);
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.first().first->object(), game.native("Edit1"));
}

void AccessibilityTest::tilesAreReadRowByRow()
{
    GameWindow game;
    QAccessibleInterface *window = windowAccessible(game);
    QStringList board;
    // BoardNames holds the tile names row by row, so flattening it gives the order in which the
    // tiles are expected to be read.
    for (const auto &row : GameWindow::BoardNames) {
        for (const char *tile : row)
            board << QLatin1String(tile);
    }
    // The tree's order, not the screen's: question, entry, button, points line and picture, then
    // the 25 tiles, then the win panel and its message.
    const QStringList header {"Label1", "Edit1", "Button1", "Label2", "Image1"};
    const QStringList panel {"Shape1", "Label28"};
    QCOMPARE(childNames(game, window), header + board + panel);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The index is the 5 header entries plus row times 5 plus column. For example, 0-based
            // row 1 and column 2 sit at 5 + 5 + 2 = 12, named "Políčko 2, 3".
            QCOMPARE(window->child(header.size() + row * 5 + column)->text(QAccessible::Name),
                QStringLiteral("Políčko %1, %2").arg(row + 1).arg(column + 1));
        }
    }

    // Uncovered tiles are gone; the rest keep their order and their indexes.
    play(game, {"Label11", "Label27"});
    // removeOne drops just these two names, so the expected list keeps every other tile in its
    // relative order.
    board.removeOne("Label11");
    board.removeOne("Label27");
    QCOMPARE(childNames(game, window), header + board + panel);
    // indexOfChild must undo child() at every index after the removals, or a screen reader walking
    // by index would skip or repeat objects.
    for (int i = 0; i < window->childCount(); ++i)
        QCOMPARE(window->indexOfChild(window->child(i)), i);
    // The mouse's view of the same place: the picture where a tile was.
    const QPoint firstTile = game.form->mapToGlobal(QPoint(170, 80));
    // childAt takes global coordinates, hence the mapToGlobal. The hit lands on Image1 itself, a
    // direct child of the window, and not on the removed tile.
    QCOMPARE(window->childAt(firstTile.x(), firstTile.y()), game.accessible("Image1"));
}

void AccessibilityTest::press_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QByteArray>("tile");
    QTest::addColumn<bool>("pressable");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("pointsLine");

    // 700 by 600 is wider than the designed window, so a strip of column 5 shows to the right of
    // the win panel.
    const QSize enlarged(700, 600);
    QTest::newRow("covered tile") << designed::ClientSize << QStringList {} << QByteArray("Label11") << true
                                  << "#.###/#####/#####/#####/#####"
                                  << "Máte 24 bodů.";
    // Part of Label3's edge lies under a neighbouring tile, yet the press still reaches Label3 and
    // uncovers only it.
    QTest::newRow("tile with its edge under a neighbour")
        << designed::ClientSize << QStringList {} << QByteArray("Label3") << true
        << ".####/#####/#####/#####/#####"
        << "Máte 24 bodů.";
    // Uncovering Label14 costs nothing: the points line stays at its start caption.
    QTest::newRow("free tile") << designed::ClientSize << QStringList {} << QByteArray("Label14") << true
                               << "#####/#####/.####/#####/#####"
                               << "Body: 25";
    // A second press on a tile that is already uncovered leaves the board and points exactly as
    // the first press left them.
    QTest::newRow("uncovered tile") << designed::ClientSize << QStringList {"Label11"}
                                    << QByteArray("Label11") << false << "#.###/#####/#####/#####/#####"
                                    << "Máte 24 bodů.";
    // After a win the panel covers the tile. The win itself cost nothing, so the points line still
    // shows 25.
    QTest::newRow("under the win panel")
        << designed::ClientSize << QStringList {"?Tropka"} << QByteArray("Label3") << false
        << GameWindow::FullBoard << "Body: 25";
    QTest::newRow("column 5 under the win panel")
        << designed::ClientSize << QStringList {"?Tropka"} << QByteArray("Label27") << false
        << GameWindow::FullBoard << "Body: 25";
    // The strip of column 5 beside the panel stays pressable after a win, and pressing it costs a
    // point as before.
    QTest::newRow("column 5's strip beside the win panel")
        << enlarged << QStringList {"?Tropka"} << QByteArray("Label27") << true
        << "#####/#####/#####/#####/####."
        << "Máte 24 bodů.";
    QTest::newRow("column 4 in the enlarged window under the win panel")
        << enlarged << QStringList {"?Tropka"} << QByteArray("Label25") << false << GameWindow::FullBoard
        << "Body: 25";
}

void AccessibilityTest::press()
{
    QFETCH(QSize, windowSize);
    QFETCH(QStringList, before);
    QFETCH(QByteArray, tile);
    QFETCH(bool, pressable);
    QFETCH(QString, board);
    QFETCH(QString, pointsLine);
    GameWindow game;
    game.form->resize(windowSize);
    // Waits until the form reports the new size, so the visibility checks below use the final
    // geometry.
    QTRY_COMPARE(game.form->size(), windowSize);
    play(game, before);

    QAccessibleInterface *iface = accessible(game, tile.constData());
    QCOMPARE(iface->state().invisible, !pressable);
    // Visibility and the offered action agree: a tile that is reported hidden offers no action
    // names.
    QCOMPARE(iface->actionInterface()->actionNames().isEmpty(), !pressable);
    // A press arrives whatever the screen reader believes it may press.
    iface->actionInterface()->doAction(pressAction());
    // Whether the press took effect is read from the board and the points, so rows that are not
    // pressable expect both unchanged.
    QCOMPARE(game.board(), board);
    QCOMPARE(game.caption("Label2"), pointsLine);
}

void AccessibilityTest::uncoveredPartIsDescribed_data()
{
    QTest::addColumn<QByteArray>("tile");
    QTest::addColumn<QString>("description");

    QTest::newRow("first tile") << QByteArray("Label3") << "Červená vlaječka s písmenem V";
    QTest::newRow("free tile") << QByteArray("Label14") << "Červený balónek s písmeny „DŽ“";
    QTest::newRow("the tile that costs one more") << QByteArray("Label26") << "Žluté tričko a modré kraťasy";
    QTest::newRow("last tile") << QByteArray("Label27") << "Štítek schránky s nápisem „ONEK“";
}

void AccessibilityTest::uncoveredPartIsDescribed()
{
    QFETCH(QByteArray, tile);
    QFETCH(QString, description);
    GameWindow game;
    QAccessibleInterface *picture = accessible(game, "Image1");
    // The picture has no parts until a tile is uncovered; each uncovered tile adds one child under
    // Image1.
    QCOMPARE(picture->childCount(), 0);

    accessible(game, tile.constData())->actionInterface()->doAction(pressAction());
    QCOMPARE(picture->childCount(), 1);
    QAccessibleInterface *part = picture->child(0);
    // Named as the tile was, and saying what shows in its place.
    QCOMPARE(part->text(QAccessible::Name), accessible(game, tile.constData())->text(QAccessible::Name));
    QCOMPARE(part->text(QAccessible::Description), description);
    QCOMPARE(part->role(), QAccessible::Graphic);
    QCOMPARE(part->parent(), picture);
    // parent() and indexOfChild agree with child(0), so a walk up from the part and back down
    // returns to the same object.
    QCOMPARE(picture->indexOfChild(part), 0);
    // Where the window shows it.
    const QRect uncovered = game.geometry(tile.constData()) & game.form->rect();
    QCOMPARE(part->rect(), QRect(game.form->mapToGlobal(uncovered.topLeft()), uncovered.size()));
    QVERIFY(!part->state().invisible);
    const QPoint middle = part->rect().center();
    // Hit testing at the part's centre returns the part itself, in agreement with its rect().
    QCOMPARE(picture->childAt(middle.x(), middle.y()), part);

    // Under the win panel the part is out of sight like the rest of the picture.
    play(game, {"?Tropka"});
    QVERIFY(part->state().invisible);
}

void AccessibilityTest::noAnswerIsReadableBeforeTheWin()
{
    GameWindow game;
    QAccessibleInterface *window = windowAccessible(game);
    // Before any press, no name or description anywhere under the window may match AnswerWord.
    QVERIFY(!readableTexts(window).join(u'\n').contains(AnswerWord));

    // Even with every part described at once.
    for (const auto &row : GameWindow::BoardNames) {
        for (const char *tile : row)
            accessible(game, tile)->actionInterface()->doAction(pressAction());
    }
    // Every tile uncovered: all 25 places show '.'.
    QCOMPARE(game.board(), QStringLiteral("...../...../...../...../....."));
    QAccessibleInterface *picture = accessible(game, "Image1");
    QCOMPARE(picture->childCount(), 25);
    QStringList parts;
    for (int i = 0; i < picture->childCount(); ++i)
        parts << picture->child(i)->text(QAccessible::Description);
    parts.removeDuplicates();
    // Still 25 after removing duplicates, so every part has a description of its own, and none of
    // them is empty.
    QCOMPARE(parts.size(), 25);
    QVERIFY(!parts.contains(QString()));
    // On failure the message lists every description, so the one that gives the answer away can be
    // found.
    QVERIFY2(!readableTexts(window).join(u'\n').contains(AnswerWord), qPrintable(parts.join(u'\n')));
}

void AccessibilityTest::announcements_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("said");

    // A tile's announcement is the part's description, then ". ", then the points line.
    QTest::newRow("paid tile") << QStringList {"Label3"}
                               << QStringList {"Červená vlaječka s písmenem V. Máte 24 bodů."};
    QTest::newRow("free tile") << QStringList {"Label14"}
                               << QStringList {"Červený balónek s písmeny „DŽ“. Body: 25"};
    QTest::newRow("wrong guess") << QStringList {"?x"} << QStringList {"Špatně. Máte 23 bodů"};
    // "tropka " in lower case with a trailing space is not accepted: it is said as wrong and costs
    // a point.
    QTest::newRow("tile, wrong guess, win")
        << QStringList {"Label11", "?tropka ", "?Tropka"}
        << QStringList {"Modrá vlaječka s písmenem U. Máte 24 bodů.", "Špatně. Máte 22 bodů",
               "Výborně. Je to Tropka! Máte 22 bodů!"};
    // Said again although nothing changed, for a player who pressed again.
    QTest::newRow("the same win twice")
        << QStringList {"?Tropka", "Button1"}
        << QStringList {"Výborně. Je to Tropka! Máte 24 bodů!", "Výborně. Je to Tropka! Máte 24 bodů!"};
    // "vunky" also wins and gives the same message. The later press on Label3 and the click at
    // (300, 300), both under the panel, add nothing.
    QTest::newRow("clicks on the win panel say nothing") << QStringList {
        "?vunky", "Label3", "@300,300"} << QStringList {"Výborně. Je to Tropka! Máte 24 bodů!"};
    // Only the first press on Label3 is said. The second press on the uncovered tile and the click
    // on the picture stay silent.
    QTest::newRow("clicks on the picture say nothing") << QStringList {
        "Label3", "Label3", "@50,127"} << QStringList {"Červená vlaječka s písmenem V. Máte 24 bodů."};
}

void AccessibilityTest::announcements()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, said);
    GameWindow game;
    announced.clear();
    focusWhenAnnounced.clear();
    // Events are raised only while a screen reader listens.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    platform->setActive(true);
    // The handler receives every update event raised while it is installed, so recordAnnouncements
    // sees all of them during the steps.
    QAccessible::installUpdateHandler(recordAnnouncements);
    for (const QString &step : steps) {
        play(game, {step});
        // Said where the player's own click left the focus, which stays there.
        for (QWidget *focus : std::as_const(focusWhenAnnounced))
            QCOMPARE(focus, QApplication::focusWidget());
        // Emptied after each step, so the next step compares only its own announcements.
        focusWhenAnnounced.clear();
    }
    QAccessible::installUpdateHandler(nullptr);
    // Reset before the final comparison, so a mismatch there leaves no handler installed for the
    // following rows.
    platform->setActive(false);
    QCOMPARE(announced, said);
}

// Events about a cell of the board, as "event name role" lines.
QStringList cellEvents;

void recordCellEvents(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    const QString name = iface->text(QAccessible::Name);
    // Written in hex so it matches the strings built from QAccessible::Button and
    // QAccessible::Graphic at the end of heldCellOutlivesItsTile.
    const QString role = QString::number(int(iface->role()), 16);
    // Only objects whose name starts with the cell prefix are recorded, which covers both the
    // tiles and the picture parts named after them and drops every other control.
    if (!name.startsWith(QStringLiteral("Políčko")))
        return;
    if (event->type() == QAccessible::Focus)
        cellEvents << QStringLiteral("focus ") + name + u' ' + role;
    if (event->type() == QAccessible::ObjectHide)
        cellEvents << QStringLiteral("hidden ") + name + u' ' + role;
    if (event->type() == QAccessible::ObjectCreated)
        cellEvents << QStringLiteral("created ") + name + u' ' + role;
}

void AccessibilityTest::heldCellOutlivesItsTile_data()
{
    QTest::addColumn<bool>("byKey");
    // Two ways of uncovering the same focused cell, each expected to leave the held interface in
    // the same state.
    QTest::newRow("uncovered with Space") << true;
    QTest::newRow("uncovered with the cell's press action") << false;
}

// A screen reader holds the focused cell while its tile is uncovered, then
// asks the held cell everything it may ask: nothing it holds is freed, what
// it holds has gone from sight, and the part of the picture in its place, a
// new object, has the focus.
void AccessibilityTest::heldCellOutlivesItsTile()
{
    QFETCH(bool, byKey);
    GameWindow game;
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    platform->setActive(true);
    cellEvents.clear();
    QAccessible::installUpdateHandler(recordCellEvents);
    // Key clicks need the window to be active, or they may reach nothing.
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    // F6 takes the focus onto the board and lands on cell 1, 1, as focusedCellIsInTheTree also
    // shows.
    QTest::keyClick(game.window(), Qt::Key_F6);
    // The board has the window's own focus; the window says which cell.
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    // The focus widget is the form itself: cells are not widgets, so the window's interface says
    // which one is focused through focusChild.
    QCOMPARE(grid, windowAccessible(game));
    QAccessibleInterface *held = grid->focusChild();
    QVERIFY(held && held->isValid());
    QCOMPARE(held->role(), QAccessible::Button);
    QVERIFY(held->state().focused);

    if (byKey)
        QTest::keyClick(game.window(), Qt::Key_Space);
    else
        held->actionInterface()->doAction(pressAction());
    // Only cell 1, 1 is uncovered, whichever way it was pressed.
    QCOMPARE(game.board(), QStringLiteral(".####/#####/#####/#####/#####"));

    QAccessibleInterface *window = windowAccessible(game);
    QCOMPARE(grid->indexOfChild(held), -1);
    // The held interface is no longer anyone's child; grid and window are the same interface, and
    // both give -1.
    QCOMPARE(window->indexOfChild(held), -1);
    // Yet it still answers parent, name and state, since the screen reader still holds the
    // pointer.
    QCOMPARE(held->parent(), window);
    QCOMPARE(held->text(QAccessible::Name), QStringLiteral("Políčko 1, 1"));
    QVERIFY(held->state().invisible);
    QVERIFY(!held->state().focused);
    QVERIFY(held->actionInterface()->actionNames().isEmpty());
    held->actionInterface()->doAction(pressAction());
    // Pressing the held cell again does nothing: the penalty count stays at 1.
    QCOMPARE(game.penaltyCount.value(), 1);

    QAccessibleInterface *now = grid->focusChild();
    // The focus moved to a different, valid interface: the new part under Image1.
    QVERIFY(now && now != held && now->isValid());
    QCOMPARE(accessible(game, "Image1")->indexOfChild(now), 0);
    QCOMPARE(now->parent(), accessible(game, "Image1"));
    QCOMPARE(now->role(), QAccessible::Graphic);
    QCOMPARE(now->text(QAccessible::Description), QStringLiteral("Červená vlaječka s písmenem V"));
    QVERIFY(now->state().focused);
    QAccessible::installUpdateHandler(nullptr);
    platform->setActive(false);
    const QString button = QString::number(int(QAccessible::Button), 16);
    const QString graphic = QString::number(int(QAccessible::Graphic), 16);
    // Exactly four events, in this order: focus on the tile, the tile hidden, the part created
    // with the Graphic role, and focus on the part. Tile and part share the cell's name.
    QCOMPARE(cellEvents,
        QStringList({"focus Políčko 1, 1 " + button, "hidden Políčko 1, 1 " + button,
            "created Políčko 1, 1 " + graphic, "focus Políčko 1, 1 " + graphic}));
}

// Every object a screen reader reaches from the window, depth first.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &all)
{
    // Parent before children and children in index order; a picture part is reached through
    // Image1.
    all << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), all);
}

void AccessibilityTest::focusedCellIsInTheTree()
{
    GameWindow game;
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    play(game, {"Label6"}); // cell 2, 2: the walk must find the part in its place too
    const QStringList keys {"F6", "Right", "Down", "Left", "End", "Home", "Up"};
    // Expected focus after each key: F6 enters at 1, 1; Right, Down and Left move one cell; End
    // goes from 2, 1 to 2, 5, Home returns to 2, 1, and Up goes back to 1, 1.
    const QStringList cells {"1, 1", "1, 2", "2, 2", "2, 1", "2, 5", "2, 1", "1, 1"};
    for (int step = 0; step < keys.size(); ++step) {
        // QKeySequence parses the key's name, and [0].key() takes the single key it names.
        QTest::keyClick(game.window(), QKeySequence(keys[step])[0].key());
        QList<QAccessibleInterface *> all;
        // The whole tree is walked again after each key, so the check sees the tree as it stands
        // at that moment.
        collect(windowAccessible(game), all);
        QStringList focused;
        QStringList names;
        for (QAccessibleInterface *iface : std::as_const(all)) {
            if (iface->state().focused)
                focused << iface->text(QAccessible::Name);
            names << iface->text(QAccessible::Name);
            // Every object except the root must be handed back by its parent at the index the
            // parent reports, so moving up and down the tree agree.
            if (QAccessibleInterface *parent = iface->parent(); parent && iface != all.first()) {
                QCOMPARE(parent->child(parent->indexOfChild(iface)), iface);
            }
        }
        // Exactly one object is focused, and it is the expected cell; at 2, 2 that object is the
        // picture part, not a tile.
        QCOMPARE(focused, QStringList {QStringLiteral("Políčko ") + cells[step]});
        // One object per cell, with no twin of the same name.
        for (int row = 1; row <= 5; ++row) {
            for (int column = 1; column <= 5; ++column)
                QCOMPARE(names.count(QStringLiteral("Políčko %1, %2").arg(row).arg(column)), 1);
        }
    }
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
