/*
 * Checks how the odds of a match follow from the gap between the two overalls, and how a number is
 * drawn from a range. A table of gaps is fed row by row to getChances, which gives team 1's share
 * in percent, and to getGoalChances, which gives an advantage for each side. The draw is tested
 * apart from them, against a scripted source that records the ranges it was asked for.
 */
#include "rules/match/matchRules.h"
#include "scriptedRandom.h"

#include <QTest>

// The odds of a match from the difference of the two overalls, at every border of the tables.
class tst_matchRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows sit on both sides of each border, such as +2 (70 %) and +3 (80 %), so a border moved by
    // one fails a row. The rows at 80 show the outer bands reaching well past 21.
    void oddsByDifference_data()
    {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("share");
        QTest::addColumn<int>("team1Advantage");
        QTest::addColumn<int>("team2Advantage");
        QTest::newRow("level") << 0 << 50 << 0 << 0;
        QTest::newRow("+1") << 1 << 70 << 1 << 0;
        QTest::newRow("+2") << 2 << 70 << 1 << 0;
        QTest::newRow("+3") << 3 << 80 << 2 << 0;
        QTest::newRow("+5") << 5 << 80 << 2 << 0;
        // Share and advantage change at different gaps: from +5 to +6 the share rises from 80 to
        // 85 while the advantage stays at 2.
        QTest::newRow("+6") << 6 << 85 << 2 << 0;
        QTest::newRow("+10") << 10 << 85 << 2 << 0;
        QTest::newRow("+11") << 11 << 90 << 3 << 0;
        QTest::newRow("+15") << 15 << 90 << 3 << 0;
        QTest::newRow("+16") << 16 << 95 << 3 << 0;
        QTest::newRow("+20") << 20 << 95 << 3 << 0;
        QTest::newRow("+21") << 21 << 99 << 4 << 0;
        QTest::newRow("+80") << 80 << 99 << 4 << 0;
        // a deficit does not mirror a lead: -1 leaves team 1 40 %, not 30 %
        QTest::newRow("-1") << -1 << 40 << 0 << 1;
        QTest::newRow("-2") << -2 << 40 << 0 << 1;
        QTest::newRow("-3") << -3 << 35 << 0 << 2;
        QTest::newRow("-5") << -5 << 35 << 0 << 2;
        QTest::newRow("-6") << -6 << 30 << 0 << 2;
        QTest::newRow("-10") << -10 << 30 << 0 << 2;
        QTest::newRow("-11") << -11 << 15 << 0 << 3;
        QTest::newRow("-15") << -15 << 15 << 0 << 3;
        QTest::newRow("-16") << -16 << 5 << 0 << 3;
        QTest::newRow("-20") << -20 << 5 << 0 << 3;
        QTest::newRow("-21") << -21 << 1 << 0 << 4;
        QTest::newRow("-80") << -80 << 1 << 0 << 4;
    }
    void oddsByDifference()
    {
        QFETCH(int, d);
        QFETCH(int, share);
        QFETCH(int, team1Advantage);
        QFETCH(int, team2Advantage);
        QCOMPARE(matchRules::getChances(d), share);
        const goalChances chances = matchRules::getGoalChances(d);
        QCOMPARE(chances.team1, team1Advantage);
        QCOMPARE(chances.team2, team2Advantage);
    }

    void anEmptyRangeDrawsNothing()
    {
        // One number is scripted for three calls. The first two ranges hold nothing to choose from
        // and must return their low bound without drawing, which leaves the 3 for the range 1..4.
        scriptedRandom random({3});
        QCOMPARE(matchRules::draw(random, 0, 0), 0);
        QCOMPARE(matchRules::draw(random, 5, 2), 5);
        QCOMPARE(random.drawn(), 0);
        QCOMPARE(matchRules::draw(random, 1, 4), 3);
        QCOMPARE(random.ranges(), QStringList{"1..4"});
        QVERIFY(random.faults().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_matchRules)
#include "tst_matchRules.moc"
