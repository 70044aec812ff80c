// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible.h"

#include "ui/tcontrol.h"
#include "ui/tform.h"
#include "ui/timage.h"

#include <QAccessibleWidget>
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
        QAccessible::State state = QAccessibleWidget::state();
        // A control with an empty clickable region is marked invisible, even when Qt counts it as
        // shown, because the mouse cannot reach any part of it.
        if (control()->clickableRegion().isEmpty())
            state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        // Falls back to the control's own text only for Name, and only when no accessible name was
        // set on the widget, so an explicit name wins.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return control()->accessibleText();
        return QAccessibleWidget::text(t);
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        // The labelled control is added only when the query asks for Labelled relations; other
        // queries get the base list unchanged.
        if ((match & QAccessible::Labelled) && control()->labelledControl())
            relations.append(
                {QAccessible::queryAccessibleInterface(control()->labelledControl()), QAccessible::Labelled});
        return relations;
    }

    QStringList actionNames() const override
    {
        // Press is offered only when a handler listens and some part of the control can be
        // reached, matching the invisible state above.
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
    // The cast holds because the factory builds this interface, or ImageAccessible, only for
    // TControl objects.
    TControl *control() const { return static_cast<TControl *>(widget()); }
};

// One described area of a picture, read where it lies.
class AreaAccessible : public QAccessibleInterface {
public:
    // Keeps an index, not a copy, so text, rect and state read the image's current described areas
    // on each call.
    AreaAccessible(TImage *image, int index)
        : m_image(image)
        , m_index(index)
    {
    }

    // QPointer becomes null when the image is destroyed, which makes the area report itself
    // invalid.
    bool isValid() const override { return !m_image.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_image->window()->windowHandle(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_image); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? area().text : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    // Area rects are in image coordinates; only the top-left corner is mapped to the screen, and
    // the size stays as it is.
    QRect rect() const override { return {m_image->mapToGlobal(area().rect.topLeft()), area().rect.size()}; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An area counts as hidden when none of it overlaps the part of the image the mouse can
        // reach.
        state.invisible = !m_image->clickableRegion().intersects(area().rect);
        return state;
    }

private:
    // at() needs m_index to stay below the number of described areas.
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

    // Area interfaces are registered with QAccessible by id; deleting them here stops any of them
    // outliving the picture.
    ~ImageAccessible() override
    {
        for (QAccessible::Id id : m_areas)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Counts every described area, while m_areas holds only those already created.
    int childCount() const override { return int(image()->describedAreas().size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Interfaces are made lazily and in order: asking for child 3 when two exist registers
        // areas 2 and 3, so each index keeps one stable id.
        while (int(m_areas.size()) <= index)
            m_areas.push_back(
                QAccessible::registerAccessibleInterface(new AreaAccessible(image(), int(m_areas.size()))));
        return QAccessible::accessibleInterface(m_areas[std::size_t(index)]);
    }

    // Only areas already created by child() can be found; any other interface yields -1.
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
        // Searches from the last area down, so where areas overlap the later one wins; calling
        // child() creates each interface on the way.
        for (int i = childCount() - 1; i >= 0; --i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }

    // Mutable because the const child() fills it.
    mutable std::vector<QAccessible::Id> m_areas;
};

// The window, whose children come in reading order rather than stacking
// order. A hidden control that takes clicks has nothing left to read or
// press, so it is left out.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    // The filtered reading-order list is rebuilt on each call, so count, index and lookup follow
    // controls being shown or hidden.
    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index))
                                                : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Finds the child's widget in the filtered list; a null child, or one that is missing from
        // the list, gives -1.
        return child ? int(children().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

    // What the mouse would hit there.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates and is mapped into the form first; a widget hit
        // there that children() leaves out gives no child.
        QWidget *hit = widget()->childAt(widget()->mapFromGlobal(QPoint(x, y)));
        return hit && children().contains(hit) ? QAccessible::queryAccessibleInterface(hit) : nullptr;
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> shown;
        for (QWidget *control : static_cast<TForm *>(widget())->readingOrder()) {
            auto *painted = qobject_cast<TControl *>(control);
            // Drops only painted controls that are both clickable and hidden; a hidden control
            // with no handler, or any widget that is not a TControl, stays in.
            if (!(painted && painted->isClickable() && painted->isHidden()))
                shown.append(control);
        }
        return shown;
    }
};

QAccessibleInterface *accessibleFactory(const QString &key, QObject *object)
{
    // Answers only when asked with the object's own class name, so each object is matched once, by
    // its most derived class.
    if (key != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // TImage is tried before TControl because an image is also a control and would otherwise get a
    // plain ControlAccessible without its area children.
    if (auto *image = qobject_cast<TImage *>(object))
        return new ImageAccessible(image);
    if (auto *control = qobject_cast<TControl *>(object))
        return new ControlAccessible(control);
    if (auto *form = qobject_cast<TForm *>(object))
        return new FormAccessible(form);
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    // A static local is initialised once, so repeated calls install the factory only once.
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
    // The text is changed between the hide and show events, so the name change falls inside the
    // fresh showing.
    m_text = text;
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QWindow *Announcement::window() const { return m_window->windowHandle(); }

QAccessibleInterface *Announcement::parent() const { return QAccessible::queryAccessibleInterface(m_window); }

// Only Name carries the announced text; every other text kind is empty.
QString Announcement::text(QAccessible::Text t) const { return t == QAccessible::Name ? m_text : QString(); }

} // namespace ui
