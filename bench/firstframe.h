// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

// Once the window's first frame is painted, writes "first frame", the peak
// memory so far in KiB, and quits. The window paints itself first and its
// controls after it in the same pass, so the report is queued to come after
// that whole pass.
class FirstFrameReport : public QObject {
public:
    explicit FirstFrameReport(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &FirstFrameReport::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("first frame %ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
};
