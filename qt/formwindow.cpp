// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/formwindow.h"

#include "qt/accessible.h"
#include "qt/failurereport.h"
#include "qt/gridcursor.h"
#include "qt/look.h"
#include "qt/timage.h"
#include "qt/tlabel.h"
#include "qt/tshape.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QResource>
#include <limits>

namespace ui {
namespace {

using form::ControlRow;

// Where the Qt resources (resources/CMakeLists.txt) keep what the layout names.
QString resourcePath(form::Resource resource)
{
    switch (resource) {
    case form::Resource::Picture: return QStringLiteral(":/picture/tropka.jpg");
    case form::Resource::Icon: return QStringLiteral(":/icon/tajnovka.ico");
    case form::Resource::None: break;
    }
    return {};
}

QRect qRect(const form::Rect &r) { return {r.left, r.top, r.width, r.height}; }

// The font of a control that shows text; a layout that gives it none is broken.
const form::Font &fontOf(const ControlRow &row)
{
    if (!row.font)
        qFatal("The layout gives %s no font", row.name);
    return *row.font;
}

QWidget *createLabel(form::TForm &form, int index, QWidget *window)
{
    const ControlRow &row = form.row(index);
    auto *label = new TLabel(form, index, window);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour(fontOf(row).colour));
    label->setPalette(palette);
    label->setFont(font(fontOf(row)));
    label->setColour(fillColour(row.fill));
    return label;
}

QWidget *createImage(form::TForm &form, int index, QWidget *window)
{
    auto *image = new TImage(form, index, window);
    // Stored as it is, a picture in the resources is decoded where it lies in
    // the program, without a copy. A missing one reads as empty, which fails
    // to decode and is reported like any broken picture.
    image->setPicture(QResource(resourcePath(form.row(index).picture)).uncompressedData());
    // Queued: the failure is raised inside a paint, and the box must not be.
    QObject::connect(
        image, &TImage::failed, window, [window](const QString &message) { reportFailure(window, message); },
        Qt::QueuedConnection);
    return image;
}

QWidget *createShape(form::TForm &form, int index, QWidget *window)
{
    auto *shape = new TShape(form, index, window);
    shape->setBrushColour(fillColour(form.row(index).fill));
    return shape;
}

QWidget *createEdit(form::TForm &form, int index, QWidget *window)
{
    const ControlRow &row = form.row(index);
    auto *edit = new QLineEdit(window);
    edit->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, fillColour(row.fill));
    palette.setColor(QPalette::Text, colour(fontOf(row).colour));
    edit->setPalette(palette);
    edit->setFont(font(fontOf(row)));
    return edit;
}

QWidget *createButton(form::TForm &form, int index, QWidget *window)
{
    const ControlRow &row = form.row(index);
    auto *button
        = new QPushButton(QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size())), window);
    // Space and Enter press the focused button; Enter in the edit does not.
    button->setAutoDefault(true);
    button->setFont(font(fontOf(row)));
    // The form's handler runs whichever way the button is pressed.
    QObject::connect(button, &QPushButton::clicked, window, [&form, index] { form.clicked(index); });
    return button;
}

QWidget *createControl(form::TForm &form, int index, QWidget *window)
{
    switch (form.row(index).kind) {
    case form::Kind::Label: return createLabel(form, index, window);
    case form::Kind::Image: return createImage(form, index, window);
    case form::Kind::Shape: return createShape(form, index, window);
    case form::Kind::Edit: return createEdit(form, index, window);
    case form::Kind::Button: return createButton(form, index, window);
    }
    Q_UNREACHABLE();
}

QString qString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

FormWindow::FormWindow(form::TForm &form, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
{
    const form::FormSettings &settings = form.layout().form;
    setWindowTitle(qString(settings.title));
    move(settings.topLeft.x, settings.topLeft.y);
    resize(settings.clientSize.width, settings.clientSize.height);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fillColour(settings.fill));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(ui::font(settings.font));

    // Measured before they are built, so that each starts at its size.
    form.setView(this);
    for (int i = 0; i < form.controlCount(); ++i) {
        QWidget *control = createControl(form, i, this);
        control->setObjectName(QLatin1String(form.row(i).name));
        control->setGeometry(qRect(form.geometry(i)));
        control->setVisible(form.isVisible(i));
        m_widgets.push_back(control);
    }

    installAccessibleFactory();
    for (const form::AccessibleRow &row : form.layout().reading) {
        const int control = form.indexOf(row.control);
        if (!row.name.empty() || row.labelledBy)
            widget(control)->setAccessibleName(QString::fromStdString(form.accessibleName(control)));
        if (!row.description.empty())
            widget(control)->setAccessibleDescription(qString(row.description));
    }
}

FormWindow::~FormWindow()
{
    m_form.setView(nullptr);
    if (m_announcement)
        QAccessible::deleteAccessibleInterface(m_announcement);
}

form::Size FormWindow::measure(const form::Font &font, std::string_view text)
{
    const QFontMetrics metrics(ui::font(font));
    return {metrics.horizontalAdvance(qString(text)), metrics.height()};
}

void FormWindow::controlChanged(int control, Change change, const form::Rect &before)
{
    QWidget *shown = widget(control);
    if (m_form.geometry(control) != before)
        shown->setGeometry(qRect(m_form.geometry(control)));
    if (change == Change::Visibility) {
        shown->setVisible(m_form.isVisible(control));
        if (!m_form.isVisible(control) && !m_form.accessibleDescription(control).empty())
            cellUncovered(this, control);
        return;
    }
    shown->update();
    QAccessibleEvent event(shown, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

std::string FormWindow::text(int control)
{
    auto *edit = qobject_cast<QLineEdit *>(widget(control));
    return edit ? edit->text().toStdString() : std::string();
}

void FormWindow::announce(const std::string &text)
{
    if (!m_announcement)
        m_announcement = QAccessible::registerAccessibleInterface(new Announcement(this));
    static_cast<Announcement *>(QAccessible::accessibleInterface(m_announcement))
        ->announce(QString::fromStdString(text));
}

void FormWindow::loadIcon() { setWindowIcon(QIcon(resourcePath(m_form.layout().form.icon))); }

void FormWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_form.leftButtonDown(
            {event->position().toPoint().x(), event->position().toPoint().y()}, clientSize(this));
    event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_form.leftButtonUp({event->position().toPoint().x(), event->position().toPoint().y()});
    event->accept();
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F6 || event->modifiers() != Qt::NoModifier || m_form.layout().grid.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Made on the first F6: until a player asks for it, the window holds the
    // layout's controls and nothing else. Made after all of them, it comes last
    // in the focus chain, so Tab from it goes on to the first control again.
    if (!m_gridCursor)
        m_gridCursor = new GridCursor(*this);
    if (m_gridCursor->isOpen())
        m_gridCursor->enter();
}

} // namespace ui
