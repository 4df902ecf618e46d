#include "rules/match/preMatchSquad.h"
#include "preMatchFixture.h"
#include "testEnvironment.h"

#include <QTest>

// The two sides of the match preparation as read from a real saved19.db and this build's
// info19.db: the record, the figures the gauges show (stored ones standing, a 0 worked out from
// the squad's own cards), and the squad a hand-over text names.
using namespace preMatchFixture;

namespace {
const QString content = QStringLiteral(ZEMBRA_CONTENT_DIR);
}

class tst_preMatchSquad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void figures_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("chemistry");
        QTest::addColumn<int>("shownRating");      // -1: worked out from the cards
        QTest::addColumn<int>("shownChemistry");
        QTest::newRow("both stored") << "83" << "87" << 83 << 87;
        QTest::newRow("both worked out") << "0" << "0" << -1 << -1;
        QTest::newRow("chemistry past the cap") << "81" << "104" << 81 << 100;
        QTest::newRow("only the chemistry stored") << "0" << "64" << -1 << 64;
        QTest::newRow("only the rating stored") << "77" << "0" << 77 << -1;
        QTest::newRow("not numbers") << "x" << "" << -1 << -1;
        QTest::newRow("blanks around") << " 79 " << " 66" << 79 << 66;
    }
    void figures()
    {
        QFETCH(QString, rating);
        QFETCH(QString, chemistry);
        QFETCH(int, shownRating);
        QFETCH(int, shownChemistry);
        testEnvironment env;
        const QList<squadRecord> all = presets();
        QVERIFY(all.size() >= 2);
        squadRecord mine = all.at(1);
        mine.name = QStringLiteral("Zembra FC");
        mine.rating = rating;
        mine.chemistry = chemistry;
        saveSquad(mine.name, mine, rating, chemistry);

        const auto squad = preMatchSquad::load(mine.name, false, content);
        QVERIFY(squad);
        QCOMPARE(squad->name, mine.name);
        QCOMPARE(squad->formation, mine.formation);
        QCOMPARE(squad->players, mine.players);
        const QPair<int, int> worked = expectedFigures(mine, content);
        QVERIFY(worked.first > 0 && worked.second > 0);
        QCOMPARE(squad->rating, shownRating < 0 ? worked.second : shownRating);
        QCOMPARE(squad->chemistry, shownChemistry < 0 ? worked.first : shownChemistry);
    }

    // Every opponent reads with its own cards and figures.
    void everyOpponent()
    {
        testEnvironment env;
        const QList<squadRecord> all = presets();
        QVERIFY(!all.isEmpty());
        for (const squadRecord &opponent : all) {
            const auto squad = preMatchSquad::load(opponent.name, true, content);
            QVERIFY2(squad, qPrintable(opponent.name));
            QCOMPARE(squad->players, opponent.players);
            const QPair<int, int> figures = expectedFigures(opponent, content);
            QCOMPARE(squad->chemistry, figures.first);
            QCOMPARE(squad->rating, figures.second);
            QVERIFY(squad->rating > 0);
            // an opponent is never looked for among the player's squads
            QVERIFY(!preMatchSquad::load(opponent.name, false, content));
        }
    }

    // A hand-over text names its squad in either form; a whole name that ends in two numbers is
    // found as it is.
    void handOverTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");   // "" for none
        QTest::newRow("bare name") << "Zembra FC" << "Zembra FC";
        QTest::newRow("with figures") << "Zembra FC:87:83" << "Zembra FC";
        QTest::newRow("colon in the name") << "Old:Boys" << "Old:Boys";
        QTest::newRow("colon in the name, with figures") << "Old:Boys:12:34" << "Old:Boys";
        QTest::newRow("a name ending in numbers") << "Ten:1:0" << "Ten:1:0";
        QTest::newRow("that name with figures") << "Ten:1:0:87:83" << "Ten:1:0";
        QTest::newRow("a shorter name that also exists") << "Ten" << "Ten";
        QTest::newRow("a quote in the name") << "O'Neil's XI" << "O'Neil's XI";
        QTest::newRow("no such squad") << "Nobody FC" << "";
        QTest::newRow("no such squad, with figures") << "Nobody FC:1:2" << "";
        QTest::newRow("empty") << "" << "";
    }
    void handOverTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        testEnvironment env;
        const squadRecord from = presets().value(1);
        QVERIFY(!from.players.isEmpty());
        for (const char *name : {"Zembra FC", "Old:Boys", "Ten:1:0", "Ten", "O'Neil's XI"})
            saveSquad(QString::fromUtf8(name), from, QStringLiteral("83"), QStringLiteral("87"));
        const auto squad = preMatchSquad::fromHandOver(text, false, content);
        if (found.isEmpty()) {
            QVERIFY(!squad);
            return;
        }
        QVERIFY(squad);
        QCOMPARE(squad->name, found);
        QCOMPARE(squad->players, from.players);
        QCOMPARE(squad->chemistry, 87);
        QCOMPARE(squad->rating, 83);
    }

    // A squad on a formation this build does not have cannot take the field.
    void unknownFormation()
    {
        testEnvironment env;
        squadRecord odd = presets().value(1);
        QVERIFY(!odd.players.isEmpty());
        odd.formation = QStringLiteral("9-9-9");
        saveSquad(QStringLiteral("Odd XI"), odd, QStringLiteral("83"), QStringLiteral("87"));
        QVERIFY(!preMatchSquad::load(QStringLiteral("Odd XI"), false, content));
    }
};

QTEST_GUILESS_MAIN(tst_preMatchSquad)
#include "tst_preMatchSquad.moc"
