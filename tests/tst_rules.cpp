// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on their own, without a window.

#include "game/guess.h"

#include <QTest>

class RulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void acceptedAnswers_data();
    void acceptedAnswers();
};

void RulesTest::acceptedAnswers_data()
{
    QTest::addColumn<QString>("guess");
    QTest::addColumn<bool>("accepted");

    for (const char16_t *answer : {u"Tropka", u"tropka", u"Dorvan Žbonek", u"Žbonek", u"Dorvan", u"vunky"})
        QTest::newRow(qPrintable(QString::fromUtf16(answer))) << QString::fromUtf16(answer) << true;

    QTest::newRow("capitals") << "TROPKA" << false;
    QTest::newRow("capital first where the list has none") << "Vunky" << false;
    QTest::newRow("blank before") << " Tropka" << false;
    QTest::newRow("blank after") << "Tropka " << false;
    QTest::newRow("two blanks between") << "Dorvan  Žbonek" << false;
    QTest::newRow("no-break space between") << QStringLiteral("Dorvan\u00A0Žbonek") << false;
    QTest::newRow("the words the other way round") << "Žbonek Dorvan" << false;
    QTest::newRow("part of an answer") << "Tropk" << false;
    QTest::newRow("an answer and more") << "Tropkaa" << false;
    QTest::newRow("without the háček") << "Zbonek" << false;
    QTest::newRow("háček as a combining mark") << QStringLiteral("Z\u030Cbonek") << false;
    QTest::newRow("empty") << "" << false;
}

void RulesTest::acceptedAnswers()
{
    QFETCH(QString, guess);
    QFETCH(bool, accepted);
    QCOMPARE(game::isAccepted(guess), accepted);
}

QTEST_GUILESS_MAIN(RulesTest)
#include "tst_rules.moc"
