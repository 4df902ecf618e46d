/*
 * Checks the odds that packOdds lists for a pack from three sides: against the designed tables in
 * oddsTables.h, against fixed figures, and against a million draws made by
 * packCatalogue::packQualitySelect. Qt Test calls each private slot as a test; a slot whose name
 * ends in _data fills the rows first, and the slot it is named after then runs once for each row.
 * The draw test puts its own seeded source behind randomSource while it draws and takes it out
 * again before it compares.
 */
#include "oddsTables.h"
#include "rules/packs/packCatalogue.h"
#include "rules/packs/packOdds.h"
#include "rules/data/randomSource.h"

#include <QHash>
#include <QTest>
#include <cmath>

namespace {
// Gives the chance of the first entry with this letter. A letter that is not listed gives 0.0, so
// one call serves both to show that a class is absent and to catch a drawn class that the list
// lacks.
double chanceOf(const QList<classChance> &odds, char letter)
{
    for (const classChance &c : odds)
        if (c.letter == letter)
            return c.probability();
    return 0.0;
}
} // namespace

class tst_odds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPackSumsToOne()
    {
        for (int id : packCatalogue::packIds()) {
            const QList<classChance> odds = packOdds::oddsOf(QString::number(id));
            QVERIFY2(!odds.isEmpty(), qPrintable(QString::number(id)));
            // The whole-number ways are summed beside the doubles because they can be compared
            // exactly. Their sum means something only if the entries share one outOf, which the
            // loop checks as well.
            qint64 ways = 0;
            double total = 0.0;
            for (const classChance &c : odds) {
                QVERIFY(c.ways > 0);
                QCOMPARE(c.outOf, odds.first().outOf);
                ways += c.ways;
                total += c.probability();
            }
            QCOMPARE(ways, odds.first().outOf); // exactly, not only up to rounding
            QVERIFY(std::abs(total - 1.0) < 1e-12);
        }
    }

    // Every class gets the share of draw values its range covers in the designed tables, in the
    // tables' order, with the game's class names.
    void theChancesFollowTheDesignedTables_data()
    {
        QTest::addColumn<QString>("table");
        for (const QString &t : designedOdds().keys())
            QTest::newRow(qPrintable(t)) << t;
    }
    void theChancesFollowTheDesignedTables()
    {
        QFETCH(QString, table);
        const QList<oddsRange> designed = designedOdds().value(table);
        const QList<classChance> odds = packOdds::oddsOf(packOfTable(table));
        // QCOMPARE leaves the function when it fails, so odds[i] below stays within the list.
        QCOMPARE(odds.size(), designed.size());
        for (qsizetype i = 0; i < designed.size(); ++i) {
            QCOMPARE(odds[i].letter, designed[i].letter);
            // Both bounds belong to the range, hence the + 1: l in the standard table runs from 0
            // to 6, which is 7 of 1700 values or about 0.00412.
            const double expected = double(designed[i].high - designed[i].low + 1) / 1700.0;
            QVERIFY2(std::abs(odds[i].probability() - expected) < 1e-12,
                     qPrintable(QStringLiteral("%1 %2").arg(QLatin1Char(odds[i].letter)).arg(odds[i].probability())));
        }
    }

    void figuresAPlayerCanCheck()
    {
        const QList<classChance> standard = packOdds::oddsOf("1");
        QCOMPARE(standard.first().className, QString("ICON"));
        QCOMPARE(standard.at(1).className, QString("ICON - MOMENT"));
        QCOMPARE(standard.last().className, QString("COMMON"));
        // The texts follow from the widths of the ranges: l has 7 of 1700 values (0.41 %), i has
        // 24 (1.41 %), r has 959 (56.41 %) and n has 619 (36.41 %).
        QCOMPARE(packOdds::percentText(chanceOf(standard, 'l')), QString("0.4%"));
        QCOMPARE(packOdds::percentText(chanceOf(standard, 'i')), QString("1.4%"));
        QCOMPARE(packOdds::percentText(chanceOf(standard, 'r')), QString("56.4%"));
        QCOMPARE(packOdds::percentText(chanceOf(standard, 'n')), QString("36.4%"));
        const QList<classChance> special = packOdds::oddsOf("7");
        QCOMPARE(packOdds::percentText(chanceOf(special, 'r')), QString("62.9%"));
        QCOMPARE(packOdds::percentText(chanceOf(special, 'n')), QString("5.8%"));
        // the TOTS pack never gives an ICON, and no pack gives the classes that only come from elsewhere
        QCOMPARE(chanceOf(packOdds::oddsOf("2"), 'l'), 0.0);
        for (int id : packCatalogue::packIds())
            for (char never : {'p', 'b', 'c', 'f'})
                QCOMPARE(chanceOf(packOdds::oddsOf(QString::number(id)), never), 0.0);
        // the bigger and guaranteed packs draw their other cards from the standard table
        for (const char *id : {"10", "30", "101", "102", "103", "104", "301"})
            QCOMPARE(packOdds::oddsOf(id).size(), standard.size());
        // An id without a pack must give an empty list, not the odds of some default table.
        QVERIFY(packOdds::oddsOf("5").isEmpty());
        QVERIFY(packOdds::oddsOf("").isEmpty());
    }

    // The panel's figures are what the draw really does: a million seeded draws of each table.
    void theChancesMatchAMillionDraws_data()
    {
        QTest::addColumn<QString>("pack");
        for (const char *p : {"1", "2", "3", "4", "7"})
            QTest::newRow(p) << QString(p);
    }
    void theChancesMatchAMillionDraws()
    {
        QFETCH(QString, pack);
        constexpr int draws = 1000000;
        seededRandom seeded(pack.toULongLong() * 104729 + 17);
        // randomSource gets the address of a local object, so it has to be reset before this
        // function ends. No check stands between the two calls, because a failing one would return
        // early and skip the reset.
        randomSource::setInstance(&seeded);
        QHash<char, int> seen;
        for (int n = 0; n < draws; ++n)
            ++seen[packCatalogue::packQualitySelect(pack).at(0).toLatin1()];
        randomSource::setInstance(nullptr);

        const QList<classChance> odds = packOdds::oddsOf(pack);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(chanceOf(odds, it.key()) > 0.0, qPrintable(QStringLiteral("drawn but not listed: %1").arg(it.key())));
        for (const classChance &c : odds) {
            const double p = c.probability();
            const double observed = double(seen.value(c.letter)) / draws;
            // The standard deviation of a share p over this many draws. For l in pack 1, p is
            // 0.00412 and sigma about 0.000064, so the drawn share may be off by about 0.00032. A
            // listed class that was not drawn reads as 0 and fails.
            const double sigma = std::sqrt(p * (1.0 - p) / draws);
            QVERIFY2(std::abs(observed - p) <= 5.0 * sigma,
                     qPrintable(QStringLiteral("%1: listed %2, drawn %3").arg(QLatin1Char(c.letter)).arg(p).arg(observed)));
        }
    }

    void theGuaranteedCard_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("line");
        QTest::newRow("1") << "1" << "";
        QTest::newRow("7") << "7" << "";
        QTest::newRow("101") << "101" << "";
        QTest::newRow("102") << "102" << "1 card rated 83+ guaranteed";
        QTest::newRow("103") << "103" << "1 card rated 86+ guaranteed";
        QTest::newRow("104") << "104" << "1 card rated 89+ guaranteed";
        QTest::newRow("30") << "30" << "1 INFORM card rated 83+ guaranteed";
        QTest::newRow("301") << "301" << "1 INFORM card rated 86+ guaranteed";
        QTest::newRow("unknown") << "999" << "";
    }
    void theGuaranteedCard()
    {
        QFETCH(QString, pack);
        QFETCH(QString, line);
        QCOMPARE(packOdds::guaranteedLine(pack), line);
    }

    // 1/1700 is 0.059 % and rounds to 0.1%, while 0.0004 is 0.04 % and would round to 0.0%; the <
    // form keeps such a small chance apart from no chance.
    void percentages_data()
    {
        QTest::addColumn<double>("probability");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0.0 << "0.0%";
        QTest::newRow("all") << 1.0 << "100.0%";
        QTest::newRow("one in 1700") << 1.0 / 1700 << "0.1%";
        QTest::newRow("tiny") << 0.0004 << "<0.1%";
        QTest::newRow("one decimal") << 0.12345 << "12.3%";
        QTest::newRow("half") << 0.5 << "50.0%";
    }
    void percentages()
    {
        QFETCH(double, probability);
        QFETCH(QString, text);
        QCOMPARE(packOdds::percentText(probability), text);
    }
};

QTEST_GUILESS_MAIN(tst_odds)
#include "tst_odds.moc"
