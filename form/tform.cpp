// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/tform.h"

#include "game/fatal.h"

namespace form {

TForm::TForm(const Layout &layout)
    : m_layout(layout)
    , m_handlers(layout.controls.size())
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
    for (int i = 0; i < controlCount(); ++i)
        fitToCaption(i);
}

int TForm::controlAt(Point p, Size client) const
{
    if (!Rect {0, 0, client.width, client.height}.contains(p))
        return -1;
    for (int i = controlCount() - 1; i >= 0; --i) {
        if (isVisible(i) && geometry(i).contains(p))
            return i;
    }
    return -1;
}

Region TForm::reachableRegion(int control, Size client) const
{
    if (!isVisible(control))
        return {};
    Region region(geometry(control).intersected({0, 0, client.width, client.height}));
    for (int above = control + 1; above < controlCount() && !region.isEmpty(); ++above) {
        if (isVisible(above))
            region.subtract(geometry(above));
    }
    return region;
}

void TForm::leftButtonDown(Point p, Size client) { m_pressed = controlAt(p, client); }

void TForm::leftButtonUp(Point p)
{
    const int pressed = std::exchange(m_pressed, -1);
    // Released anywhere over the pressed control counts, as on the desktop it
    // was made for, even where another control overlaps it.
    if (pressed >= 0 && isVisible(pressed) && geometry(pressed).contains(p))
        clicked(pressed);
}

void TForm::click(int control, Size client)
{
    if (!reachableRegion(control, client).isEmpty())
        clicked(control);
}

void TForm::clicked(int control)
{
    if (hasHandler(control))
        m_handlers[std::size_t(control)]();
}

Role TForm::role(int control) const
{
    // A control with a handler is something to press, whatever it looks like.
    if (hasHandler(control))
        return Role::Button;
    switch (row(control).kind) {
    case Kind::Label: return Role::Text;
    case Kind::Image: return Role::Graphic;
    case Kind::Shape: return Role::Pane;
    case Kind::Edit: return Role::Edit;
    case Kind::Button: return Role::Button;
    }
    return Role::Pane;
}

namespace {

const AccessibleRow *readingRow(const Layout &layout, const char *name)
{
    for (const AccessibleRow &row : layout.reading) {
        if (std::string_view(row.control) == name)
            return &row;
    }
    return nullptr;
}

} // namespace

std::string TForm::accessibleName(int control) const
{
    const AccessibleRow *reading = readingRow(m_layout, row(control).name);
    if (reading && !reading->name.empty())
        return std::string(reading->name);
    if (const int label = labelOf(control); label >= 0)
        return caption(label);
    return caption(control);
}

std::string_view TForm::accessibleDescription(int control) const
{
    if (!isVisible(control))
        return hiddenDescription(control);
    const AccessibleRow *reading = readingRow(m_layout, row(control).name);
    return reading ? reading->description : std::string_view();
}

int TForm::cellOf(int control) const
{
    int cell = 0;
    for (const auto &row : m_layout.grid) {
        for (const char *name : row) {
            if (this->row(control).name == std::string_view(name))
                return cell;
            ++cell;
        }
    }
    return -1;
}

int TForm::labelOf(int control) const
{
    const AccessibleRow *reading = readingRow(m_layout, row(control).name);
    return reading && reading->labelledBy ? indexOf(reading->labelledBy) : -1;
}

std::vector<int> TForm::readableControls() const
{
    std::vector<int> readable;
    for (const AccessibleRow &reading : m_layout.reading) {
        const int control = indexOf(reading.control);
        if (isVisible(control) || !hasHandler(control))
            readable.push_back(control);
    }
    return readable;
}

std::vector<int> TForm::uncoveredParts(int image) const
{
    std::vector<int> parts;
    for (const AccessibleRow &reading : m_layout.reading) {
        const int control = indexOf(reading.control);
        if (control > image && !isVisible(control) && !hiddenDescription(control).empty()
            && !geometry(control).intersected(geometry(image)).isEmpty())
            parts.push_back(control);
    }
    return parts;
}

void TForm::setVisible(int control, bool visible)
{
    if (isVisible(control) == visible)
        return;
    const Rect before = geometry(control);
    m_controls[std::size_t(control)].visible = visible;
    fitToCaption(control);
    changed(control, FormView::Change::Visibility, before);
}

void TForm::setCaption(int control, std::string caption)
{
    if (this->caption(control) == caption)
        return;
    const Rect before = geometry(control);
    m_controls[std::size_t(control)].caption = std::move(caption);
    fitToCaption(control);
    changed(control, FormView::Change::Caption, before);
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

void TForm::changed(int control, FormView::Change change, const Rect &before)
{
    if (m_view)
        m_view->controlChanged(control, change, before);
}

} // namespace form
