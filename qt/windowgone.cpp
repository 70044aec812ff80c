// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/windowgone.h"

#include <QWidget>

#ifdef TAJNOVKA_XCB
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <xcb/xcb.h>

namespace {

// Removed from the application with the window, its parent.
class DestroyWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DestroyWatch(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit tells events sent by other clients; a destruction comes
        // from the server alone.
        if (event->response_type != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        if (m_window.internalWinId() != 0 && destroyed->window == m_window.internalWinId())
            QCoreApplication::exit(0);
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

void quitWhenWindowDestroyed(QWidget &window) { new DestroyWatch(window); }
#else
// Elsewhere no other program can destroy the window.
void quitWhenWindowDestroyed(QWidget &) { }
#endif
