// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace ui {

// Makes Qt ask us for the accessible interfaces of the layout's windows and
// controls. Safe to call any number of times.
void installAccessibleFactory();

// What a window says out loud without moving the focus. Screen readers speak
// a notification when it shows up, so each announcement shows it again. It is
// an accessible object only, not a widget, so it changes no pixel and takes no
// click, and it is no child of the window: it is heard, not browsed.
class Announcement : public QAccessibleInterface {
public:
    explicit Announcement(QWidget *window);

    void announce(const QString &text);

    bool isValid() const override { return !m_window.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_text;
};

} // namespace ui
