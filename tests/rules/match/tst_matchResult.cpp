// The final whistle and the win's reward on the real files of this build: "endGame" and the unpaid
// win are written together or not at all, a win is paid once into the inventory, and the next
// start pays what a killed game left.
#include "rules/match/matchHandOver.h"
#include "rules/match/matchResult.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "matchPresets.h"
#include "testEnvironment.h"
#include "writeLock.h"

#include <QTest>
#include <map>

namespace {
// "myPacks" lists one id per pack, joined by colons: "3:3:1" is two of pack 3 and one of pack 1. A
// reward is written differently, as id:count pairs joined by slashes, which is what packsOf reads.
std::map<QString, int> inventory()
{
    return packsIn(settingsStore::getString(keys::myPacks));
}

// The map comes by value, so the caller's copy stays usable for comparison, and a pack id not yet
// present starts at 0. Adding "3:2/1:1" to one pack 2 gives two of 3, one of 1 and one of 2.
std::map<QString, int> plus(std::map<QString, int> packs, const QString &reward)
{
    for (const auto &[id, count] : packsOf(reward))
        packs[id] += count;
    return packs;
}

// A negative index counts from the end, so -1 is the last opponent. Through value() an index
// outside the list gives a default-made opponent instead of an assertion.
presetOpponent preset(int index)
{
    const QList<presetOpponent> all = presetOpponents();
    return all.value(index < 0 ? int(all.size()) + index : index);
}

// SQL's sum over no rows is NULL, which coalesce turns into 0, so an empty collection reads 0. The
// -1 stands for a query that gave no row and cannot pass for an empty collection.
qint64 collectionCopies()
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
    sqlStatement s(raw, "SELECT coalesce(sum(count), 0) FROM savedPlayers");
    return s.step() ? s.integer(0) : -1;
}

// Makes every write of one settings key fail inside SQLite, as a full disk would at that step.
void failWritesOf(const QString &key)
{
    // The triggers are stored in the database file, so they also act on other connections and last
    // until writesWorkAgain() drops them. ABORT undoes the failing statement alone; earlier writes
    // of the same transaction go only when the caller rolls back.
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
    sqlStatement insert(raw, "CREATE TRIGGER failInsert BEFORE INSERT ON settings WHEN new.key = '" + key +
                                 "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    insert.run();
    sqlStatement update(raw, "CREATE TRIGGER failUpdate BEFORE UPDATE ON settings WHEN old.key = '" + key +
                                 "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    update.run();
    sqlStatement remove(raw, "CREATE TRIGGER failDelete BEFORE DELETE ON settings WHEN old.key = '" + key +
                                 "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    remove.run();
}

void writesWorkAgain()
{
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
    // The name is bound and not pasted in, so one with a quote is stored as given. No player ids
    // are set: the row serves to look up a reward, not to put a team on the field.
    sqlStatement insert(raw, "INSERT INTO preSavedSquads (squadName, formation, rewardPack, rewardCoins) VALUES (?, '442', ?, ?)");
    insert.bind(1, name).bind(2, pack).bind(3, coins);
    insert.run();
}
} // namespace

class tst_matchResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void finalWhistle_data()
    {
        QTest::addColumn<QString>("team1");
        QTest::addColumn<int>("goals1");
        QTest::addColumn<QString>("opponent");
        QTest::addColumn<int>("goals2");
        QTest::addColumn<QString>("pack");   // the reward paid, "" for none
        QTest::addColumn<QString>("coins");
        const QList<presetOpponent> presets = presetOpponents();
        QVERIFY(presets.size() >= 2);
        const presetOpponent first = presets.first();
        const presetOpponent last = presets.last();
        QTest::newRow("win against the first preset") << "Zembra FC" << 2 << first.name << 1 << first.rewardPack << first.rewardCoins;
        QTest::newRow("win against the strongest") << "Old:Boys" << 1 << last.name << 0 << last.rewardPack << last.rewardCoins;
        // A slash in the reward separates packs. One such opponent is enough, so the loop stops at
        // the first, and if no preset gives several packs the row is left out.
        for (const presetOpponent &p : presets)
            if (p.rewardPack.contains('/')) {
                QTest::newRow("win, a reward of several packs") << "Zembra FC" << 3 << p.name << 0 << p.rewardPack << p.rewardCoins;
                break;
            }
        QTest::newRow("draw") << "Zembra FC" << 1 << first.name << 1 << "" << "";
        QTest::newRow("loss") << "Zembra FC" << 0 << presets.at(1).name << 4 << "" << "";
        // A win, but over a name that is not among the presets, so there is no reward to look up
        // and nothing is left unpaid.
        QTest::newRow("win against a saved squad") << "Zembra FC" << 2 << "My Other Squad" << 1 << "" << "";
        // The name is A\:B<color=red>, with a real backslash. In the result it is written
        // A\\\:B<color=red> and must read back with that backslash still there.
        QTest::newRow("win, a name with colons and markup") << "A\\:B<color=red>" << 5 << presets.at(1).name << 4
                                                            << presets.at(1).rewardPack << presets.at(1).rewardCoins;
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
        // Starts from one pack 2 so that a payment has to add to the inventory; with an empty one,
        // replacing it would look the same.
        settingsStore::setString(keys::myPacks, "2");
        const std::map<QString, int> before = inventory();

        const QString text = matchHandOver::formatEndGame(team1, goals1, opponent, goals2);
        // The return value tells whether the write went through, not whether the match was won:
        // draws and defeats give true as well.
        QVERIFY(matchResult::recordFinalWhistle(text, opponent, goals1 > goals2));
        QCOMPARE(settingsStore::getString(keys::endGame), text);
        const auto back = matchHandOver::parseEndGame(settingsStore::getString(keys::endGame));
        QVERIFY(back);
        QCOMPARE(back->team1Name, team1);
        QCOMPARE(back->team2Name, opponent);
        // recorded, not paid yet
        QCOMPARE(inventory(), before);
        // An empty pack column marks the rows without a reward. For these no win is waiting,
        // payUnpaid() returns false and payAtStart() has nothing to tell.
        if (pack.isEmpty()) {
            QVERIFY(!matchResult::unpaid());
            QVERIFY(!matchResult::payUnpaid());
            QCOMPARE(inventory(), before);
            QCOMPARE(matchResult::payAtStart(), QString());
            return;
        }
        QCOMPARE(matchResult::unpaid(), (matchWin{opponent, pack, coins}));

        QList<matchWin> paid;
        QVERIFY(matchResult::payUnpaid(&paid));
        QCOMPARE(paid, (QList<matchWin>{{opponent, pack, coins}}));
        const std::map<QString, int> expected = plus(before, pack);
        // Without this, a reward that adds nothing would make the next comparison pass even if no
        // payment took place.
        QVERIFY(expected != before);
        QCOMPARE(inventory(), expected);
        QCOMPARE(collectionCopies(), 0); // an opponent's reward holds packs only
        QVERIFY(!matchResult::unpaid());

        // paid once: a second payment, and the next start, pay nothing
        QVERIFY(!matchResult::payUnpaid(&paid));
        // The list still held the win from the first payment, so payUnpaid() has to empty it when
        // there is nothing to pay.
        QVERIFY(paid.isEmpty());
        QCOMPARE(matchResult::payAtStart(), QString());
        QCOMPARE(inventory(), expected);
    }

    // A write that fails half-way keeps nothing of the final whistle: not the result, not the win.
    void finalWhistleAllOrNothing_data()
    {
        // Both keys take their turn, so whichever of the two is written first, one row fails with
        // the other key already written.
        QTest::addColumn<QString>("failingKey");
        QTest::newRow("the win cannot be written") << keys::unpaidWin;
        QTest::newRow("the result cannot be written") << keys::endGame;
    }
    void finalWhistleAllOrNothing()
    {
        QFETCH(QString, failingKey);
        testEnvironment env;
        const presetOpponent opponent = preset(0);
        // A goalless draw recorded beforehand gives "endGame" a known text and leaves no win
        // behind, so both keys have a definite state to return to.
        const QString earlier = matchHandOver::formatEndGame("Zembra FC", 0, opponent.name, 0);
        QVERIFY(matchResult::recordFinalWhistle(earlier, opponent.name, false));
        failWritesOf(failingKey);
        QVERIFY(!matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 2, opponent.name, 1),
                                                 opponent.name, true));
        QCOMPARE(settingsStore::getString(keys::endGame), earlier);
        QVERIFY(!matchResult::unpaid());
        // The triggers go first, so that false from payUnpaid() means no win is waiting and not
        // that a write was blocked.
        writesWorkAgain();
        QVERIFY(!matchResult::payUnpaid());
        QVERIFY(inventory().empty());
    }

    void finalWhistleWhileTheFileIsLocked()
    {
        testEnvironment env;
        const presetOpponent opponent = preset(2);
        settingsStore::setString(keys::endGame, "earlier");
        {
            writeLock lock(platform::userFile("saved19.db"));
            // If the lock had not been obtained, the refusal expected next would prove nothing.
            // The braces free the file before the keys are read.
            QVERIFY(lock.held());
            QVERIFY(!matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 2, opponent.name, 1),
                                                     opponent.name, true));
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
        const presetOpponent opponent = preset(-1);
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 2, opponent.name, 1),
                                                opponent.name, true));
        if (locked) {
            writeLock lock(platform::userFile("saved19.db"));
            QVERIFY(lock.held());
            QVERIFY(!matchResult::payUnpaid());
        } else {
            // Only the key of the unpaid win is blocked, so the packs can be added and the failure
            // comes when the win is cleared. The grant must then be taken back, or the next start
            // would pay a second time; the empty inventory below shows that it was.
            failWritesOf(keys::unpaidWin);
            QVERIFY(!matchResult::payUnpaid());
            QCOMPARE(matchResult::payAtStart(), matchResult::notPaidNotice(opponent.name));
            writesWorkAgain();
        }
        QVERIFY(inventory().empty());
        QCOMPARE(matchResult::unpaid(), (matchWin{opponent.name, opponent.rewardPack, opponent.rewardCoins}));

        // The sentence is written out here and not taken from paidNotice(), so the wording itself
        // is checked.
        QCOMPARE(matchResult::payAtStart(),
                 QString("Your reward for the win against " + opponent.name + " was added to your club."));
        const std::map<QString, int> paid = packsOf(opponent.rewardPack);
        QVERIFY(!paid.empty());
        QCOMPARE(inventory(), paid);
        QCOMPARE(matchResult::payAtStart(), QString());
        QVERIFY(!matchResult::payUnpaid());
        QCOMPARE(inventory(), paid);
    }

    // A stored win is told by what it really added: a pack the game does not have, or coins (kept
    // nowhere), add nothing and are not announced as added; a reward of which only part arrived
    // names that part.
    void aStoredWinTellsOnlyWhatWasAdded_data()
    {
        QTest::addColumn<QString>("stored");    // the unpaid wins as the file holds them
        QTest::addColumn<QString>("notice");    // what the start tells
        QTest::addColumn<QString>("inventory"); // "myPacks" afterwards
        // The values are pasted into the JSON as they are, so they must not contain quotes or
        // backslashes.
        const auto win = [](const QString &opponent, const QString &pack, const QString &coins) {
            return QStringLiteral(R"({"opponent":"%1","rewardPack":"%2","rewardCoins":"%3"})").arg(opponent, pack, coins);
        };
        const auto list = [](const QStringList &wins) { return '[' + wins.join(',') + ']'; };
        const QString whole = "Your reward for the win against Vale Rovers was added to your club.";
        QTest::newRow("a pack the game does not have") << list({win("Vale Rovers", "999:1", "")}) << "" << "";
        QTest::newRow("a pack that is no number") << list({win("Vale Rovers", "gold:1", "")}) << "" << "";
        QTest::newRow("more of a pack than one reward gives") << list({win("Vale Rovers", "1:1000", "")}) << "" << "";
        QTest::newRow("coins only") << list({win("Vale Rovers", "", "5000")}) << "" << "";
        QTest::newRow("unknown pack and coins") << list({win("Vale Rovers", "999:2", "5000")}) << "" << "";
        QTest::newRow("one pack known, one not")
            << list({win("Vale Rovers", "3:1/999:2", "500")})
            << "Part of your reward for the win against Vale Rovers was added to your club: 1 x TOTW Pack." << "3";
        // The unknown pack stands first here, so skipping it must not end the reading: 1:2 still
        // adds two, stored as "1:1".
        QTest::newRow("two of one known pack, the other not")
            << list({win("Vale Rovers", "999:1/1:2", "")})
            << "Part of your reward for the win against Vale Rovers was added to your club: 2 x Regular Gold Pack." << "1:1";
        // 3:2 adds pack 3 twice and 1:1 adds pack 1 once, in that order, which gives "3:3:1". The
        // 500 coins add nothing, yet they do not turn the reward into a part.
        QTest::newRow("the whole reward") << list({win("Vale Rovers", "3:2/1:1", "500")}) << whole << "3:3:1";
        QTest::newRow("a win that adds nothing beside one that does")
            << list({win("Old Boys", "999:1", ""), win("Vale Rovers", "10:1", "")}) << whole << "10";
    }
    void aStoredWinTellsOnlyWhatWasAdded()
    {
        QFETCH(QString, stored);
        QFETCH(QString, notice);
        // Hides the function inventory() in here, so the test reads "myPacks" as text, which also
        // checks the order of the ids.
        QFETCH(QString, inventory);
        testEnvironment env;
        settingsStore::setString(keys::unpaidWin, stored);
        // Shows that the text was read as wins; otherwise the rows with an empty notice would pass
        // on a list that was never understood.
        QVERIFY(!matchResult::unpaidWins().isEmpty());
        QCOMPARE(matchResult::payAtStart(), notice);
        QCOMPARE(settingsStore::getString(keys::myPacks), inventory);
        QCOMPARE(collectionCopies(), 0);
        // paid, whatever it held: the next start pays and tells nothing
        QVERIFY(matchResult::unpaidWins().isEmpty());
        QCOMPARE(matchResult::payAtStart(), QString());
        QCOMPARE(settingsStore::getString(keys::myPacks), inventory);
    }

    // A win left unpaid is not overwritten by the next one: both are paid, each once.
    void twoWinsBeforeAPayment()
    {
        testEnvironment env;
        const presetOpponent a = preset(0), b = preset(1), c = preset(2);
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 1, a.name, 0), a.name, true));
        // A defeat between the two wins must neither join the list nor clear what is waiting
        // there.
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 0, b.name, 3), b.name, false));
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 4, c.name, 3), c.name, true));
        QCOMPARE(matchResult::unpaidWins(),
                 (QList<matchWin>{{a.name, a.rewardPack, a.rewardCoins}, {c.name, c.rewardPack, c.rewardCoins}}));
        QCOMPARE(matchResult::payAtStart(), matchResult::paidNotice(a.name) + "\n" + matchResult::paidNotice(c.name));
        const std::map<QString, int> both = plus(packsOf(a.rewardPack), c.rewardPack);
        QCOMPARE(inventory(), both);
        QVERIFY(!matchResult::payUnpaid());
        QCOMPARE(inventory(), both);
    }

    // The opponent's name reaches SQLite as a value: quotes, colons and statement text find their
    // own row and nothing else.
    void opponentNamesAreValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("colon") << "Old:Boys";
        QTest::newRow("escaped colon") << "Old\\:Boys";
        QTest::newRow("quote") << "O'Neill's XI";
        // Pasted between quotes this would read squadName = 'x' OR '1'='1', a condition true for
        // each row. As a bound value it matches its own name alone.
        QTest::newRow("statement") << "x' OR '1'='1";
    }
    void opponentNamesAreValues()
    {
        QFETCH(QString, name);
        testEnvironment env;
        // Asked before the row exists: the name must find nothing yet, so the reward found
        // afterwards comes from the added row.
        QVERIFY(!matchResult::rewardOf(name));
        addPreset(name, "3:2", "750");
        const auto reward = matchResult::rewardOf(name);
        QVERIFY(reward);
        QCOMPARE(reward->rewardPack, QString("3:2"));
        QCOMPARE(reward->rewardCoins, QString("750"));

        const QString text = matchHandOver::formatEndGame("Zembra:FC", 3, name, 2);
        QVERIFY(matchResult::recordFinalWhistle(text, name, true));
        QCOMPARE(matchHandOver::parseEndGame(settingsStore::getString(keys::endGame))->team2Name, name);
        QVERIFY(matchResult::payUnpaid());
        QCOMPARE(inventory(), (std::map<QString, int>{{"3", 2}}));
        QVERIFY(!matchResult::payUnpaid());
        QCOMPARE(inventory(), (std::map<QString, int>{{"3", 2}}));
        // a name the statement above would have matched by text finds no other row
        QVERIFY(!matchResult::rewardOf("x' OR '1'='1 "));
    }
};

QTEST_GUILESS_MAIN(tst_matchResult)
#include "tst_matchResult.moc"
