// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// A JPEG picture as the window holds it: the compressed bytes, read only as far
// as the header until the pixels are first needed, then decoded once by libjpeg
// into a kept 24-bit bitmap. Any bytes are safe to hand in: whatever libjpeg
// cannot decode, or whatever asks for more than the limits below, becomes a
// failure message; it never ends the process.
class TJPEGImage {
public:
    // Larger pictures are refused from their header, before any pixel memory
    // is spent: 4096 × 4096 keeps the bitmap under 50 MB.
    static constexpr int MaxDimension = 4096;
    // What libjpeg may allocate for itself, such as the coefficients a
    // progressive file keeps between scans.
    static constexpr long MaxMemory = 64L * 1024 * 1024;
    // A progressive file of a few bytes per scan could otherwise make us
    // rework the whole picture for each of thousands of scans.
    static constexpr int MaxScans = 500;
    // libjpeg has no message of its own for that, so it gets this code, well
    // above libjpeg's.
    static constexpr int TooManyScansCode = 1000;

    // Reads the header only.
    explicit TJPEGImage(QByteArray data = {});

    // The size from the header; empty when the header could not be read.
    QSize size() const { return m_size; }

    // The picture, decoded the first time it is asked for and then kept: at
    // least the part of it given then, the only part that will ever be drawn
    // (all of it unless told), at its offset() in the picture. Null once
    // reading failed, and then it is never tried again.
    const QImage &bitmap(const QRect &part = QRect(0, 0, MaxDimension, MaxDimension));

    // "JPEG error #" and libjpeg's message code once reading failed; empty
    // until then.
    QString errorString() const;

    // How often libjpeg was set to decode the picture: 0 until the first
    // bitmap(), 1 from then on, and 0 for good when the header was refused.
    int decodeCount() const { return m_decodeCount; }

private:
    QByteArray m_data;
    QSize m_size;
    QImage m_bitmap;
    std::optional<int> m_errorCode;
    int m_decodeCount = 0;
};
