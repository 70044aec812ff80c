// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: every control where the layout puts it, the window's own
// settings, stacking, focus, and what stays put when captions or the window change.

#include "gamewindow.h"
#include "ui/layout.h"
#include "ui/look.h"

#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>

namespace {

const char *className(ui::Kind kind)
{
    switch (kind) {
    case ui::Kind::Label: return "TLabel";
    case ui::Kind::Image: return "TImage";
    case ui::Kind::Shape: return "TShape";
    case ui::Kind::Edit: return "QLineEdit";
    case ui::Kind::Button: return "QPushButton";
    }
    return "";
}

QList<QWidget *> controlsInStackingOrder(const QWidget *form)
{
    return form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Every control's name and geometry, in stacking order.
QList<QPair<QString, QRect>> placesOf(const QWidget *form)
{
    QList<QPair<QString, QRect>> places;
    for (const QWidget *control : controlsInStackingOrder(form))
        places.append({control->objectName(), control->geometry()});
    return places;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void builtFormMatchesTable_data();
    void builtFormMatchesTable();
    void boardIsFiveByFive();
    void windowSettings();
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
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(ui::Form1Layout.controls.size()); ++i)
        QTest::newRow(ui::Form1Layout.controls[i].name) << i;
}

void LayoutTest::builtFormMatchesTable()
{
    QFETCH(int, index);
    const ui::ControlRow &row = ui::Form1Layout.controls[index];
    GameWindow game;

    const QList<QWidget *> stacking = controlsInStackingOrder(game.form.get());
    QCOMPARE(stacking.size(), int(ui::Form1Layout.controls.size()));
    QWidget *control = stacking[index];
    QCOMPARE(control->objectName(), QLatin1String(row.name));
    QCOMPARE(control->metaObject()->className(), className(row.kind));
    QCOMPARE(control->isVisible(), row.visible);

    if (row.sizing == ui::Sizing::Fixed) {
        QCOMPARE(control->geometry(), row.geometry);
    } else {
        auto *label = qobject_cast<TLabel *>(control);
        const QFontMetrics metrics(label->font());
        QCOMPARE(control->pos(), row.geometry.topLeft());
        QCOMPARE(control->size(), QSize(metrics.horizontalAdvance(label->caption()), metrics.height()));
        qInfo("%s measures %dx%d (designed %dx%d)", row.name, control->width(), control->height(),
            row.geometry.width(), row.geometry.height());
    }

    if (auto *label = qobject_cast<TLabel *>(control))
        QCOMPARE(label->caption(), row.caption.toString());
    if (row.font != ui::FontKey::None)
        QCOMPARE(control->font(), ui::font(row.font));

    // The button's binding shows in every guess the other suites make.
    if (auto *windowless = qobject_cast<TControl *>(control))
        QCOMPARE(windowless->isClickable(), row.handler != nullptr);
    if (row.handler)
        QVERIFY(game.form->metaObject()->indexOfSlot(QByteArray(row.handler) + "()") >= 0);
}

void LayoutTest::boardIsFiveByFive()
{
    GameWindow game;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const char *tile = GameWindow::BoardNames[row][column];
            const QRect expected(112 * column, 40 + 88 * row, column == 4 ? 153 : 115, 87);
            QVERIFY2(game.control(tile)->geometry() == expected, tile);
        }
    }
}

void LayoutTest::windowSettings()
{
    GameWindow game;
    QWidget *form = game.form.get();
    QCOMPARE(form->windowTitle(), QStringLiteral("Tajnovka"));
    QCOMPARE(form->size(), QSize(593, 477));
    QCOMPARE(form->pos(), QPoint(185, 38));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(185, 209, 234));
    QVERIFY(form->autoFillBackground());
    QCOMPARE(form->windowIcon().availableSizes(), QList<QSize> {QSize(32, 32)});
    QCOMPARE(form->font(), ui::font(ui::FontKey::W));
    QVERIFY(form->findChildren<QScrollBar *>().isEmpty());
    QVERIFY(form->findChildren<QAbstractScrollArea *>().isEmpty());
}

void LayoutTest::focusStartsInEditAndTabsToButton()
{
    GameWindow game;
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QCOMPARE(QApplication::focusWidget(), game.control("Edit1"));
    QTest::keyClick(game.window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), game.control("Button1"));
    QTest::keyClick(game.window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), game.control("Edit1"));
}

void LayoutTest::fontsResolveToDesignedMetrics()
{
    // Blanks in font T make the tiles: six of them must come out 115 wide and
    // eight of them 153, or the free faces do not stand in for the designed ones.
    const QFontMetrics tile(ui::font(ui::FontKey::T));
    qInfo("fonts found: W %s, T %s, B %s, M %s", qPrintable(QFontInfo(ui::font(ui::FontKey::W)).family()),
        qPrintable(QFontInfo(ui::font(ui::FontKey::T)).family()),
        qPrintable(QFontInfo(ui::font(ui::FontKey::B)).family()),
        qPrintable(QFontInfo(ui::font(ui::FontKey::M)).family()));
    QCOMPARE(tile.horizontalAdvance(QString(6, u' ')), 115);
    QCOMPARE(tile.horizontalAdvance(QString(8, u' ')), 153);
    QCOMPARE(QFontInfo(ui::font(ui::FontKey::M)).italic(), true);
    QCOMPARE(QFontInfo(ui::font(ui::FontKey::M)).fixedPitch(), true);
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
    auto *label2 = game.control<TLabel>("Label2");
    auto expected = placesOf(game.form.get());

    label2->setCaption(caption);

    const QRect grown(
        QPoint(416, 8), QSize(QFontMetrics(label2->font()).horizontalAdvance(caption), label2->height()));
    expected[1].second = grown; // Label2, the second control: only it changes, and only rightwards
    QCOMPARE(placesOf(game.form.get()), expected);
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
    const auto before = placesOf(game.form.get());

    game.form->resize(size);
    QTRY_COMPARE(game.form->size(), size);

    QCOMPARE(placesOf(game.form.get()), before);
    QVERIFY(game.form->findChildren<QScrollBar *>().isEmpty());
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
