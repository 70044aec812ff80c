// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of input sequences that every front end plays (parity/sequences.txt),
// played through the Qt window with real clicks, keys, typed text and resizes,
// and read back as a screen reader reads it: through the accessible objects
// and the events Qt raises for them.

#include "gamewindow.h"
#include "parity/parity.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// The sequence table's text, defined in another translation unit of the test build; only
// sequences() reads it.
extern const std::string_view ParityTable;

namespace {

const std::vector<parity::Sequence> &sequences()
{
    // Parsed on first use and kept for the whole run, so the data rows made in sequence_data and
    // the lookups in sequence index the same vector: row i is sequences()[i].
    static const std::vector<parity::Sequence> parsed = parity::parse(std::string(ParityTable));
    return parsed;
}

QString qString(const std::string &text) { return QString::fromStdString(text); }

QPoint point(const QString &text)
{
    // "x,y" becomes a point, e.g. "50,60" gives (50, 60); a missing or non-numeric part reads as
    // 0, because value() returns an empty string that toInt turns into 0.
    const QStringList xy = text.split(u',');
    return {xy.value(0).toInt(), xy.value(1).toInt()};
}

// A key of the table as an X server hands it to Qt: Shift+Tab is Backtab.
QKeyCombination qtKey(const QString &written)
{
    // The last '+' part names the key and any before it are modifiers, so "Shift+Tab" gives Shift
    // and "Tab". An unknown modifier or key ends the whole run with qFatal, not just the current
    // row.
    QStringList parts = written.split(u'+');
    const QString name = parts.takeLast();
    Qt::KeyboardModifiers modifiers;
    for (const QString &modifier : parts) {
        if (modifier == u"Shift")
            modifiers |= Qt::ShiftModifier;
        else if (modifier == u"Ctrl")
            modifiers |= Qt::ControlModifier;
        else if (modifier == u"Alt")
            modifiers |= Qt::AltModifier;
        else
            qFatal("no such modifier: %s", qPrintable(modifier));
    }
    static const QHash<QString, Qt::Key> keys {{"Tab", Qt::Key_Tab}, {"Enter", Qt::Key_Return},
        {"Space", Qt::Key_Space}, {"Escape", Qt::Key_Escape}, {"F6", Qt::Key_F6}, {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"Home", Qt::Key_Home},
        {"End", Qt::Key_End}};
    if (!keys.contains(name))
        qFatal("no such key: %s", qPrintable(name));
    Qt::Key key = keys.value(name);
    // Shift stays set alongside Backtab, as in the events Qt itself delivers for that combination.
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    return QKeyCombination(modifiers, key);
}

// The last thing said out loud: the name of a notification as it shows up.
QString lastSaid;

// Installed in initTestCase as Qt's accessibility update handler, so it sees every event Qt
// raises. It keeps only the name of a Notification object as it is shown, and each announcement
// overwrites the one before.
void hearAnnouncements(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()
        && event->accessibleInterface()->role() == QAccessible::Notification)
        lastSaid = event->accessibleInterface()->text(QAccessible::Name);
}

// Every object a screen reader reaches from the window, depth first.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &all)
{
    // The root comes first, so a window with no accessible children still gives a one-item list.
    all << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), all);
}

class Player {
public:
    explicit Player(GameWindow &game)
        : m_game(game)
    {
    }

    // Runs one table step. click and rclick take "x,y", drag takes "x,y>x,y" and does press, move,
    // release, and resize takes "WxH". An unknown verb hits QFAIL, which returns only from play,
    // so sequence() checks for failure after every step.
    void play(const parity::Step &step)
    {
        const QString argument = qString(step.argument);
        QWindow *window = m_game.window();
        if (step.verb == "click") {
            QTest::mouseClick(window, Qt::LeftButton, {}, point(argument));
        } else if (step.verb == "rclick") {
            QTest::mouseClick(window, Qt::RightButton, {}, point(argument));
        } else if (step.verb == "drag") {
            const QStringList ends = argument.split(u'>');
            QTest::mousePress(window, Qt::LeftButton, {}, point(ends.value(0)));
            QTest::mouseMove(window, point(ends.value(1)));
            QTest::mouseRelease(window, Qt::LeftButton, {}, point(ends.value(1)));
        } else if (step.verb == "key") {
            const QKeyCombination key = qtKey(argument);
            // Keys that produce a character carry it as event text, as a keyboard would send it,
            // so widgets that read the text and not only the key code react as to a real press.
            // Arrows, Home, End and F6 carry none.
            const QString text = key.key() == Qt::Key_Space ? QStringLiteral(" ")
                : key.key() == Qt::Key_Return               ? QStringLiteral("\r")
                : key.key() == Qt::Key_Tab                  ? QStringLiteral("\t")
                : key.key() == Qt::Key_Escape               ? QStringLiteral("\x1b")
                                                            : QString();
            QTest::sendKeyEvent(QTest::Click, window, key.key(), text, key.keyboardModifiers());
        } else if (step.verb == "type") {
            // Letter by letter, each with its key, as a keyboard types it.
            for (const QChar letter : argument) {
                // The key code is the upper-case code point, e.g. 'a' gives Qt::Key_A (0x41),
                // while the event text keeps the letter's own case.
                const Qt::Key key = letter == u' ' ? Qt::Key_Space : Qt::Key(letter.toUpper().unicode());
                QTest::sendKeyEvent(QTest::Click, window, key, QString(letter), Qt::NoModifier);
            }
        } else if (step.verb == "resize") {
            const QStringList wh = argument.split(u'x');
            const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
            m_game.form->resize(size);
            // Waits until the window really has the new size; on a timeout the comparison fails
            // and returns from play.
            QTRY_COMPARE(m_game.form->size(), size);
        } else {
            QFAIL(qPrintable(QStringLiteral("no such step: ") + qString(step.verb)));
        }
    }

    // What a screen reader reads, as the table writes it.
    QString observed(const std::string &what) const
    {
        // Recognised keys are points, win, board, focus, entry and said; any other key returns a
        // descriptive string that then shows in the failure message.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_game.form.get());
        if (what == "points")
            return m_game.accessible("Label2")->text(QAccessible::Name);
        if (what == "win") {
            QAccessibleInterface *message = m_game.accessible("Label28");
            // A hidden Label28 reads as "-".
            return message->state().invisible ? QStringLiteral("-") : message->text(QAccessible::Name);
        }
        if (what == "board")
            return board(window);
        if (what == "focus") {
            // The one object that says it has the keyboard.
            QList<QAccessibleInterface *> all;
            collect(window, all);
            QStringList focused;
            for (QAccessibleInterface *iface : std::as_const(all)) {
                if (iface->state().focused)
                    focused << iface->text(QAccessible::Name);
            }
            // Every object that reports focus is listed, joined with " + ", so two of them show as
            // "A + B" and none as "-".
            return focused.isEmpty() ? QStringLiteral("-") : focused.join(u" + ");
        }
        if (what == "entry") {
            QAccessibleTextInterface *text = m_game.accessible("Edit1")->textInterface();
            // Without a text interface, the entry reads "(no text)".
            return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
        }
        if (what == "said")
            return lastSaid.isNull() ? QStringLiteral("-") : lastSaid;
        return QStringLiteral("(nothing to read as %1)").arg(qString(what));
    }

private:
    // The cells as listed: a covered one is a button among the window's
    // children, an uncovered one a part of the picture.
    static QString board(QAccessibleInterface *window)
    {
        // Cells are keyed by their accessible name "Políčko row, column"; if two objects share a
        // name, the one found later in the walk wins.
        QHash<QString, QAccessible::Role> cells;
        QList<QAccessibleInterface *> all;
        collect(window, all);
        for (QAccessibleInterface *iface : std::as_const(all)) {
            if (iface->text(QAccessible::Name).startsWith(QStringLiteral("Políčko ")))
                cells.insert(iface->text(QAccessible::Name), iface->role());
        }
        QString rows;
        for (int row = 1; row <= 5; ++row) {
            for (int column = 1; column <= 5; ++column) {
                const auto cell = cells.constFind(QStringLiteral("Políčko %1, %2").arg(row).arg(column));
                // '#' marks a button, '.' a graphic, and '?' a missing cell or any other role.
                // Rows are joined by '/', and the trailing one is chopped, so a fully covered
                // board reads "#####/#####/#####/#####/#####".
                rows += cell == cells.cend()               ? u'?'
                    : cell.value() == QAccessible::Button  ? u'#'
                    : cell.value() == QAccessible::Graphic ? u'.'
                                                           : u'?';
            }
            rows += u'/';
        }
        rows.chop(1);
        return rows;
    }

    GameWindow &m_game;
};

} // namespace

class ParityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sequence_data();
    void sequence();
    void cleanup();
};

void ParityTest::initTestCase()
{
    // An empty table would produce no data rows, and the run would pass without playing anything.
    QVERIFY(!sequences().empty());
    // Qt raises accessibility events only while its platform says a screen
    // reader listens.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(hearAnnouncements);
}

void ParityTest::sequence_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < sequences().size(); ++i)
        QTest::newRow(sequences()[i].name.c_str()) << int(i);
}

void ParityTest::sequence()
{
    QFETCH(int, index);
    const parity::Sequence &sequence = sequences()[std::size_t(index)];
    // Cleared before the window is built, so an announcement left over from the previous row
    // cannot be read in this one.
    lastSaid = QString();
    GameWindow game;
    // Clicks and keys go to the window, so it must be active before the first step.
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    Player player(game);
    for (const parity::Step &step : sequence.steps) {
        player.play(step);
        // A failure inside play only returns from play, so the sequence stops here instead of
        // playing the remaining steps on a broken state.
        if (QTest::currentTestFailed())
            return;
    }
    // Lets events queued by the last step be handled before anything is read back.
    QCoreApplication::processEvents();
    for (const auto &[what, expected] : sequence.expected) {
        // Every expectation is checked, and the message names the key along with the expected and
        // actual values.
        const QString actual = player.observed(what);
        QVERIFY2(actual == qString(expected),
            qPrintable(QStringLiteral("%1: expected \"%2\", got \"%3\"")
                           .arg(qString(what), qString(expected), actual)));
    }
}

// Cleared after each row as well, including when the row failed partway.
void ParityTest::cleanup() { lastSaid = QString(); }

QTEST_MAIN(ParityTest)
#include "tst_parity.moc"
