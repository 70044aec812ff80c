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

// What libjpeg reports as it reads a JPEG. Its fields keep the header and
// the first scan; its trace names every frame marker and table it reads in the
// whole file, with the quantisation tables' precision, which no field keeps.
struct Reader {
    QStringList frames;
    QStringList quantTables;
    QStringList huffmanTables;
};

void noteTrace(j_common_ptr info, int)
{
    auto &reader = *static_cast<Reader *>(info->client_data);
    // libjpeg passes each trace message's integer arguments here; which slot holds what depends on
    // the message code switched on below.
    const int *parameters = info->err->msg_parm.i;
    switch (info->err->msg_code) {
    // The first argument is the frame marker, so its low four bits name the frame type: 0xC0 gives
    // "SOF0" and 0xC2 gives "SOF2".
    case JTRC_SOF: reader.frames << QStringLiteral("SOF%1").arg(parameters[0] & 15); break;
    case JTRC_DQT:
        // The first argument is the table number and the second its precision flag, so table 1
        // with a zero flag reads "8-bit #1".
        reader.quantTables << QStringLiteral("%1-bit #%2").arg(parameters[1] ? 16 : 8).arg(parameters[0]);
        break;
    case JTRC_DHT:
        // Bit 0x10 of the index marks an AC table and the low four bits give its number, so 0x11
        // gives "AC1" and 0x00 gives "DC0".
        reader.huffmanTables
            << QStringLiteral("%1%2").arg(parameters[0] & 0x10 ? "AC" : "DC").arg(parameters[0] & 15);
        break;
    default: break;
    }
}

// libjpeg's error_exit must not return to it; qFatal ends the whole test run, so input that
// libjpeg cannot read stops the run here rather than giving a wrong description.
[[noreturn]] void failReading(j_common_ptr info)
{
    // format_message writes at most JMSG_LENGTH_MAX characters, so this buffer always holds the
    // text.
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    qFatal("libjpeg cannot read the picture: %s", message);
}

// The properties of a JPEG's format as libjpeg reads them to its end, worded
// as the format table words them.
QMap<QString, QString> describe(const QByteArray &jpeg)
{
    Reader reader;
    jpeg_error_mgr errors;
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors);
    errors.error_exit = failReading;
    // Replacing emit_message sends every trace and warning to noteTrace, whatever the trace level.
    // noteTrace keeps only frame, quantisation and Huffman table messages.
    errors.emit_message = noteTrace;
    jpeg_create_decompress(&info);
    info.client_data = &reader;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
        static_cast<unsigned long>(jpeg.size()));
    // TRUE demands an image, so a stream with only tables goes to failReading. After this call the
    // header fields and the first scan's fields are filled in.
    jpeg_read_header(&info, TRUE);

    QMap<QString, QString> facts;
    if (info.saw_JFIF_marker) {
        facts["container"] = QStringLiteral("JFIF %1.%2")
                                 .arg(info.JFIF_major_version)
                                 .arg(info.JFIF_minor_version, 2, 10, QChar(u'0'));
        const QString units[] = {"no units", "dpi", "dots per cm"};
        facts["density"] = QStringLiteral("%1x%2 %3")
                               .arg(info.X_density)
                               .arg(info.Y_density)
                               .arg(info.density_unit < 3 ? units[info.density_unit] : "?");
    }
    facts["precision"] = QString::number(info.data_precision);
    facts["size"] = QStringLiteral("%1x%2").arg(info.image_width).arg(info.image_height);
    QStringList components;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &component = info.comp_info[c];
        // Each component reads as id, horizontal by vertical sampling, and quantisation table, for
        // example "1 2x2 Q0".
        components << QStringLiteral("%1 %2x%3 Q%4")
                          .arg(component.component_id)
                          .arg(component.h_samp_factor)
                          .arg(component.v_samp_factor)
                          .arg(component.quant_tbl_no);
    }
    facts["components"] = components.join(u", ");
    QStringList scanned;
    // Only the scan read by jpeg_read_header is described here; later scans appear only in the
    // count of scans.
    for (int c = 0; c < info.comps_in_scan; ++c)
        scanned << QStringLiteral("%1 DC%2 AC%3")
                       .arg(info.cur_comp_info[c]->component_id)
                       .arg(info.cur_comp_info[c]->dc_tbl_no)
                       .arg(info.cur_comp_info[c]->ac_tbl_no);
    facts["scan"] = QStringLiteral("%1; coefficients %2-%3, Ah %4 Al %5")
                        .arg(scanned.join(u", "))
                        .arg(info.Ss)
                        .arg(info.Se)
                        .arg(info.Ah)
                        .arg(info.Al);

    // Every scan up to the end of the image, read but not decoded.
    info.buffered_image = TRUE;
    jpeg_start_decompress(&info);
    // Buffered-image mode lets jpeg_consume_input take in every scan without producing output.
    // Because the source is in memory it never suspends, and a cut stream still reaches EOI, so
    // this loop ends.
    while (jpeg_consume_input(&info) != JPEG_REACHED_EOI) { }
    facts["scans"] = QString::number(info.input_scan_number);
    facts["frame"] = reader.frames.join(u' ');
    facts["quantisation tables"] = reader.quantTables.join(u", ");
    // Sorting makes the result independent of the order of the DHT segments, and sorting puts AC
    // before DC: "AC0, AC1, DC0, DC1".
    reader.huffmanTables.sort();
    facts["Huffman tables"] = reader.huffmanTables.join(u", ");
    // libjpeg takes nothing but SOI first and stops right after EOI; a stream
    // cut short ends where its data ends instead.
    const auto after = qsizetype(info.src->bytes_in_buffer);
    // jpeg[1] is the second byte of SOI. The byte just before the unread tail is the last one
    // read, d9 when EOI ended the reading.
    facts["first and last marker"] = QStringLiteral("%1 %2, %3 bytes after the last")
                                         .arg(uchar(jpeg[1]), 2, 16)
                                         .arg(uchar(jpeg[jpeg.size() - after - 1]), 2, 16)
                                         .arg(after);
    // This is reached only on success; a failure ends the process first.
    jpeg_destroy_decompress(&info);
    return facts;
}

// The bytes are taken by value, so the caller's array stays as it was; the values in `with`
// overwrite from `at` onwards.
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
    // The JPEG standard places each 3-byte component after the 6-byte header, as id, sampling and
    // table. Offset 14 is therefore the third component's quantisation table number.
    return patched(jpeg, firstSegment(segments(jpeg), frame).payloadAt + offset, with);
}

QByteArray smallProgressive(const QStringList &sampling = {})
{
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    // A flat 64x64 picture keeps cjpeg fast; callers append options after -progressive.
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
    // The next-to-last segment is taken as the last scan, and 4 steps back over its marker and
    // length so the copy starts at FFDA.
    const qsizetype lastScan = list[list.size() - 2].payloadAt - 4; // its marker and length
    const qsizetype eoi = jpeg.size() - 2;
    QByteArray many = jpeg.left(eoi);
    // The tail from the last scan's marker up to EOI is appended until there are `count` scans;
    // when count is at most the scans already there, nothing is added.
    for (auto n = scans; n < count; ++n)
        many += jpeg.mid(lastScan, eoi - lastScan);
    return many + jpeg.mid(eoi);
}

// Code 0 maps to a null string, which is what a successful picture reports.
QString jpegError(int code) { return code ? QStringLiteral("JPEG error #%1").arg(code) : QString(); }

} // namespace

// Data-driven QtTest slots: each _data slot builds the rows that the slot of the same name runs
// once per row.
class JpegTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void embeddedFormat_data();
    void embeddedFormat();
    void decodesLikeDjpeg_data();
    void decodesLikeDjpeg();
    void decodesPartLikeDjpeg_data();
    void decodesPartLikeDjpeg();
    void partFailsAsWhole_data();
    void partFailsAsWhole();
    void brokenInput_data();
    void brokenInput();
};

void JpegTest::initTestCase()
{
    // Every comparison below relies on cjpeg or djpeg.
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
    // The static keeps the full libjpeg pass to one run for all rows, since every row describes
    // the same picture.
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
    HeldPicture picture(jpeg);
    QCOMPARE(picture.size(), QSize(1024, 768));
    // The size comes from the header alone, before any decoding.
    QCOMPARE(picture.decodeCount(), 0);
    const QImage bitmap = picture.bitmap();
    QCOMPARE(picture.errorString(), QString());
    QCOMPARE(bitmap.format(), QImage::Format_RGB888);
    // The result must match djpeg exactly.
    QVERIFY(bitmap == decodeWithDjpeg(jpeg));
}

void JpegTest::decodesPartLikeDjpeg_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QRect>("part");

    const QByteArray picture = embeddedPicture();
    // Picture columns 40 to 640 and rows 0 to 472: all the window ever shows.
    const QRect window(40, 0, 601, 473);
    QTest::newRow("the window's part") << picture << window;
    // Blocks are 16 pixels wide in 4:2:0, and colour is smoothed across them.
    QTest::newRow("off the block grid") << picture << QRect(45, 17, 301, 100);
    QTest::newRow("the bottom-right corner") << picture << QRect(1000, 700, 24, 68);
    // This part is clipped to 900..1023 by 600..767 before comparing.
    QTest::newRow("reaching past the picture") << picture << QRect(900, 600, 500, 500);
    const QByteArray h4 = encodeWithCjpeg(
        decodeWithDjpeg(picture).copy(0, 0, 200, 64), {QStringLiteral("-sample"), QStringLiteral("4x1")});
    QTest::newRow("4:1:1, off the block grid") << h4 << QRect(37, 5, 101, 20);
    QTest::newRow("4:1:1, on the block grid") << h4 << QRect(32, 0, 64, 64);
    QTest::newRow("on the block grid") << picture << QRect(32, 0, 64, 64);
    QTest::newRow("cut off below the part") << picture.left(picture.size() * 3 / 4) << window;
    QTest::newRow("nothing of it in the part") << picture << QRect(2000, 0, 10, 10);
}

void JpegTest::decodesPartLikeDjpeg()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QRect, part);
    HeldPicture picture(jpeg);
    const QImage bitmap = picture.bitmap(part);
    QCOMPARE(picture.errorString(), QString());
    QCOMPARE(picture.decodeCount(), 1);
    QCOMPARE(bitmap.format(), QImage::Format_RGB888);
    const QRect whole(QPoint(0, 0), picture.size());
    // When the part misses the picture, the whole picture is what must be covered.
    const QRect shown = part.intersects(whole) ? part & whole : whole;
    // bitmap.offset() places the bitmap in picture coordinates. It may be larger than the part,
    // but it must cover all of the part that is shown.
    QVERIFY(QRect(bitmap.offset(), bitmap.size()).contains(shown));
    QVERIFY(bitmap.copy(shown.translated(-bitmap.offset())) == decodeWithDjpeg(jpeg).copy(shown));
}

void JpegTest::partFailsAsWhole_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<int>("code");

    const QByteArray picture = embeddedPicture();
    // Offset 14 points the third component at quantisation table 3, which the file never defines.
    QTest::newRow("before the first row") << withFrame(picture, 0xC0, 14, {3}) << int(JERR_NO_QUANT_TABLE);
    QTest::newRow("after the last row") << withSecondScan(picture) << int(JERR_EOI_EXPECTED);
}

// Damage the window never shows still fails the picture, as it does when the
// whole picture is decoded.
void JpegTest::partFailsAsWhole()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(int, code);
    HeldPicture whole(jpeg);
    QVERIFY(whole.bitmap().isNull());
    QCOMPARE(whole.errorString(), jpegError(code));

    HeldPicture part(jpeg);
    QVERIFY(part.bitmap(QRect(40, 0, 601, 473)).isNull());
    QCOMPARE(part.errorString(), jpegError(code));
    // The part is decoded once, even though it fails.
    QCOMPARE(part.decodeCount(), 1);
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
    // Bytes 1 and 2 hold the height; 0x0000 means no rows.
    QTest::newRow("no rows") << withFrame(picture, 0xC0, 1, {0, 0}) << QSize() << int(JERR_EMPTY_IMAGE);
    // 0x1000 is a width of 4096, one pixel below the 0x1001 of the next row.
    QTest::newRow("as wide as allowed") << withFrame(picture, 0xC0, 3, {0x10, 0x00}) << QSize(4096, 768) << 0;
    QTest::newRow("wider than allowed")
        << withFrame(picture, 0xC0, 3, {0x10, 0x01}) << QSize() << int(JERR_IMAGE_TOO_BIG);
    // 0xEA60 is 60000, written for both the height and the width.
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
    HeldPicture picture(jpeg);
    QCOMPARE(picture.size(), headerSize);
    // A null QImage has size 0x0, not the invalid QSize() used for a refused header.
    QCOMPARE(picture.bitmap().size(), code ? QSize(0, 0) : headerSize);
    QCOMPARE(picture.errorString(), jpegError(code));
    // A decode is attempted only when the header was accepted.
    QCOMPARE(picture.decodeCount(), headerSize.isEmpty() ? 0 : 1);
}

// The test runs under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(JpegTest)
#include "tst_jpeg.moc"
