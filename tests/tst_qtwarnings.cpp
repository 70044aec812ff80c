// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two warnings the game takes as fatal, made by Qt itself: should Qt word
// them otherwise, the game would no longer know them and would hang or crash
// where it should end with its message.

#include "qt/lowmemory.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace {

QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message) { messages << message; }

// Whether Qt says something that begins with these words while `act` runs,
// whatever the message's type: the game goes by the words alone.
template<typename Act> bool says(const char *beginning, Act act)
{
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    act();
    qInstallMessageHandler(previous);
    const bool found = std::any_of(messages.cbegin(), messages.cend(),
        [&](const QString &message) { return message.startsWith(QLatin1String(beginning)); });
    if (!found)
        qInfo() << "Qt said instead:" << messages;
    return found;
}

// The address space the process holds now, in bytes.
rlim_t addressSpaceInUse()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/statm");
    return statm.readLine().split(' ').value(0).toULongLong() * rlim_t(sysconf(_SC_PAGESIZE));
}

} // namespace

class QtWarningsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A thread whose stack does not fit in the address space left, as under
    // a limit that the game has nearly used up.
    void threadNotStarted()
    {
        constexpr uint Stack = 1024 * 1024 * 1024;
        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_AS, &saved), 0);
        rlimit tight = saved;
        tight.rlim_cur = addressSpaceInUse() + Stack / 4;
        QThread thread;
        thread.setStackSize(Stack);
        bool limited = false;
        bool restored = false;
        QVERIFY(says(ThreadCreationError, [&] {
            limited = setrlimit(RLIMIT_AS, &tight) == 0;
            thread.start();
            restored = setrlimit(RLIMIT_AS, &saved) == 0;
        }));
        QVERIFY(limited && restored);
        QVERIFY(!thread.isRunning());
    }

    // A null image is what Qt leaves of a window's pixels it had no memory
    // for.
    void noPaintEngine()
    {
        QImage pixels;
        QPainter painter;
        bool begun = true;
        QVERIFY(says(NoPaintEngine, [&] { begun = painter.begin(&pixels); }));
        QVERIFY(!begun);
    }
};

QTEST_MAIN(QtWarningsTest)
#include "tst_qtwarnings.moc"
