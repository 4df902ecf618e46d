/*
 * Runs sbcSubmit::submit on a small prepared club and checks what the saved data holds afterwards.
 * init gives each test four picked cards, two challenges and one held pack; the tests then submit
 * a squad and read the collection, the packs and the solved list back. The tests for refused,
 * repeated and failed submits take a state snapshot before and after the call and compare the two
 * whole, so a change to one of its parts is enough to fail them. Write failures are provoked by
 * SQL triggers placed in the saved file through a separate connection.
 */
#include "rules/challenges/sbcSubmit.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "sbcFixture.h"
#include "testEnvironment.h"

#include <QTest>

// Completing a challenge in one transaction: solved, the squad's cards taken once each, the
// rewards granted; refused without a change when it was solved before, names no challenge, or
// a card is missing; rolled back whole when a write fails.
class tst_sbcSubmit : public QObject
{
    Q_OBJECT

    std::unique_ptr<testEnvironment> m_env;
    // By index, init gives 3, 1, 2 and 0 copies; the counts expected in the tests follow from
    // these numbers.
    QList<sbcFixture::card> m_cards;

    // The state a submit may change, to compare before and after.
    struct state
    {
        std::map<QString, qint64> collection;
        QString packs;
        QStringList solved;
        // Compares member by member. A field added here must also be filled in now(), or it is
        // equal on both sides and checks nothing.
        bool operator==(const state &) const = default;
    };
    static state now() { return {sbcFixture::collection(), settingsStore::getString(keys::myPacks), sbcFixture::solved()}; }

private Q_SLOTS:
    void init()
    {
        // Has to come first, since the fixture calls below write into the files of this
        // environment.
        m_env = std::make_unique<testEnvironment>();
        m_cards = sbcFixture::pick(QStringLiteral("1 = 1"), 4);
        // A failed check in init makes Qt Test skip the test function, so the at() calls that
        // follow do not run on a short list.
        QCOMPARE(m_cards.size(), 4);
        sbcFixture::own(m_cards.at(0).id, 3);
        sbcFixture::own(m_cards.at(1).id, 1);
        sbcFixture::own(m_cards.at(2).id, 2);
        // The reward names card 3, which the club lacks, and card 1, of which a squad can give up
        // the only copy. The pack text is id:count, so two packs 3 and one pack 1.
        sbcFixture::addChallenge("testA", "testSub", m_cards.at(3).id + "/" + m_cards.at(1).id, "5000", "3:2/1:1");
        sbcFixture::addChallenge("testB", "testSub");
        settingsStore::setString(keys::myPacks, "2");
    }
    // Runs after each test and each data row. Without the reset, init would build the next
    // environment while the old one still exists.
    void cleanup() { m_env.reset(); }

    void aSubmitTakesTheCardsAndGrantsTheRewards()
    {
        // The empty string is a slot without a card; it must be passed over and not reported as a
        // missing card.
        const QStringList squad{m_cards.at(0).id, QString(), m_cards.at(1).id, m_cards.at(2).id};
        const sbcSubmitResult r = sbcSubmit::submit("testA", squad, m_cards.at(3).id + "/" + m_cards.at(1).id, "5000", "3:2/1:1");
        QCOMPARE(r.result, sbcSubmitResult::outcome::solved);
        // The call is never given a sub-category, so this one has to come from the challenge as it
        // was added.
        QCOMPARE(r.subCategory, QString("testSub"));
        // owned three times: two left; owned twice: one left; owned once: gone, and given back
        // by the reward; the reward card not owned before: new
        QCOMPARE(sbcFixture::copies(m_cards.at(0).id), qint64(2));
        QCOMPARE(sbcFixture::copies(m_cards.at(2).id), qint64(1));
        QCOMPARE(sbcFixture::copies(m_cards.at(1).id), qint64(1));
        QCOMPARE(sbcFixture::copies(m_cards.at(3).id), qint64(1));
        // The pack held before stays in front, and each count is written out: "3:2/1:1" becomes 3,
        // 3, 1 after the 2.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("2:3:3:1"));
        QCOMPARE(sbcFixture::solved(), QStringList{"testA:-:testSub"});
        QCOMPARE(r.granted.players, QStringList({m_cards.at(3).id, m_cards.at(1).id}));
        QCOMPARE(r.granted.packs, QStringList({"3", "3", "1"}));
        QCOMPARE(r.granted.coins, QString("5000"));
    }

    void aCardOwnedOnceLeavesTheCollection()
    {
        const sbcSubmitResult r = sbcSubmit::submit("testB", {m_cards.at(1).id}, QString(), QString(), QString());
        QCOMPARE(r.result, sbcSubmitResult::outcome::solved);
        QCOMPARE(sbcFixture::copies(m_cards.at(1).id), qint64(0));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("2"));
    }

    void refusedSubmitsChangeNothing_data()
    {
        QTest::addColumn<QString>("challenge");
        QTest::addColumn<int>("missingCard"); // index into the cards, -1 for none
        QTest::addColumn<int>("outcome");
        QTest::newRow("no such challenge") << "testZ" << -1 << int(sbcSubmitResult::outcome::notAChallenge);
        // The test body inserts this row itself, into the environment that init made for the data
        // row.
        QTest::newRow("a sub-category") << "testSubRow" << -1 << int(sbcSubmitResult::outcome::notAChallenge);
        QTest::newRow("a card not owned, after two that are")
            << "testA" << 3 << int(sbcSubmitResult::outcome::cardMissing);
        // The squad becomes cards 0, 2, 1, 1: the first copy of card 1 is there, the second is
        // not, so copies have to be counted across the squad.
        QTest::newRow("the card owned once, twice in the squad")
            << "testA" << 1 << int(sbcSubmitResult::outcome::cardMissing);
    }
    void refusedSubmitsChangeNothing()
    {
        QFETCH(QString, challenge);
        QFETCH(int, missingCard);
        QFETCH(int, outcome);
        {
            // a row of the catalogue that is a sub-category, not a challenge
            sqlConnection raw(platform::userFile(dbAccess::infoFile()), sqlConnection::mode::readWrite);
            raw.exec("INSERT INTO SBC (id, name, Category) VALUES ('testSubRow', 'A sub-category', 'testMain')");
        }
        // Both cards are owned and come before the missing one, so a submit that wrote while it
        // was still checking would leave a trace.
        QStringList squad{m_cards.at(0).id, m_cards.at(2).id};
        if (missingCard == 1)
            squad << m_cards.at(1).id << m_cards.at(1).id;
        else if (missingCard >= 0)
            squad << m_cards.at(missingCard).id;
        const state before = now();
        const sbcSubmitResult r = sbcSubmit::submit(challenge, squad, m_cards.at(3).id, "100", "3:1");
        QCOMPARE(int(r.result), outcome);
        if (missingCard >= 0)
            QCOMPARE(r.missingCard, m_cards.at(missingCard).id);
        QVERIFY(now() == before);
    }

    void aSolvedChallengeGivesNothingAgain()
    {
        QCOMPARE(sbcSubmit::submit("testA", {m_cards.at(0).id}, m_cards.at(3).id, "", "3:1").result,
                 sbcSubmitResult::outcome::solved);
        // Taken after the first, successful submit, as the repeats must leave that result alone.
        const state after = now();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sbcSubmit::submit("testA", {m_cards.at(0).id}, m_cards.at(3).id, "", "3:1").result,
                     sbcSubmitResult::outcome::alreadySolved);
        QVERIFY(now() == after);
        QCOMPARE(sbcFixture::copies(m_cards.at(0).id), qint64(2));
    }

    void aFailedWriteKeepsNothing_data()
    {
        QTest::addColumn<QString>("trigger");
        // RAISE(ABORT) undoes only the statement that fired it and leaves the transaction open, so
        // the earlier writes vanish only if the submit rolls them back.
        QTest::newRow("the solved mark") << "CREATE TRIGGER refuse BEFORE INSERT ON savedSBC BEGIN SELECT RAISE(ABORT, 'no'); END";
        QTest::newRow("the reward card") << "CREATE TRIGGER refuse BEFORE INSERT ON savedPlayers BEGIN SELECT RAISE(ABORT, 'no'); END";
        // init has stored myPacks already, so granting packs changes an existing row and an update
        // trigger can catch it.
        QTest::newRow("the reward packs") << "CREATE TRIGGER refuse BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'no'); END";
        QTest::newRow("the last card taken") << "CREATE TRIGGER refuse BEFORE DELETE ON savedPlayers BEGIN SELECT RAISE(ABORT, 'no'); END";
    }
    void aFailedWriteKeepsNothing()
    {
        QFETCH(QString, trigger);
        {
            // A trigger is kept in the database file, so it also acts on the connection that
            // submit uses.
            sqlConnection raw(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readWrite);
            raw.exec(trigger);
        }
        const state before = now();
        // card 1 is owned once (its row goes), card 3 is new (a row comes), packs change the settings
        bool failed = false;
        // A failed write must arrive as sqlError; an ordinary return, whatever its outcome, leaves
        // failed false.
        try {
            sbcSubmit::submit("testA", {m_cards.at(0).id, m_cards.at(1).id}, m_cards.at(3).id, "", "3:1");
        } catch (const sqlError &) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(now() == before);
        {
            sqlConnection raw(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readWrite);
            // The submit below must answer solved and not alreadySolved, which also shows that the
            // failed one left no solved mark.
            raw.exec("DROP TRIGGER refuse");
        }
        // once the file takes writes again, the same submit goes through whole
        QCOMPARE(sbcSubmit::submit("testA", {m_cards.at(0).id, m_cards.at(1).id}, m_cards.at(3).id, "", "3:1").result,
                 sbcSubmitResult::outcome::solved);
        QCOMPARE(sbcFixture::copies(m_cards.at(1).id), qint64(0));
        QCOMPARE(sbcFixture::copies(m_cards.at(3).id), qint64(1));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("2:3"));
    }
};

QTEST_GUILESS_MAIN(tst_sbcSubmit)
#include "tst_sbcSubmit.moc"
