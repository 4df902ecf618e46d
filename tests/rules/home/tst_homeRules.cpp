/*
 * Checks three home screen rules: which pack picture the showcase shows next, whether the other
 * games' panel shows on a visit, and how the sound and music switches are stored. The showcase
 * cases give homeRules::setPack a callback in place of real pictures and feed its next value back
 * in as the following start. The panel and switch cases go through settingsStore, so they build a
 * testEnvironment first and then compare both the returned value and the stored one. The panel
 * case also sets the date through gameClock before it asks.
 */
#include "rules/home/homeRules.h"
#include "testEnvironment.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(QList<int>)

class tst_homeRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The packs the showcase shows one round after another, from its start at pack 2, with the
    // pictures that exist.
    void theShowcaseOrder_data()
    {
        QTest::addColumn<QList<int>>("pictures");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("all seven") << QList<int>{1, 2, 3, 4, 5, 6, 7} << QList<int>{2, 3, 4, 5, 6, 7, 1, 2, 3};
        QTest::newRow("pack 4 missing") << QList<int>{1, 2, 3, 5, 6, 7} << QList<int>{2, 3, 5, 6, 7, 1, 2, 3};
        QTest::newRow("the game's art: 5 and 6 missing") << QList<int>{1, 2, 3, 4, 7} << QList<int>{2, 3, 4, 7, 1, 2};
        QTest::newRow("pack 1 missing") << QList<int>{2, 3, 4, 5, 6, 7} << QList<int>{2, 3, 4, 5, 6, 7, 2, 3};
        // With 7 absent, the round after 6 has to wrap to 1, so the list runs 5, 6, 1, 2.
        QTest::newRow("pack 7 missing: on from 1, never stuck on 6") << QList<int>{1, 2, 3, 4, 5, 6}
                                                                    << QList<int>{2, 3, 4, 5, 6, 1, 2, 3};
        QTest::newRow("only pack 2") << QList<int>{2} << QList<int>{2, 2, 2};
        // The start at 2 has no picture here, so the very first round must already search on to 5,
        // and the later rounds must find 5 again.
        QTest::newRow("only pack 5") << QList<int>{5} << QList<int>{5, 5, 5};
    }
    void theShowcaseOrder()
    {
        QFETCH(QList<int>, pictures);
        QFETCH(QList<int>, shown);
        const QSet<int> present(pictures.begin(), pictures.end());
        QStringList asked;
        const auto hasPicture = [&](const QString &path) {
            asked << path;
            const QString prefix = QStringLiteral("RegularPacks/pack");
            // toInt gives 0 for a rest that is not a number, and no row lists 0, so such a path
            // counts as a missing picture.
            return path.startsWith(prefix) && present.contains(path.mid(prefix.size()).toInt());
        };
        int packname = 2;
        QList<int> seen;
        for (int round = 0; round < shown.size(); ++round) {
            const showcaseStep step = homeRules::setPack(packname, hasPicture);
            // Pack 0 means that nothing was found; each row has at least one picture, so 0 is a
            // failure here.
            QVERIFY(step.pack != 0);
            QVERIFY(step.next >= 1 && step.next <= 7);
            seen << step.pack;
            packname = step.next;
        }
        QCOMPARE(seen, shown);
        QVERIFY(!asked.isEmpty());
    }

    void noPictureChangesNothing()
    {
        QStringList asked;
        const showcaseStep step = homeRules::setPack(2, [&](const QString &path) {
            asked << path;
            return false;
        });
        // The start value 2 comes back as next, so a later call begins at the same pack.
        QCOMPARE(step.pack, 0);
        QCOMPARE(step.next, 2);
        // the nine packs from 2 on, then the nine from 1
        QCOMPARE(asked.first(), QStringLiteral("RegularPacks/pack2"));
        // The search goes up to pack10, beyond the 1 to 7 that next is held to above.
        QVERIFY(asked.contains(QStringLiteral("RegularPacks/pack10")));
        QVERIFY(asked.contains(QStringLiteral("RegularPacks/pack1")));
        QVERIFY(!asked.contains(QStringLiteral("RegularPacks/pack11")));
    }

    // Visits of the home screen, each on a date, and whether the other games' panel shows.
    void theNewAppPanelOncePerWeekdayName_data()
    {
        QTest::addColumn<QList<QDate>>("visits");
        QTest::addColumn<QList<bool>>("shown");
        const QDate monday(2026, 12, 21);
        QTest::newRow("Monday, Monday again, Tuesday")
            << QList<QDate>{monday, monday, monday.addDays(1)} << QList<bool>{true, false, true};
        QTest::newRow("a week without play: the same weekday name")
            << QList<QDate>{monday, monday.addDays(7)} << QList<bool>{true, false};
        QTest::newRow("Sunday to Monday over the year's end")
            << QList<QDate>{QDate(2026, 12, 27), QDate(2026, 12, 28), QDate(2027, 1, 4)}
            << QList<bool>{true, true, false};
        // Thursday 24 December, then Tuesday 29: the stored name is tested for being different,
        // not for being earlier in the week.
        QTest::newRow("back to an earlier weekday")
            << QList<QDate>{monday.addDays(3), monday.addDays(8)} << QList<bool>{true, true};
    }
    void theNewAppPanelOncePerWeekdayName()
    {
        QFETCH(QList<QDate>, visits);
        QFETCH(QList<bool>, shown);
        testEnvironment env;
        QCOMPARE(settingsStore::getString(keys::newApp), QString());
        for (int i = 0; i < visits.size(); ++i) {
            gameClock::setToday(visits[i]);
            // The call answers and also stores the weekday's name, so it may run just once a
            // visit: a second call on the same day returns false.
            QCOMPARE(homeRules::takeNewAppShowing(), shown[i]);
            QCOMPARE(settingsStore::getString(keys::newApp), gameClock::weekdayName(visits[i]));
        }
    }

    void theSwitchesStoreOneForOff()
    {
        testEnvironment env;
        QVERIFY(!homeRules::soundIsOff());
        QVERIFY(!homeRules::musicIsOff());
        // Reading a switch must not create its key; without a key it counts as on.
        QVERIFY(!settingsStore::hasKey(keys::soundOff));

        // A toggle returns the new state: true with 1 stored for off, false with 0 stored for on.
        QVERIFY(homeRules::toggleSound());
        QCOMPARE(settingsStore::getInt(keys::soundOff, -1), 1);
        QVERIFY(homeRules::soundIsOff());
        QVERIFY(!homeRules::musicIsOff()); // the two are apart

        QVERIFY(homeRules::toggleMusic());
        QCOMPARE(settingsStore::getInt(keys::musicOff, -1), 1);
        QVERIFY(!homeRules::toggleMusic());
        QCOMPARE(settingsStore::getInt(keys::musicOff, -1), 0);
        QVERIFY(!homeRules::toggleSound());
        QCOMPARE(settingsStore::getInt(keys::soundOff, -1), 0);

        // any value other than 0 reads as off, and a toggle turns it on
        settingsStore::setInt(keys::soundOff, 5);
        QVERIFY(homeRules::soundIsOff());
        QVERIFY(!homeRules::toggleSound());
        QCOMPARE(settingsStore::getInt(keys::soundOff, -1), 0);
    }
};

QTEST_GUILESS_MAIN(tst_homeRules)
#include "tst_homeRules.moc"
