// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window built from a stored layout, as every front end shows it: the
// controls' state (shown or hidden, caption, size), the client area's size,
// which control a click reaches, what each key does and where the keyboard
// is, what every pixel of the windowless controls shows, and what a screen
// reader is told. A front end shows it through FormView and Painter and hands
// it the player's clicks and keys; nothing here knows a toolkit.

#include "form/accessible.h"
#include "form/boardcursor.h"
#include "form/keys.h"
#include "form/layout.h"
#include "form/painter.h"
#include "picture/tjpegimage.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace form {

// Windows' own default for the end of an active title bar's gradient, the
// window's colour wherever the system has no scheme to ask.
constexpr Rgb DefaultWindowColour = 0xB9D1EA;
// As long as the player likes: an answer is compared whole.
constexpr int EntryMaxLength = 0x7FFFFFFE;
// Said where memory ran out; plain ASCII, so that it needs no memory to show.
constexpr char OutOfMemoryMessage[] = "tajnovka: out of memory";
// The default action of whatever a screen reader may press.
constexpr char PressActionName[] = "Stisknout";

// The bytes of a resource, which outlive the form.
struct Bytes {
    const unsigned char *data = nullptr;
    std::size_t size = 0;
};

// What a front end does for the form.
class FormView {
public:
    // The size of a text in a font, for the labels that follow their captions.
    virtual Size measure(const Font &font, std::string_view text) = 0;
    // The data the layout names, as the front end carries it; empty where it
    // has none.
    virtual Bytes resource(Resource resource) = 0;
    // The order of a decoded picture's bytes that the toolkit draws.
    virtual TJPEGImage::PixelOrder pixelOrder() = 0;
    // The windowless controls in this rectangle must be painted again
    // (TForm::paint), soon but not now.
    virtual void invalidate(const Rect &rect) = 0;
    // A control with a window of its own (an edit or a button) was shown or
    // hidden, moved or given a new caption: the toolkit's control follows.
    virtual void nativeChanged(int control) = 0;
    // The text the player has typed into an edit control, which the front
    // end's own control holds.
    virtual std::string text(int control) = 0;
    // The keyboard moves there: the toolkit's focus follows, to the window
    // itself for the board. The form knows already.
    virtual void moveFocus(Focus focus) = 0;
    // Tells screen readers (accessible.h).
    virtual void notify(Event event, Node node) = 0;
    // A failure to show in a box, maybe asked for in the middle of a paint:
    // it shows once the paint is over, and the game goes on beside it.
    virtual void reportFailure(const std::string &message) = 0;

protected:
    ~FormView() = default;
};

class TForm {
public:
    // The layout is static data that outlives every form built from it.
    explicit TForm(const Layout &layout);
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;
    virtual ~TForm() = default;

    const Layout &layout() const { return m_layout; }
    int controlCount() const { return int(m_layout.controls.size()); }
    // The control of that name; any other name is a broken layout.
    int indexOf(std::string_view name) const;
    const ControlRow &row(int control) const { return m_layout.controls[std::size_t(control)]; }
    bool isVisible(int control) const { return state(control).visible; }
    const std::string &caption(int control) const { return state(control).caption; }
    Rect geometry(int control) const { return state(control).geometry; }
    bool hasHandler(int control) const { return bool(m_handlers[std::size_t(control)]); }
    // A control with a window of its own in every toolkit: the player types
    // into it or presses it, and it takes the focus.
    bool isNative(int control) const
    {
        return row(control).kind == Kind::Edit || row(control).kind == Kind::Button;
    }
    const BoardCursor &board() const { return m_board; }

    // The front end that shows the form, or none. Self-sizing labels are
    // measured, and the pictures' headers read, once there is one.
    void setView(FormView *view);

    // The client area, in the layout's pixels: the layout's size until the
    // front end says otherwise.
    Size clientSize() const { return m_clientSize; }
    Rect clientRect() const { return {0, 0, m_clientSize.width, m_clientSize.height}; }
    void setClientSize(Size size);
    // The colour the system gives the window, where it has one.
    void setWindowColour(Rgb colour) { m_windowColour = colour; }
    Rgb colour(const Fill &fill) const
    {
        return fill.source == Fill::Source::Own ? fill.rgb : m_windowColour;
    }

    // The control a click at this client point reaches: the topmost one shown
    // there, inside the client area; -1 where it reaches the window itself.
    int controlAt(Point p) const;
    // The part of a control that a click reaches, in client coordinates:
    // what the client area shows of it and no control stacked above covers.
    Region reachableRegion(int control) const;

    // A click is the left button pressed over a control and released over it
    // again; the handler bound to the control runs then.
    void leftButtonDown(Point p);
    void leftButtonUp(Point p);
    // The click of a key or a screen reader: what a mouse click does, and
    // nothing where no click can reach the control.
    void click(int control);
    // A control clicked as the system decides, such as a real button pressed
    // by the mouse or by Space: runs its handler, if it has one.
    void clicked(int control);

    // Paints the windowless controls and the window between them, in table
    // order, where they meet the damaged rectangle.
    void paint(Painter &painter, const Rect &damaged);
    // A picture's holder; its bytes come from the view, or from a test.
    const TJPEGImage &picture(int image) const { return m_pictures[std::size_t(image)]; }
    void setPicture(int image, Bytes bytes, TJPEGImage::PixelOrder order);

    // The keyboard. Where it is at start; then where the form moved it, or
    // where the toolkit says the player put it (a click into the entry).
    Focus initialFocus() const;
    Focus focus() const { return m_focus; }
    void focusEntered(Focus focus);
    // While the window is not the active one its focus is kept, and the
    // board's mark does not show.
    void setActive(bool active);
    KeyResult keyPressed(Key key, Modifiers modifiers);
    // Where the system keeps F6 for itself, as a browser does, Tab reaches the
    // board too: after the last control, and Shift+Tab before the first.
    void setBoardTabStop(bool tabStop) { m_boardTabStop = tabStop; }

    // The screen reader's tree (accessible.h).
    Node controlNode(int control) const { return 1 + control; }
    Node partNode(int control) const { return 1 + controlCount() + control; }
    Node announcementNode() const { return 1 + 2 * controlCount(); }
    // The control a node stands for, also the one whose place a part is;
    // -1 for the window and the announcement.
    int controlOf(Node node) const;
    bool isPart(Node node) const { return node > controlCount() && node < announcementNode(); }
    Node parent(Node node) const;
    std::vector<Node> children(Node node) const;
    int indexInParent(Node node) const;
    Role role(Node node) const;
    std::string name(Node node) const;
    std::string description(Node node) const;
    States states(Node node) const;
    // In client coordinates, cut to the client area.
    Rect bounds(Node node) const;
    // The child of a node at a client point, or NoNode.
    Node childAt(Node node, Point p) const;
    // The node the keyboard is on, or NoNode.
    Node focusedNode() const;
    // The picture the board's cells lie on and read as parts of once
    // uncovered: the node a screen reader meets the board as. NoNode for a
    // form without a board.
    Node boardNode() const;
    // What a reader's press does: the click of a key, if anything is pressable.
    void press(Node node);
    // The label that names a control, or -1.
    int labelOf(int control) const;

    // What the handlers change, and nothing else does but a test.
    void setVisible(int control, bool visible);
    void setCaption(int control, std::string caption);

    // Where a control lies on the board, counted row by row, or -1 off it.
    int cellOf(int control) const;
    // The controls a screen reader reads, in its order. A hidden control that
    // takes clicks has nothing left to read or press, so it is left out.
    std::vector<int> readableControls() const;
    // The hidden controls above an image whose places now read as parts of
    // it, in reading order: each keeps its name and says what shows there.
    std::vector<int> uncoveredParts(int image) const;

protected:
    // The text typed into an edit control; empty without a view.
    std::string text(int control) const { return m_view ? m_view->text(control) : std::string(); }
    void announce(const std::string &text);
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
    void changed(int control, Event event, const Rect &before);
    void notify(Event event, Node node) const;
    void invalidate(const Rect &rect) const;
    // Tells screen readers what a change of a control means to them.
    void tellReaders(int control, Event event);

    // Painting (paint.cpp).
    void paintControl(Painter &painter, int control);
    bool isMarkShown() const;
    Rect markRect() const;

    // Keys (keys.cpp).
    void moveFocus(Focus focus);
    // The controls Tab goes through, in table order.
    std::vector<int> tabStops() const;
    KeyResult boardKey(Key key, Modifiers modifiers);
    void boardMoved(const Rect &markBefore);

    // Screen readers (accessible.cpp).
    int pictureOf(int part) const;
    bool isReadable(int control) const;

    const Layout &m_layout;
    std::vector<ControlState> m_controls;
    std::vector<std::function<void()>> m_handlers;
    std::vector<TJPEGImage> m_pictures;
    std::vector<bool> m_failureReported;
    BoardCursor m_board;
    FormView *m_view = nullptr;
    Size m_clientSize;
    Rgb m_windowColour = DefaultWindowColour;
    int m_pressed = -1;
    Focus m_focus = NoFocus;
    bool m_active = true;
    bool m_boardTabStop = false;
    std::string m_announcement;
};

} // namespace form
