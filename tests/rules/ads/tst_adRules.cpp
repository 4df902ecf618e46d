/*
 * Checks from which number of openings an interstitial is due, and that taking one sets the stored
 * number back to 0. The rule itself is tested on plain numbers, the taking on the settings store,
 * with a testEnvironment created before the store is touched. Both tables have rows on either side
 * of the limit between 5 and 6.
 */
#include "rules/ads/adRules.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testEnvironment.h"

#include <QTest>

class tst_adRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dueAfterTheSixthOpening_data()
    {
        QTest::addColumn<int>("timesPlayed");
        QTest::addColumn<bool>("due");
        QTest::newRow("none yet") << 0 << false;
        QTest::newRow("first") << 1 << false;
        QTest::newRow("fifth") << 5 << false;
        QTest::newRow("sixth") << 6 << true;
        // The rule is a threshold, not every sixth opening: 7 and 40 are due as well, so an
        // interstitial not taken at 6 stays due.
        QTest::newRow("seventh") << 7 << true;
        QTest::newRow("many, shown nowhere") << 40 << true;
    }
    void dueAfterTheSixthOpening()
    {
        QFETCH(int, timesPlayed);
        QFETCH(bool, due);
        QCOMPARE(adRules::interstitialDue(timesPlayed), due);
    }

    void takingOneStartsTheCountAgain_data()
    {
        QTest::addColumn<int>("timesPlayed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("after");
        QTest::newRow("fifth opening") << 5 << false << 5;
        QTest::newRow("sixth opening") << 6 << true << 0;
        QTest::newRow("ninth opening") << 9 << true << 0;
    }
    void takingOneStartsTheCountAgain()
    {
        QFETCH(int, timesPlayed);
        QFETCH(bool, taken);
        QFETCH(int, after);
        testEnvironment env;
        settingsStore::setInt(keys::timesPlayed, timesPlayed);
        QCOMPARE(adRules::takeDueInterstitial(), taken);
        // The fallback -1 appears in no row, so a missing key cannot pass for the 0 expected after
        // a taking. In the row with 5 the count stays 5, and the repeated call below is refused
        // for the same reason as the first.
        QCOMPARE(settingsStore::getInt(keys::timesPlayed, -1), after);
        // taken once: not again until six more openings
        QVERIFY(!adRules::takeDueInterstitial());
    }

    void aCountNeverStoredIsNotDue()
    {
        testEnvironment env;
        QVERIFY(!settingsStore::hasKey(keys::timesPlayed));
        QVERIFY(!adRules::takeDueInterstitial());
        // Asking must not write: a store without the count is left without it instead of receiving
        // a 0.
        QVERIFY(!settingsStore::hasKey(keys::timesPlayed));
    }
};

QTEST_GUILESS_MAIN(tst_adRules)
#include "tst_adRules.moc"
