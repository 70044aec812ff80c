// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the windowless controls show, pixel by pixel, through a front end's
// Painter.
#include "form/tform.h"

namespace form {
namespace {

// Blanks leave no ink; laying them out would only load the large font of the
// tiles, whose captions are nothing else.
bool isBlank(std::string_view caption) { return caption.find_first_not_of(' ') == std::string_view::npos; }

} // namespace

void TForm::paint(Painter &painter, const Rect &damaged)
{
    const Rect area = damaged.intersected(clientRect());
    if (area.isEmpty())
        return;
    painter.fill(area, colour(m_layout.form.fill));
    for (int control = 0; control < controlCount(); ++control) {
        if (isVisible(control) && !isNative(control) && !geometry(control).intersected(area).isEmpty())
            paintControl(painter, control);
        if (control == m_board.topControl() && isMarkShown() && !markRect().intersected(area).isEmpty())
            painter.mark(markRect());
    }
}

void TForm::paintControl(Painter &painter, int control)
{
    const ControlRow &row = this->row(control);
    const Rect rect = geometry(control);
    switch (row.kind) {
    case Kind::Label:
        if (row.fill.source != Fill::Source::None)
            painter.fill(rect, colour(row.fill));
        if (row.font && !isBlank(caption(control)))
            painter.text(rect, *row.font, caption(control));
        return;
    case Kind::Shape:
        // Filled rather than stroked, so the outline lands on exactly the
        // edge pixels whatever a toolkit's pen rules.
        painter.fill(rect, row.pen);
        painter.fill(rect.adjusted(1, 1, -1, -1), colour(row.fill));
        return;
    case Kind::Image: {
        // A client area grows right and down only, so what lies left of or
        // above its origin never shows: the picture need not be decoded there.
        const int left = std::max(0, -rect.left);
        const int top = std::max(0, -rect.top);
        TJPEGImage &picture = m_pictures[std::size_t(control)];
        const Bitmap &bitmap = picture.bitmap({left, top, rect.width - left, rect.height - top});
        if (bitmap.isNull()) {
            // Once, not on every paint. Where there is no picture the window
            // shows through.
            if (m_view && !m_failureReported[std::size_t(control)]) {
                m_failureReported[std::size_t(control)] = true;
                m_view->reportFailure(picture.errorString());
            }
            return;
        }
        const Rect kept
            = Rect {rect.left + bitmap.left, rect.top, bitmap.width, bitmap.height}.intersected(rect);
        if (!kept.isEmpty())
            painter.picture(kept, bitmap, {kept.left - rect.left - bitmap.left, kept.top - rect.top});
        return;
    }
    case Kind::Edit:
    case Kind::Button: return;
    }
}

bool TForm::isMarkShown() const { return m_focus == BoardFocus && m_active && m_board.isOpen(); }

Rect TForm::markRect() const
{
    return m_board.topControl() < 0 ? Rect {} : m_board.markRect(m_board.row(), m_board.column());
}

} // namespace form
