// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form's painting calls on a QPainter.

#include "form/painter.h"

class QPainter;

namespace qt {

class Painter : public form::Painter {
public:
    explicit Painter(QPainter &painter)
        : m_painter(painter)
    {
    }

    void fill(const form::Rect &rect, form::Rgb colour) override;
    void text(const form::Rect &rect, const form::Font &font, std::string_view text) override;
    void picture(const form::Rect &rect, const Bitmap &bitmap, form::Point from) override;
    void mark(const form::Rect &rect) override;

private:
    QPainter &m_painter;
};

} // namespace qt
