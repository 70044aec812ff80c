// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window built from a stored layout, as every front end shows it: the
// controls' state (shown or hidden, caption, size), which control a click
// reaches, and what a screen reader is told of each. A front end shows it
// through FormView and hands it the player's clicks; nothing here knows a
// toolkit.

#include "form/layout.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace form {

// What a front end does for the form.
class FormView {
public:
    // The size of a text in a font, for the labels that follow their captions.
    virtual Size measure(const Font &font, std::string_view text) = 0;
    // A control was shown or hidden, or its caption changed, and with either
    // maybe its size; `before` is where it was.
    enum class Change { Visibility, Caption };
    virtual void controlChanged(int control, Change change, const Rect &before) = 0;
    // The text the player has typed into an edit control, which the front
    // end's own control holds.
    virtual std::string text(int control) = 0;
    // Has screen readers say the text now, wherever the focus is.
    virtual void announce(const std::string &text) = 0;

protected:
    ~FormView() = default;
};

// What a control is to a screen reader.
enum class Role { Text, Graphic, Pane, Edit, Button };

class TForm {
public:
    // The layout is static data that outlives every form built from it.
    explicit TForm(const Layout &layout);
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;
    virtual ~TForm() = default;

    const Layout &layout() const { return m_layout; }
    int controlCount() const { return int(m_controls.size()); }
    // The control of that name; any other name is a broken layout.
    int indexOf(std::string_view name) const;
    const ControlRow &row(int control) const { return m_layout.controls[std::size_t(control)]; }
    bool isVisible(int control) const { return state(control).visible; }
    const std::string &caption(int control) const { return state(control).caption; }
    Rect geometry(int control) const { return state(control).geometry; }
    bool hasHandler(int control) const { return bool(m_handlers[std::size_t(control)]); }

    // The front end that shows the form, or none. Self-sizing labels are
    // measured once there is one.
    void setView(FormView *view);

    // The control a click at this client point reaches: the topmost one shown
    // there, inside the client area; -1 where it reaches the window itself.
    int controlAt(Point p, Size client) const;
    // The part of a control that a click reaches, in client coordinates:
    // what the client area shows of it and no control stacked above covers.
    Region reachableRegion(int control, Size client) const;

    // A click is the left button pressed over a control and released over it
    // again; the handler bound to the control runs then.
    void leftButtonDown(Point p, Size client);
    void leftButtonUp(Point p);
    // The click of a key or a screen reader on a windowless control: what a
    // mouse click does, and nothing where no click can reach the control.
    void click(int control, Size client);
    // A control clicked as the system decides, such as a real button pressed
    // by the mouse or a key: runs its handler, if it has one.
    void clicked(int control);

    Role role(int control) const;
    std::string accessibleName(int control) const;
    std::string_view accessibleDescription(int control) const;
    // Where a control lies on the grid, counted row by row, or -1 off it.
    int cellOf(int control) const;
    // The label that names a control, or -1.
    int labelOf(int control) const;
    // The controls a screen reader reads, in its order. A hidden control that
    // takes clicks has nothing left to read or press, so it is left out.
    std::vector<int> readableControls() const;
    // The hidden controls above an image whose places now read as parts of
    // it, in reading order: each keeps its name and says what shows there.
    std::vector<int> uncoveredParts(int image) const;

    // What the handlers change, and nothing else does but a test.
    void setVisible(int control, bool visible);
    void setCaption(int control, std::string caption);

protected:
    // The text typed into an edit control; empty without a view.
    std::string text(int control) const { return m_view ? m_view->text(control) : std::string(); }
    void announce(const std::string &text)
    {
        if (m_view)
            m_view->announce(text);
    }
    // What a control's place says once it is hidden, such as the part of a
    // picture it uncovered.
    virtual std::string_view hiddenDescription(int) const { return {}; }

    // Binds each control's click to the member function of the derived form
    // that the layout names; a name not in the table is a broken layout.
    template<class Form> using Handlers = std::vector<std::pair<std::string_view, void (Form::*)()>>;
    template<class Form> void bindHandlers(Form &form, const Handlers<Form> &handlers)
    {
        for (int i = 0; i < controlCount(); ++i) {
            if (!row(i).handler)
                continue;
            const auto handler = std::find_if(handlers.begin(), handlers.end(),
                [this, i](const auto &h) { return h.first == row(i).handler; });
            if (handler == handlers.end())
                unboundHandler(i);
            m_handlers[std::size_t(i)] = [&form, method = handler->second] { (form.*method)(); };
        }
    }

private:
    struct ControlState {
        bool visible;
        std::string caption;
        Rect geometry;
    };
    const ControlState &state(int control) const { return m_controls[std::size_t(control)]; }
    [[noreturn]] void unboundHandler(int control) const;
    void fitToCaption(int control);
    void changed(int control, FormView::Change change, const Rect &before);

    const Layout &m_layout;
    std::vector<ControlState> m_controls;
    std::vector<std::function<void()>> m_handlers;
    FormView *m_view = nullptr;
    int m_pressed = -1;
};

} // namespace form
