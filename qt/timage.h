// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture/tjpegimage.h"
#include "qt/tcontrol.h"

#include <QImage>

namespace ui {

// The picture control: shows its picture unscaled from its top-left corner,
// clipped to itself. The picture is decoded on the first paint, as far as it
// can ever show; every paint copies only the damaged part of the kept bitmap.
class TImage : public TControl {
    Q_OBJECT
public:
    TImage(form::TForm &form, int index, QWidget *window);

    // Reads the header only. The window hands the picture in when it builds
    // the control; a test may hand in another before the first paint.
    void setPicture(QByteArray data);
    const TJPEGImage &picture() const { return m_picture; }

Q_SIGNALS:
    // The picture cannot be decoded; raised once, from within a paint.
    void failed(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The decoded pixels as Qt's image, sharing the holder's memory.
    const QImage &bitmap(const QRect &showable);

    QByteArray m_data;
    TJPEGImage m_picture;
    QImage m_bitmap;
    bool m_failureReported = false;
};

} // namespace ui
