// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded picture's format, and the JPEG holder on it and on bytes that
// are broken or hostile.

#include "jpegfile.h"
#include "picture/tjpegimage.h"

#include <QMap>
#include <QTest>

#include <algorithm>

#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

// The properties of a JPEG's format, worded as the format table words them.
QMap<QString, QString> describe(const QByteArray &jpeg)
{
    const QList<Segment> list = segments(jpeg);
    QMap<QString, QString> facts;
    QStringList frames, quantTables, huffmanTables;
    int scans = 0;
    QString structure;
    for (const Segment &segment : list) {
        const QByteArray &p = segment.payload;
        const auto at = [&p](int i) { return int(uchar(p[i])); };
        switch (segment.marker) {
        case 0xE0:
            if (p.startsWith(QByteArray("JFIF", 5)) && p.size() >= 12) {
                facts["container"] = QStringLiteral("JFIF %1.%2").arg(at(5)).arg(at(6), 2, 10, QChar(u'0'));
                const QString units[] = {"no units", "dpi", "dots per cm"};
                facts["density"] = QStringLiteral("%1x%2 %3")
                                       .arg(at(8) << 8 | at(9))
                                       .arg(at(10) << 8 | at(11))
                                       .arg(at(7) < 3 ? units[at(7)] : "?");
            }
            break;
        case 0xDB:
            for (int i = 0; i < p.size(); i += 1 + (at(i) >> 4 ? 128 : 64))
                quantTables << QStringLiteral("%1-bit #%2").arg(at(i) >> 4 ? 16 : 8).arg(at(i) & 15);
            break;
        case 0xC4:
            for (int i = 0; i < p.size();) {
                huffmanTables << QStringLiteral("%1%2").arg(at(i) >> 4 ? "AC" : "DC").arg(at(i) & 15);
                int symbols = 0;
                for (int n = 1; n <= 16; ++n)
                    symbols += at(i + n);
                i += 17 + symbols;
            }
            break;
        case 0xDA: {
            ++scans;
            QStringList components;
            for (int c = 0; c < at(0); ++c)
                components << QStringLiteral("%1 DC%2 AC%3")
                                  .arg(at(1 + 2 * c))
                                  .arg(at(2 + 2 * c) >> 4)
                                  .arg(at(2 + 2 * c) & 15);
            const int rest = 1 + 2 * at(0);
            facts["scan"] = QStringLiteral("%1; coefficients %2-%3, Ah %4 Al %5")
                                .arg(components.join(u", "))
                                .arg(at(rest))
                                .arg(at(rest + 1))
                                .arg(at(rest + 2) >> 4)
                                .arg(at(rest + 2) & 15);
            break;
        }
        default:
            // Start-of-frame markers are C0 to CF, except DHT (C4), JPG (C8) and DAC (CC).
            if ((segment.marker & 0xF0) == 0xC0) {
                frames << QStringLiteral("SOF%1").arg(segment.marker & 15);
                facts["precision"] = QString::number(at(0));
                facts["size"] = QStringLiteral("%1x%2").arg(at(3) << 8 | at(4)).arg(at(1) << 8 | at(2));
                QStringList components;
                for (int c = 0; c < at(5); ++c)
                    components << QStringLiteral("%1 %2x%3 Q%4")
                                      .arg(at(6 + 3 * c))
                                      .arg(at(7 + 3 * c) >> 4)
                                      .arg(at(7 + 3 * c) & 15)
                                      .arg(at(8 + 3 * c));
                facts["components"] = components.join(u", ");
            }
        }
    }
    facts["frame"] = frames.join(u' ');
    facts["quantisation tables"] = quantTables.join(u", ");
    huffmanTables.sort();
    facts["Huffman tables"] = huffmanTables.join(u", ");
    facts["scans"] = QString::number(scans);
    if (!list.isEmpty())
        facts["first and last marker"] = QStringLiteral("%1 %2, %3 bytes after the last")
                                             .arg(list.first().marker, 2, 16)
                                             .arg(list.last().marker, 2, 16)
                                             .arg(jpeg.size() - list.last().payloadAt);
    return facts;
}

QByteArray patched(QByteArray bytes, qsizetype at, std::initializer_list<uchar> with)
{
    for (uchar b : with)
        bytes[at++] = char(b);
    return bytes;
}

// jpeg with bytes of its frame header replaced: offset 0 is the precision, 1
// the height, 3 the width, 6 the first component.
QByteArray withFrame(const QByteArray &jpeg, uchar frame, int offset, std::initializer_list<uchar> with)
{
    return patched(jpeg, firstSegment(segments(jpeg), frame).payloadAt + offset, with);
}

QByteArray smallProgressive(const QStringList &sampling = {})
{
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    return encodeWithCjpeg(image, QStringList {QStringLiteral("-progressive")} + sampling);
}

// A small progressive file whose last scan comes again and again: libjpeg only
// warns about a repeated scan, and would rework the picture for each.
QByteArray withScans(int count)
{
    const QByteArray jpeg = smallProgressive();
    const QList<Segment> list = segments(jpeg);
    const auto scans
        = std::count_if(list.begin(), list.end(), [](const Segment &s) { return s.marker == 0xDA; });
    const qsizetype lastScan = list[list.size() - 2].payloadAt - 4; // its marker and length
    const qsizetype eoi = jpeg.size() - 2;
    QByteArray many = jpeg.left(eoi);
    for (auto n = scans; n < count; ++n)
        many += jpeg.mid(lastScan, eoi - lastScan);
    return many + jpeg.mid(eoi);
}

QString jpegError(int code) { return code ? QStringLiteral("JPEG error #%1").arg(code) : QString(); }

} // namespace

class JpegTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void embeddedFormat_data();
    void embeddedFormat();
    void decodesLikeDjpeg_data();
    void decodesLikeDjpeg();
    void brokenInput_data();
    void brokenInput();
};

void JpegTest::initTestCase()
{
    if (!jpegToolsFound())
        QSKIP(JpegToolsMissing);
}

void JpegTest::embeddedFormat_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");

    QTest::newRow("JFIF 1.01") << "container"
                               << "JFIF 1.01";
    QTest::newRow("300 dpi") << "density"
                             << "300x300 dpi";
    QTest::newRow("baseline only") << "frame"
                                   << "SOF0";
    QTest::newRow("8-bit samples") << "precision"
                                   << "8";
    QTest::newRow("1024x768") << "size"
                              << "1024x768";
    QTest::newRow("Y 2x2, Cb and Cr 1x1") << "components"
                                          << "1 2x2 Q0, 2 1x1 Q1, 3 1x1 Q1";
    QTest::newRow("two quantisation tables") << "quantisation tables"
                                             << "8-bit #0, 8-bit #1";
    QTest::newRow("four Huffman tables") << "Huffman tables"
                                         << "AC0, AC1, DC0, DC1";
    QTest::newRow("a single scan") << "scans"
                                   << "1";
    QTest::newRow("sequential scan of all components")
        << "scan"
        << "1 DC0 AC0, 2 DC1 AC1, 3 DC1 AC1; coefficients 0-63, Ah 0 Al 0";
    QTest::newRow("SOI to EOI, nothing after") << "first and last marker"
                                               << "d8 d9, 0 bytes after the last";
}

void JpegTest::embeddedFormat()
{
    QFETCH(QString, property);
    QFETCH(QString, expected);
    static const QMap<QString, QString> facts = describe(embeddedPicture());
    QCOMPARE(facts.value(property), expected);
}

void JpegTest::decodesLikeDjpeg_data()
{
    QTest::addColumn<QByteArray>("jpeg");

    const QByteArray picture = embeddedPicture();
    QTest::newRow("the embedded picture") << picture;
    // libjpeg only warns about the missing rest, as it does in djpeg.
    QTest::newRow("cut off in the middle of the scan") << picture.left(picture.size() / 2);
}

void JpegTest::decodesLikeDjpeg()
{
    QFETCH(QByteArray, jpeg);
    TJPEGImage picture(jpeg);
    QCOMPARE(picture.size(), QSize(1024, 768));
    QCOMPARE(picture.decodeCount(), 0);
    const QImage bitmap = picture.bitmap();
    QCOMPARE(picture.errorString(), QString());
    QCOMPARE(bitmap.format(), QImage::Format_RGB888);
    QVERIFY(bitmap == decodeWithDjpeg(jpeg));
}

void JpegTest::brokenInput_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("headerSize"); // empty when the header is refused
    QTest::addColumn<int>("code"); // 0 when the picture decodes

    const QByteArray picture = embeddedPicture();
    const QSize designed(1024, 768);
    QTest::newRow("no bytes") << QByteArray() << QSize() << int(JERR_INPUT_EMPTY);
    QTest::newRow("one byte") << QByteArray("\xFF") << QSize() << int(JERR_NO_SOI);
    QTest::newRow("start of image only") << QByteArray("\xFF\xD8") << QSize() << int(JERR_NO_IMAGE);
    QTest::newRow("not a JPEG") << QByteArray("GIF89a") << QSize() << int(JERR_NO_SOI);
    QTest::newRow("cut inside the header") << picture.left(400) << QSize() << int(JERR_SOF_NO_SOS);
    QTest::newRow("12-bit samples") << withFrame(picture, 0xC0, 0, {12}) << QSize()
                                    << int(JERR_BAD_PRECISION);
    QTest::newRow("no rows") << withFrame(picture, 0xC0, 1, {0, 0}) << QSize() << int(JERR_EMPTY_IMAGE);
    QTest::newRow("as wide as allowed") << withFrame(picture, 0xC0, 3, {0x10, 0x00}) << QSize(4096, 768) << 0;
    QTest::newRow("wider than allowed")
        << withFrame(picture, 0xC0, 3, {0x10, 0x01}) << QSize() << int(JERR_IMAGE_TOO_BIG);
    QTest::newRow("60000 x 60000") << withFrame(picture, 0xC0, 1, {0xEA, 0x60, 0xEA, 0x60}) << QSize()
                                   << int(JERR_IMAGE_TOO_BIG);
    QTest::newRow("undefined quantisation table")
        << withFrame(picture, 0xC0, 14, {3}) << designed << int(JERR_NO_QUANT_TABLE);
    // Progressive files keep every coefficient in libjpeg's memory.
    QTest::newRow("coefficients beyond the memory limit") << withFrame(
        smallProgressive({QStringLiteral("-sample"), QStringLiteral("1x1")}), 0xC2, 1,
        {0x10, 0x00, 0x10, 0x00}) << QSize(4096, 4096) << int(JERR_NO_BACKING_STORE);
    QTest::newRow("as many scans as allowed") << withScans(TJPEGImage::MaxScans) << QSize(64, 64) << 0;
    QTest::newRow("more scans than allowed")
        << withScans(TJPEGImage::MaxScans + 1) << QSize(64, 64) << TJPEGImage::TooManyScansCode;
}

void JpegTest::brokenInput()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, headerSize);
    QFETCH(int, code);
    TJPEGImage picture(jpeg);
    QCOMPARE(picture.size(), headerSize);
    QCOMPARE(picture.bitmap().size(), code ? QSize(0, 0) : headerSize);
    QCOMPARE(picture.errorString(), jpegError(code));
    QCOMPARE(picture.decodeCount(), headerSize.isEmpty() ? 0 : 1);
}

QTEST_MAIN(JpegTest)
#include "tst_jpeg.moc"
