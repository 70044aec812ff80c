// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tform.h"

#include "ui/look.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tshape.h"

#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <limits>

namespace ui {
namespace {

QWidget *createLabel(const ControlSpec &spec, QWidget *form)
{
    auto *label = new TLabel(form);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour(spec.font));
    label->setPalette(palette);
    label->setFont(font(spec.font));
    label->setColor(fillColour(spec.fill));
    label->setCaption(spec.caption.toString());
    label->setAutoSize(spec.sizing == Sizing::ToCaption);
    return label;
}

QWidget *createImage(const ControlSpec &spec, QWidget *form)
{
    auto *image = new TImage(form);
    QFile picture(QString::fromLatin1(spec.picture));
    // A picture missing from the resources reads as empty, which fails to
    // decode and is reported like any broken picture.
    if (picture.open(QIODevice::ReadOnly))
        image->setPicture(picture.readAll());
    return image;
}

QWidget *createShape(const ControlSpec &spec, QWidget *form)
{
    auto *shape = new TShape(form);
    shape->setBrushColor(fillColour(spec.fill));
    return shape;
}

QWidget *createEdit(const ControlSpec &spec, QWidget *form)
{
    auto *edit = new QLineEdit(form);
    edit->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, fillColour(spec.fill));
    palette.setColor(QPalette::Text, textColour(spec.font));
    edit->setPalette(palette);
    edit->setFont(font(spec.font));
    return edit;
}

QWidget *createButton(const ControlSpec &spec, QWidget *form)
{
    auto *button = new QPushButton(spec.caption.toString(), form);
    // Space and Enter press the focused button; Enter in the edit does not.
    button->setAutoDefault(true);
    button->setFont(font(spec.font));
    return button;
}

QWidget *createControl(const ControlSpec &spec, QWidget *form)
{
    switch (spec.kind) {
    case Kind::Label: return createLabel(spec, form);
    case Kind::Image: return createImage(spec, form);
    case Kind::Shape: return createShape(spec, form);
    case Kind::Edit: return createEdit(spec, form);
    case Kind::Button: return createButton(spec, form);
    }
    Q_UNREACHABLE();
}

// Screen readers get a name for each tile from its place on the board.
QString tileName(const QRect &geometry)
{
    return QStringLiteral("Políčko %1, %2")
        .arg((geometry.top() - 40) / 88 + 1)
        .arg(geometry.left() / 112 + 1);
}

} // namespace

TForm::TForm(const Layout &layout, QWidget *parent)
    : QWidget(parent)
    , m_layout(layout)
{
    const FormSpec &form = layout.form;
    setWindowTitle(form.title.toString());
    setWindowIcon(QIcon(QString::fromLatin1(form.icon)));
    move(form.topLeft);
    resize(form.clientSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fillColour(form.fill));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(ui::font(form.font));

    for (const ControlSpec &spec : layout.controls) {
        QWidget *control = createControl(spec, this);
        control->setObjectName(QLatin1String(spec.name));
        control->move(spec.geometry.topLeft());
        if (spec.sizing == Sizing::Fixed)
            control->resize(spec.geometry.size());
        if (spec.kind == Kind::Label && spec.handler && spec.caption.trimmed().isEmpty())
            control->setAccessibleName(tileName(spec.geometry));
        control->setVisible(spec.visible);
    }
}

void TForm::bindHandlers()
{
    const QMetaObject *form = metaObject();
    for (const ControlSpec &spec : m_layout.controls) {
        if (!spec.handler)
            continue;
        QWidget *control = findChild<QWidget *>(QLatin1String(spec.name), Qt::FindDirectChildrenOnly);
        const int signal = control->metaObject()->indexOfSignal("clicked()");
        const int slot = form->indexOfSlot(QByteArray(spec.handler) + "()");
        if (signal < 0 || slot < 0)
            qFatal("%s cannot be bound to a handler %s", spec.name, spec.handler);
        connect(control, control->metaObject()->method(signal), this, form->method(slot));
    }
}

} // namespace ui
