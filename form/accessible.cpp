// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the form: the tree of nodes, what each is
// and what it may do, and the events that tell of changes.
#include "form/tform.h"

namespace form {
namespace {

// Walks the reading table in order and returns the first row whose control name equals the given
// one. It returns nullptr when the control has no row, and every caller then reads nothing beyond
// what the control itself shows.
const AccessibleRow *readingRow(const Layout &layout, const char *name)
{
    for (const AccessibleRow &row : layout.reading) {
        if (std::string_view(row.control) == name)
            return &row;
    }
    return nullptr;
}

} // namespace

// Node 0 is the window and nodes 1 to controlCount() are the controls shifted by one. A part node
// is its control plus 1 plus controlCount(), so with 32 controls a part node 38 gives control 5.
// Every other node gives -1.
int TForm::controlOf(Node node) const
{
    if (node > WindowNode && node <= controlCount())
        return node - 1;
    if (isPart(node))
        return node - 1 - controlCount();
    return -1;
}

// Edit1's row names Label1 as its label, so this returns Label1's index, 0. A control with no row,
// or with no labelledBy, gets -1.
int TForm::labelOf(int control) const
{
    const AccessibleRow *reading = readingRow(m_layout, row(control).name);
    return reading && reading->labelledBy ? indexOf(reading->labelledBy) : -1;
}

// A control without a handler stays in the tree even while hidden, and its showing state tells the
// reader whether it shows. A hidden control with a handler, such as a tile that is gone, leaves
// the tree and may come back as a part of the picture.
bool TForm::isReadable(int control) const { return isVisible(control) || !hasHandler(control); }

// Keeps the order of the reading table, not the stacking order, so the window's children come in
// the order a reader walks them.
std::vector<int> TForm::readableControls() const
{
    std::vector<int> readable;
    for (const AccessibleRow &reading : m_layout.reading) {
        const int control = indexOf(reading.control);
        if (isReadable(control))
            readable.push_back(control);
    }
    return readable;
}

// A part must be stacked above the image, be hidden, have a hidden description and overlap the
// image, which leaves out visible tiles and tiles outside the picture. Parts keep reading order.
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

// The lowest-stacked image below the part that lists it among its uncovered parts, or -1 when no
// image does. It rebuilds each image's list, so each call walks the reading table again.
int TForm::pictureOf(int part) const
{
    for (int image = 0; image < part; ++image) {
        if (row(image).kind != Kind::Image)
            continue;
        const std::vector<int> parts = uncoveredParts(image);
        if (std::find(parts.begin(), parts.end(), part) != parts.end())
            return image;
    }
    return -1;
}

// A part hangs from its picture, or from nothing when no image takes it. Every other node, the
// announcement included, hangs from the window, and the window has no parent.
Node TForm::parent(Node node) const
{
    if (isPart(node)) {
        const int picture = pictureOf(controlOf(node));
        return picture < 0 ? NoNode : controlNode(picture);
    }
    return node == WindowNode ? NoNode : WindowNode;
}

// Only the window and an image's own control node have children. Parts and all other controls have
// none.
std::vector<Node> TForm::children(Node node) const
{
    std::vector<Node> nodes;
    if (node == WindowNode) {
        for (const int control : readableControls())
            nodes.push_back(controlNode(control));
    } else if (const int control = controlOf(node);
               control >= 0 && !isPart(node) && row(control).kind == Kind::Image) {
        for (const int part : uncoveredParts(control))
            nodes.push_back(partNode(part));
    }
    return nodes;
}

// Gives -1 when the node is not among its parent's children, as for the announcement, which is
// never one.
int TForm::indexInParent(Node node) const
{
    const std::vector<Node> siblings = children(parent(node));
    const auto at = std::find(siblings.begin(), siblings.end(), node);
    return at == siblings.end() ? -1 : int(at - siblings.begin());
}

Role TForm::role(Node node) const
{
    if (node == WindowNode)
        return Role::Window;
    if (node == announcementNode())
        return Role::Alert;
    if (isPart(node))
        return Role::Graphic;
    // The checks run in this order so that the announcement and parts are settled before their
    // control is looked at.
    const int control = controlOf(node);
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
    // Reached only by a kind outside the switch.
    return Role::Pane;
}

// Sources are tried in turn: the window's title, the announcement's text, the reading row's name,
// the caption of the label that names the control, and then its own caption. A tile gets its row
// name, for example "Políčko 1, 1". Edit1 has an empty name, so it takes Label1's caption.
std::string TForm::name(Node node) const
{
    if (node == WindowNode)
        return std::string(m_layout.form.title);
    if (node == announcementNode())
        return m_announcement;
    const int control = controlOf(node);
    if (control < 0)
        return {};
    const AccessibleRow *reading = readingRow(m_layout, row(control).name);
    if (reading && !reading->name.empty())
        return std::string(reading->name);
    if (const int label = labelOf(control); label >= 0)
        return caption(label);
    return caption(control);
}

// Edit1 is read as "F6: políčka obrázku", or as "Shift+Tab: políčka obrázku" while Tab also
// reaches the board. A part reads its hidden description instead, and a control without a reading
// row reads nothing.
std::string TForm::description(Node node) const
{
    const int control = controlOf(node);
    if (control < 0)
        return {};
    if (isPart(node))
        return std::string(hiddenDescription(control));
    const AccessibleRow *reading = readingRow(m_layout, row(control).name);
    if (!reading)
        return {};
    return std::string(m_boardTabStop && !reading->descriptionWhereTabReachesBoard.empty()
            ? reading->descriptionWhereTabReachesBoard
            : reading->description);
}

States TForm::states(Node node) const
{
    States states;
    // The window and the announcement only ever show: they are never focusable or pressable.
    if (node == WindowNode || node == announcementNode()) {
        states.showing = true;
        return states;
    }
    const int control = controlOf(node);
    if (control < 0)
        return states;
    if (isPart(node)) {
        // A part shows where the picture is reached at its place.
        const int picture = pictureOf(control);
        states.showing = picture >= 0 && reachableRegion(picture).intersects(geometry(control));
    } else if (isNative(control)) {
        states.showing = isVisible(control);
    } else {
        // What a reader may read or press is what the mouse reaches: a
        // control wholly covered by others is not showing.
        states.showing = !reachableRegion(control).isEmpty();
    }
    if (isNative(control)) {
        states.focusable = isVisible(control);
        states.focused = m_focus == control;
    } else if (cellOf(control) >= 0 && (isPart(node) || isVisible(control))) {
        // A cell takes the focus while it shows, the part in its place once
        // it is gone.
        states.focusable = true;
        // Both the cell and the part in its place report the focus from the cursor, so a reader
        // follows the cursor whichever of them stands there.
        states.focused = m_focus == BoardFocus && m_board.control() == control;
    }
    // Needing showing keeps a reader from pressing a control that the mouse could not reach
    // either.
    states.pressable = !isPart(node) && hasHandler(control) && states.showing;
    return states;
}

Rect TForm::bounds(Node node) const
{
    if (node == WindowNode)
        return clientRect();
    const int control = controlOf(node);
    if (control < 0)
        return {};
    // Clipped to the client area, so Image1, which starts at x = -40, reports only the part the
    // window shows.
    Rect rect = geometry(control).intersected(clientRect());
    if (isPart(node) && pictureOf(control) >= 0)
        rect = rect.intersected(geometry(pictureOf(control)));
    return rect;
}

// Returns NoNode for any point outside the client area, whatever the node.
Node TForm::childAt(Node node, Point p) const
{
    if (!clientRect().contains(p))
        return NoNode;
    if (node == WindowNode) {
        // What the mouse would hit there, if a reader may read it.
        const int hit = controlAt(p);
        return hit >= 0 && isReadable(hit) ? controlNode(hit) : NoNode;
    }
    // Below the window this takes the first child in reading order whose geometry holds the point,
    // not the one stacked highest.
    for (const Node child : children(node)) {
        if (geometry(controlOf(child)).contains(p))
            return child;
    }
    return NoNode;
}

Node TForm::focusedNode() const
{
    // While the board has the keyboard, the cursor's cell is the focus while it shows. Once it is
    // gone, the part in its place takes the focus, unless no picture holds that part.
    if (m_focus == BoardFocus) {
        const int cell = m_board.control();
        return isVisible(cell) || pictureOf(cell) < 0 ? controlNode(cell) : partNode(cell);
    }
    return m_focus >= 0 ? controlNode(m_focus) : NoNode;
}

Node TForm::boardNode() const
{
    // Without a board the cell is -1, so the loop never runs and the result is NoNode.
    const int cell = m_board.control();
    for (int image = 0; image < cell; ++image) {
        if (row(image).kind == Kind::Image && !geometry(image).intersected(geometry(cell)).isEmpty())
            return controlNode(image);
    }
    return NoNode;
}

void TForm::press(Node node)
{
    // Parts are never pressed. The pressable state also turns away hidden and wholly covered
    // controls.
    if (!isPart(node) && controlOf(node) >= 0 && states(node).pressable)
        click(controlOf(node));
}

void TForm::tellReaders(int control, Event event)
{
    // For Label1, Edit1 is told too, since Label1's caption is Edit1's name.
    if (event == Event::NameChanged) {
        notify(event, controlNode(control));
        // So do the names of the controls the caption names.
        for (int named = 0; named < controlCount(); ++named) {
            if (labelOf(named) == control)
                notify(event, controlNode(named));
        }
        return;
    }
    notify(event, controlNode(control));
    // A cell gone leaves the part of the picture in its place, which takes
    // the focus if the cell had it.
    if (event == Event::Hidden && pictureOf(control) >= 0) {
        notify(Event::Shown, partNode(control));
        if (m_focus == BoardFocus && m_board.control() == control)
            notify(Event::Focus, partNode(control));
    }
}

} // namespace form
