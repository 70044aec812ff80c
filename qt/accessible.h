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

class FormWindow;
// The object a screen reader reads for a cell of the grid: the control while
// it shows, then the part of the picture in its place.
QAccessibleInterface *cellInterface(FormWindow *window, int control);
// A control has gone and left a part of the picture to read: screen readers
// learn of the part, and move to it if the keyboard was on the control.
void cellUncovered(FormWindow *window, int control);

// An accessible object of its own, with no widget and no children: a part of
// a control, or something only heard.
class LeafAccessible : public QAccessibleInterface {
public:
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override { }
};

// What a window says out loud without moving the focus. Screen readers speak
// a notification when it shows up, so each announcement shows it again. It is
// an accessible object only, not a widget, so it changes no pixel and takes no
// click, and it is no child of the window: it is heard, not browsed.
class Announcement : public LeafAccessible {
public:
    explicit Announcement(QWidget *window);

    void announce(const QString &text);

    bool isValid() const override { return !m_window.isNull(); }
    QWindow *window() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_text;
};

} // namespace ui
