// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/tcontrol.h"

namespace ui {

// A rectangle with a one-pixel black outline on its outermost pixels and the
// inside filled with its brush.
class TShape : public TControl {
    Q_OBJECT
public:
    TShape(form::TForm &form, int index, QWidget *window);
    void setBrushColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_brushColour;
};

} // namespace ui
