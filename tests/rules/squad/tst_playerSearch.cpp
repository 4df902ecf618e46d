#include "rules/data/dbAccess.h"
#include "rules/squad/playerSearch.h"
#include "testEnvironment.h"

#include <QHash>
#include <QTest>

// The search strip's paging: which cards of a page become results and when scrolling loads more;
// the names the nation, league and club filters offer.
namespace {
// A name as a reader files it: its letters without case or accents.
QString filedAs(const QString &name)
{
    // letters that carry their stroke inside them, as the catalogue's Polish, Danish and
    // Croatian names have them
    static const QHash<QChar, QString> bare{{u'ł', "l"}, {u'Ł', "l"}, {u'ø', "o"}, {u'Ø', "o"}, {u'đ', "d"},
                                             {u'Đ', "d"}, {u'æ', "ae"}, {u'Æ', "ae"}, {u'ß', "ss"}, {u'ı', "i"}};
    QString letters;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            letters += bare.value(c, QString(c.toCaseFolded()));
    return letters;
}

// Every name of a catalogue table's column, straight from the file ("NONE" left out).
QStringList tableNames(const QString &sql)
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    QStringList names;
    for (const dbRow &row : info.MultipleSelectWhereAll(sql, "*", "ID", " != '", "NONE'"))
        names << entryText(row, sql == QLatin1String("CLUBS") ? 2 : 1);
    info.CloseDB();
    return names;
}

QStringList ids(int from, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("r%1").arg(from + i);
    return list;
}
} // namespace

class tst_playerSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aBatchFromAPage_data()
    {
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<QStringList>("inSquad");
        QTest::addColumn<QStringList>("inStrip");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<bool>("cut");
        QTest::newRow("a short page") << ids(1, 5) << QStringList{} << QStringList{} << ids(1, 5)
                                      << QStringList{"0", "1", "2", "3", "4"} << false;
        QTest::newRow("a long page stops at ten") << ids(1, 12) << QStringList{} << QStringList{} << ids(1, 10)
                                                  << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"} << true;
        QTest::newRow("exactly ten is not cut") << ids(1, 10) << QStringList{} << QStringList{} << ids(1, 10)
                                                << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"} << false;
        QTest::newRow("squad and strip skipped")
            << ids(1, 6) << QStringList{"r2"} << QStringList{"r4", "r9"} << QStringList{"r1", "r3", "r5", "r6"}
            << QStringList{"0", "2", "4", "5"} << false;
        QTest::newRow("a card twice in the page once")
            << QStringList{"r1", "r1", "r2", "r1"} << QStringList{} << QStringList{} << QStringList{"r1", "r2"}
            << QStringList{"0", "2"} << false;
        QTest::newRow("skips do not count toward ten")
            << ids(1, 14) << QStringList{"r1", "r2"} << QStringList{"r3"} << ids(4, 10)
            << QStringList{"3", "4", "5", "6", "7", "8", "9", "10", "11", "12"} << true;
        QTest::newRow("nothing new") << ids(1, 3) << QStringList{} << ids(1, 3) << QStringList{} << QStringList{} << false;
    }
    void aBatchFromAPage()
    {
        QFETCH(QStringList, page);
        QFETCH(QStringList, inSquad);
        QFETCH(QStringList, inStrip);
        QFETCH(QStringList, taken);
        QFETCH(QStringList, places);
        QFETCH(bool, cut);
        const searchBatch batch = playerSearch::takeBatch(page, QSet<QString>(inSquad.cbegin(), inSquad.cend()),
                                                          QSet<QString>(inStrip.cbegin(), inStrip.cend()));
        QCOMPARE(batch.ids, taken);
        QCOMPARE(batch.batchIndex, places);
        QCOMPARE(batch.cut, cut);
    }

    void scrollingLoadsMore_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("isFilling");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("loads");
        QTest::newRow("near the end") << 0.8 << false << 10 << true;
        QTest::newRow("at the end") << 1.0 << false << 25 << true;
        QTest::newRow("not far enough") << 0.79 << false << 10 << false;
        QTest::newRow("the last batch was whole") << 1.0 << true << 10 << false;
        QTest::newRow("fewer than ten shown") << 1.0 << false << 9 << false;
    }
    void scrollingLoadsMore()
    {
        QFETCH(double, position);
        QFETCH(bool, isFilling);
        QFETCH(int, shown);
        QFETCH(bool, loads);
        QCOMPARE(playerSearch::loadsMore(position, isFilling, shown), loads);
    }

    void namesAreInTheOrderAPlayerReadsThem_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("catalogue order is not name order")
            << QStringList{"England", "Scotland", "Wales", "Northern Ireland", "Republic of Ireland", "Algeria"}
            << QStringList{"Algeria", "England", "Northern Ireland", "Republic of Ireland", "Scotland", "Wales"};
        QTest::newRow("case aside") << QStringList{"eire", "Denmark", "FINLAND"} << QStringList{"Denmark", "eire", "FINLAND"};
        QTest::newRow("accents aside") << QStringList{"Serie Nazionale", "Série Nacional", "Serie Cadetti", "Segunda Liga"}
                                       << QStringList{"Segunda Liga", "Serie Cadetti", "Série Nacional", "Serie Nazionale"};
        QTest::newRow("words by words") << QStringList{"Ligue Nationale Deux", "Ligue Nationale", "Liga Krajowa"}
                                        << QStringList{"Liga Krajowa", "Ligue Nationale", "Ligue Nationale Deux"};
        QTest::newRow("alike names keep their order") << QStringList{"Mali", "MALI", "Mali"} << QStringList{"Mali", "MALI", "Mali"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void namesAreInTheOrderAPlayerReadsThem()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, ordered);
        QCOMPARE(playerSearch::byName(names), ordered);
    }

    // The lists of the catalogue as delivered: every name of the table, filed by its letters.
    void theFiltersOfferTheCatalogueByName_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("nations") << "NATIONS";
        QTest::newRow("leagues") << "LEAGUES";
        QTest::newRow("clubs of every league") << "CLUBS";
    }
    void theFiltersOfferTheCatalogueByName()
    {
        QFETCH(QString, list);
        testEnvironment env;
        QList<QStringList> lists;
        if (list == QLatin1String("NATIONS"))
            lists << playerSearch::nationNames();
        else if (list == QLatin1String("LEAGUES"))
            lists << playerSearch::leagueNames();
        else
            for (const QString &league : playerSearch::leagueNames())
                lists << playerSearch::clubNames(league);
        QStringList all;
        for (const QStringList &names : lists) {
            for (qsizetype i = 1; i < names.size(); ++i)
                QVERIFY2(filedAs(names[i - 1]) <= filedAs(names[i]),
                         qPrintable(QString("\"%1\" comes before \"%2\"").arg(names[i - 1], names[i])));
            all << names;
        }
        QStringList expected = tableNames(list);
        QVERIFY(expected.size() > 10);
        expected.sort();
        all.sort();
        QCOMPARE(all, expected);
    }

    void aNameThatIsNoLeagueHasNoClubs()
    {
        testEnvironment env;
        QCOMPARE(playerSearch::clubNames("Atlantis Premier"), QStringList());
        QCOMPARE(playerSearch::clubNames("x' OR '1'='1"), QStringList());
    }
};


QTEST_GUILESS_MAIN(tst_playerSearch)
#include "tst_playerSearch.moc"
