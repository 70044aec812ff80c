// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told: every control with its role, text and
// place, the tiles as things to press, and hidden controls as not showing.

#include "steps.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

QAccessibleInterface *accessible(const GameWindow &game, const char *name)
{
    return QAccessible::queryAccessibleInterface(game.control(name));
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controls_data();
    void controls();
    void everyControlIsAChildOfTheWindow();
    void tileIsPressable();
    void namesFollowTheGame();
};

void AccessibilityTest::controls_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("showing");

    QTest::newRow("question") << QByteArray("Label1") << int(QAccessible::StaticText) << "Co je na obrázku?"
                              << true;
    QTest::newRow("points line") << QByteArray("Label2") << int(QAccessible::StaticText) << "Body: 25"
                                 << true;
    QTest::newRow("picture") << QByteArray("Image1") << int(QAccessible::Graphic) << "" << true;
    QTest::newRow("first tile") << QByteArray("Label3") << int(QAccessible::Button) << "Políčko 1, 1" << true;
    QTest::newRow("last tile") << QByteArray("Label27") << int(QAccessible::Button) << "Políčko 5, 5" << true;
    QTest::newRow("win panel") << QByteArray("Shape1") << int(QAccessible::Pane) << "" << false;
    QTest::newRow("win message") << QByteArray("Label28") << int(QAccessible::StaticText) << "ě,ů" << false;
    QTest::newRow("entry box") << QByteArray("Edit1") << int(QAccessible::EditableText) << "" << true;
    QTest::newRow("button") << QByteArray("Button1") << int(QAccessible::Button) << "Ou Gey" << true;
}

void AccessibilityTest::controls()
{
    QFETCH(QByteArray, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, showing);
    GameWindow game;
    QAccessibleInterface *iface = accessible(game, control.constData());
    QVERIFY(iface && iface->isValid());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->state().invisible, !showing);
    if (showing) {
        QWidget *widget = game.control(control.constData());
        QCOMPARE(iface->rect(), QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
    }
}

void AccessibilityTest::everyControlIsAChildOfTheWindow()
{
    GameWindow game;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(game.form.get());
    QCOMPARE(window->childCount(), designed::ControlCount);
    QCOMPARE(window->child(0)->text(QAccessible::Name), QStringLiteral("Co je na obrázku?"));
}

void AccessibilityTest::tileIsPressable()
{
    GameWindow game;
    QAccessibleActionInterface *actions = accessible(game, "Label11")->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(game.board(), QStringLiteral("#.###/#####/#####/#####/#####"));
    QCOMPARE(game.caption("Label2"), QStringLiteral("Máte 24 bodů."));
    // Hidden, it is reported so and takes no more presses.
    QVERIFY(accessible(game, "Label11")->state().invisible);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(game.penaltyCount.value(), 1);
    // Controls without a handler offer nothing to press.
    QVERIFY(accessible(game, "Label1")->actionInterface()->actionNames().isEmpty());
}

void AccessibilityTest::namesFollowTheGame()
{
    GameWindow game;
    play(game, {"?x"});
    QCOMPARE(accessible(game, "Label2")->text(QAccessible::Name), QStringLiteral("Špatně. Máte 23 bodů"));
    play(game, {"?Tropka"});
    QAccessibleInterface *message = accessible(game, "Label28");
    QVERIFY(!message->state().invisible);
    QCOMPARE(message->text(QAccessible::Name), QStringLiteral("Výborně. Je to Tropka! Máte 23 bodů!"));
    QVERIFY(!accessible(game, "Shape1")->state().invisible);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
