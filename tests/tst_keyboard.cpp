// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board by keyboard alone: F6 in and out, the arrows over the cells as the
// player sees them, Space and Enter as a click on the tile, the mark on the
// focused cell and nowhere else, and what a screen reader is told on the way.

#include "steps.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeySequence>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Keys as written in a table row, "F6 Right Shift+Tab", each sent to the window.
void pressKeys(const GameWindow &game, const QString &keys)
{
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QVERIFY2(combination.key() != Qt::Key_unknown, qPrintable(key));
        QTest::keyClick(game.window(), combination.key(), combination.keyboardModifiers());
    }
}

// Where the focus is: "Edit1", "Button1", or the board's cell "r,c", which
// the form knows while the window itself has Qt's focus.
QString focus(const GameWindow &game)
{
    QWidget *focused = QApplication::focusWidget();
    if (focused == game.form.get()) {
        const form::BoardCursor &cursor = game.model.board();
        return QStringLiteral("%1,%2").arg(cursor.row() + 1).arg(cursor.column() + 1);
    }
    return !focused ? QStringLiteral("window") : focused->objectName();
}

// Where the mark is drawn on a covered cell: what is not the tile's green.
QRect markOn(const GameWindow &game, const char *cell)
{
    const QRect shown = game.geometry(cell) & game.form->rect();
    const QImage image = game.form->grab(shown).toImage();
    QRect mark;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != designed::Green)
                mark |= QRect(x, y, 1, 1);
        }
    }
    return mark.translated(shown.topLeft());
}

// The object a screen reader finds by that name in the window's tree.
QAccessibleInterface *findNamed(QAccessibleInterface *iface, const QString &name)
{
    if (iface->text(QAccessible::Name) == name)
        return iface;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *found = findNamed(iface->child(i), name))
            return found;
    }
    return nullptr;
}

// A started game whose window has the focus, ready for keys.
struct KeyboardGame : GameWindow {
    KeyboardGame()
    {
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the game window never became active");
    }
};

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::Graphic: return QStringLiteral("graphic");
    case QAccessible::EditableText: return QStringLiteral("text");
    case QAccessible::Window: return QStringLiteral("window");
    default: return QString::number(role);
    }
}

// What a screen reader hears of the keys: each focus change with the name,
// role and description of what took the focus, and each announcement.
QStringList heard;

void recordFocusAndAnnouncements(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (event->type() == QAccessible::Focus) {
        const QString description = iface->text(QAccessible::Description);
        heard << QStringLiteral("focus %1 (%2)%3")
                     .arg(iface->text(QAccessible::Name), roleName(iface->role()),
                         description.isEmpty() ? QString() : QStringLiteral(": ") + description);
    } else if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification) {
        heard << QStringLiteral("said ") + iface->text(QAccessible::Name);
    }
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void markShowsOnlyOnTheFocusedCell_data();
    void markShowsOnlyOnTheFocusedCell();
    void screenReaderHearsTheCells_data();
    void screenReaderHearsTheCells();
    void cellsAreReadRowByRow();
    void entryTellsHowToReachTheBoard();
    void winWhileOnTheBoardClosesIt();
    void mouseReachesTheTileUnderTheMark();
    void markFollowsTheWindowsEdge();
};

void KeyboardTest::keys_data()
{
    QTest::addColumn<QStringList>("before"); // steps of steps.h
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("pointsLine");

    const QString full = GameWindow::FullBoard;
    const QString start = QStringLiteral("Body: 25");
    // clang-format off
    QTest::newRow("no key: the entry") << QStringList {} << "" << "Edit1" << full << start;
    QTest::newRow("F6 from the entry: cell 1, 1") << QStringList {} << "F6" << "1,1" << full << start;
    QTest::newRow("F6 from the button") << QStringList {} << "Tab F6" << "1,1" << full << start;
    QTest::newRow("arrows stop at the top left") << QStringList {} << "F6 Left Up" << "1,1" << full << start;
    QTest::newRow("arrows stop at the right") << QStringList {} << "F6 Right Right Right Right Right Right Down" << "2,5" << full << start;
    QTest::newRow("arrows stop at the bottom") << QStringList {} << "F6 Down Down Down Down Down Right" << "5,2" << full << start;
    QTest::newRow("End: last of the row") << QStringList {} << "F6 Down End" << "2,5" << full << start;
    QTest::newRow("Home: first of the row") << QStringList {} << "F6 Down Down Right Right Home" << "3,1" << full << start;
    QTest::newRow("other keys do nothing") << QStringList {} << "F6 Right A Ctrl+Right Shift+Down Backspace" << "1,2" << full << start;
    QTest::newRow("Space uncovers") << QStringList {} << "F6 Right Space" << "1,2" << "#.###/#####/#####/#####/#####" << "Máte 24 bodů.";
    QTest::newRow("Enter and keypad Enter uncover") << QStringList {} << "F6 Return Down Enter" << "2,1" << ".####/.####/#####/#####/#####" << "Máte 23 bodů.";
    QTest::newRow("an uncovered cell costs nothing more") << QStringList {} << "F6 Space Space Return Enter" << "1,1" << ".####/#####/#####/#####/#####" << "Máte 24 bodů.";
    QTest::newRow("uncovered by the mouse, then a key") << QStringList {"Label3"} << "F6 Space" << "1,1" << ".####/#####/#####/#####/#####" << "Máte 24 bodů.";
    QTest::newRow("the free tile") << QStringList {} << "F6 Down Down Space" << "3,1" << "#####/#####/.####/#####/#####" << start;
    QTest::newRow("the tile that costs one more") << QStringList {} << "F6 Down Down Down Down Right Right Space" << "5,3" << "#####/#####/#####/#####/##.##" << "Máte 23 bodů.";
    QTest::newRow("Escape: back to the entry") << QStringList {} << "F6 Right Escape" << "Edit1" << full << start;
    QTest::newRow("F6 again: back to the entry") << QStringList {} << "F6 Right F6" << "Edit1" << full << start;
    QTest::newRow("Tab: the entry") << QStringList {} << "F6 Tab" << "Edit1" << full << start;
    QTest::newRow("Shift+Tab: the button") << QStringList {} << "F6 Shift+Tab" << "Button1" << full << start;
    QTest::newRow("back on the cell it left") << QStringList {} << "F6 Right Down Escape F6" << "2,2" << full << start;
    QTest::newRow("Tab never stops on the board") << QStringList {} << "F6 Escape Tab Tab Tab" << "Button1" << full << start;
    QTest::newRow("Shift+Tab never stops on the board") << QStringList {} << "F6 Escape Shift+Tab Shift+Tab" << "Edit1" << full << start;
    QTest::newRow("a wrong guess leaves the board open") << QStringList {"?x"} << "F6 Space" << "1,1" << ".####/#####/#####/#####/#####" << "Máte 23 bodů.";
    QTest::newRow("after a win F6 stays") << QStringList {"?Tropka"} << "F6 Space" << "Button1" << full << start;
    QTest::newRow("after a win from the entry too") << QStringList {"?Tropka"} << "Shift+Tab F6 Down Space" << "Edit1" << full << start;
    // clang-format on
}

void KeyboardTest::keys()
{
    QFETCH(QStringList, before);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(QString, board);
    QFETCH(QString, pointsLine);
    KeyboardGame game;
    play(game, before);

    pressKeys(game, keys);
    QCOMPARE(::focus(game), focus);
    QCOMPARE(game.board(), board);
    QCOMPARE(game.caption("Label2"), pointsLine);
}

void KeyboardTest::markShowsOnlyOnTheFocusedCell_data()
{
    QTest::addColumn<QString>("keys"); // to the cell, then back to the entry
    QTest::addColumn<QString>("cell"); // then F6 marks this one
    QTest::addColumn<QSize>("windowSize");

    QTest::newRow("covered, on green") << "F6 Escape"
                                       << "Label3" << designed::ClientSize;
    QTest::newRow("uncovered, on the picture") << "F6 Space Escape"
                                               << "Label3" << designed::ClientSize;
    QTest::newRow("overlapped on both sides") << "F6 Right Right Escape"
                                              << "Label7" << designed::ClientSize;
    QTest::newRow("last column, cut by the window's edge") << "F6 Down End Space Escape"
                                                           << "Label15" << designed::ClientSize;
    QTest::newRow("last column in an enlarged window") << "F6 Down End Escape"
                                                       << "Label15" << QSize(700, 600);
    QTest::newRow("last row, cut by the window's edge") << "F6 Down Down Down Down Space Escape"
                                                        << "Label23" << designed::ClientSize;
}

void KeyboardTest::markShowsOnlyOnTheFocusedCell()
{
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QFETCH(QSize, windowSize);
    KeyboardGame game;
    game.form->resize(windowSize);
    QTRY_COMPARE(game.form->size(), windowSize);
    pressKeys(game, keys);
    const QImage unfocused = game.form->grab().toImage();

    pressKeys(game, "F6");
    const QImage marked = game.form->grab().toImage();
    const QRect shown = game.geometry(cell.toLatin1().constData()) & game.form->rect();
    // The entry and the button show the focus their own way as it comes and goes.
    const QRegion header = QRegion(game.native("Edit1")->geometry()) + game.native("Button1")->geometry();
    QRect changed;
    bool black = false;
    bool white = false;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == unfocused.pixel(x, y) || header.contains(QPoint(x, y)))
                continue;
            changed |= QRect(x, y, 1, 1);
            black = black || marked.pixel(x, y) == qRgb(0, 0, 0);
            white = white || marked.pixel(x, y) == qRgb(255, 255, 255);
        }
    }
    // A frame just inside the cell, in sight, clear of the neighbours' edges.
    QVERIFY2(shown.adjusted(3, 3, -3, -3).contains(changed),
        qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                       .arg(changed.x())
                       .arg(changed.y())
                       .arg(changed.width())
                       .arg(changed.height())));
    QVERIFY(changed.width() > shown.width() - 12 && changed.height() > shown.height() - 12);
    QVERIFY(black && white);
    // Nothing inside the frame changes: the picture or the tile reads as before.
    const QRect inside = changed.adjusted(2, 2, -2, -2);
    QCOMPARE(marked.copy(inside), unfocused.copy(inside));

    pressKeys(game, "Escape");
    QCOMPARE(focus(game), QStringLiteral("Edit1"));
    QCOMPARE(game.form->grab().toImage(), unfocused);
}

void KeyboardTest::screenReaderHearsTheCells_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("said");

    // Qt tells of its focus on the window, which holds the board's; the
    // form tells of the cell after it.
    QTest::newRow("F6: the first cell, after the window")
        << "F6" << QStringList {"focus Tajnovka (window)", "focus Políčko 1, 1 (button)"};
    QTest::newRow("arrows: each cell; at the edge nothing")
        << "F6 Right Down Left Left"
        << QStringList {"focus Tajnovka (window)", "focus Políčko 1, 1 (button)",
               "focus Políčko 1, 2 (button)", "focus Políčko 2, 2 (button)", "focus Políčko 2, 1 (button)"};
    // The cell is a new object once its tile has gone, and takes the focus.
    QTest::newRow("Space: the part and the points; back: what it shows")
        << "F6 Space Right Left"
        << QStringList {"focus Tajnovka (window)", "focus Políčko 1, 1 (button)",
               "focus Políčko 1, 1 (graphic): Červená vlaječka s písmenem V",
               "said Červená vlaječka s písmenem V. Máte 24 bodů.", "focus Políčko 1, 2 (button)",
               "focus Políčko 1, 1 (graphic): Červená vlaječka s písmenem V"};
    QTest::newRow("Space on an uncovered cell says nothing")
        << "F6 Space Space"
        << QStringList {"focus Tajnovka (window)", "focus Políčko 1, 1 (button)",
               "focus Políčko 1, 1 (graphic): Červená vlaječka s písmenem V",
               "said Červená vlaječka s písmenem V. Máte 24 bodů."};
    QTest::newRow("F6 again: the question")
        << "F6 F6"
        << QStringList {"focus Tajnovka (window)", "focus Políčko 1, 1 (button)",
               "focus Co je na obrázku? (text): F6: políčka obrázku"};
}

void KeyboardTest::screenReaderHearsTheCells()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, said);
    KeyboardGame game;
    heard.clear();
    // Events are raised only while a screen reader listens.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    platform->setActive(true);
    QAccessible::installUpdateHandler(recordFocusAndAnnouncements);
    pressKeys(game, keys);
    QAccessible::installUpdateHandler(nullptr);
    platform->setActive(false);
    QCOMPARE(heard, said);
}

void KeyboardTest::cellsAreReadRowByRow()
{
    KeyboardGame game;
    pressKeys(game, "F6 Down Right Space");
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(game.form.get());
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const QString name = QStringLiteral("Políčko %1, %2").arg(row + 1).arg(column + 1);
            QAccessibleInterface *cell = findNamed(window, name);
            QVERIFY2(cell, qPrintable(name));
            // In the window's tree, where its parent lists it.
            QCOMPARE(cell->parent()->child(cell->parent()->indexOfChild(cell)), cell);
            const bool here = row == 1 && column == 1;
            QCOMPARE(cell->state().focused, here);
            QVERIFY(cell->state().focusable && !cell->state().invisible);
            QCOMPARE(cell->role(), here ? QAccessible::Graphic : QAccessible::Button);
            QCOMPARE(cell->text(QAccessible::Description),
                here ? QStringLiteral("Konec bubliny s nápisem „JSEM“ a pod ním červeně „PKA!“") : QString());
            // A covered cell is pressed as Space presses it; an uncovered one is not.
            QCOMPARE(!cell->actionInterface() || cell->actionInterface()->actionNames().isEmpty(), here);
        }
    }
    QCOMPARE(window->focusChild(), findNamed(window, QStringLiteral("Políčko 2, 2")));
    findNamed(window, QStringLiteral("Políčko 1, 1"))->actionInterface()->doAction(pressAction());
    QCOMPARE(game.board(), QStringLiteral(".####/#.###/#####/#####/#####"));
    QCOMPARE(game.caption("Label2"), QStringLiteral("Máte 23 bodů."));
    // Out of the board the cells keep no focus.
    pressKeys(game, "Escape");
    QVERIFY(!findNamed(window, QStringLiteral("Políčko 2, 2"))->state().focused);
    QCOMPARE(window->focusChild(), game.accessible("Edit1"));
}

void KeyboardTest::entryTellsHowToReachTheBoard()
{
    KeyboardGame game;
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(game.native("Edit1"));
    QCOMPARE(entry->text(QAccessible::Description), QStringLiteral("F6: políčka obrázku"));
}

void KeyboardTest::winWhileOnTheBoardClosesIt()
{
    // A screen reader presses the button while the keyboard is on the board.
    KeyboardGame game;
    game.native<QLineEdit>("Edit1")->setText(QStringLiteral("Tropka"));
    pressKeys(game, "F6 Right");
    QAccessible::queryAccessibleInterface(game.native("Button1"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(game.isShown("Shape1"));
    QCOMPARE(focus(game), QStringLiteral("1,2"));

    // The next key reaches no tile and leaves the closed board.
    pressKeys(game, "Space");
    QCOMPARE(game.board(), QString(GameWindow::FullBoard));
    QCOMPARE(focus(game), QStringLiteral("Edit1"));
    pressKeys(game, "F6");
    QCOMPARE(focus(game), QStringLiteral("Edit1"));
    // Where the mouse still reaches the last column beside the panel, so do
    // the keys, and only there.
    game.form->resize(700, 600);
    QTRY_COMPARE(game.form->size(), QSize(700, 600));
    pressKeys(game, "F6 Space");
    QCOMPARE(focus(game), QStringLiteral("1,2"));
    QCOMPARE(game.board(), QString(GameWindow::FullBoard));
    pressKeys(game, "End Space");
    QCOMPARE(focus(game), QStringLiteral("1,5"));
    QCOMPARE(game.board(), QStringLiteral("####./#####/#####/#####/#####"));
}

void KeyboardTest::mouseReachesTheTileUnderTheMark()
{
    KeyboardGame game;
    pressKeys(game, "F6 Right");
    const QPoint middle = game.geometry("Label11").center();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(game.form.get());
    const QPoint global = game.form->mapToGlobal(middle);
    QCOMPARE(window->childAt(global.x(), global.y()), game.accessible("Label11"));

    game.click(middle);
    QCOMPARE(game.board(), QStringLiteral("#.###/#####/#####/#####/#####"));
    QCOMPARE(focus(game), QStringLiteral("1,2"));
}

void KeyboardTest::markFollowsTheWindowsEdge()
{
    // The last column runs past the designed window; its mark stays in sight.
    KeyboardGame game;
    pressKeys(game, "F6 Down End");
    QCOMPARE(markOn(game, "Label15"), QRect(QPoint(452, 132), QPoint(588, 210)));
    game.form->resize(700, 600);
    QTRY_COMPARE(markOn(game, "Label15"), QRect(QPoint(452, 132), QPoint(596, 210)));
    game.form->resize(designed::ClientSize);
    QTRY_COMPARE(markOn(game, "Label15"), QRect(QPoint(452, 132), QPoint(588, 210)));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
