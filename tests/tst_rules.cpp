// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on their own, without a window: which guesses are right, and
// which names are tiles.

#include "game/guess.h"
#include "game/tiles.h"
#include "guesses.h"

#include <QProcess>
#include <QTest>

Q_DECLARE_METATYPE(game::TileRule)

class RulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void acceptedAnswers_data();
    void acceptedAnswers();
    void tileRules_data();
    void tileRules();
    void otherNamesStopTheProgram_data();
    void otherNamesStopTheProgram();
};

void RulesTest::acceptedAnswers_data() { addGuesses(); }

void RulesTest::acceptedAnswers()
{
    QFETCH(QString, text);
    QFETCH(bool, right);
    QCOMPARE(game::isAccepted(text), right);
}

void RulesTest::tileRules_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<game::TileRule>("rule");

    QTest::newRow("first in the table") << "Label3" << game::TileRule::Paid;
    QTest::newRow("last in the table") << "Label27" << game::TileRule::Paid;
    QTest::newRow("the free one") << "Label14" << game::TileRule::Free;
    QTest::newRow("the one that counts from 24") << "Label26" << game::TileRule::PaidShowsOneFewer;
}

void RulesTest::tileRules()
{
    QFETCH(QString, tile);
    QFETCH(game::TileRule, rule);
    QCOMPARE(game::tileRule(tile), rule);
}

void RulesTest::otherNamesStopTheProgram_data()
{
    QTest::addColumn<QString>("name");

    for (const char *control : {"Label1", "Label2", "Label28", "Image1", "Shape1", "Edit1", "Button1"})
        QTest::newRow(control) << control;
    QTest::newRow("empty") << "";
    QTest::newRow("lower case") << "label3";
    QTest::newRow("a blank after a tile's name") << "Label3 ";
    QTest::newRow("a tile's name and more") << "Label270";
}

// Asked in a child process: a release build stops there too, instead of
// reading past the end of the tiles.
void RulesTest::otherNamesStopTheProgram()
{
    QFETCH(QString, name);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--tile-rule"), name});
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(QString::fromLocal8Bit(child.readAllStandardError())
                .contains(QStringLiteral("No tile is named ") + name));
}

int main(int argc, char *argv[])
{
    // The child that otherNamesStopTheProgram starts: asks for one name's rule.
    if (argc == 3 && qstrcmp(argv[1], "--tile-rule") == 0) {
        game::tileRule(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QCoreApplication app(argc, argv);
    RulesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rules.moc"
