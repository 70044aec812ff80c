// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/outofmemory.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

std::terminate_handler previousTerminate = nullptr;
QtMessageHandler previousMessageHandler = nullptr;

// An allocation that fails in our code or in Qt's throws std::bad_alloc,
// which nothing between the event loop and main() could survive: it is
// uncaught, and ends the program here.
[[noreturn]] void terminate()
{
    try {
        if (const std::exception_ptr exception = std::current_exception())
            std::rethrow_exception(exception);
    } catch (const std::bad_alloc &) {
        std::fputs("tajnovka: out of memory\n", stderr);
        std::_Exit(EXIT_FAILURE);
    } catch (...) {
    }
    previousTerminate();
    std::abort();
}

// Qt reports a missing platform plugin, also one it had no memory to load,
// as a fatal message, after which it would abort. A thread it could not
// start it only warns of, and then waits for that thread for ever.
void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    previousMessageHandler(type, context, message);
    if (type == QtFatalMsg || message.startsWith(QLatin1String("QThread::start: Thread creation error")))
        std::_Exit(EXIT_FAILURE);
}

} // namespace

void exitWhenOutOfMemory()
{
    previousTerminate = std::set_terminate(terminate);
    previousMessageHandler = qInstallMessageHandler(handleMessage);
}
