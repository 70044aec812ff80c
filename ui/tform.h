// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/layout.h"

#include <QAccessible>
#include <QList>
#include <QWidget>

namespace ui {

class GridCursor;

// A window built from a stored layout: its own settings, then every control in
// table order, so that later controls stand above earlier ones.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(const Layout &layout, QWidget *parent = nullptr);
    ~TForm() override;

    // The controls in the order a screen reader reads them.
    const QList<QWidget *> &readingOrder() const { return m_readingOrder; }

    // Sets the icon the layout names. The icon is the window manager's, not
    // part of any frame, so whoever shows the window may leave it till later.
    void loadIcon();

protected:
    // F6 from anywhere else moves to the grid while it is open.
    void keyPressEvent(QKeyEvent *event) override;
    // Has screen readers say the text now, wherever the focus is.
    void announce(const QString &text);

    // Binds each control's click to the slot of this window that the layout
    // names. Call it from the most derived constructor, once its slots exist.
    void bindHandlers();

    // The control of the given name and type; anything else is a broken layout.
    template<class T> T *control(const char *name) const
    {
        auto *found = findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!found)
            qFatal("The layout has no control %s of the expected kind", name);
        return found;
    }

private:
    const Layout &m_layout;
    QList<QWidget *> m_readingOrder;
    QAccessible::Id m_announcement = 0;
    GridCursor *m_gridCursor = nullptr;
};

} // namespace ui
