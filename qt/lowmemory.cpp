// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/lowmemory.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#include <pthread.h>
#endif

namespace {

// Qt's threads read the display connection and the session bus, and need
// little of it.
constexpr std::size_t ThreadStack = 1024 * 1024;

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
        exitOutOfMemory();
    } catch (...) {
    }
    previousTerminate();
    std::abort();
}

// Qt reports a missing platform plugin, also one it had no memory to load,
// as a fatal message, after which it would abort. A thread it could not
// start, or a window whose pixels it could not allocate, it only warns of,
// and then waits for that thread for ever or crashes painting the window.
bool isFatal(QtMsgType type, const QString &message)
{
    return type == QtFatalMsg || message.startsWith(QLatin1String(ThreadCreationError))
        || message.startsWith(QLatin1String(NoPaintEngine));
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    previousMessageHandler(type, context, message);
    if (isFatal(type, message))
        std::_Exit(EXIT_FAILURE);
}

} // namespace

void exitOutOfMemory()
{
    std::fputs("tajnovka: out of memory\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

bool addressSpaceIsLimited()
{
#ifdef Q_OS_UNIX
    rlimit addressSpace {};
    return getrlimit(RLIMIT_AS, &addressSpace) != 0 || addressSpace.rlim_cur != RLIM_INFINITY;
#else
    return false;
#endif
}

void prepareForLowMemory()
{
#ifdef __GLIBC__
    // Each further arena reserves 64 MB of address space for itself, and each
    // thread a stack as large as the main thread's limit (often 8 MB), which
    // Qt's own threads would take from a limit that the game lives within.
    if (addressSpaceIsLimited()) {
        mallopt(M_ARENA_MAX, 1);
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, ThreadStack);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
#endif
    previousTerminate = std::set_terminate(terminate);
    previousMessageHandler = qInstallMessageHandler(handleMessage);
}
