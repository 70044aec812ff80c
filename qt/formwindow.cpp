// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's window in Qt: the painted surface, Qt's entry and button, and the
// player's input handed to the form.
#include "qt/formwindow.h"

#include "qt/accessible.h"
#include "qt/failurereport.h"
#include "qt/look.h"
#include "qt/painter.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResource>
#include <optional>
#include <utility>

namespace qt {
namespace {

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

QString qString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The font of a control that shows text; a layout that gives it none is broken.
const form::Font &fontOf(const form::ControlRow &row)
{
    if (!row.font)
        qFatal("The layout gives %s no font", row.name);
    return *row.font;
}

// Qt's key as the form's: the keypad's keys are the same keys, Shift+Tab is
// Tab with Shift.
form::Key formKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return form::Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return form::Key::Enter;
    case Qt::Key_Space: return form::Key::Space;
    case Qt::Key_Escape: return form::Key::Escape;
    case Qt::Key_F6: return form::Key::F6;
    case Qt::Key_Left: return form::Key::Left;
    case Qt::Key_Right: return form::Key::Right;
    case Qt::Key_Up: return form::Key::Up;
    case Qt::Key_Down: return form::Key::Down;
    case Qt::Key_Home: return form::Key::Home;
    case Qt::Key_End: return form::Key::End;
    default: return form::Key::Other;
    }
}

// None where the key comes with the Meta (Windows) key, which is the
// desktop's and has no place among the form's modifiers.
std::optional<form::Modifiers> formModifiers(Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::MetaModifier)
        return std::nullopt;
    form::Modifiers result = form::NoModifier;
    if (modifiers & Qt::ShiftModifier)
        result |= form::Shift;
    if (modifiers & Qt::ControlModifier)
        result |= form::Ctrl;
    if (modifiers & Qt::AltModifier)
        result |= form::Alt;
    return result;
}

} // namespace

FormWindow::FormWindow(form::TForm &form, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_natives(std::size_t(form.controlCount()), nullptr)
{
    const form::FormSettings &settings = form.layout().form;
    setWindowTitle(qString(settings.title));
    move(settings.topLeft.x, settings.topLeft.y);
    resize(settings.clientSize.width, settings.clientSize.height);
    // The form paints every pixel it is asked for; the entry and the button
    // take the window's colour from the palette.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour(form.colour(settings.fill)));
    setPalette(palette);
    setFont(qt::font(settings.font));
    installEventFilter(this);

    m_accessible = new Accessible(*this);
    // Measured before the entry and the button are built, so that each starts
    // at its size.
    form.setView(this);
    form.setClientSize({width(), height()});
    for (int i = 0; i < form.controlCount(); ++i) {
        if (form.isNative(i))
            m_natives[std::size_t(i)] = createNative(i);
    }
    if (const form::Focus focus = form.initialFocus(); focus >= 0)
        native(focus)->setFocus(Qt::OtherFocusReason);
    form.focusEntered(form.initialFocus());
}

FormWindow::~FormWindow()
{
    m_form.setView(nullptr);
    // While the tree is whole: Qt tells screen readers of each widget going,
    // and they may ask the window about it.
    for (QWidget *&widget : m_natives)
        delete std::exchange(widget, nullptr);
    delete std::exchange(m_accessible, nullptr);
}

QWidget *FormWindow::createNative(int control)
{
    const form::ControlRow &row = m_form.row(control);
    QWidget *widget = nullptr;
    if (row.kind == form::Kind::Edit) {
        auto *edit = new QLineEdit(this);
        edit->setMaxLength(form::EntryMaxLength);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, colour(m_form.colour(row.fill)));
        palette.setColor(QPalette::Text, colour(fontOf(row).colour));
        edit->setPalette(palette);
        widget = edit;
    } else {
        auto *button = new QPushButton(qString(m_form.caption(control)), this);
        // Drawn as the default button while it has the focus, as it always
        // was; what Enter does is the form's, which takes the key first.
        button->setAutoDefault(true);
        // Whichever way Qt presses the button, the form's handler runs.
        connect(button, &QPushButton::clicked, this, [this, control] { m_form.clicked(control); });
        widget = button;
    }
    widget->setFont(qt::font(fontOf(row)));
    widget->setObjectName(QLatin1String(row.name));
    widget->setGeometry(qRect(m_form.geometry(control)));
    widget->setVisible(m_form.isVisible(control));
    widget->setAccessibleName(QString::fromStdString(m_form.name(m_form.controlNode(control))));
    widget->setAccessibleDescription(QString::fromStdString(m_form.description(m_form.controlNode(control))));
    widget->installEventFilter(this);
    return widget;
}

int FormWindow::controlOf(const QObject *object) const
{
    for (int control = 0; control < m_form.controlCount(); ++control) {
        if (object && native(control) == object)
            return control;
    }
    return -1;
}

bool FormWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        m_form.setActive(event->type() == QEvent::WindowActivate);
    return QWidget::event(event);
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    const int control = controlOf(watched);
    if (event->type() == QEvent::KeyPress) {
        // Once per key, where Qt first delivers it: a key the entry leaves
        // goes on to the window, which must not hand it to the form again.
        if (watched == this && controlOf(QApplication::focusWidget()) >= 0)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const std::optional<form::Modifiers> modifiers = formModifiers(key->modifiers());
        if (modifiers && m_form.keyPressed(formKey(key->key()), *modifiers) == form::KeyResult::Used) {
            key->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn && control >= 0 && !m_movingFocus) {
        // The player put the keyboard there, as with a click; on activation
        // it only comes back to where the form keeps it.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_form.focusEntered(control);
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    Painter formPainter(painter);
    for (const QRect &damaged : event->region()) {
        // Each rectangle painted whole in stacking order, none over another.
        painter.setClipRect(damaged);
        m_form.paint(formPainter, {damaged.x(), damaged.y(), damaged.width(), damaged.height()});
    }
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    m_form.setClientSize({width(), height()});
    QWidget::resizeEvent(event);
}

void FormWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        m_form.leftButtonDown({at.x(), at.y()});
    }
    event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        m_form.leftButtonUp({at.x(), at.y()});
    }
    event->accept();
}

form::Size FormWindow::measure(const form::Font &font, std::string_view text)
{
    const QFontMetrics metrics(qt::font(font));
    return {metrics.horizontalAdvance(qString(text)), metrics.height()};
}

form::Bytes FormWindow::resource(form::Resource resource)
{
    // Stored as it is, a resource lies in the program and is read there
    // without a copy; a missing one reads as empty, which the form takes as
    // a broken picture.
    QByteArray &held = m_resources[std::size_t(resource)];
    held = QResource(resourcePath(resource)).uncompressedData();
    return {reinterpret_cast<const unsigned char *>(held.constData()), std::size_t(held.size())};
}

void FormWindow::invalidate(const form::Rect &rect) { update(qRect(rect)); }

void FormWindow::nativeChanged(int control)
{
    QWidget *widget = native(control);
    widget->setGeometry(qRect(m_form.geometry(control)));
    if (auto *button = qobject_cast<QPushButton *>(widget))
        button->setText(QString::fromStdString(m_form.caption(control)));
    widget->setVisible(m_form.isVisible(control));
}

std::string FormWindow::text(int control)
{
    auto *edit = qobject_cast<QLineEdit *>(native(control));
    return edit ? edit->text().toStdString() : std::string();
}

void FormWindow::moveFocus(form::Focus focus)
{
    m_movingFocus = true;
    // As Tab moves it: the entry reached by a key has its text selected.
    if (focus == form::BoardFocus)
        setFocus(Qt::OtherFocusReason);
    else if (focus >= 0)
        native(focus)->setFocus(Qt::TabFocusReason);
    else if (QWidget *focused = focusWidget())
        focused->clearFocus();
    m_movingFocus = false;
}

void FormWindow::notify(form::Event event, form::Node node) { m_accessible->notify(event, node); }

void FormWindow::reportFailure(const std::string &message)
{
    // Queued: the failure is raised inside a paint, and the box must not be.
    QMetaObject::invokeMethod(
        this, [this, text = QString::fromStdString(message)] { ::reportFailure(this, text); },
        Qt::QueuedConnection);
}

void FormWindow::loadIcon() { setWindowIcon(QIcon(resourcePath(m_form.layout().form.icon))); }

} // namespace qt
