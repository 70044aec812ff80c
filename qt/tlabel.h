// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/tcontrol.h"

namespace ui {

// An opaque one-line text: its colour fills the whole rectangle and the
// form's caption sits at the top left.
class TLabel : public TControl {
    Q_OBJECT
public:
    TLabel(form::TForm &form, int index, QWidget *window);

    QString caption() const { return QString::fromStdString(form().caption(index())); }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

} // namespace ui
