// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/startup.h"

#include "form/tform1.h"
#include "game/penaltycount.h"
#include "qt/formwindow.h"
#include "qt/lowmemory.h"
#include "qt/windowgone.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <future>
#include <system_error>

#ifdef TAJNOVKA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// Where Qt finds its fonts through fontconfig, the first text it lays out
// waits while fontconfig parses the system's font configuration, the longest
// single piece of work before the first frame. The application object spends
// most of its start waiting for the display server, so the configuration is
// read meanwhile, on a thread of its own. Without that thread (or without
// fontconfig) Qt reads it when it needs it, as it always does.
// Under a limit on the address space (ulimit -v) there is no thread: its stack
// reserves megabytes that a limit a plain Qt window lives within cannot spare,
// and fontconfig would be left too little to parse in.
std::future<void> readFontConfiguration()
{
#ifdef TAJNOVKA_FONTCONFIG
    if (addressSpaceIsLimited())
        return {};
    try {
        return std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error &) {
    }
#endif
    return {};
}

// Watches for the window's first paint. The window and its controls paint in
// one pass, so a call queued at that moment runs once the whole frame is out.
class IconAfterFirstFrame : public QObject {
public:
    explicit IconAfterFirstFrame(qt::FormWindow &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            QMetaObject::invokeMethod(&m_window, &qt::FormWindow::loadIcon, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    qt::FormWindow &m_window;
};

} // namespace

void showWindow(qt::FormWindow &window)
{
    new IconAfterFirstFrame(window);
    window.show();
}

int runGame(int argc, char *argv[])
{
    prepareForLowMemory();
    std::future<void> fontConfiguration = readFontConfiguration();
    // Qt sees the program's name only: the game takes no arguments, and Qt's
    // own options (-reverse, -style, ...) must not change it either.
    int qtArgc = std::min(argc, 1);
    QApplication application(qtArgc, argv);
    // Lets Wayland shells match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tajnovka.Tajnovka"));
    // Before the window's first font: Qt would otherwise read the
    // configuration a second time alongside.
    if (fontConfiguration.valid())
        fontConfiguration.wait();

    game::PenaltyCount penaltyCount;
    TForm1 Form1(penaltyCount);
    qt::FormWindow window(Form1);
    quitWhenWindowDestroyed(window);
    showWindow(window);
    return application.exec();
}
