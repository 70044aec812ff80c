// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/accessible.h"

#include "qt/formwindow.h"
#include "qt/gridcursor.h"
#include "qt/tcontrol.h"
#include "qt/timage.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <vector>

namespace ui {
namespace {

// Our painted controls with their role, text and, where a handler listens,
// the press action. What a screen reader may read or press is what the mouse
// reaches: a control wholly covered by others is not showing.
class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(TControl *control)
        : QAccessibleWidget(control)
    {
    }

    // A control with a handler is something to press, whatever it looks like.
    QAccessible::Role role() const override
    {
        return control()->isClickable() ? QAccessible::Button : control()->accessibleRole();
    }

    QAccessible::State state() const override
    {
        // Qt would count a control that lets the mouse through as not shown.
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = control()->clickableRegion().isEmpty();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QString::fromStdString(control()->form().accessibleName(control()->index()));
        return QAccessibleWidget::text(t);
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled))
            return relations;
        const form::TForm &form = control()->form();
        for (int labelled = 0; labelled < form.controlCount(); ++labelled) {
            if (form.labelOf(labelled) == control()->index())
                relations.append({QAccessible::queryAccessibleInterface(formWindow()->widget(labelled)),
                    QAccessible::Labelled});
        }
        return relations;
    }

    QStringList actionNames() const override
    {
        return control()->isClickable() && !control()->clickableRegion().isEmpty()
            ? QStringList {pressAction()}
            : QStringList {};
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            control()->click();
    }

protected:
    TControl *control() const { return static_cast<TControl *>(widget()); }
    FormWindow *formWindow() const { return static_cast<FormWindow *>(widget()->parentWidget()); }
};

// One described area of a picture, read where it lies.
class AreaAccessible : public LeafAccessible {
public:
    AreaAccessible(TImage *image, int index)
        : m_image(image)
        , m_index(index)
    {
    }

    bool isValid() const override { return !m_image.isNull(); }
    QWindow *window() const override { return m_image->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_image); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? area().text : QString();
    }
    QRect rect() const override { return {m_image->mapToGlobal(area().rect.topLeft()), area().rect.size()}; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_image->clickableRegion().intersects(area().rect);
        return state;
    }

private:
    const TImage::DescribedArea &area() const { return m_image->describedAreas().at(m_index); }

    QPointer<TImage> m_image;
    int m_index;
};

// The picture, with the areas described so far as its children.
class ImageAccessible : public ControlAccessible {
public:
    explicit ImageAccessible(TImage *image)
        : ControlAccessible(image)
    {
    }

    ~ImageAccessible() override
    {
        for (QAccessible::Id id : m_areas)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(image()->describedAreas().size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (int(m_areas.size()) <= index)
            m_areas.push_back(
                QAccessible::registerAccessibleInterface(new AreaAccessible(image(), int(m_areas.size()))));
        return QAccessible::accessibleInterface(m_areas[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < m_areas.size(); ++i) {
            if (QAccessible::accessibleInterface(m_areas[i]) == child)
                return int(i);
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = childCount() - 1; i >= 0; --i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }

    mutable std::vector<QAccessible::Id> m_areas;
};

// The window, whose children come in reading order rather than stacking
// order. A hidden control that takes clicks has nothing left to read or
// press, so it is left out.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWindow *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index))
                                                : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(children().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

    // What the mouse would hit there.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const auto *window = static_cast<FormWindow *>(widget());
        const QPoint at = window->mapFromGlobal(QPoint(x, y));
        const int hit = window->form().controlAt({at.x(), at.y()}, clientSize(window));
        return hit >= 0 && children().contains(window->widget(hit))
            ? QAccessible::queryAccessibleInterface(window->widget(hit))
            : nullptr;
    }

private:
    QList<QWidget *> children() const
    {
        const auto *window = static_cast<FormWindow *>(widget());
        QList<QWidget *> shown;
        for (const int control : window->form().readableControls())
            shown.append(window->widget(control));
        return shown;
    }
};

// One cell of a grid as the keyboard reaches it. While its control shows it
// is that control, a button to press; once the control is hidden it is the
// part of the picture left in its place, read from the control's description.
class CellAccessible : public LeafAccessible, public QAccessibleActionInterface {
public:
    CellAccessible(GridCursor *cursor, int row, int column)
        : m_cursor(cursor)
        , m_row(row)
        , m_column(column)
        , m_covered(!control()->isHidden())
    {
    }

    // Screen readers keep the role they first read, so a cell whose control
    // has gone is read afresh as a new object; the old one stays, defunct,
    // for whoever still holds it.
    void retire() { m_retired = true; }

    bool isValid() const override { return !m_cursor.isNull() && !m_retired; }
    QWindow *window() const override { return m_cursor->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_cursor); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QAccessible::queryAccessibleInterface(control())->text(QAccessible::Name);
        if (t == QAccessible::Description && control()->isHidden())
            return QString::fromStdString(
                std::string(control()->form().accessibleDescription(control()->index())));
        return {};
    }
    QRect rect() const override
    {
        const QRect mark = m_cursor->markRect(m_row, m_column);
        return {m_cursor->parentWidget()->mapToGlobal(mark.topLeft()), mark.size()};
    }
    QAccessible::Role role() const override { return m_covered ? QAccessible::Button : QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = m_cursor->hasFocus() && m_cursor->row() == m_row && m_cursor->column() == m_column;
        state.invisible = !m_cursor->isOpen();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        return m_cursor->isCellOpen(m_row, m_column) ? QStringList {pressAction()} : QStringList {};
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && actionNames().contains(actionName))
            control()->click();
    }

private:
    TControl *control() const { return m_cursor->control(m_row, m_column); }

    QPointer<GridCursor> m_cursor;
    int m_row;
    int m_column;
    bool m_covered;
    bool m_retired = false;
};

// The cursor, whose children are the grid's cells row by row. It is no child
// of the window: the controls are read there, and the cells are where the
// keyboard's focus goes.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(GridCursor *cursor)
        : QAccessibleWidget(cursor, QAccessible::Table)
    {
    }

    ~GridAccessible() override
    {
        for (const std::vector<QAccessible::Id> *ids : {&m_cells, &m_retired}) {
            for (QAccessible::Id id : *ids) {
                if (id)
                    QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    // A cell whose control has just gone: a screen reader is told that its
    // object went, and hears the new one if the old had the focus. Nothing is
    // deleted before the grid is, so whoever holds the old object can still
    // ask it, and learns that it is defunct.
    void replaceCell(int index)
    {
        if (std::size_t(index) >= m_cells.size() || !m_cells[std::size_t(index)])
            return;
        QAccessible::Id &id = m_cells[std::size_t(index)];
        auto *old = static_cast<CellAccessible *>(QAccessible::accessibleInterface(id));
        QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        old->retire();
        m_retired.push_back(std::exchange(id, 0));
        if (cursor()->hasFocus() && index == cursor()->row() * cursor()->columnCount() + cursor()->column()) {
            QAccessibleEvent focus(child(index), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    int childCount() const override { return cursor()->rowCount() * cursor()->columnCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        m_cells.resize(std::size_t(childCount()));
        QAccessible::Id &id = m_cells[std::size_t(index)];
        if (!id) {
            id = QAccessible::registerAccessibleInterface(new CellAccessible(
                cursor(), index / cursor()->columnCount(), index % cursor()->columnCount()));
        }
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }

    QAccessibleInterface *focusChild() const override
    {
        return cursor()->hasFocus() ? child(cursor()->row() * cursor()->columnCount() + cursor()->column())
                                    : nullptr;
    }

private:
    GridCursor *cursor() const { return static_cast<GridCursor *>(widget()); }

    mutable std::vector<QAccessible::Id> m_cells;
    std::vector<QAccessible::Id> m_retired;
};

QAccessibleInterface *accessibleFactory(const QString &key, QObject *object)
{
    if (key != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto *image = qobject_cast<TImage *>(object))
        return new ImageAccessible(image);
    if (auto *control = qobject_cast<TControl *>(object))
        return new ControlAccessible(control);
    if (auto *form = qobject_cast<FormWindow *>(object))
        return new FormAccessible(form);
    if (auto *cursor = qobject_cast<GridCursor *>(object))
        return new GridAccessible(cursor);
    return nullptr;
}

} // namespace

void replaceGridCell(GridCursor *cursor, int index)
{
    if (QAccessible::isActive())
        static_cast<GridAccessible *>(QAccessible::queryAccessibleInterface(cursor))->replaceCell(index);
}

void installAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed)
}

Announcement::Announcement(QWidget *window)
    : m_window(window)
{
}

void Announcement::announce(const QString &text)
{
    // Hidden first, so that every announcement is a fresh showing up.
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    m_text = text;
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QWindow *Announcement::window() const { return m_window->windowHandle(); }

QAccessibleInterface *Announcement::parent() const { return QAccessible::queryAccessibleInterface(m_window); }

QString Announcement::text(QAccessible::Text t) const { return t == QAccessible::Name ? m_text : QString(); }

} // namespace ui
