// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The embedded picture's bytes, where a JPEG's segments lie (to patch broken
// files from good ones), and Debian's own djpeg and cjpeg as an independent
// decoder and encoder.

#include "picture/tjpegimage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QtGlobal>

// The picture holder over bytes of Qt's, its answers in Qt's types.
class HeldPicture {
public:
    explicit HeldPicture(QByteArray jpeg)
        : m_bytes(std::move(jpeg))
        , m_holder(reinterpret_cast<const unsigned char *>(m_bytes.constData()), std::size_t(m_bytes.size()))
    {
    }
    HeldPicture(const HeldPicture &) = delete;

    // Invalid where the header could not be read.
    QSize size() const
    {
        const form::Size size = m_holder.size();
        return size.width > 0 ? QSize(size.width, size.height) : QSize();
    }
    int decodeCount() const { return m_holder.decodeCount(); }
    QString errorString() const { return QString::fromStdString(m_holder.errorString()); }
    // The holder's bitmap, its pixels shared, at its offset in the picture.
    QImage bitmap(const QRect &part = QRect(0, 0, TJPEGImage::MaxDimension, TJPEGImage::MaxDimension))
    {
        const Bitmap &pixels = m_holder.bitmap({part.x(), part.y(), part.width(), part.height()});
        if (pixels.isNull())
            return {};
        QImage image(pixels.pixels.data(), pixels.width, pixels.height, pixels.stride, QImage::Format_RGB888);
        image.setOffset(QPoint(pixels.left, 0));
        return image;
    }
    const TJPEGImage &holder() const { return m_holder; }

private:
    QByteArray m_bytes;
    TJPEGImage m_holder;
};

inline QByteArray embeddedPicture()
{
    QFile file(QStringLiteral(":/picture/tropka.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the picture is not among the resources");
    return file.readAll();
}

struct Segment {
    uchar marker;
    qsizetype payloadAt; // where the bytes after the length field start
    QByteArray payload;
};

// Every marker from SOI to EOI in file order. The entropy-coded data after a
// SOS is skipped: inside it 0xFF is followed by a stuffed 0 or a restart marker.
inline QList<Segment> segments(const QByteArray &jpeg)
{
    const auto byte = [&jpeg](qsizetype at) { return at < jpeg.size() ? uchar(jpeg[at]) : uchar(0); };
    QList<Segment> list;
    qsizetype at = 0;
    while (at + 1 < jpeg.size() && byte(at) == 0xFF) {
        const uchar marker = byte(at + 1);
        at += 2;
        if (marker == 0xFF) { // fill byte before a marker
            --at;
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9) {
            list.append({marker, at, {}});
            if (marker == 0xD9)
                break;
            continue;
        }
        const int length = byte(at) << 8 | byte(at + 1);
        list.append({marker, at + 2, jpeg.mid(at + 2, length - 2)});
        at += length;
        if (marker == 0xDA) {
            while (at + 1 < jpeg.size()
                && !(byte(at) == 0xFF && byte(at + 1) != 0 && (byte(at + 1) & 0xF8) != 0xD0))
                ++at;
        }
    }
    return list;
}

inline const Segment &firstSegment(const QList<Segment> &list, uchar marker)
{
    for (const Segment &segment : list)
        if (segment.marker == marker)
            return segment;
    qFatal("no marker 0x%02X", marker);
}

// jpeg with a second scan header before its end: libjpeg reads all of the one
// scan first, and fails only once it meets the other, after the last row.
inline QByteArray withSecondScan(const QByteArray &jpeg)
{
    const QList<Segment> list = segments(jpeg);
    const Segment &scan = firstSegment(list, 0xDA);
    const QByteArray scanHeader = jpeg.mid(scan.payloadAt - 4, scan.payload.size() + 4);
    return jpeg.left(jpeg.size() - 2) + scanHeader + jpeg.right(2);
}

inline bool jpegToolsFound()
{
    return !QStandardPaths::findExecutable(QStringLiteral("djpeg")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("cjpeg")).isEmpty();
}

// Why a suite that needs them skips.
constexpr const char *JpegToolsMissing
    = "djpeg or cjpeg is missing: install the Debian package libjpeg-turbo-progs";

inline QByteArray runTool(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
        qFatal("%s did not run (package libjpeg-turbo-progs)", qPrintable(program));
    return process.readAllStandardOutput();
}

// The pixels as Debian's djpeg gives them. Its defaults are the game's
// settings: full size, RGB, no quantisation, fancy upsampling, islow DCT.
inline QImage decodeWithDjpeg(const QByteArray &jpeg)
{
    return QImage::fromData(runTool(QStringLiteral("djpeg"), {QStringLiteral("-ppm")}, jpeg), "PPM")
        .convertToFormat(QImage::Format_RGB888);
}

inline QByteArray encodeWithCjpeg(const QImage &image, const QStringList &arguments)
{
    QBuffer ppm;
    ppm.open(QIODevice::WriteOnly);
    image.save(&ppm, "PPM");
    return runTool(QStringLiteral("cjpeg"), arguments, ppm.data());
}
