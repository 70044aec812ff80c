// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window the way a window manager's close button does, on a real X
// server: at any moment of a game the event loop ends with 0 and no window is
// left, also before the first paint and with a failure's message box open.
// The window destroyed from outside ends the event loop with 0 as well.
// The real binary's exit code is checked by x11_close.sh; this reaches the
// moments that need a hand inside the process.

#include "qt/windowgone.h"
#include "steps.h"
#include "wmclose.h"

#include <QMessageBox>
#include <QTimer>

namespace {

// Does to the window what another client of the X server would: another
// connection, not Qt's own.
template<typename Act> void fromOutside(WId window, Act act)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        qFatal("no X display");
    act(display, static_cast<Window>(window));
    XCloseDisplay(display);
}

// What a window manager sends when its close button is pressed.
void sendDeleteWindow(WId window)
{
    fromOutside(window, [](Display *d, Window w) { sendDeleteWindow(d, w); });
}

// What some window-manager and session tools do: XDestroyWindow, as
// `xdotool windowclose` calls it.
void destroyFromOutside(WId window) { fromOutside(window, XDestroyWindow); }

// The program's own event loop, as main() runs it; a close that goes nowhere
// ends it with an exit code of its own after a while.
int runUntilClosed()
{
    constexpr int NeverClosed = 99;
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(NeverClosed); });
    return QApplication::exec();
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown = QApplication::topLevelWidgets();
    shown.removeIf([](const QWidget *window) { return !window->isVisible(); });
    return shown;
}

QWidget *failureBox()
{
    for (QWidget *window : shownWindows())
        if (qobject_cast<QMessageBox *>(window))
            return window;
    return nullptr;
}

} // namespace

class ClosingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void beforeFirstPaint();
    void duringGame_data();
    void duringGame();
};

void ClosingTest::beforeFirstPaint()
{
    game::PenaltyCount penaltyCount;
    TForm1 Form1(penaltyCount);
    qt::FormWindow form(Form1);
    // The close is on its way before the window is even mapped, so it comes
    // in ahead of the first expose.
    sendDeleteWindow(form.winId());
    form.show();
    QCOMPARE(runUntilClosed(), 0);
    QVERIFY(shownWindows().isEmpty());
    QCOMPARE(Form1.picture(Form1.indexOf("Image1")).decodeCount(), 0);
}

void ClosingTest::duringGame_data()
{
    QTest::addColumn<bool>("brokenPicture");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("penaltyCount"); // shows that the steps took effect
    QTest::addColumn<bool>("destroyed"); // from outside, rather than closed

    QTest::newRow("at the start") << false << QStringList {} << 0 << false;
    QTest::newRow("during play") << false << QStringList {"Label3", "@113,60", "?Tropk"} << 3 << false;
    QTest::newRow("after a win") << false << QStringList {"Label26", "?Tropka"} << 1 << false;
    QTest::newRow("with the failure box open") << true << QStringList {} << 0 << false;
    // The box leaves the window playable.
    QTest::newRow("with the failure box open, after a win")
        << true << QStringList {"Label3", "?x", "?vunky"} << 2 << false;
    QTest::newRow("destroyed during play") << false << QStringList {"Label3", "?Tropk"} << 2 << true;
    QTest::newRow("destroyed with the failure box open") << true << QStringList {"Label3"} << 1 << true;
}

void ClosingTest::duringGame()
{
    QFETCH(bool, brokenPicture);
    QFETCH(QStringList, steps);
    QFETCH(int, penaltyCount);
    QFETCH(bool, destroyed);
    GameWindow game;
    quitWhenWindowDestroyed(*game.form);
    if (brokenPicture) {
        static const unsigned char notAJpeg[] = {'G', 'I', 'F', '8', '9', 'a'};
        game.model.setPicture(game.index("Image1"), {notAJpeg, sizeof notAJpeg}, TJPEGImage::PixelOrder::Rgb);
        QTRY_VERIFY(failureBox());
    }
    play(game, steps);
    QCOMPARE(game.penaltyCount.value(), penaltyCount);

    if (destroyed) {
        // Qt never learns that the window went, so it still counts as shown.
        destroyFromOutside(game.form->winId());
        QCOMPARE(runUntilClosed(), 0);
        return;
    }
    sendDeleteWindow(game.form->winId());
    QCOMPARE(runUntilClosed(), 0);
    QVERIFY(shownWindows().isEmpty());
}

QTEST_MAIN(ClosingTest)
#include "tst_closing.moc"
