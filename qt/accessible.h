// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form's tree for screen readers (form/accessible.h) as Qt's accessible
// objects: one per node, kept as long as the form, answering from the form at
// each question. The entry and the button are Qt's own objects, given the
// form's name and description.

#include "form/tform.h"

#include <QAccessible>
#include <vector>

namespace qt {

class FormWindow;

class Accessible {
public:
    explicit Accessible(FormWindow &window);
    ~Accessible();
    Accessible(const Accessible &) = delete;
    Accessible &operator=(const Accessible &) = delete;

    // The object of a node, made when first asked for; nullptr for NoNode.
    QAccessibleInterface *interface(form::Node node) const;
    // The node an object stands for, or NoNode.
    form::Node node(const QAccessibleInterface *interface) const;
    // Tells Qt's screen reader bridge what the form raised.
    void notify(form::Event event, form::Node node);

    // Questions every object of the tree answers the same way.
    int childCount(form::Node node) const;
    QAccessibleInterface *child(form::Node node, int index) const;
    int indexOfChild(form::Node node, const QAccessibleInterface *child) const;
    // At a point on the screen.
    QAccessibleInterface *childAt(form::Node node, int x, int y) const;
    QAccessibleInterface *focusChild() const;
    QAccessible::State state(form::Node node) const;
    // On the screen.
    QRect rect(form::Node node) const;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        form::Node node, QAccessible::Relation match) const;

    FormWindow &window() const { return m_window; }

private:
    FormWindow &m_window;
    mutable std::vector<QAccessible::Id> m_ids;
};

// Makes Qt ask us for the window's object. Safe to call any number of times.
void installAccessibleFactory();

} // namespace qt
