// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/accessible.h"

#include "qt/formwindow.h"
#include "qt/gridcursor.h"
#include "qt/tcontrol.h"
#include "qt/timage.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

namespace ui {
namespace {

// A cell of the grid can take the keyboard's focus, and has it while the
// cursor is on it.
void setCellFocus(QAccessible::State &state, const FormWindow *window, int control)
{
    const int cell = window->form().cellOf(control);
    if (cell < 0)
        return;
    state.focusable = true;
    const GridCursor *cursor = window->gridCursor();
    state.focused = cursor && cursor->hasFocus() && cursor->cell() == cell;
}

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
        // A cell's control has the focus while it shows, the part in its
        // place once it is gone.
        if (!control()->isHidden())
            setCellFocus(state, formWindow(), control()->index());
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

// A part of the picture that a control uncovered, in the control's place:
// named as the control was, and saying what shows there.
class AreaAccessible : public LeafAccessible {
public:
    AreaAccessible(TImage *image, int control)
        : m_image(image)
        , m_control(control)
    {
    }

    bool isValid() const override { return !m_image.isNull(); }
    QWindow *window() const override { return m_image->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_image); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString::fromStdString(form().accessibleName(m_control));
        if (t == QAccessible::Description)
            return QString::fromStdString(std::string(form().accessibleDescription(m_control)));
        return {};
    }
    QRect rect() const override { return {m_image->mapToGlobal(area().topLeft()), area().size()}; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_image->clickableRegion().intersects(area());
        setCellFocus(state, static_cast<const FormWindow *>(m_image->parentWidget()), m_control);
        return state;
    }

private:
    const form::TForm &form() const { return m_image->form(); }
    // In the picture's coordinates.
    QRect area() const
    {
        const form::Rect r = form().geometry(m_control);
        return QRect(r.left, r.top, r.width, r.height).translated(-m_image->pos()) & m_image->rect();
    }

    QPointer<TImage> m_image;
    int m_control;
};

// The picture, with the parts that the player has uncovered as its children,
// row by row.
class ImageAccessible : public ControlAccessible {
public:
    explicit ImageAccessible(TImage *image)
        : ControlAccessible(image)
    {
    }

    ~ImageAccessible() override
    {
        for (const auto &[control, id] : m_areas)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(parts().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const std::vector<int> parts = this->parts();
        return index >= 0 && index < int(parts.size()) ? area(parts[std::size_t(index)]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<int> parts = this->parts();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (area(parts[i]) == child)
                return int(i);
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (const int control : parts()) {
            if (area(control)->rect().contains(x, y))
                return area(control);
        }
        return nullptr;
    }

    // The part a control uncovered, made when first asked for and kept.
    QAccessibleInterface *area(int control) const
    {
        auto &id = m_areas[control];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new AreaAccessible(image(), control));
        return QAccessible::accessibleInterface(id);
    }

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }
    std::vector<int> parts() const { return image()->form().uncoveredParts(image()->index()); }

    mutable std::map<int, QAccessible::Id> m_areas;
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

// The cursor, whose children are the grid's cells row by row: the objects the
// window's tree holds for them, the controls or the parts of the picture in
// their places. It is no child of the window itself: the cells are read there.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(GridCursor *cursor)
        : QAccessibleWidget(cursor, QAccessible::Table)
    {
    }

    int childCount() const override { return cursor()->rowCount() * cursor()->columnCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const int columns = cursor()->columnCount();
        return cellInterface(static_cast<FormWindow *>(cursor()->parentWidget()),
            cursor()->cursor().control(index / columns, index % columns));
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
        return cursor()->hasFocus() ? child(cursor()->cell()) : nullptr;
    }

private:
    GridCursor *cursor() const { return static_cast<GridCursor *>(widget()); }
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

QAccessibleInterface *cellInterface(FormWindow *window, int control)
{
    const form::TForm &form = window->form();
    if (form.isVisible(control))
        return QAccessible::queryAccessibleInterface(window->widget(control));
    for (int image = 0; image < control; ++image) {
        const std::vector<int> parts = form.uncoveredParts(image);
        if (std::find(parts.begin(), parts.end(), control) != parts.end())
            return static_cast<ImageAccessible *>(
                QAccessible::queryAccessibleInterface(window->widget(image)))
                ->area(control);
    }
    return QAccessible::queryAccessibleInterface(window->widget(control));
}

void cellUncovered(FormWindow *window, int control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *part = cellInterface(window, control);
    QAccessibleEvent created(part, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    const GridCursor *cursor = window->gridCursor();
    if (cursor && cursor->hasFocus() && cursor->cell() == window->form().cellOf(control)) {
        QAccessibleEvent focus(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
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
