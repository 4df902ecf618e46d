/*
 * Checks the fixed facts of each pack, such as name, size and minimum rating, and the way a random
 * draw becomes a class letter. A pack id leads through tableOf to an odds table, and classForDraw
 * turns a value from 0 to 1699 into a letter of that table; packQualitySelect makes three draws
 * and uses one of the first two as that value. The tests compare the tables with the copy in
 * oddsTables.h value by value, then feed packQualitySelect scripted draws to see which value it
 * uses, and last count the classes of a long seeded run.
 */
#include "oddsTables.h"
#include "rules/packs/packCatalogue.h"
#include "rules/data/playerController.h"
#include "scriptedRandom.h"

#include <QTest>
#include <map>

class tst_packCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePacks_data()
    {
        // The id is a number here but the test also passes it as text, since the catalogue takes
        // an int for names and descriptions and a string for the rest. minRating is text too, with
        // "0" for a pack without a minimum; forced is a class letter, or empty when the pack
        // forces none.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("minRating");
        QTest::addColumn<QString>("forced");
        QTest::newRow("1") << 1 << "Regular Gold Pack" << "Default odds for all player versions!\nWith 6 players inside!" << 6 << "0" << "";
        QTest::newRow("2") << 2 << "TOTS Pack" << "Best chances for getting TOTS player!" << 6 << "0" << "";
        QTest::newRow("3") << 3 << "TOTW Pack" << "Better odds for Inform players!\nWorse odds for Icon players!" << 6 << "0" << "";
        QTest::newRow("4") << 4 << "ICON Pack" << "Better odds for Icon players!\nWorse odds for Inform players!" << 6 << "0" << "";
        QTest::newRow("7") << 7 << "ZEMBRA Pack" << "Best odds for ALL special players!\nAvailable 3x per day after watching video ad!" << 8 << "0" << "";
        QTest::newRow("10") << 10 << "Jumbo Gold Pack" << "Default odds for all player versions!\nBut with 12 players inside!" << 12 << "0" << "";
        QTest::newRow("30") << 30 << "83+ Inform Player Pack" << "At least one 83+ inform player!\nWith 6 players inside!" << 6 << "83" << "i";
        QTest::newRow("101") << 101 << "Mega Gold Pack" << "Default odds for all player versions!\nBut with 16 players inside!" << 16 << "0" << "";
        QTest::newRow("102") << 102 << "83+ Player Pack" << "At least one 83+ player!\nWith 6 players inside!" << 6 << "83" << "";
        QTest::newRow("103") << 103 << "86+ Player Pack" << "At least one 86+ player!\nWith 6 players inside!" << 6 << "86" << "";
        QTest::newRow("104") << 104 << "89+ Player Pack" << "At least one 89+ player!\nWith 6 players inside!" << 6 << "89" << "";
        QTest::newRow("301") << 301 << "86+ Inform Player Pack" << "At least one 86+ inform player!\nWith 6 players inside!" << 6 << "86" << "i";
    }
    void thePacks()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(int, cards);
        QFETCH(QString, minRating);
        QFETCH(QString, forced);
        const QString text = QString::number(id);
        QCOMPARE(packCatalogue::getPackName(id), name);
        QCOMPARE(packCatalogue::getPackDescription(id), description);
        QCOMPARE(packCatalogue::getPackPlayerNum(text), cards);
        QCOMPARE(packCatalogue::packMinRating(text), minRating);
        QCOMPARE(packCatalogue::overridePackQuality(text), forced);
        // The short name is the full name without its last five characters, the space and the word
        // Pack: "TOTS Pack" gives "TOTS". A new pack whose name ends otherwise would fail here.
        QCOMPARE(packCatalogue::getPackShortName(id), name.chopped(5));
        QVERIFY(packCatalogue::isPack(text));
    }

    void theCatalogueHasTwelvePacks()
    {
        // The comparison covers the order as well as the ids, so a pack added to the catalogue has
        // to be added here in its place.
        QCOMPARE(packCatalogue::packIds(), QList<int>({1, 2, 3, 4, 7, 10, 30, 101, 102, 103, 104, 301}));
    }

    void anIdOutsideTheCatalogue_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("0") << "0";
        QTest::newRow("5") << "5";
        QTest::newRow("105") << "105";
        QTest::newRow("empty") << "";
        // "01" becomes 1 as a number, which is a pack, but as text it matches no id. The functions
        // that take text must therefore turn it away although the name lookup finds pack 1.
        QTest::newRow("leading zero") << "01";
        QTest::newRow("letters") << "abc";
    }
    void anIdOutsideTheCatalogue()
    {
        QFETCH(QString, id);
        // Both sides are booleans: the error name has to appear exactly when the number is not in
        // the catalogue. "abc" and the empty text convert to 0, which is no pack; "01" converts to
        // 1, so both sides are false.
        QCOMPARE(packCatalogue::getPackName(id.toInt()) == "ERROR: PACK NOT FOUND", !packCatalogue::packIds().contains(id.toInt()));
        // ignoreMessage covers one message, and the test fails if that message does not come. This
        // one and the one before the scripted draw together demand two warnings.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PACK NIJE DEFINIRAN!!!"));
        QCOMPARE(packCatalogue::getPackPlayerNum(id), 0);
        QCOMPARE(packCatalogue::packMinRating(id), QString("0"));
        QCOMPARE(packCatalogue::overridePackQuality(id), QString(""));
        QVERIFY(!packCatalogue::isPack(id));

        // the three draws are still made, then the pack gives no class
        scriptedRandom random({5, 1500, 1});
        random.install();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PACK NIJE DEFINIRAN!!!"));
        // An id without a pack gives the text "1", which is not a class letter, rather than an
        // empty text. Code that reads the first character of the result therefore still finds one.
        QCOMPARE(packCatalogue::packQualitySelect(id), QString("1"));
        QCOMPARE(random.remaining(), 0);
        QVERIFY(random.faults().isEmpty());
    }

    void namesAndDescriptionsOfUnknownIds()
    {
        QCOMPARE(packCatalogue::getPackName(5), QString("ERROR: PACK NOT FOUND"));
        QCOMPARE(packCatalogue::getPackDescription(0), QString("ERROR: PACK NOT FOUND"));
        QCOMPARE(packCatalogue::getPackName(-1), QString("ERROR: PACK NOT FOUND"));
    }

    void labelColours()
    {
        // Of the ids tried only pack 4 has the dark label; ids without a pack get the same colour
        // as the other packs.
        QCOMPARE(packCatalogue::getPackTextColor(4), (packColor{0.0f, 0.0f, 0.0f, 0.8f}));
        for (int id : {1, 2, 3, 7, 10, 30, 101, 301, 0, 5, 999})
            QCOMPARE(packCatalogue::getPackTextColor(id), (packColor{1.0f, 1.0f, 1.0f, 0.8f}));
    }

    // Every draw value of every table gives the class the design lists for it.
    void everyDrawValueOfEveryTable()
    {
        // The tables are kept in a local variable because begin and end must come from the same
        // map; two calls of designedOdds() would give two separate maps.
        const auto odds = designedOdds();
        for (auto it = odds.begin(); it != odds.end(); ++it) {
            const auto table = packCatalogue::tableOf(packOfTable(it.key()));
            QVERIFY(table != packCatalogue::oddsTable::none);
            for (int c = 0; c < packCatalogue::oddsRange; ++c) {
                // 0 stands for no range found, so the check below also shows that the designed
                // tables have no gap between 0 and 1699.
                char expected = 0;
                for (const oddsRange &r : it.value())
                    if (c >= r.low && c <= r.high)
                        expected = r.letter;
                QVERIFY(expected != 0);
                QVERIFY2(packCatalogue::classForDraw(table, c) == expected,
                         qPrintable(QString("%1 table, c = %2").arg(it.key()).arg(c)));
            }
            // The nearest values outside the range on either side give the character 0, not the
            // first or last class.
            QCOMPARE(packCatalogue::classForDraw(table, -1), char(0));
            QCOMPARE(packCatalogue::classForDraw(table, 1700), char(0));
        }
    }

    void theTableOfEachPack_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("table");
        for (const char *p : {"1", "10", "101", "102", "103", "104", "30", "301"})
            QTest::newRow(p) << p << "standard";
        QTest::newRow("2") << "2" << "tots";
        QTest::newRow("3") << "3" << "totw";
        QTest::newRow("4") << "4" << "icon";
        QTest::newRow("7") << "7" << "special";
    }
    void theTableOfEachPack()
    {
        QFETCH(QString, pack);
        QFETCH(QString, table);
        // each table differs from every other somewhere: compare the pack's table with the designed one
        const auto rows = designedOdds().value(table);
        // Trying both ends of each range catches a pack that is tied to another table, since a
        // bound that lies elsewhere there gives another letter.
        for (const oddsRange &r : rows) {
            QCOMPARE(packCatalogue::classForDraw(packCatalogue::tableOf(pack), r.low), r.letter);
            QCOMPARE(packCatalogue::classForDraw(packCatalogue::tableOf(pack), r.high), r.letter);
        }
    }

    // A = first draw, B = second, K = third: c is A when K is 1, else B.
    void edgesOfTheOdds_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("letter");
        QTest::newRow("c 0 standard") << "1" << 0 << "l";
        QTest::newRow("c 0 totw") << "3" << 0 << "l";
        QTest::newRow("c 0 icon") << "4" << 0 << "l";
        QTest::newRow("c 0 special") << "7" << 0 << "l";
        QTest::newRow("c 0 tots") << "2" << 0 << "e";
        // 121 is where the tables part: it is the last g value in the standard and tots tables,
        // but the totw and icon tables end g at 120 and already give r.
        QTest::newRow("c 121 standard") << "102" << 121 << "g";
        QTest::newRow("c 121 tots") << "2" << 121 << "g";
        QTest::newRow("c 121 totw") << "3" << 121 << "r";
        QTest::newRow("c 121 icon") << "4" << 121 << "r";
        // These four tables share the step from r to n between 1080 and 1081; the special table
        // has it between 1600 and 1601, so 1080 is well inside r there.
        for (const char *p : {"1", "2", "3", "4"}) {
            QTest::addRow("c 1080 pack %s", p) << p << 1080 << "r";
            QTest::addRow("c 1081 pack %s", p) << p << 1081 << "n";
        }
        QTest::newRow("c 1600 special") << "7" << 1600 << "r";
        QTest::newRow("c 1601 special") << "7" << 1601 << "n";
        QTest::newRow("c 1699 special") << "7" << 1699 << "n";
        QTest::newRow("c 1080 special") << "7" << 1080 << "r";
    }
    void edgesOfTheOdds()
    {
        QFETCH(QString, pack);
        QFETCH(int, c);
        QFETCH(QString, letter);
        // With c = 121 the script is {121, 1699, 1} for K = 1 and {1699, 121, 0} for K = 0. The
        // unused end of the range gives a different class from the one expected, so taking the
        // wrong draw shows up as a wrong letter.
        for (int k : {0, 1, 2}) {
            // the value that is not used lies at the other end of the range
            const int other = c < 850 ? 1699 : 0;
            scriptedRandom random(k == 1 ? QList<int>{c, other, k} : QList<int>{other, c, k});
            random.install();
            QCOMPARE(packCatalogue::packQualitySelect(pack), letter);
            QVERIFY(random.faults().isEmpty());
            // The source notes the bounds of each draw with the upper one left out, so "0..1700"
            // means 0 to 1699 and "0..3" means 0, 1 or 2.
            QCOMPARE(random.ranges(), QStringList({"0..1700", "0..1700", "0..3"}));
        }
    }

    void kSelectsAOrB_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("letter");
        // A is 5, which lies in the l range 0..6 of the standard table, and B is 1500, which lies
        // in the n range 1081..1699.
        QTest::newRow("K 0 takes B") << 0 << "n";
        QTest::newRow("K 1 takes A") << 1 << "l";
        QTest::newRow("K 2 takes B") << 2 << "n";
    }
    void kSelectsAOrB()
    {
        QFETCH(int, k);
        QFETCH(QString, letter);
        scriptedRandom random({5, 1500, k});
        random.install();
        QCOMPARE(packCatalogue::packQualitySelect("1"), letter);
        QCOMPARE(random.remaining(), 0);
        QVERIFY(random.faults().isEmpty());
    }

    void classesThatNoPackGives()
    {
        for (const QString &table : designedOdds().keys())
            for (int c = 0; c < packCatalogue::oddsRange; ++c) {
                const char letter = packCatalogue::classForDraw(packCatalogue::tableOf(packOfTable(table)), c);
                QVERIFY(letter != 'p' && letter != 'b' && letter != 'c' && letter != 'f');
                if (table == "tots")
                    QVERIFY(letter != 'l');
            }
    }

    // The class frequencies of a million seeded draws per table against the designed odds; the
    // chi-square statistic must stay below the 99.9 % critical value of its degrees of freedom.
    void classFrequenciesOfAMillionDraws_data()
    {
        QTest::addColumn<QString>("table");
        for (const char *t : {"standard", "tots", "totw", "icon", "special"})
            QTest::newRow(t) << t;
    }
    void classFrequenciesOfAMillionDraws()
    {
        QFETCH(QString, table);
        const QList<oddsRange> rows = designedOdds().value(table);
        seededRandom seeded(20190817);
        randomSource::setInstance(&seeded);
        const QString pack = packOfTable(table);
        constexpr int draws = 1000000;
        // Reading a letter that was not drawn adds it with a count of 0, so a class that stayed
        // out still enters the sum below with its full expected count.
        std::map<QChar, int> observed;
        for (int i = 0; i < draws; ++i)
            ++observed[packCatalogue::packQualitySelect(pack).at(0)];
        randomSource::setInstance(nullptr);

        double chiSquare = 0.0;
        int seen = 0;
        for (const oddsRange &r : rows) {
            // For l in the standard table this is 1000000 * 7 / 1700, about 4117.6. A count of
            // 4200 would add 82.4 * 82.4 / 4117.6, about 1.65, to the statistic.
            const double expected = double(draws) * double(r.high - r.low + 1) / 1700.0;
            const int count = observed[QLatin1Char(r.letter)];
            seen += count;
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        QCOMPARE(seen, draws); // no class outside the table came out
        // upper 0.1 % points of the chi-square distribution
        const int degrees = int(rows.size()) - 1;
        // The counts must add up to the number of draws, which takes away one degree of freedom:
        // the tots table has 16 rows and so 15 degrees, the others 17 rows and 16. A table of
        // another length gets 0.0 and fails the next check until its critical value is added.
        const double critical = degrees == 15 ? 37.697 : degrees == 16 ? 39.252 : 0.0;
        QVERIFY(critical > 0.0);
        QVERIFY2(chiSquare < critical, qPrintable(QString("chi-square %1 with %2 degrees of freedom").arg(chiSquare).arg(degrees)));
    }
};

QTEST_GUILESS_MAIN(tst_packCatalogue)
#include "tst_packCatalogue.moc"
