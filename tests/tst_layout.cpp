// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: every control where the layout puts it, the window's own
// settings, stacking, focus, and what stays put when captions or the window change.

#include "designed.h"
#include "form/form1layout.h"
#include "gamewindow.h"
#include "qt/look.h"

#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QScrollBar>
#include <optional>

namespace {

// The colour that covers most of an image: a control's fill, whatever is
// drawn over it.
QColor mostOf(const QImage &image)
{
    QHash<QRgb, int> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++pixels[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = pixels.cbegin(); it != pixels.cend(); ++it)
        if (it.value() > pixels.value(most))
            most = it.key();
    return QColor(most);
}

// A font as the layout gives it: pixel size and style.
QString sizeAndStyle(const QFont &font)
{
    return QString::number(font.pixelSize()) + (font.bold() ? " bold" : "")
        + (font.italic() ? " italic" : "");
}

// The widgets of the window: Qt's own entry and button, nothing painted.
QList<QWidget *> widgetsInStackingOrder(const QWidget *form)
{
    return form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Every control's name and geometry, in stacking order: the painted ones as
// the form places them, the widgets where Qt has them.
QList<QPair<QString, QRect>> placesOf(const GameWindow &game)
{
    QList<QPair<QString, QRect>> places;
    for (int i = 0; i < game.model.controlCount(); ++i) {
        const char *name = game.model.row(i).name;
        const QWidget *widget = game.form->findChild<QWidget *>(QLatin1String(name));
        places.append({QLatin1String(name), widget ? widget->geometry() : game.geometry(name)});
    }
    return places;
}

// Whether the window had an icon when its first paint began.
class FirstPaint : public QObject {
public:
    std::optional<bool> hadIcon;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !hadIcon)
            hadIcon = !static_cast<QWidget *>(watched)->windowIcon().isNull();
        return false;
    }
};

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void builtFormMatchesTable_data();
    void builtFormMatchesTable();
    void boardIsFiveByFive();
    void windowSettings();
    void iconFollowsFirstFrame();
    void focusStartsInEditAndTabsToButton();
    void fontsResolveToDesignedMetrics();
    void pointsLineGrowsRightAndHeaderStays_data();
    void pointsLineGrowsRightAndHeaderStays();
    void resizeMovesNothing_data();
    void resizeMovesNothing();
};

void LayoutTest::initTestCase()
{
    // The layout is measured with metrics that only the Liberation faces share
    // with the designed ones; with any other face the sizes cannot match.
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("Liberation Sans"))
        || !families.contains(QStringLiteral("Liberation Mono")))
        QSKIP("the Liberation fonts are missing: install the Debian package fonts-liberation2");
}

void LayoutTest::builtFormMatchesTable_data()
{
    QTest::addColumn<int>("index"); // in stacking order
    QTest::addColumn<QString>("kind"); // the form's for a painted control, Qt's class for a widget
    QTest::addColumn<QRect>("geometry"); // as designed; self-sizing labels keep only the place
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("fill"); // invalid where the picture or the platform fills it
    QTest::addColumn<QString>("font"); // empty for none
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("handler"); // empty for none

    int index = 0;
    const auto row = [&index](const char *name) -> QTestData & { return QTest::newRow(name) << index++; };
    const QString six(6, u' ');
    const QString eight(8, u' ');
    const QColor window = designed::WindowColour;
    const QColor green = designed::Green;
    const QColor none;
    const QString w = QStringLiteral("16 bold");
    const QString t = QStringLiteral("69 bold");
    const QString b = QStringLiteral("13 bold");
    const QString m = QStringLiteral("29 bold italic");

    // clang-format off
    row("Label1")  << "Label" << QRect(32, 8, 150, 20) << "Co je na obrázku?" << window << w << true << "";
    row("Label2")  << "Label" << QRect(416, 8, 74, 20) << "Body: 25" << window << w << true << "";
    row("Image1")  << "Image" << QRect(-40, 40, 641, 473) << "" << none << "" << true << "";
    row("Label3")  << "Label" << QRect(0, 40, 115, 87)    << six << green << t << true << "Label3Click";
    row("Label4")  << "Label" << QRect(336, 40, 115, 87)  << six << green << t << true << "Label4Click";
    row("Label5")  << "Label" << QRect(336, 128, 115, 87) << six << green << t << true << "Label5Click";
    row("Label6")  << "Label" << QRect(112, 128, 115, 87) << six << green << t << true << "Label6Click";
    row("Label7")  << "Label" << QRect(224, 40, 115, 87)  << six << green << t << true << "Label7Click";
    row("Label8")  << "Label" << QRect(448, 40, 153, 87)  << eight << green << t << true << "Label8Click";
    row("Label9")  << "Label" << QRect(0, 128, 115, 87)   << six << green << t << true << "Label9Click";
    row("Label10") << "Label" << QRect(224, 128, 115, 87) << six << green << t << true << "Label10Click";
    row("Label11") << "Label" << QRect(112, 40, 115, 87)  << six << green << t << true << "Label11Click";
    row("Label12") << "Label" << QRect(224, 216, 115, 87) << six << green << t << true << "Label12Click";
    row("Label13") << "Label" << QRect(112, 216, 115, 87) << six << green << t << true << "Label13Click";
    row("Label14") << "Label" << QRect(0, 216, 115, 87)   << six << green << t << true << "Label14Click";
    row("Label15") << "Label" << QRect(448, 128, 153, 87) << eight << green << t << true << "Label15Click";
    row("Label16") << "Label" << QRect(336, 304, 115, 87) << six << green << t << true << "Label16Click";
    row("Label17") << "Label" << QRect(224, 304, 115, 87) << six << green << t << true << "Label17Click";
    row("Label18") << "Label" << QRect(112, 304, 115, 87) << six << green << t << true << "Label18Click";
    row("Label19") << "Label" << QRect(0, 304, 115, 87)   << six << green << t << true << "Label19Click";
    row("Label20") << "Label" << QRect(448, 216, 153, 87) << eight << green << t << true << "Label20Click";
    row("Label21") << "Label" << QRect(336, 216, 115, 87) << six << green << t << true << "Label21Click";
    row("Label22") << "Label" << QRect(112, 392, 115, 87) << six << green << t << true << "Label22Click";
    row("Label23") << "Label" << QRect(0, 392, 115, 87)   << six << green << t << true << "Label23Click";
    row("Label24") << "Label" << QRect(448, 304, 153, 87) << eight << green << t << true << "Label24Click";
    row("Label25") << "Label" << QRect(336, 392, 115, 87) << six << green << t << true << "Label25Click";
    row("Label26") << "Label" << QRect(224, 392, 115, 87) << six << green << t << true << "Label26Click";
    row("Label27") << "Label" << QRect(448, 392, 153, 87) << eight << green << t << true << "Label27Click";
    row("Shape1")  << "Shape" << QRect(0, 40, 593, 441) << "" << window << "" << false << "";
    row("Label28") << "Label" << QRect(0, 240, 51, 33) << "ě,ů" << window << m << false << "";
    row("Edit1")   << "QLineEdit" << QRect(200, 8, 121, 28) << "" << designed::SkyBlue << w << true << "";
    row("Button1") << "QPushButton" << QRect(320, 8, 75, 25) << "Ou Gey" << none << b << true
                   << "Button1Click";
    // clang-format on
}

void LayoutTest::builtFormMatchesTable()
{
    QFETCH(int, index);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, fill);
    QFETCH(QString, font);
    QFETCH(bool, visible);
    QFETCH(QString, handler);
    const form::ControlRow &row = Form1Layout.controls[index];
    GameWindow game;

    QCOMPARE(game.model.controlCount(), designed::ControlCount);
    QCOMPARE(QLatin1String(row.name), QLatin1String(QTest::currentDataTag()));
    QCOMPARE(QLatin1String(game.model.row(index).name), QLatin1String(QTest::currentDataTag()));
    // Only the entry and the button are widgets, above the painted surface;
    // every other control is painted by the form.
    QStringList widgets;
    for (const QWidget *widget : widgetsInStackingOrder(game.form.get()))
        widgets << widget->objectName();
    QCOMPARE(widgets, QStringList({"Edit1", "Button1"}));
    QWidget *control = game.form->findChild<QWidget *>(QLatin1String(row.name));
    const char *kinds[] {"Label", "Image", "Shape", "QLineEdit", "QPushButton"};
    QCOMPARE(QLatin1String(kinds[int(row.kind)]), kind);
    if (control)
        QCOMPARE(control->metaObject()->className(), kind);
    else
        QVERIFY(!kind.startsWith(u'Q'));
    QCOMPARE(game.model.isVisible(index), visible);
    if (control)
        QCOMPARE(control->isVisible(), visible);

    // The designed size of a self-sizing label gives way to its caption's.
    QCOMPARE(QRect(row.geometry.left, row.geometry.top, row.geometry.width, row.geometry.height), geometry);
    if (row.sizing == form::Sizing::Fixed) {
        QCOMPARE(game.geometry(row.name), geometry);
        if (control)
            QCOMPARE(control->geometry(), geometry);
    } else {
        // A self-sizing label takes its caption's size once it shows; one
        // hidden at start is shown for it.
        game.model.setVisible(index, true);
        const QFontMetrics metrics(qt::font(*row.font));
        const QRect placed = game.geometry(row.name);
        QCOMPARE(placed.topLeft(), geometry.topLeft());
        QCOMPARE(placed.size(), QSize(metrics.horizontalAdvance(game.caption(row.name)), metrics.height()));
        qInfo("%s measures %dx%d (designed %dx%d)", row.name, placed.width(), placed.height(),
            geometry.width(), geometry.height());
    }

    if (!control)
        QCOMPARE(game.caption(row.name), caption);
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        QCOMPARE(edit->text(), caption);
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
    if (fill.isValid() && control) {
        QCOMPARE(mostOf(control->grab().toImage()), fill);
    } else if (fill.isValid()) {
        // As painted in the window, shown for it where it starts hidden.
        game.model.setVisible(index, true);
        const QRect shown = game.geometry(row.name) & game.form->rect();
        QCOMPARE(mostOf(game.form->grab(shown).toImage()), fill);
    }
    if (row.font && control)
        QCOMPARE(control->font(), qt::font(*row.font));
    if (!font.isEmpty())
        QCOMPARE(sizeAndStyle(control ? control->font() : qt::font(*row.font)), font);

    // The button's binding shows in every guess the other suites make.
    QCOMPARE(QLatin1String(row.handler), handler);
    QCOMPARE(game.model.hasHandler(index), !handler.isEmpty());
}

void LayoutTest::boardIsFiveByFive()
{
    GameWindow game;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const char *tile = GameWindow::BoardNames[row][column];
            const QRect expected(112 * column, 40 + 88 * row, column == 4 ? 153 : 115, 87);
            QVERIFY2(game.geometry(tile) == expected, tile);
        }
    }
}

void LayoutTest::windowSettings()
{
    GameWindow game;
    QWidget *form = game.form.get();
    QCOMPARE(form->windowTitle(), QStringLiteral("Tajnovka"));
    QCOMPARE(form->size(), designed::ClientSize);
    QCOMPARE(form->pos(), QPoint(185, 38));
    QCOMPARE(form->palette().color(QPalette::Window), designed::WindowColour);
    // The window's colour wherever no control is painted.
    QCOMPARE(form->grab(QRect(0, 0, 20, 8)).toImage().pixelColor(5, 5), designed::WindowColour);
    // The icon follows the first frame.
    QTRY_COMPARE(form->windowIcon().availableSizes(), QList<QSize> {QSize(32, 32)});
    QCOMPARE(form->font(), qt::font(WindowFont));
    QVERIFY(form->findChildren<QScrollBar *>().isEmpty());
    QVERIFY(form->findChildren<QAbstractScrollArea *>().isEmpty());
}

void LayoutTest::iconFollowsFirstFrame()
{
    game::PenaltyCount penaltyCount;
    TForm1 Form1(penaltyCount);
    qt::FormWindow form(Form1);
    FirstPaint firstPaint;
    form.installEventFilter(&firstPaint);
    showWindow(form);
    QTRY_VERIFY(firstPaint.hadIcon.has_value());
    QVERIFY(!*firstPaint.hadIcon);
    QTRY_VERIFY(!form.windowIcon().isNull());
}

void LayoutTest::focusStartsInEditAndTabsToButton()
{
    GameWindow game;
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QCOMPARE(QApplication::focusWidget(), game.native("Edit1"));
    QTest::keyClick(game.window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), game.native("Button1"));
    QTest::keyClick(game.window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), game.native("Edit1"));
}

void LayoutTest::fontsResolveToDesignedMetrics()
{
    // Blanks in font T make the tiles: six of them must come out 115 wide and
    // eight of them 153, or the free faces do not stand in for the designed ones.
    const QFontMetrics tile(qt::font(TileFont));
    qInfo("fonts found: W %s, T %s, B %s, M %s", qPrintable(QFontInfo(qt::font(WindowFont)).family()),
        qPrintable(QFontInfo(qt::font(TileFont)).family()),
        qPrintable(QFontInfo(qt::font(ButtonFont)).family()),
        qPrintable(QFontInfo(qt::font(WinMessageFont)).family()));
    QCOMPARE(tile.horizontalAdvance(QString(6, u' ')), 115);
    QCOMPARE(tile.horizontalAdvance(QString(8, u' ')), 153);
    QCOMPARE(QFontInfo(qt::font(WinMessageFont)).italic(), true);
    QCOMPARE(QFontInfo(qt::font(WinMessageFont)).fixedPitch(), true);
}

void LayoutTest::pointsLineGrowsRightAndHeaderStays_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("points after a tile") << QStringLiteral("Máte 24 bodů.");
    QTest::newRow("past the right edge") << QStringLiteral("Špatně. Máte -2147483648 bodů").repeated(3);
}

void LayoutTest::pointsLineGrowsRightAndHeaderStays()
{
    QFETCH(QString, caption);
    GameWindow game;
    const QRect label2 = game.geometry("Label2");
    auto expected = placesOf(game);

    game.model.setCaption(game.model.indexOf("Label2"), caption.toStdString());

    const QRect grown(QPoint(416, 8),
        QSize(QFontMetrics(qt::font(*Form1Layout.controls[1].font)).horizontalAdvance(caption),
            label2.height()));
    expected[1].second = grown; // Label2, the second control: only it changes, and only rightwards
    QCOMPARE(placesOf(game), expected);
}

void LayoutTest::resizeMovesNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller") << QSize(300, 200);
    QTest::newRow("larger") << QSize(900, 700);
}

void LayoutTest::resizeMovesNothing()
{
    QFETCH(QSize, size);
    GameWindow game;
    const auto before = placesOf(game);

    game.form->resize(size);
    QTRY_COMPARE(game.form->size(), size);

    QCOMPARE(placesOf(game), before);
    QVERIFY(game.form->findChildren<QScrollBar *>().isEmpty());
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
