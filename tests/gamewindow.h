// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh game in a shown window, played through the window the way a player
// plays it: clicks and keys go to the QWindow at client coordinates. The
// painted controls are read from the form and from the window's pixels; the
// entry and the button are Qt's own widgets.

#include "designed.h"
#include "form/tform1.h"
#include "game/penaltycount.h"
#include "qt/accessible.h"
#include "qt/formwindow.h"
#include "qt/startup.h"

#include <QLineEdit>
#include <QPushButton>

#include <QTest>
#include <QWindow>
#include <array>
#include <memory>

// The action a screen reader presses a painted control with.
inline QString pressAction() { return QString::fromUtf8(form::PressActionName); }

struct GameWindow {
    explicit GameWindow(std::int32_t penaltyCountAtStart = 0)
        : penaltyCount(penaltyCountAtStart)
        , model(penaltyCount)
        , form(std::make_unique<qt::FormWindow>(model))
    {
        showWindow(*form);
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the game window was never exposed");
    }

    QWindow *window() const { return form->windowHandle(); }

    int index(const char *name) const { return model.indexOf(name); }

    // Qt's own entry or button.
    template<class T = QWidget> T *native(const char *name) const
    {
        auto *found = form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    // A control as the form holds it: where it is, whether it shows, its caption.
    QRect geometry(const char *name) const
    {
        const form::Rect r = model.geometry(index(name));
        return {r.left, r.top, r.width, r.height};
    }
    bool isShown(const char *name) const { return model.isVisible(index(name)); }
    QString caption(const char *label) const { return QString::fromStdString(model.caption(index(label))); }

    // What a screen reader holds for a control.
    QAccessibleInterface *accessible(const char *name) const
    {
        return form->accessible().interface(model.controlNode(index(name)));
    }

    // The control a screen reader's object stands for, or "" for none.
    QString nameOf(const QAccessibleInterface *iface) const
    {
        const int control = model.controlOf(form->accessible().node(iface));
        return control < 0 ? QString() : QLatin1String(model.row(control).name);
    }

    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(window(), button, {}, at);
    }

    // Clicks the middle of the part of a control that the designed window shows.
    void clickOn(const char *name) const
    {
        click(geometry(name).intersected(QRect(QPoint(0, 0), designed::ClientSize)).center());
    }

    // Types into the entry box, replacing what was there, and presses the button.
    void guess(const QString &text) const
    {
        native<QLineEdit>("Edit1")->setText(text);
        clickOn("Button1");
    }

    // The board as five rows of five tiles, '#' covered and '.' uncovered.
    QString board() const
    {
        QString rows;
        for (const auto &row : BoardNames) {
            for (const char *tile : row)
                rows += isShown(tile) ? u'#' : u'.';
            rows += u'/';
        }
        rows.chop(1);
        return rows;
    }

    // The tiles as the player sees them, row by row, left to right.
    static constexpr std::array<std::array<const char *, 5>, 5> BoardNames {{
        {"Label3", "Label11", "Label7", "Label4", "Label8"},
        {"Label9", "Label6", "Label10", "Label5", "Label15"},
        {"Label14", "Label13", "Label12", "Label21", "Label20"},
        {"Label19", "Label18", "Label17", "Label16", "Label24"},
        {"Label23", "Label22", "Label26", "Label25", "Label27"},
    }};

    static constexpr const char *FullBoard = "#####/#####/#####/#####/#####";

    game::PenaltyCount penaltyCount;
    TForm1 model;
    std::unique_ptr<qt::FormWindow> form;
};
