// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into each first-frame program beside its own source, which stays a
// plain program. From the moment the application object exists it watches for
// the first paint of a window; the window paints itself and then its controls
// in the same pass, so the report is queued to come after that whole pass.
// The report hands callgrind its counts so far (when the program runs under
// it), writes "first frame", the peak memory so far in KiB and the processor
// time so far in microseconds, and quits. Watching from the application's
// start leaves each program's own start-up exactly as it is.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

namespace {

void report()
{
    CALLGRIND_DUMP_STATS_AT("first frame");
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const long cpuMicroseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L
        + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("first frame %ld %ld\n", usage.ru_maxrss, cpuMicroseconds);
    std::fflush(stdout);
    QCoreApplication::quit();
}

class Watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &report, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

static void watchForFirstFrame() { qApp->installEventFilter(new Watch(qApp)); }
Q_COREAPP_STARTUP_FUNCTION(watchForFirstFrame)
