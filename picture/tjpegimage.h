// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Decoded pixels, 24 bits each, in the order asked for; every row starts
// 4-byte aligned, as both toolkits' images want them. `left` is where the
// first column lies in the picture.
struct Bitmap {
    int left = 0;
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<unsigned char> pixels;

    bool isNull() const { return pixels.empty(); }
    const unsigned char *row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(stride); }
};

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

    // Red, green, blue as libjpeg gives them, or the other way round as
    // Windows' bitmaps hold them.
    enum class PixelOrder { Rgb, Bgr };

    // Reads the header only. The bytes are not copied: they must outlive the
    // holder, as a program's own resources do.
    explicit TJPEGImage(
        const unsigned char *data = nullptr, std::size_t size = 0, PixelOrder order = PixelOrder::Rgb);

    // The size from the header; empty when the header could not be read.
    form::Size size() const { return m_size; }

    // The picture, decoded the first time it is asked for and then kept: at
    // least the part of it given then, the only part that will ever be drawn
    // (all of it unless told), its first column at `left` in the picture. Null once
    // reading failed, and then it is never tried again.
    const Bitmap &bitmap(const form::Rect &part = {0, 0, MaxDimension, MaxDimension});

    // "JPEG error #" and libjpeg's message code once reading failed; empty
    // until then.
    std::string errorString() const;

    // How often libjpeg was set to decode the picture: 0 until the first
    // bitmap(), 1 from then on, and 0 for good when the header was refused.
    int decodeCount() const { return m_decodeCount; }

private:
    const unsigned char *m_data;
    std::size_t m_dataSize;
    PixelOrder m_order;
    form::Size m_size {0, 0};
    Bitmap m_bitmap;
    std::optional<int> m_errorCode;
    int m_decodeCount = 0;
};
