// The final whistle and the win's reward on the real files of this build: "endGame" and the unpaid
// win are written together or not at all, a win is paid once into the inventory, and the next
// start pays what a killed game left.
#include "match/matchHandOver.h"
#include "match/matchResult.h"
#include "data/dbAccess.h"
#include "data/platform.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "testEnvironment.h"
#include "writeLock.h"

#include <QTest>
#include <map>

namespace {
// Counts the packs held per id, so that tests compare contents and not order. The setting is a
// list of ids joined by colons: "1:1:101" gives {1: 2, 101: 1}. An empty setting gives an empty
// map, because empty parts are skipped.
std::map<QString, int> inventory()
{
    std::map<QString, int> packs;
    for (const QString &p : settingsStore::getString(keys::myPacks).split(':', Qt::SkipEmptyParts))
        ++packs[p];
    return packs;
}

// Reads the card total through its own connection to the database file. SQL's sum over no rows is
// NULL, which coalesce turns into 0, so 0 means an empty collection and -1 means that the query
// returned no row.
qint64 collectionCopies()
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
    sqlStatement s(raw, "SELECT coalesce(sum(count), 0) FROM savedPlayers");
    return s.step() ? s.integer(0) : -1;
}

// Makes every write of one settings key fail inside SQLite, as a full disk would at that step.
void failWritesOf(const QString &key)
{
    // The key is joined into the statement text because SQLite allows no bound parameters inside a
    // trigger. It must therefore hold no single quote.
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
    // ABORT undoes only the failing statement and leaves an open transaction open, with its
    // earlier changes still in it. Whether those are kept is up to the code under test, which is
    // what the all-or-nothing tests check.
    sqlStatement insert(raw, "CREATE TRIGGER failInsert BEFORE INSERT ON settings WHEN new.key = '" + key +
                                 "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    insert.run();
    // Insert, update and delete each need their own trigger, so the write fails whether the key is
    // new, already has a row or is being removed.
    sqlStatement update(raw, "CREATE TRIGGER failUpdate BEFORE UPDATE ON settings WHEN old.key = '" + key +
                                 "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    update.run();
    sqlStatement remove(raw, "CREATE TRIGGER failDelete BEFORE DELETE ON settings WHEN old.key = '" + key +
                                 "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    remove.run();
}

void writesWorkAgain()
{
    // Triggers are part of the database file and outlive the connection that created them, so they
    // have to be dropped before a later write of that key can succeed. IF EXISTS lets this run
    // when none are there.
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
    raw.exec("DROP TRIGGER IF EXISTS failInsert; DROP TRIGGER IF EXISTS failUpdate; DROP TRIGGER IF EXISTS failDelete");
}

// Adds a preset opponent to the working copy of info19.db.
void addPreset(const QString &name, const QString &pack, const QString &coins)
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile()); // makes the working copy
    info.CloseDB();
    sqlConnection raw(platform::userFile("info19.db"), sqlConnection::mode::readWrite);
    // The name, pack and coins are bound as values, so a name such as O'Neill's XI is stored
    // unchanged. The formation is the same for every added row.
    sqlStatement insert(raw, "INSERT INTO preSavedSquads (squadName, formation, rewardPack, rewardCoins) VALUES (?, '442', ?, ?)");
    insert.bind(1, name).bind(2, pack).bind(3, coins);
    insert.run();
}

// Turns a reward into counts per pack id: entries are split at the slash, then at their first
// colon, so "103:1/3:1" gives {103: 1, 3: 1}. Entries with the same id add up, and a count that is
// not a number adds 0.
std::map<QString, int> packsOf(const QString &reward)
{
    std::map<QString, int> packs;
    for (const QString &entry : reward.split('/', Qt::SkipEmptyParts))
        packs[entry.section(':', 0, 0)] += entry.section(':', 1).toInt();
    return packs;
}
} // namespace

// Each test creates its own testEnvironment before it touches a setting, and several rely on it
// starting with an empty inventory and no unpaid win.
class tst_matchResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty pack marks the rows that owe nothing, and finalWhistle branches on it. These
    // include a win against a squad that is no preset. Names with colons, a backslash and markup
    // check that both names survive being stored in one text.
    void finalWhistle_data()
    {
        QTest::addColumn<QString>("team1");
        QTest::addColumn<int>("goals1");
        QTest::addColumn<QString>("opponent");
        QTest::addColumn<int>("goals2");
        QTest::addColumn<QString>("pack");   // the reward paid, "" for none
        QTest::addColumn<QString>("coins");
        QTest::newRow("win against the first preset") << "Zembra FC" << 2 << "Sunday Strollers" << 1 << "1:1" << "500";
        QTest::newRow("win, a reward of two packs") << "Zembra FC" << 3 << "Golden Generation" << 0 << "103:1/3:1" << "10000";
        QTest::newRow("win against the strongest") << "Old:Boys" << 1 << "Legends of the Game" << 0 << "104:1/4:1" << "25000";
        QTest::newRow("draw") << "Zembra FC" << 1 << "Sunday Strollers" << 1 << "" << "";
        QTest::newRow("loss") << "Zembra FC" << 0 << "Continental XI" << 4 << "" << "";
        QTest::newRow("win against a saved squad") << "Zembra FC" << 2 << "My Other Squad" << 1 << "" << "";
        QTest::newRow("win, a name with colons and markup") << "A\\:B<color=red>" << 5 << "Weekend Warriors" << 4 << "10:1" << "1000";
    }
    void finalWhistle()
    {
        QFETCH(QString, team1);
        QFETCH(int, goals1);
        QFETCH(QString, opponent);
        QFETCH(int, goals2);
        QFETCH(QString, pack);
        QFETCH(QString, coins);
        testEnvironment env;
        // One pack is already held, so a payment that replaced the list instead of adding to it
        // would show. With the reward "103:1/3:1" the expected inventory is {2: 1, 103: 1, 3: 1}.
        settingsStore::setString(keys::myPacks, "2");
        const std::map<QString, int> before = inventory();

        const QString text = matchHandOver::formatEndGame(team1, goals1, opponent, goals2);
        // The strict comparison makes a draw count as not won: 1 against 1 passes false.
        QVERIFY(matchResult::recordFinalWhistle(text, opponent, goals1 > goals2));
        QCOMPARE(settingsStore::getString(keys::endGame), text);
        const auto back = matchHandOver::parseEndGame(settingsStore::getString(keys::endGame));
        QVERIFY(back);
        QCOMPARE(back->team1Name, team1);
        QCOMPARE(back->team2Name, opponent);
        // recorded, not paid yet
        QCOMPARE(inventory(), before);
        if (pack.isEmpty()) {
            QVERIFY(!matchResult::unpaid());
            // False here means that nothing was due. The same value is returned when a payment
            // fails, so tests of a failure also check what is still unpaid.
            QVERIFY(!matchResult::payUnpaid());
            QCOMPARE(inventory(), before);
            QCOMPARE(matchResult::payAtStart(), QString());
            return;
        }
        QCOMPARE(matchResult::unpaid(), (matchWin{opponent, pack, coins}));

        QList<matchWin> paid;
        QVERIFY(matchResult::payUnpaid(&paid));
        QCOMPARE(paid, (QList<matchWin>{{opponent, pack, coins}}));
        // The expected counts start from the inventory before the whistle, so the pack held
        // earlier must still be there after the payment.
        std::map<QString, int> expected = before;
        for (const auto &[id, count] : packsOf(pack))
            expected[id] += count;
        QCOMPARE(inventory(), expected);
        QCOMPARE(collectionCopies(), 0); // an opponent's reward holds packs only
        QVERIFY(!matchResult::unpaid());

        // paid once: a second payment, and the next start, pay nothing
        QVERIFY(!matchResult::payUnpaid(&paid));
        // The list still held the win from the first call, so this also shows that a call with
        // nothing to pay empties the list it is given.
        QVERIFY(paid.isEmpty());
        QCOMPARE(matchResult::payAtStart(), QString());
        QCOMPARE(inventory(), expected);
    }

    // A write that fails half-way keeps nothing of the final whistle: not the result, not the win.
    void finalWhistleAllOrNothing_data()
    {
        QTest::addColumn<QString>("failingKey");
        QTest::newRow("the win cannot be written") << keys::unpaidWin;
        QTest::newRow("the result cannot be written") << keys::endGame;
    }
    void finalWhistleAllOrNothing()
    {
        QFETCH(QString, failingKey);
        testEnvironment env;
        // A goalless draw is recorded first, so there is a known earlier result that must still be
        // there after the failed write.
        const QString earlier = matchHandOver::formatEndGame("Zembra FC", 0, "Sunday Strollers", 0);
        QVERIFY(matchResult::recordFinalWhistle(earlier, "Sunday Strollers", false));
        failWritesOf(failingKey);
        QVERIFY(!matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 2, "Sunday Strollers", 1),
                                                 "Sunday Strollers", true));
        QCOMPARE(settingsStore::getString(keys::endGame), earlier);
        QVERIFY(!matchResult::unpaid());
        writesWorkAgain();
        // Checked after the triggers are gone, so false can only come from there being no win to
        // pay, not from a blocked write.
        QVERIFY(!matchResult::payUnpaid());
        QVERIFY(inventory().empty());
    }

    void finalWhistleWhileTheFileIsLocked()
    {
        testEnvironment env;
        settingsStore::setString(keys::endGame, "earlier");
        {
            // The inner block limits the lock's lifetime: it is destroyed before the checks below
            // read the settings.
            writeLock lock(platform::userFile("saved19.db"));
            QVERIFY(lock.held());
            QVERIFY(!matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 2, "Coastal Select", 1),
                                                     "Coastal Select", true));
        }
        QCOMPARE(settingsStore::getString(keys::endGame), QString("earlier"));
        QVERIFY(!matchResult::unpaid());
    }

    // A payment that fails grants nothing and leaves the win unpaid for the next start, which pays
    // it once and says so.
    void failedPaymentStaysForTheNextStart_data()
    {
        QTest::addColumn<bool>("locked"); // the whole file locked, or the clearing write failing after the grant
        QTest::newRow("clearing fails after the grant") << false;
        QTest::newRow("the file is locked") << true;
    }
    void failedPaymentStaysForTheNextStart()
    {
        QFETCH(bool, locked);
        testEnvironment env;
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 2, "Continental XI", 1),
                                                "Continental XI", true));
        if (locked) {
            writeLock lock(platform::userFile("saved19.db"));
            QVERIFY(lock.held());
            QVERIFY(!matchResult::payUnpaid());
        } else {
            // The triggers are set only after the whistle, because recording a win writes this
            // same key and would fail too.
            failWritesOf(keys::unpaidWin);
            QVERIFY(!matchResult::payUnpaid());
            // A start that cannot pay returns a notice naming the opponent, not the empty text
            // that stands for nothing due.
            QCOMPARE(matchResult::payAtStart(), matchResult::notPaidNotice("Continental XI"));
            writesWorkAgain();
        }
        // In the trigger case the packs were granted before the clearing write failed, so an empty
        // inventory shows that the grant was undone with it.
        QVERIFY(inventory().empty());
        QCOMPARE(matchResult::unpaid(), (matchWin{"Continental XI", "102:1", "5000"}));

        QCOMPARE(matchResult::payAtStart(),
                 QString("Your reward for the win against Continental XI was added to your club."));
        QCOMPARE(inventory(), (std::map<QString, int>{{"102", 1}}));
        QCOMPARE(matchResult::payAtStart(), QString());
        QVERIFY(!matchResult::payUnpaid());
        QCOMPARE(inventory(), (std::map<QString, int>{{"102", 1}}));
    }

    // A win left unpaid is not overwritten by the next one: both are paid, each once.
    void twoWinsBeforeAPayment()
    {
        testEnvironment env;
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 1, "Sunday Strollers", 0),
                                                "Sunday Strollers", true));
        // The loss between the two wins replaces the recorded result but must leave the first
        // win's reward waiting.
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 0, "Weekend Warriors", 3),
                                                "Weekend Warriors", false));
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 4, "Coastal Select", 3),
                                                "Coastal Select", true));
        // Unpaid wins are listed in the order they were played, and the notice below follows it
        // with one line for each.
        QCOMPARE(matchResult::unpaidWins(), (QList<matchWin>{{"Sunday Strollers", "1:1", "500"}, {"Coastal Select", "101:1", "2500"}}));
        QCOMPARE(matchResult::payAtStart(),
                 QString("Your reward for the win against Sunday Strollers was added to your club.\n"
                         "Your reward for the win against Coastal Select was added to your club."));
        QCOMPARE(inventory(), (std::map<QString, int>{{"1", 1}, {"101", 1}}));
        QVERIFY(!matchResult::payUnpaid());
        QCOMPARE(inventory(), (std::map<QString, int>{{"1", 1}, {"101", 1}}));
    }

    // The opponent's name reaches SQLite as a value: quotes, colons and statement text find their
    // own row and nothing else.
    void opponentNamesAreValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("colon") << "Old:Boys";
        QTest::newRow("escaped colon") << "Old\\:Boys";
        QTest::newRow("quote") << "O'Neill's XI";
        QTest::newRow("statement") << "x' OR '1'='1";
    }
    void opponentNamesAreValues()
    {
        QFETCH(QString, name);
        testEnvironment env;
        // No reward may exist before the row is added, so the one found afterwards must come from
        // that row.
        QVERIFY(!matchResult::rewardOf(name));
        addPreset(name, "3:2", "750");
        const auto reward = matchResult::rewardOf(name);
        QVERIFY(reward);
        QCOMPARE(reward->rewardPack, QString("3:2"));
        QCOMPARE(reward->rewardCoins, QString("750"));

        // Team 1 has a colon in its name as well, so the parser has to tell colons inside either
        // name from its own separators.
        const QString text = matchHandOver::formatEndGame("Zembra:FC", 3, name, 2);
        QVERIFY(matchResult::recordFinalWhistle(text, name, true));
        QCOMPARE(matchHandOver::parseEndGame(settingsStore::getString(keys::endGame))->team2Name, name);
        QVERIFY(matchResult::payUnpaid());
        // The reward "3:2" means two packs of id 3, so the inventory counts that id twice.
        QCOMPARE(inventory(), (std::map<QString, int>{{"3", 2}}));
        QVERIFY(!matchResult::payUnpaid());
        QCOMPARE(inventory(), (std::map<QString, int>{{"3", 2}}));
        // a name the statement above would have matched by text finds no other row
        QVERIFY(!matchResult::rewardOf("x' OR '1'='1 "));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_matchResult)
#include "tst_matchResult.moc"
