// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's tree for screen readers as Qt's accessible objects.
#include "qt/accessible.h"

#include "qt/formwindow.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace qt {
namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString qString(const std::string &text) { return QString::fromStdString(text); }

// One Qt role for each form role; a value outside the enumerators falls out of the switch and
// becomes NoRole.
QAccessible::Role qRole(form::Role role)
{
    switch (role) {
    case form::Role::Window: return QAccessible::Window;
    case form::Role::Text: return QAccessible::StaticText;
    case form::Role::Graphic: return QAccessible::Graphic;
    case form::Role::Pane: return QAccessible::Pane;
    case form::Role::Edit: return QAccessible::EditableText;
    case form::Role::Button: return QAccessible::Button;
    case form::Role::Alert: return QAccessible::Notification;
    }
    return QAccessible::NoRole;
}

// A node drawn on the window rather than a widget of its own: a painted
// control, a part of the picture, or the announcement.
class NodeAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The window is held through a QPointer, so isValid turns false once the FormWindow is gone;
    // every answer goes through the tree or the window's form.
    NodeAccessible(Accessible &tree, form::Node node)
        : m_window(&tree.window())
        , m_tree(tree)
        , m_node(node)
    {
    }

    form::Node node() const { return m_node; }

    bool isValid() const override { return !m_window.isNull(); }
    // No QObject stands behind a node, so Accessible::node recognises these objects by their type,
    // not by object().
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window->windowHandle(); }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        return m_tree.relations(m_node, match);
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override { return m_tree.childAt(m_node, x, y); }
    QAccessibleInterface *parent() const override
    {
        // The announcement is heard, not listed, but it belongs to the window.
        const form::Node parent = form().parent(m_node);
        return m_tree.interface(parent == form::NoNode ? form::WindowNode : parent);
    }
    QAccessibleInterface *child(int index) const override { return m_tree.child(m_node, index); }
    int childCount() const override { return m_tree.childCount(m_node); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_tree.indexOfChild(m_node, child);
    }
    // Only the name and description come from the form, read afresh at each call; every other text
    // is empty, and setText below drops changes, so the names stay the form's.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return qString(form().name(m_node));
        if (t == QAccessible::Description)
            return qString(form().description(m_node));
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return m_tree.rect(m_node); }
    QAccessible::Role role() const override { return qRole(form().role(m_node)); }
    QAccessible::State state() const override { return m_tree.state(m_node); }

    // Only the action interface is offered; Qt gets nullptr for any other kind.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    // A node lists the single press action only while the form calls it pressable; doAction runs
    // press for that name whether or not it is listed at that moment, and ignores any other name.
    QStringList actionNames() const override
    {
        return form().states(m_node).pressable ? QStringList {QString::fromUtf8(form::PressActionName)}
                                               : QStringList {};
    }
    QString localizedActionName(const QString &name) const override { return name; }
    QString localizedActionDescription(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        if (name == QString::fromUtf8(form::PressActionName))
            form().press(m_node);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Every answer reads the form through the window when it is asked; nothing about the node is
    // cached here.
    form::TForm &form() const { return m_window->form(); }

    QPointer<FormWindow> m_window;
    Accessible &m_tree;
    form::Node m_node;
};

// The window itself, a widget, with the form's nodes as its children.
class WindowAccessible : public QAccessibleWidget {
public:
    // Qt's own widget object for the window, its children, focus, name and part of its state taken
    // from the tree instead of from child widgets.
    explicit WindowAccessible(FormWindow *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    // Each question gets the empty answer, 0, nullptr or -1, while the window has no tree.
    int childCount() const override { return tree() ? tree()->childCount(form::WindowNode) : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return tree() ? tree()->child(form::WindowNode, index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return tree() ? tree()->indexOfChild(form::WindowNode, child) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return tree() ? tree()->childAt(form::WindowNode, x, y) : nullptr;
    }
    QAccessibleInterface *focusChild() const override { return tree() ? tree()->focusChild() : nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && tree())
            return qString(formWindow()->form().name(form::WindowNode));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        // The window is active or not as Qt knows; whether it shows or has
        // the keyboard is the form's, whose board has Qt's focus on the window.
        QAccessible::State state = QAccessibleWidget::state();
        if (!tree())
            return state;
        const QAccessible::State form = tree()->state(form::WindowNode);
        state.invisible = form.invisible;
        state.focusable = form.focusable;
        state.focused = form.focused;
        return state;
    }

private:
    FormWindow *formWindow() const { return static_cast<FormWindow *>(widget()); }
    // None while the window is being destroyed.
    Accessible *tree() const { return formWindow() ? formWindow()->accessibleTree() : nullptr; }
};

// Qt calls installed factories with the class name of the object it needs an interface for; only a
// FormWindow gets one here, and every other class is left to Qt's own interfaces.
QAccessibleInterface *accessibleFactory(const QString &key, QObject *object)
{
    if (key != QLatin1String(FormWindow::staticMetaObject.className()))
        return nullptr;
    auto *window = qobject_cast<FormWindow *>(object);
    return window ? new WindowAccessible(window) : nullptr;
}

} // namespace

// One id slot for each node number from 0 to the announcement node, all 0 until interface()
// registers an object there; installing the factory here makes the window's own object a
// WindowAccessible from the first question.
Accessible::Accessible(FormWindow &window)
    : m_window(window)
    , m_ids(std::size_t(window.form().announcementNode() + 1))
{
    installAccessibleFactory();
}

// Only nodes that were asked for hold an id; the rest stayed 0 and have nothing to delete.
Accessible::~Accessible()
{
    for (const QAccessible::Id id : m_ids) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

// The window is answered by Qt's query, which goes through the factory; a node outside the slots
// gets nullptr; a whole native control gets its Qt widget's interface; any other node gets a
// NodeAccessible, registered on first request and found by its id afterwards, so Qt sees the same
// object for the same node each time.
QAccessibleInterface *Accessible::interface(form::Node node) const
{
    const form::TForm &form = m_window.form();
    if (node == form::WindowNode)
        return QAccessible::queryAccessibleInterface(&m_window);
    if (node < 0 || std::size_t(node) >= m_ids.size())
        return nullptr;
    if (const int control = form.controlOf(node);
        !form.isPart(node) && control >= 0 && form.isNative(control))
        return QAccessible::queryAccessibleInterface(m_window.native(control));
    QAccessible::Id &id = m_ids[std::size_t(node)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new NodeAccessible(const_cast<Accessible &>(*this), node));
    return QAccessible::accessibleInterface(id);
}

// Runs interface() backwards: node objects by their type, the window by its widget, Qt's widgets
// by comparing each control's native widget in turn; the null check keeps an interface with no
// object from matching a control that has no native widget.
form::Node Accessible::node(const QAccessibleInterface *interface) const
{
    if (!interface)
        return form::NoNode;
    if (const auto *node = dynamic_cast<const NodeAccessible *>(interface))
        return node->node();
    const QObject *object = interface->object();
    if (object == &m_window)
        return form::WindowNode;
    const form::TForm &form = m_window.form();
    for (int control = 0; control < form.controlCount(); ++control) {
        if (object && m_window.native(control) == object)
            return form.controlNode(control);
    }
    return form::NoNode;
}

int Accessible::childCount(form::Node node) const { return int(m_window.form().children(node).size()); }

// The form's child list is fetched whole at each call; an index below 0 or past its end gives
// nullptr.
QAccessibleInterface *Accessible::child(form::Node node, int index) const
{
    const std::vector<form::Node> children = m_window.form().children(node);
    return index >= 0 && index < int(children.size()) ? interface(children[std::size_t(index)]) : nullptr;
}

// -1 for an interface the tree does not know or whose node hangs under another parent; otherwise
// the form's index of the child among its siblings.
int Accessible::indexOfChild(form::Node node, const QAccessibleInterface *child) const
{
    const form::Node childNode = this->node(child);
    if (childNode == form::NoNode || m_window.form().parent(childNode) != node)
        return -1;
    return m_window.form().indexInParent(childNode);
}

// Qt asks with screen coordinates and the form works in the window's, so the point is mapped
// before the form picks the child.
QAccessibleInterface *Accessible::childAt(form::Node node, int x, int y) const
{
    const QPoint at = m_window.mapFromGlobal(QPoint(x, y));
    return interface(m_window.form().childAt(node, {at.x(), at.y()}));
}

QAccessibleInterface *Accessible::focusChild() const { return interface(m_window.form().focusedNode()); }

// Only the three flags the form knows are set; every other flag keeps QAccessible::State's
// default.
QAccessible::State Accessible::state(form::Node node) const
{
    const form::States states = m_window.form().states(node);
    QAccessible::State state;
    state.invisible = !states.showing;
    state.focusable = states.focusable;
    state.focused = states.focused;
    return state;
}

// An empty box gives a null QRect; otherwise only the corner is mapped: bounds (10, 20, 30 × 40)
// in a window whose client area starts at (100, 200) on the screen give (110, 220, 30 × 40).
QRect Accessible::rect(form::Node node) const
{
    const form::Rect r = m_window.form().bounds(node);
    return r.isEmpty() ? QRect()
                       : QRect(m_window.mapToGlobal(QPoint(r.left, r.top)), QSize(r.width, r.height));
}

// Only the Labelled relation is answered, and only for a whole control, not a part: the list holds
// each control whose label is this node's control, in control order.
QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> Accessible::relations(
    form::Node node, QAccessible::Relation match) const
{
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations;
    const form::TForm &form = m_window.form();
    const int control = form.controlOf(node);
    if (!(match & QAccessible::Labelled) || control < 0 || form.isPart(node))
        return relations;
    for (int labelled = 0; labelled < form.controlCount(); ++labelled) {
        if (form.labelOf(labelled) == control)
            relations.append({interface(form.controlNode(labelled)), QAccessible::Labelled});
    }
    return relations;
}

// A native control only has its new name and description copied into its widget, and every other
// event is dropped for it; with no screen reader active nothing more happens, so no node object is
// made just to be told of an event.
void Accessible::notify(form::Event event, form::Node node)
{
    form::TForm &form = m_window.form();
    const int control = form.controlOf(node);
    // Qt's own entry and button tell of their focus and showing themselves.
    if (control >= 0 && !form.isPart(node) && form.isNative(control)) {
        if (event == form::Event::NameChanged) {
            m_window.native(control)->setAccessibleName(qString(form.name(node)));
            m_window.native(control)->setAccessibleDescription(qString(form.description(node)));
        }
        return;
    }
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *object = interface(node);
    // Each event is raised on the node's object, which interface() makes when it is missing.
    const auto raise = [object](QAccessible::Event type) {
        QAccessibleEvent raised(object, type);
        QAccessible::updateAccessibility(&raised);
    };
    switch (event) {
    case form::Event::Focus: raise(QAccessible::Focus); return;
    // A part appears in the tree where there was none.
    case form::Event::Shown:
        raise(form.isPart(node) ? QAccessible::ObjectCreated : QAccessible::ObjectShow);
        return;
    case form::Event::Hidden: raise(QAccessible::ObjectHide); return;
    case form::Event::NameChanged: raise(QAccessible::NameChanged); return;
    case form::Event::Announcement:
        // Screen readers speak a notification when it shows up: hidden first,
        // so that every announcement, the same as the last one too, is new.
        raise(QAccessible::ObjectHide);
        raise(QAccessible::NameChanged);
        raise(QAccessible::ObjectShow);
        return;
    }
}

// The static is initialised once, so the factory is installed on the first call only, however many
// trees are built.
void installAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed)
}

} // namespace qt
