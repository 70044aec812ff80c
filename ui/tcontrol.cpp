// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tcontrol.h"

#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>

namespace {

// Our painted controls with their role, text and, where a handler listens,
// the press action.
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

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return control()->accessibleText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return control()->isClickable() ? QStringList {pressAction()} : QStringList {};
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            control()->click();
    }

private:
    TControl *control() const { return static_cast<TControl *>(widget()); }
};

QAccessibleInterface *controlAccessibleFactory(const QString &key, QObject *object)
{
    auto *control = qobject_cast<TControl *>(object);
    if (control && key == QLatin1String(control->metaObject()->className()))
        return new ControlAccessible(control);
    return nullptr;
}

} // namespace

TControl::TControl(QAccessible::Role role, QWidget *parent)
    : QWidget(parent)
    , m_role(role)
{
    static const bool factoryInstalled = (QAccessible::installFactory(controlAccessibleFactory), true);
    Q_UNUSED(factoryInstalled)
}

bool TControl::isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&TControl::clicked)); }

void TControl::click()
{
    if (isVisible() && isEnabled())
        Q_EMIT clicked();
}

void TControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    event->accept();
}

void TControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = m_leftPressed && rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (click)
        Q_EMIT clicked();
}
