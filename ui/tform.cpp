// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tform.h"

#include "ui/accessible.h"
#include "ui/gridcursor.h"
#include "ui/look.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tshape.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QResource>
#include <limits>

namespace ui {
namespace {

// The font of a control that shows text; a layout that gives it none is broken.
const Font &fontOf(const ControlRow &row)
{
    if (!row.font)
        qFatal("The layout gives %s no font", row.name);
    return *row.font;
}

QWidget *createLabel(const ControlRow &row, QWidget *form)
{
    auto *label = new TLabel(form);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, fontOf(row).colour);
    label->setPalette(palette);
    label->setFont(font(fontOf(row)));
    label->setColor(fillColour(row.fill));
    label->setCaption(row.caption.toString());
    label->setAutoSize(row.sizing == Sizing::ToCaption);
    return label;
}

QWidget *createImage(const ControlRow &row, QWidget *form)
{
    auto *image = new TImage(form);
    // Stored as it is, a picture in the resources is decoded where it lies in
    // the program, without a copy. A missing one reads as empty, which fails
    // to decode and is reported like any broken picture.
    image->setPicture(QResource(QString::fromLatin1(row.picture)).uncompressedData());
    return image;
}

QWidget *createShape(const ControlRow &row, QWidget *form)
{
    auto *shape = new TShape(form);
    shape->setBrushColor(fillColour(row.fill));
    return shape;
}

QWidget *createEdit(const ControlRow &row, QWidget *form)
{
    auto *edit = new QLineEdit(form);
    edit->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, fillColour(row.fill));
    palette.setColor(QPalette::Text, fontOf(row).colour);
    edit->setPalette(palette);
    edit->setFont(font(fontOf(row)));
    return edit;
}

QWidget *createButton(const ControlRow &row, QWidget *form)
{
    auto *button = new QPushButton(row.caption.toString(), form);
    // Space and Enter press the focused button; Enter in the edit does not.
    button->setAutoDefault(true);
    button->setFont(font(fontOf(row)));
    return button;
}

QWidget *createControl(const ControlRow &row, QWidget *form)
{
    switch (row.kind) {
    case Kind::Label: return createLabel(row, form);
    case Kind::Image: return createImage(row, form);
    case Kind::Shape: return createShape(row, form);
    case Kind::Edit: return createEdit(row, form);
    case Kind::Button: return createButton(row, form);
    }
    Q_UNREACHABLE();
}

} // namespace

TForm::TForm(const Layout &layout, QWidget *parent)
    : QWidget(parent)
    , m_layout(layout)
{
    const FormSettings &form = layout.form;
    setWindowTitle(form.title.toString());
    move(form.topLeft);
    resize(form.clientSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fillColour(form.fill));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(ui::font(form.font));

    for (const ControlRow &row : layout.controls) {
        QWidget *control = createControl(row, this);
        control->setObjectName(QLatin1String(row.name));
        control->move(row.geometry.topLeft());
        if (row.sizing == Sizing::Fixed)
            control->resize(row.geometry.size());
        control->setVisible(row.visible);
    }

    installAccessibleFactory();
    for (const AccessibleRow &row : layout.reading) {
        auto *control = this->control<QWidget>(row.control);
        if (!row.name.isEmpty())
            control->setAccessibleName(row.name.toString());
        if (!row.description.isEmpty())
            control->setAccessibleDescription(row.description.toString());
        if (row.labelledBy) {
            auto *label = this->control<TLabel>(row.labelledBy);
            control->setAccessibleName(label->caption());
            label->setLabelledControl(control);
        }
        m_readingOrder.append(control);
    }
}

TForm::~TForm()
{
    if (m_announcement)
        QAccessible::deleteAccessibleInterface(m_announcement);
}

void TForm::announce(const QString &text)
{
    if (!m_announcement)
        m_announcement = QAccessible::registerAccessibleInterface(new Announcement(this));
    static_cast<Announcement *>(QAccessible::accessibleInterface(m_announcement))->announce(text);
}

void TForm::loadIcon() { setWindowIcon(QIcon(QString::fromLatin1(m_layout.form.icon))); }

void TForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F6 || event->modifiers() != Qt::NoModifier || m_layout.grid.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Made on the first F6: until a player asks for it, the window holds the
    // layout's controls and nothing else. Made after all of them, it comes last
    // in the focus chain, so Tab from it goes on to the first control again.
    if (!m_gridCursor) {
        QList<QList<TControl *>> cells;
        for (const auto &names : m_layout.grid) {
            QList<TControl *> &row = cells.emplaceBack();
            for (const char *name : names)
                row.append(control<TControl>(name));
        }
        m_gridCursor = new GridCursor(std::move(cells), this);
    }
    if (m_gridCursor->isOpen())
        m_gridCursor->enter();
}

void TForm::bindHandlers()
{
    const QMetaObject *form = metaObject();
    for (const ControlRow &row : m_layout.controls) {
        if (!row.handler)
            continue;
        QWidget *control = findChild<QWidget *>(QLatin1String(row.name), Qt::FindDirectChildrenOnly);
        const int signal = control->metaObject()->indexOfSignal("clicked()");
        const int slot = form->indexOfSlot(QByteArray(row.handler) + "()");
        if (signal < 0 || slot < 0)
            qFatal("%s cannot be bound to a handler %s", row.name, row.handler);
        connect(control, control->metaObject()->method(signal), this, form->method(slot));
    }
}

} // namespace ui
