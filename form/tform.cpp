// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's state, which control a click reaches, and the click rule.
#include "form/tform.h"

#include "game/fatal.h"

namespace form {
TForm::TForm(const Layout &layout)
    : m_layout(layout)
    , m_handlers(layout.controls.size())
    , m_pictures(layout.controls.size())
    , m_failureReported(layout.controls.size())
    , m_board(*this)
    , m_clientSize(layout.form.clientSize)
{
    m_controls.reserve(layout.controls.size());
    for (const ControlRow &row : layout.controls)
        m_controls.push_back({row.visible, std::string(row.caption), row.geometry});
}

int TForm::indexOf(std::string_view name) const
{
    for (int i = 0; i < controlCount(); ++i) {
        if (row(i).name == name)
            return i;
    }
    game::fatal("The layout has no control", std::string(name).c_str());
}

void TForm::unboundHandler(int control) const
{
    game::fatal("The form has no handler", row(control).handler);
}

void TForm::setView(FormView *view)
{
    m_view = view;
    if (!view)
        return;
    for (int i = 0; i < controlCount(); ++i) {
        fitToCaption(i);
        if (row(i).kind == Kind::Image)
            setPicture(i, view->resource(row(i).picture), view->pixelOrder());
    }
}

void TForm::setPicture(int image, Bytes bytes, TJPEGImage::PixelOrder order)
{
    m_pictures[std::size_t(image)] = TJPEGImage(bytes.data, bytes.size, order);
    m_failureReported[std::size_t(image)] = false;
    invalidate(geometry(image));
}

void TForm::setClientSize(Size size)
{
    if (size.width == m_clientSize.width && size.height == m_clientSize.height)
        return;
    const Rect markBefore = markRect();
    m_clientSize = size;
    // The last column may run past the client area's edge; the mark stays
    // inside it, so where it lies changes with the size.
    if (markRect() != markBefore) {
        invalidate(markBefore);
        invalidate(markRect());
    }
}

int TForm::controlAt(Point p) const
{
    if (!clientRect().contains(p))
        return -1;
    for (int i = controlCount() - 1; i >= 0; --i) {
        if (isVisible(i) && geometry(i).contains(p))
            return i;
    }
    return -1;
}

Region TForm::reachableRegion(int control) const
{
    if (!isVisible(control))
        return {};
    Region region(geometry(control).intersected(clientRect()));
    for (int above = control + 1; above < controlCount() && !region.isEmpty(); ++above) {
        if (isVisible(above))
            region.subtract(geometry(above));
    }
    return region;
}

void TForm::leftButtonDown(Point p) { m_pressed = controlAt(p); }

void TForm::leftButtonUp(Point p)
{
    const int pressed = std::exchange(m_pressed, -1);
    // Released anywhere over the pressed control counts, as on the desktop it
    // was made for, even where another control overlaps it.
    if (pressed >= 0 && isVisible(pressed) && geometry(pressed).contains(p))
        clicked(pressed);
}

void TForm::click(int control)
{
    if (!reachableRegion(control).isEmpty())
        clicked(control);
}

void TForm::clicked(int control)
{
    if (hasHandler(control))
        m_handlers[std::size_t(control)]();
}

int TForm::cellOf(int control) const
{
    int cell = 0;
    for (const auto &row : m_layout.board) {
        for (const char *name : row) {
            if (this->row(control).name == std::string_view(name))
                return cell;
            ++cell;
        }
    }
    return -1;
}

void TForm::setVisible(int control, bool visible)
{
    if (isVisible(control) == visible)
        return;
    const Rect before = geometry(control);
    m_controls[std::size_t(control)].visible = visible;
    fitToCaption(control);
    changed(control, visible ? Event::Shown : Event::Hidden, before);
}

void TForm::setCaption(int control, std::string caption)
{
    if (this->caption(control) == caption)
        return;
    const Rect before = geometry(control);
    m_controls[std::size_t(control)].caption = std::move(caption);
    fitToCaption(control);
    changed(control, Event::NameChanged, before);
}

// Nobody sees the size of a label that is not shown, so it is measured when it
// shows: a label hidden at start never loads its font before then. The left
// and top edges stay, so a longer caption grows rightwards.
void TForm::fitToCaption(int control)
{
    const ControlRow &row = this->row(control);
    if (!m_view || row.sizing != Sizing::ToCaption || !isVisible(control) || !row.font)
        return;
    const Size size = m_view->measure(*row.font, caption(control));
    Rect &geometry = m_controls[std::size_t(control)].geometry;
    geometry.width = size.width;
    geometry.height = size.height;
}

void TForm::changed(int control, Event event, const Rect &before)
{
    if (!m_view)
        return;
    if (isNative(control)) {
        m_view->nativeChanged(control);
    } else {
        invalidate(before);
        invalidate(geometry(control));
    }
    tellReaders(control, event);
}

void TForm::invalidate(const Rect &rect) const
{
    const Rect shown = rect.intersected(clientRect());
    if (m_view && !shown.isEmpty())
        m_view->invalidate(shown);
}

void TForm::notify(Event event, Node node) const
{
    if (m_view)
        m_view->notify(event, node);
}

void TForm::announce(const std::string &text)
{
    m_announcement = text;
    notify(Event::Announcement, announcementNode());
}

} // namespace form
