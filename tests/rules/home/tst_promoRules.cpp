/*
 * Checks which promotional prompt is due and that its reward is given out once. The choice is
 * tested twice from the same table row: first through promoRules::choose with plain arguments,
 * then through takeTodaysPrompt, which works from the settings and remembers the day. The reward
 * cases call promoRules::grant and compare its receipt with the pack list and the flag in
 * settingsStore. The last case holds a write lock on the saved file to show that a failed grant
 * leaves flag and packs as they were.
 */
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/home/promoRules.h"
#include "testEnvironment.h"
#include "writeLock.h"

#include <QTest>

// Lets the enum travel through addColumn and QFETCH as a table column.
Q_DECLARE_METATYPE(promoPrompt)

// Which prompt the store shows, and its reward granted with its flag.
class tst_promoRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFollowPromptComesFirstThenTheRate_data()
    {
        QTest::addColumn<QString>("lastShown");
        QTest::addColumn<int>("followShown");
        QTest::addColumn<int>("rateShown");
        QTest::addColumn<int>("timesPlayed");
        QTest::addColumn<promoPrompt>("expected");
        QTest::newRow("no pack opened since the reset") << "" << 0 << 0 << 0 << promoPrompt::none;
        QTest::newRow("a pack opened, never shown") << "" << 0 << 0 << 1 << promoPrompt::follow;
        QTest::newRow("shown today already") << "Monday" << 0 << 0 << 4 << promoPrompt::none;
        QTest::newRow("shown on another day") << "Sunday" << 0 << 0 << 2 << promoPrompt::follow;
        // A follow flag of 1 moves the choice on to the rate prompt; the day and the count of
        // opened packs still have to allow it.
        QTest::newRow("followed: the rate prompt") << "Sunday" << 1 << 0 << 1 << promoPrompt::rate;
        QTest::newRow("followed, shown today") << "Monday" << 1 << 0 << 1 << promoPrompt::none;
        QTest::newRow("followed, nothing opened") << "Sunday" << 1 << 0 << 0 << promoPrompt::none;
        QTest::newRow("followed and rated") << "Sunday" << 1 << 1 << 9 << promoPrompt::none;
        // the flags count only when they are 1
        QTest::newRow("a follow flag of 2") << "" << 2 << 0 << 1 << promoPrompt::follow;
        // The rate flag matters only after the follow flag is 1, so 0 and 1 still give follow.
        QTest::newRow("rated without following") << "" << 0 << 1 << 1 << promoPrompt::follow;
        QTest::newRow("a negative count") << "" << 0 << 0 << -3 << promoPrompt::none;
    }
    void theFollowPromptComesFirstThenTheRate()
    {
        QFETCH(QString, lastShown);
        QFETCH(int, followShown);
        QFETCH(int, rateShown);
        QFETCH(int, timesPlayed);
        QFETCH(promoPrompt, expected);
        // Today's name is passed in, so the choice does not depend on the day the test runs.
        QCOMPARE(promoRules::choose(lastShown, followShown, rateShown, timesPlayed, QStringLiteral("Monday")), expected);

        // the same from the settings: a prompt keeps today's name, none leaves it
        testEnvironment env;
        settingsStore::setString(keys::SpecialPromoStuff, lastShown);
        settingsStore::setInt(keys::SpecialFollowShown, followShown);
        settingsStore::setInt(keys::SpecialRateShown, rateShown);
        settingsStore::setInt(keys::timesPlayed, timesPlayed);
        QCOMPARE(promoRules::takeTodaysPrompt(QStringLiteral("Monday")), expected);
        // A none result must not write the day: with "Sunday" stored and nothing opened, "Sunday"
        // stays.
        QCOMPARE(settingsStore::getString(keys::SpecialPromoStuff),
                 expected == promoPrompt::none ? lastShown : QStringLiteral("Monday"));
        // a second visit the same day: nothing
        QCOMPARE(promoRules::takeTodaysPrompt(QStringLiteral("Monday")), promoPrompt::none);
    }

    void aRewardIsGrantedOnceWithItsFlag_data()
    {
        QTest::addColumn<promoPrompt>("prompt");
        QTest::addColumn<QString>("flag");
        QTest::newRow("follow") << promoPrompt::follow << keys::SpecialFollowShown;
        QTest::newRow("rate") << promoPrompt::rate << keys::SpecialRateShown;
    }
    void aRewardIsGrantedOnceWithItsFlag()
    {
        QFETCH(promoPrompt, prompt);
        QFETCH(QString, flag);
        testEnvironment env;
        // A pack list that already holds something shows that the reward is appended and does not
        // replace it.
        settingsStore::setString(keys::myPacks, QStringLiteral("1"));
        const promoRules::rewards texts = promoRules::rewardsOf(prompt);
        QVERIFY(!texts.packs.isEmpty());
        const std::optional<rewardGrant> receipt = promoRules::grant(prompt);
        QVERIFY(receipt.has_value());
        QCOMPARE(settingsStore::getInt(flag, 0), 1);
        const QStringList packs = receipt->packs;
        QVERIFY(!packs.isEmpty());
        // The packs are joined with colons in the receipt's order: a receipt of a and b would turn
        // "1" into "1:a:b".
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("1:") + packs.join(':'));
        // the flag set, a second grant gives nothing
        QVERIFY(!promoRules::grant(prompt).has_value());
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("1:") + packs.join(':'));
        QVERIFY(!promoRules::grant(promoPrompt::none).has_value());
    }

    void aFailedWriteKeepsNothing()
    {
        testEnvironment env;
        settingsStore::setString(keys::myPacks, QStringLiteral("3"));
        {
            // The inner braces end the lock's life before the checks below; the pack list is
            // stored before it, while writing is still possible.
            writeLock lock(platform::userFile(dbAccess::savedFile()));
            QVERIFY(lock.held());
            QVERIFY_THROWS_EXCEPTION(sqlError, promoRules::grant(promoPrompt::follow));
        }
        // Flag and packs must stand or fall together: a flag kept alone would lose the reward, and
        // packs kept alone would let it be granted twice.
        QCOMPARE(settingsStore::getInt(keys::SpecialFollowShown, 0), 0);
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("3"));
        // once the file can be written again the reward comes, once
        QVERIFY(promoRules::grant(promoPrompt::follow).has_value());
        QCOMPARE(settingsStore::getInt(keys::SpecialFollowShown, 0), 1);
    }
};

QTEST_GUILESS_MAIN(tst_promoRules)
#include "tst_promoRules.moc"
