// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden picture in the window: where it shows as tiles go, that it is
// decoded once and repainted only where it was uncovered, and what a picture
// that cannot be decoded does to the game.

#include "gamewindow.h"
#include "jpegfile.h"

#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

const QRect Image1Rect(-40, 40, 641, 473);
const QRgb Green = designed::Green.rgb();
const QRgb WindowColour = designed::WindowColour.rgb();

// What the window holds now, read back from its backing store rather than
// painted afresh, so that it shows what the partial repaints left there.
QImage shown(const QWidget &form)
{
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QList<QRect> visibleTiles(const qt::FormWindow &form)
{
    QList<QRect> tiles;
    for (const auto &row : GameWindow::BoardNames) {
        for (const char *name : row) {
            const int tile = form.form().indexOf(name);
            if (form.form().isVisible(tile)) {
                const form::Rect r = form.form().geometry(tile);
                tiles << QRect(r.left, r.top, r.width, r.height);
            }
        }
    }
    return tiles;
}

// The board as it must look from y = 40 down: the tiles still there in green,
// elsewhere inside Image1 the picture's pixel (x + 40, y - 40), and the window
// colour beyond.
QImage expectedBoard(const qt::FormWindow &form, const QImage &picture)
{
    QImage expected(form.size(), QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(expected.scanLine(y));
        for (int x = 0; x < expected.width(); ++x)
            line[x] = Image1Rect.contains(x, y) ? picture.pixel(x + 40, y - 40) : WindowColour;
    }
    QPainter painter(&expected);
    for (const QRect &tile : visibleTiles(form))
        painter.fillRect(tile, QColor(Green));
    return expected;
}

// Where the window differs from what it must show, from y = 40 down; empty
// when they agree.
QString boardDifference(const qt::FormWindow &form, const QImage &picture)
{
    const QImage actual = shown(form);
    const QImage expected = expectedBoard(form, picture);
    if (actual.size() != expected.size())
        return QStringLiteral("window of %1x%2").arg(actual.width()).arg(actual.height());
    for (int y = 40; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("at %1,%2 #%3 instead of #%4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QChar(u'0'))
                    .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QChar(u'0'));
        }
    }
    return {};
}

// Collects what Qt asks the window to repaint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        return false;
    }
};

QList<QMessageBox *> shownBoxes(const QWidget &form)
{
    QList<QMessageBox *> boxes = form.findChildren<QMessageBox *>();
    boxes.removeIf([](const QMessageBox *box) { return !box->isVisible(); });
    return boxes;
}

// The window, counting the failures the form reports to it and whether a box
// was up already when one came, as inside a paint.
class FailureCounter : public qt::FormWindow {
public:
    using FormWindow::FormWindow;

    int failures = 0;
    bool boxDuringPaint = false;

protected:
    void reportFailure(const std::string &message) override
    {
        ++failures;
        boxDuringPaint = boxDuringPaint || !shownBoxes(*this).isEmpty();
        FormWindow::reportFailure(message);
    }
};

} // namespace

class PictureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void uncoveredPicture_data();
    void uncoveredPicture();
    void repaintsOnlyTheUncoveredPart_data();
    void repaintsOnlyTheUncoveredPart();
    void decodesOnceOnFirstPaint();
    void brokenPictureReportedOnce_data();
    void brokenPictureReportedOnce();

private:
    QImage m_reference;
};

void PictureTest::initTestCase()
{
    if (!jpegToolsFound())
        QSKIP(JpegToolsMissing);
    m_reference = decodeWithDjpeg(embeddedPicture());
    QCOMPARE(m_reference.size(), QSize(1024, 768));
}

void PictureTest::uncoveredPicture_data()
{
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QStringList>("tiles");

    QStringList readingOrder;
    for (const auto &row : GameWindow::BoardNames)
        for (const char *tile : row)
            readingOrder << tile;
    QStringList tableOrder;
    for (int tile = 3; tile <= 27; ++tile)
        tableOrder << QStringLiteral("Label%1").arg(tile);
    QStringList backwards = readingOrder;
    std::reverse(backwards.begin(), backwards.end());

    const QSize enlarged(700, 600);
    QTest::newRow("at start, only the lines between rows") << designed::ClientSize << QStringList();
    // Column 5 runs past x = 592 and row 5 past y = 476: both are cut there.
    QTest::newRow("every tile in reading order") << designed::ClientSize << readingOrder;
    // Neighbours overlap by 3 pixels: this order uncovers the lower one first.
    QTest::newRow("every tile in table order") << designed::ClientSize << tableOrder;
    QTest::newRow("enlarged, at start: a band below the board") << enlarged << QStringList();
    QTest::newRow("enlarged, every tile from the last") << enlarged << backwards;
}

void PictureTest::uncoveredPicture()
{
    QFETCH(QSize, clientSize);
    QFETCH(QStringList, tiles);
    GameWindow game;
    game.form->resize(clientSize);
    QTRY_COMPARE(boardDifference(*game.form, m_reference), QString());
    for (const QString &tile : tiles) {
        game.clickOn(qPrintable(tile));
        QTRY_COMPARE(boardDifference(*game.form, m_reference), QString());
    }
}

void PictureTest::repaintsOnlyTheUncoveredPart_data()
{
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QRect>("repainted");

    // The tile's place and nothing more of the board, where the window shows
    // it; where it overlapped its neighbour the neighbour is painted again.
    QTest::newRow("first column, its neighbour's edge shows")
        << QStringList {"Label9"} << QRect(0, 128, 115, 87);
    QTest::newRow("last column, cut at the right") << QStringList {"Label15"} << QRect(448, 128, 145, 87);
    QTest::newRow("last corner, cut at the right and bottom")
        << QStringList {"Label27"} << QRect(448, 392, 145, 85);
    QTest::newRow("the neighbour gone first, the whole tile")
        << QStringList {"Label6", "Label9"} << QRect(0, 128, 115, 87);
}

void PictureTest::repaintsOnlyTheUncoveredPart()
{
    QFETCH(QStringList, tiles);
    QFETCH(QRect, repainted);
    GameWindow game;
    for (int i = 0; i < tiles.size() - 1; ++i)
        game.clickOn(qPrintable(tiles[i]));
    QTRY_COMPARE(boardDifference(*game.form, m_reference), QString());

    auto *recorder = new PaintRecorder(game.form.get());
    game.clickOn(qPrintable(tiles.last()));
    QTRY_VERIFY(recorder->paints > 0);
    // The board, below the header whose points line changes too.
    QCOMPARE(recorder->painted & QRect(0, 40, 1000, 1000), QRegion(repainted));
}

void PictureTest::decodesOnceOnFirstPaint()
{
    game::PenaltyCount penaltyCount;
    TForm1 Form1(penaltyCount);
    qt::FormWindow form(Form1);
    const TJPEGImage &picture = Form1.picture(Form1.indexOf("Image1"));
    // Start-up reads the header only.
    QCOMPARE(QSize(picture.size().width, picture.size().height), QSize(1024, 768));
    QCOMPARE(picture.decodeCount(), 0);

    auto *recorder = new PaintRecorder(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Exposed is not yet painted.
    QTRY_COMPARE(picture.decodeCount(), 1);

    for (const auto &row : GameWindow::BoardNames) {
        for (const char *tile : row) {
            const int paints = recorder->paints;
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                QRect(Form1.geometry(Form1.indexOf(tile)).left, Form1.geometry(Form1.indexOf(tile)).top,
                    Form1.geometry(Form1.indexOf(tile)).width, Form1.geometry(Form1.indexOf(tile)).height)
                    .center());
            QTRY_VERIFY(recorder->paints > paints);
        }
    }
    form.resize(700, 600);
    form.repaint();
    QCOMPARE(picture.decodeCount(), 1);
    QVERIFY(recorder->paints > 25);
}

void PictureTest::brokenPictureReportedOnce_data()
{
    QTest::addColumn<QByteArray>("broken");
    QTest::addColumn<int>("code");

    // The header reads well each time.
    const QByteArray picture = embeddedPicture();
    const qsizetype frame = firstSegment(segments(picture), 0xC0).payloadAt;
    QByteArray noTable = picture;
    noTable[frame + 14] = 3;
    QTest::newRow("the third component's table missing") << noTable << int(JERR_NO_QUANT_TABLE);
    // Below anything the window shows.
    QTest::newRow("a second scan after the last row") << withSecondScan(picture) << int(JERR_EOI_EXPECTED);
}

void PictureTest::brokenPictureReportedOnce()
{
    QFETCH(QByteArray, broken);
    QFETCH(int, code);
    game::PenaltyCount penaltyCount;
    TForm1 Form1(penaltyCount);
    FailureCounter form(Form1);
    Form1.setPicture(Form1.indexOf("Image1"),
        {reinterpret_cast<const unsigned char *>(broken.constData()), std::size_t(broken.size())},
        TJPEGImage::PixelOrder::Rgb);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.failures, 1);
    QTRY_COMPARE(shownBoxes(form).size(), 1);
    QVERIFY(!form.boxDuringPaint);
    QCOMPARE(shownBoxes(form).first()->text(), QStringLiteral("JPEG error #%1").arg(code));

    // The picture is left out: the lines between rows show the window.
    QTRY_COMPARE(shown(form).pixel(300, 127), WindowColour);

    shownBoxes(form).first()->accept();
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(50, 60));
    QCOMPARE(Form1.caption(Form1.indexOf("Label2")), "Máte 24 bodů.");
    QTRY_COMPARE(shown(form).pixel(50, 60), WindowColour);

    form.repaint();
    form.resize(700, 600);
    QTRY_COMPARE(shown(form).size(), QSize(700, 600));
    QTRY_COMPARE(shown(form).pixel(300, 500), WindowColour);
    QCoreApplication::processEvents();
    QCOMPARE(form.failures, 1);
    QVERIFY(shownBoxes(form).isEmpty());
}

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
