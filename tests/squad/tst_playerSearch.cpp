/*
 * Pins down, with tables of string ids, how one page of found cards becomes a batch and when a
 * scroll asks for more. takeBatch gets the page plus the ids already in the squad and in the
 * strip, and must return the taken ids, their places in the page and whether new cards were left
 * behind. loadsMore decides from the scroll position, the filling flag and the number shown. Both
 * are called directly, with no screen or database set up.
 */
#include "squad/playerSearch.h"

#include <QTest>

// The search strip's paging: which cards of a page become results and when scrolling loads more.
namespace {
// Consecutive ids with the last one at from + count - 1: ids(4, 10) gives r4 to r13.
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
        // The cut flag tells that a new card was left behind, not that ten were reached: twelve
        // ids give true, exactly ten give false.
        QTest::newRow("exactly ten is not cut") << ids(1, 10) << QStringList{} << QStringList{} << ids(1, 10)
                                                << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"} << false;
        QTest::newRow("squad and strip skipped")
            << ids(1, 6) << QStringList{"r2"} << QStringList{"r4", "r9"} << QStringList{"r1", "r3", "r5", "r6"}
            << QStringList{"0", "2", "4", "5"} << false;
        // Places are positions in the page, not in the batch: the repeated r1 at 1 is passed over,
        // so r2 keeps place 2.
        QTest::newRow("a card twice in the page once")
            << QStringList{"r1", "r1", "r2", "r1"} << QStringList{} << QStringList{} << QStringList{"r1", "r2"}
            << QStringList{"0", "2"} << false;
        // r1 to r3 are skipped at places 0 to 2, r4 to r13 fill the ten from places 3 to 12, and
        // r14 is left over, so the batch is cut.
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
        // The threshold itself counts: 0.8 loads, while 0.79 below does not.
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
};

QTEST_GUILESS_MAIN(tst_playerSearch)
#include "tst_playerSearch.moc"
