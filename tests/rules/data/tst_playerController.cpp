/*
 * Checks how a class letter leads to a card table, how a card id such as r20 leads to one row, and
 * how such a row is turned into a worth. The lookups run against players19.db inside a
 * testEnvironment, while the worth tests build their rows by hand and need no database. Draws come
 * from a scriptedRandom, so the outcome that depends on chance is fixed by the test. Most checks
 * are tables of rows, where a _data method fills the columns that the method of the same name
 * fetches.
 */
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "scriptedRandom.h"
#include "testEnvironment.h"

#include <QTest>

#include <limits>

namespace {
// A player row with the given rating, six equal stats and class worth.
dbRow row(int rating, const QList<int> &stats, const QString &worth)
{
    // Fifteen columns, the same width a loaded card has. The stats fill columns 4 to 9, the class
    // worth sits in the last one, 14, and columns 10 to 13 stay unset. A list shorter than six
    // gives 0 for the missing stats, because value() returns a default.
    dbRow r(15);
    r[0] = QString("1");
    r[1] = QString("Test Player");
    r[2] = QString::number(rating);
    r[3] = QString("ST");
    for (int i = 0; i < 6; ++i)
        r[std::size_t(4 + i)] = QString::number(stats.value(i));
    r[14] = worth;
    return r;
}
} // namespace

class tst_playerController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The order is part of the contract, so the joined letters are compared as one string. Lookups
    // take exactly one letter and respect its case: "N", "nr" and the empty string give an empty
    // name, not an error.
    void theClassesComeInTheirOrder()
    {
        const QStringList all = playerController::getAllClasses();
        QCOMPARE(all.size(), 21);
        QCOMPARE(all.join(""), QString("nriygxzauvtdospbchfle"));
        QCOMPARE(playerController::getClassList("n"), QString("COMMON"));
        QCOMPARE(playerController::getClassList("i"), QString("INFORM"));
        QCOMPARE(playerController::getClassList("e"), QString("ICON - MOMENT"));
        QCOMPARE(playerController::getClassList("v"), QString("UCL - Live"));
        QCOMPARE(playerController::getClassList("N"), QString());
        QCOMPARE(playerController::getClassList("nr"), QString());
        QCOMPARE(playerController::getClassList(""), QString());
    }

    void everyClassHasItsTableOfCards()
    {
        // The environment is declared before the connection, so the connection is destroyed first.
        testEnvironment env;
        dbAccess db;
        db.OpenDB("players19.db");
        for (const QString &letter : playerController::getAllClasses()) {
            // The highest id of a class is held against the row count of its table. A class that
            // gains or loses rows without its maximum following fails here, or at the lookup one
            // past the end, which must give an empty result.
            const int max = playerController::getClassMax(letter);
            QVERIFY2(max >= 40, qPrintable(letter));
            QCOMPARE(max, db.getPlayerCountFull(playerController::getClassList(letter)));
            // ids run from 1 to the count without gaps
            QCOMPARE(playerController::loadPlayer(letter + QString::number(max)).size(), std::size_t(1));
            QVERIFY(playerController::loadPlayer(letter + QString::number(max + 1)).empty());
        }
        QCOMPARE(playerController::getClassMax("Q"), 0);
    }

    void aCardIsLoadedById()
    {
        testEnvironment env;
        // The id splits into the class letter and the number within that class: r20 is id 20 of
        // the RARE table, and column 0 holds the bare number.
        const queryResult rows = playerController::loadPlayer("r20");
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(entryText(rows[0], 0), QString("20"));
        QCOMPARE(rows[0].size(), std::size_t(15));
        QCOMPARE(playerController::getPlayerName("r20"), entryText(rows[0], 1));
        QVERIFY(!playerController::getPlayerName("r20").isEmpty());
        // The table exists but ids begin at 1, so this is an empty result and no exception.
        QVERIFY(playerController::loadPlayer("r0").empty());
        // a letter that is no class names no table: the select fails and the caller hears of it
        QVERIFY_THROWS_EXCEPTION(sqlError, (void)playerController::loadPlayer("R20"));
    }

    // Draws 0 and 66 start the class at id 20, draws 67 and 99 at id 1. The empty scripts are for
    // the cases that must not draw at all: class r without the override, and other classes even
    // with it.
    void theRareStarsAreSkippedTwoTimesInThree_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("rOverride");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<int>("start");
        QTest::newRow("r, draw 0") << "r" << true << QList<int>{0} << 20;
        QTest::newRow("r, draw 66") << "r" << true << QList<int>{66} << 20;
        QTest::newRow("r, draw 67") << "r" << true << QList<int>{67} << 1;
        QTest::newRow("r, draw 99") << "r" << true << QList<int>{99} << 1;
        QTest::newRow("r without override") << "r" << false << QList<int>{} << 1;
        QTest::newRow("i with override") << "i" << true << QList<int>{} << 1;
        QTest::newRow("n") << "n" << true << QList<int>{} << 1;
    }
    void theRareStarsAreSkippedTwoTimesInThree()
    {
        QFETCH(QString, letter);
        QFETCH(bool, rOverride);
        QFETCH(QList<int>, script);
        QFETCH(int, start);
        scriptedRandom random(script);
        random.install();
        QCOMPARE(playerController::getClassStart(letter, rOverride), start);
        // An exact count of draws matters: an extra draw would shift the numbers that later calls
        // receive from the same source.
        QCOMPARE(random.drawn(), int(script.size()));
        QVERIFY(random.faults().isEmpty());
        if (!script.isEmpty())
            QCOMPARE(random.ranges(), QStringList({"0..100"}));
    }

    // The worth is (rating + sum of stats) x a factor chosen by the rating alone x (1 + class
    // worth), with that last multiplier held at 5 at most. The worked example: 84 + 425 = 509, x4
    // = 2036, x1.5 = 3054. With a class worth of 4.5 the multiplier would be 5.5 but stops at 5,
    // which gives 10180.
    void cardWorth_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<QList<int>>("stats");
        QTest::addColumn<QString>("worth");
        QTest::addColumn<int>("expected");
        const QList<int> none{0, 0, 0, 0, 0, 0};
        QTest::newRow("worked example") << 84 << QList<int>{80, 70, 75, 82, 40, 78} << "0.5" << 3054;
        QTest::newRow("worked example capped") << 84 << QList<int>{80, 70, 75, 82, 40, 78} << "4.5" << 10180;
        // These rows pin both sides of the steps between factors: 90 to 91, 87 to 88, 85 to 86 and
        // 82 to 83.
        QTest::newRow("91 x12") << 91 << none << "0" << 91 * 12;
        QTest::newRow("90 x8") << 90 << none << "0" << 90 * 8;
        QTest::newRow("88 x8") << 88 << none << "0" << 88 * 8;
        QTest::newRow("87 x6") << 87 << none << "0" << 87 * 6;
        QTest::newRow("86 x6") << 86 << none << "0" << 86 * 6;
        QTest::newRow("85 x4") << 85 << none << "0" << 85 * 4;
        QTest::newRow("83 x4") << 83 << none << "0" << 83 * 4;
        QTest::newRow("82 x2") << 82 << none << "0" << 82 * 2;
        QTest::newRow("worth 4 is not capped") << 80 << QList<int>{10, 10, 10, 10, 10, 10} << "4" << 140 * 2 * 5;
        QTest::newRow("worth 4.01 is capped") << 80 << QList<int>{10, 10, 10, 10, 10, 10} << "4.01" << 140 * 2 * 5;
        // 101 x2 = 202, x1.25 = 252.5: the tie goes to the even 252
        QTest::newRow("tie down to even") << 80 << QList<int>{21, 0, 0, 0, 0, 0} << "0.25" << 252;
        // 203 x2 = 406, x1.25 = 507.5: the tie goes to the even 508
        QTest::newRow("tie up to even") << 80 << QList<int>{123, 0, 0, 0, 0, 0} << "0.25" << 508;
        // 86 + 447 = 533, x6 = 3198, x1.3 = 4157.4, which rounds to 4157.
        QTest::newRow("single precision") << 86 << QList<int>{88, 77, 66, 91, 45, 80} << "0.3" << 4157;
        // a damaged row: figures far beyond any card's saturate instead of overflowing
        QTest::newRow("huge rating saturates") << 988888888 << none << "0" << std::numeric_limits<int>::max();
        // The sum of the stats alone, 5999999994, is already past the int range, so saturating
        // just the final product would not be enough.
        QTest::newRow("huge stats saturate") << 80 << QList<int>{999999999, 999999999, 999999999, 999999999, 999999999, 999999999}
                                            << "4.5" << std::numeric_limits<int>::max();
        QTest::newRow("huge negative stats saturate") << 80 << QList<int>{-999999999, -999999999, -999999999, 0, 0, 0}
                                                     << "0.5" << std::numeric_limits<int>::min();
        QTest::newRow("class worth nan counts as none") << 80 << none << "nan" << 160;
        QTest::newRow("class worth -inf saturates") << 80 << none << "-inf" << std::numeric_limits<int>::min();
    }
    void cardWorth()
    {
        QFETCH(int, rating);
        QFETCH(QList<int>, stats);
        QFETCH(QString, worth);
        QFETCH(int, expected);
        QCOMPARE(playerController::getCardWorth(queryResult{row(rating, stats, worth)}), expected);
    }

    void anEmptyResultIsWorthNothing()
    {
        // No row at all, as a lookup of an unknown id gives, is worth 0.
        QCOMPARE(playerController::getCardWorth(queryResult{}), 0);
    }
};

QTEST_GUILESS_MAIN(tst_playerController)
#include "tst_playerController.moc"
