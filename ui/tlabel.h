// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tcontrol.h"

namespace ui {

// An opaque one-line text: its colour fills the whole rectangle, the caption
// sits at the top left, and a self-sizing label follows its caption whenever it
// is shown.
class TLabel : public TControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setColor(const QColor &color);
    void setAutoSize(bool autoSize);

    QString accessibleText() const override { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToCaption();

    QString m_caption;
    QColor m_color;
    bool m_autoSize = false;
};

} // namespace ui
