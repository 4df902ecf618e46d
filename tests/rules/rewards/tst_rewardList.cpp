// Reward lists: reading the three texts and the daily gift list, leaving out what cannot be
// granted, and granting inside the caller's transaction.
#include "rules/rewards/rewardList.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "testEnvironment.h"
#include "savedCollection.h"

#include <QRegularExpression>
#include <QTest>
#include <map>

namespace {
// The collection as card id -> copies, read straight from the file.
using savedFiles::collection;

// Gives the player one copy of a card before the code under test runs. A failing QCOMPARE here
// marks the test as failed but returns only from this helper, so the calling test still runs on.
void own(const QString &playerId)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    QCOMPARE(db.InsertIntoPlayerSave(playerId, "0", "60", "ST", "1", "1", "1"), 1);
}

// Unanchored, so it matches the words anywhere in a log message.
const QRegularExpression leftOut(QStringLiteral("left out"));

// Expects one "left out" line in the log per malformed entry, and fails on any other.
void expectLeftOut(int lines)
{
    // Each ignoreMessage call swallows a single message, and one that never arrives fails the
    // test, so too few lines are caught as well as too many. This has to run before the parse that
    // logs them.
    for (int i = 0; i < lines; ++i)
        QTest::ignoreMessage(QtWarningMsg, leftOut);
    // QTest takes the ignored messages first, so only a line beyond the expected number reaches
    // this check.
    QTest::failOnWarning(leftOut);
}
} // namespace

// Tests that write start from the environment that init builds, and they count on an empty
// collection and an empty pack inventory until they fill them themselves.
class tst_rewardList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before every test function and again before every data row, so rows do not
    // see each other's cards or packs.
    void init() { m_env = std::make_unique<testEnvironment>(); }
    // Resetting here ends the old environment before the next one is built. Without it, the
    // assignment in init would construct the new one while the old one was still alive.
    void cleanup() { m_env.reset(); }

    // The columns ending in an underscore hold what the list must write back after parsing, and
    // leftOutLines is the number of warnings the row must cause.
    void parse_data()
    {
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("coins");
        QTest::addColumn<QString>("packs");
        QTest::addColumn<QString>("players_");
        QTest::addColumn<QString>("coins_");
        QTest::addColumn<QString>("packs_");
        QTest::addColumn<int>("leftOutLines");

        // A null text and an empty one both mean that nothing is given, and neither may log a
        // line.
        QTest::newRow("nothing") << QString() << QString() << QString() << "" << "" << "" << 0;
        QTest::newRow("empty texts") << "" << "" << "" << "" << "" << "" << 0;
        QTest::newRow("one of each") << "r1" << "5000" << "3:2" << "r1" << "5000" << "3:2" << 0;
        QTest::newRow("several cards and packs, in order")
            << "i3/n2/l1" << "" << "3:2/102:1" << "i3/n2/l1" << "" << "3:2/102:1" << 0;
        // Blanks are dropped around whole entries and also around the id and the count, so " 1 : 1
        // " becomes "1:1".
        QTest::newRow("blanks around entries") << " r1 / n2 " << " 250 " << " 1 : 1 / 10:2 " << "r1/n2" << "250"
                                               << "1:1/10:2" << 0;
        QTest::newRow("the same card twice is two cards") << "r1/r1" << "" << "" << "r1/r1" << "" << "" << 0;
        // The amount is checked but not turned into a number and back, so the leading zeros
        // survive. Card and pack ids with a leading zero are refused instead.
        QTest::newRow("coins are kept as written") << "" << "0050" << "" << "" << "0050" << "" << 0;

        // The entry is well formed but no such card exists. It costs one line, and the entries on
        // both sides of it stay.
        QTest::newRow("a card without a row") << "r1/r999999/n2" << "" << "" << "r1/n2" << "" << "" << 1;
        QTest::newRow("not a class letter") << "q5/r1" << "" << "" << "r1" << "" << "" << 1;
        QTest::newRow("a capital letter") << "R1" << "" << "" << "" << "" << "" << 1;
        QTest::newRow("a bare class letter") << "r" << "" << "" << "" << "" << "" << 1;
        QTest::newRow("a leading zero") << "r01" << "" << "" << "" << "" << "" << 1;
        // Both entries begin with something that looks like a card id, but an entry has to match
        // as a whole and is not cut down to its valid start. That makes two lines.
        QTest::newRow("text after the row id") << "r1x/n1' OR 1=1" << "" << "" << "" << "" << "" << 2;
        // Splitting at the slashes gives "r1", "", "n2" and "", and each of the two empty entries
        // logs a line. Only a text that is empty altogether stays silent.
        QTest::newRow("an empty card entry") << "r1//n2/" << "" << "" << "r1/n2" << "" << "" << 2;

        QTest::newRow("coins with a separator") << "" << "5,000" << "" << "" << "" << "" << 1;
        // Each of the three texts is judged separately: bad coins do not cost the card or the
        // pack.
        QTest::newRow("coins that are words") << "r1" << "many" << "3:1" << "r1" << "" << "3:1" << 1;
        QTest::newRow("negative coins") << "" << "-5" << "" << "" << "" << "" << 1;

        QTest::newRow("a pack entry without a colon") << "" << "" << "3/102:1" << "" << "" << "102:1" << 1;
        // The id and count are well formed, but pack 5 is not one that can be granted.
        QTest::newRow("a pack outside the catalogue") << "" << "" << "5:1/3:1" << "" << "" << "3:1" << 1;
        QTest::newRow("a pack id with a leading zero") << "" << "" << "03:1" << "" << "" << "" << 1;
        QTest::newRow("no pack id") << "" << "" << ":2" << "" << "" << "" << 1;
        QTest::newRow("no count") << "" << "" << "3:" << "" << "" << "" << 1;
        QTest::newRow("a count of nothing") << "" << "" << "3:0" << "" << "" << "" << 1;
        QTest::newRow("a count in words") << "" << "" << "3:two" << "" << "" << "" << 1;
        // The limit of 100 is inclusive. A larger count drops the entry and is not trimmed to 100.
        QTest::newRow("a count past the limit") << "" << "" << "3:101/3:100" << "" << "" << "3:100" << 1;
        // This number does not fit in 32 bits, so it must be refused and not wrap round to a count
        // that looks valid.
        QTest::newRow("a huge count") << "" << "" << "3:99999999999" << "" << "" << "" << 1;
        QTest::newRow("two colons") << "" << "" << "3:2:1" << "" << "" << "" << 1;
        QTest::newRow("an empty pack entry") << "" << "" << "3:2//102:1" << "" << "" << "3:2/102:1" << 1;
        // One line for each text: the card without a row, the coins "x", and the "7" that has no
        // colon.
        QTest::newRow("every kind malformed at once, the rest still counts")
            << "r999999/n2" << "x" << "7/104:1" << "n2" << "" << "104:1" << 3;
    }
    void parse()
    {
        QFETCH(QString, players);
        QFETCH(QString, coins);
        QFETCH(QString, packs);
        QFETCH(QString, players_);
        QFETCH(QString, coins_);
        QFETCH(QString, packs_);
        QFETCH(int, leftOutLines);
        // Registered before the parse, because the warnings are logged while it runs.
        expectLeftOut(leftOutLines);
        const rewardList list = rewardList::parse(players, coins, packs);
        QCOMPARE(list.playersText(), players_);
        QCOMPARE(list.coins, coins_);
        QCOMPARE(list.packsText(), packs_);
        // isEmpty must take all three parts into account, so a list with coins alone is not empty.
        QCOMPARE(list.isEmpty(), players_.isEmpty() && coins_.isEmpty() && packs_.isEmpty());
    }

    void aCardCarriesItsRow()
    {
        const rewardList list = rewardList::parse("i4", "", "");
        // A failed comparison returns from the test, so front() below is not reached on an empty
        // list.
        QCOMPARE(list.players.size(), 1);
        const playerRow &row = list.players.front().row;
        // The row id is the card id without its class letter: "i4" gives "4".
        QCOMPARE(row.id, QString("4"));
        QVERIFY(!row.name.isEmpty());
        QVERIFY(row.rating.toInt() > 0);
        QVERIFY(!row.position.isEmpty());
    }

    void parseDaily_data()
    {
        QTest::addColumn<QString>("daily");
        // one text per day: "c:<coins>", "p:<cards>", "k:<packs>" or "" for a day without a gift
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<int>("leftOutLines");

        QTest::newRow("no list") << "" << QStringList{} << 0;
        // The seven entries mix coins, cards and packs, and the kind of each is worked out from
        // its own text.
        QTest::newRow("a week of every kind")
            << "250/r1/4:1/500/i3/3:2/1000"
            << QStringList{"c:250", "p:r1", "k:4:1", "c:500", "p:i3", "k:3:2", "c:1000"} << 0;
        QTest::newRow("a pack entry is told by its colon, not its first character")
            << "101:1/r2" << QStringList{"k:101:1", "p:r2"} << 0;
        // A malformed day becomes an empty list and keeps its place. Four entries are dropped
        // here, yet "r1" is still the sixth day and "3" the seventh.
        QTest::newRow("malformed days keep the later days' numbers")
            << "250/r999999/5:1/x/12ab/r1/3"
            << QStringList{"c:250", "", "", "", "", "p:r1", "c:3"} << 4;
        // An empty entry between slashes counts as a malformed day and logs a line, while an empty
        // list text gives no days and no line.
        QTest::newRow("an empty day") << "250//r1" << QStringList{"c:250", "", "p:r1"} << 1;
    }
    void parseDaily()
    {
        QFETCH(QString, daily);
        QFETCH(QStringList, days);
        QFETCH(int, leftOutLines);
        expectLeftOut(leftOutLines);
        const QList<rewardList> lists = rewardList::parseDaily(daily);
        QStringList seen;
        for (const rewardList &day : lists) {
            // A day gives one kind of reward at most. The chain below reports only the first kind
            // it finds, so a second one would go unnoticed without this check.
            QVERIFY(int(!day.coins.isEmpty()) + int(!day.players.isEmpty()) + int(!day.packs.isEmpty()) <= 1);
            if (!day.coins.isEmpty())
                seen << "c:" + day.coins;
            else if (!day.players.isEmpty())
                seen << "p:" + day.playersText();
            else if (!day.packs.isEmpty())
                seen << "k:" + day.packsText();
            else
                seen << "";
        }
        // Comparing the whole lists also checks the number of days, including the empty ones.
        QCOMPARE(seen, days);
    }

    // The picture follows the length of the id: one digit uses RegularPacks, two digits
    // SpecialPacks, and three digits the SpecialPacks picture without the last digit. The label
    // follows the full id, so 10, 101 and 104 share pack10 but have three labels.
    void packPicture_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("label");
        QTest::newRow("one digit") << "1" << "RegularPacks/pack1" << "Regular Gold";
        QTest::newRow("pack 7") << "7" << "RegularPacks/pack7" << "ZEMBRA";
        QTest::newRow("two digits") << "10" << "SpecialPacks/pack10" << "Jumbo Gold";
        QTest::newRow("two digits, 30") << "30" << "SpecialPacks/pack30" << "83+ Inform Player";
        QTest::newRow("three digits drop the last") << "101" << "SpecialPacks/pack10" << "Mega Gold";
        QTest::newRow("104") << "104" << "SpecialPacks/pack10" << "89+ Player";
        QTest::newRow("301") << "301" << "SpecialPacks/pack30" << "86+ Inform Player";
    }
    void packPicture()
    {
        QFETCH(QString, pack);
        QFETCH(QString, picture);
        QFETCH(QString, label);
        QCOMPARE(rewardList::packPicture(pack), picture);
        QCOMPARE(rewardList::packLabel(pack), label);
    }

    void aGrantWritesCardsAndPacks_data()
    {
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("coins");
        QTest::addColumn<QString>("packs");
        QTest::addColumn<QString>("inventoryAfter");
        QTest::addColumn<QString>("copiesAfter"); // id=copies, for n2 (owned once before), r1 and i3
        QTest::addColumn<QStringList>("newPlayers");
        QTest::addColumn<int>("leftOutLines");

        // A reward text writes id:count, while the inventory repeats the id once per pack and
        // joins with colons. So "3:2" added to "2" gives "2:3:3".
        QTest::newRow("coins and a pack give the packs only")
            << "" << "5000" << "3:2" << "2:3:3" << "n2=1 r1=0 i3=0" << QStringList{} << 0;
        QTest::newRow("an owned card gets a second copy")
            << "n2" << "" << "" << "2" << "n2=2 r1=0 i3=0" << QStringList{} << 0;
        QTest::newRow("new cards and an owned one, with packs of both pictures")
            << "r1/n2/i3" << "" << "1:1/10:2" << "2:1:10:10" << "n2=2 r1=1 i3=1" << QStringList{"r1", "i3"} << 0;
        // Only the first copy makes the card new, so r1 is listed once although two copies are
        // saved.
        QTest::newRow("the same card twice")
            << "r1/r1" << "" << "" << "2" << "n2=1 r1=2 i3=0" << QStringList{"r1"} << 0;
        // The three lines come from r999999, from "3" without a colon and from "5:1".
        QTest::newRow("the malformed entries are left out, the rest granted")
            << "r999999/i3" << "" << "3/5:1/102:1" << "2:102" << "n2=1 r1=0 i3=1" << QStringList{"i3"} << 3;
    }
    void aGrantWritesCardsAndPacks()
    {
        QFETCH(QString, players);
        QFETCH(QString, coins);
        QFETCH(QString, packs);
        QFETCH(QString, inventoryAfter);
        QFETCH(QString, copiesAfter);
        QFETCH(QStringList, newPlayers);
        QFETCH(int, leftOutLines);
        own("n2");
        settingsStore::setString(keys::myPacks, "2");

        expectLeftOut(leftOutLines);
        const rewardList rewards = rewardList::parse(players, coins, packs);
        rewardGrant receipt;
        {
            dbAccess saved;
            saved.OpenStaticDB(dbAccess::savedFile());
            dbTransaction scope = saved.transaction();
            receipt = rewardList::grant(saved, rewards);
            // Needed for the writes to last: a scope that ends without a commit takes the grant
            // back.
            scope.commit();
        }
        QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);
        // Not const, because operator[] below adds a missing card with 0 copies, which yields
        // "r1=0" for a card that was not granted.
        auto cards = collection();
        QStringList copies;
        for (const char *id : {"n2", "r1", "i3"})
            copies << QString("%1=%2").arg(id).arg(cards[id]);
        QCOMPARE(copies.join(' '), copiesAfter);
        QCOMPARE(receipt.newPlayers, newPlayers);
        QCOMPARE(receipt.players, rewards.playerIds());
        // Compares with the raw input, so every row of this test must use coins that parse keeps
        // or none at all.
        QCOMPARE(receipt.coins, coins);
        // mid(2) cuts off "2:", leaving "3:3" of "2:3:3". With no packs granted the inventory is
        // just "2", and both sides are empty.
        QCOMPARE(receipt.packs.join(':'), inventoryAfter.mid(2)); // what came after the "2" held before
    }

    // The caller's transaction decides: rolled back, the grant leaves nothing behind.
    void aGrantInARolledBackTransactionLeavesNothing()
    {
        own("n2");
        settingsStore::setString(keys::myPacks, "2");
        const rewardList rewards = rewardList::parse("n2/r1/i3", "5000", "3:2/102:1");
        {
            dbAccess saved;
            saved.OpenStaticDB(dbAccess::savedFile());
            dbTransaction scope = saved.transaction();
            const rewardGrant receipt = rewardList::grant(saved, rewards);
            // The receipt is filled before anything is committed, so it describes a lasting grant
            // only once the caller's commit has gone through.
            QCOMPARE(receipt.players.size(), 3);
            // inside the transaction the grant is visible
            QCOMPARE(settingsStore::getString(keys::myPacks), QString("2:3:3:102"));
        } // no commit
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("2"));
        const auto cards = collection();
        // The size shows that r1 and i3 are gone, and the next line that n2 is back to its single
        // copy.
        QCOMPARE(cards.size(), std::size_t(1));
        QCOMPARE(cards.at("n2"), 1);
    }

    void aGrantOutsideATransactionIsRefused()
    {
        const rewardList rewards = rewardList::parse("r1", "", "3:1");
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        // The connection is open but has no transaction, so a later failure could not undo earlier
        // writes. The grant throws before it writes anything.
        QVERIFY_THROWS_EXCEPTION(sqlError, rewardList::grant(saved, rewards));
        dbAccess closed;
        // A connection that was never opened is refused with the same exception type.
        QVERIFY_THROWS_EXCEPTION(sqlError, rewardList::grant(closed, rewards));
        QVERIFY(collection().empty());
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
    }

    // A card that cannot be saved (a full disk) stops the grant: the caller's transaction rolls back
    // whatever it and the grant wrote, and nothing is reported as granted.
    void aFailedWriteStopsTheWholeGrant()
    {
        settingsStore::setString(keys::myPacks, "2");
        const rewardList rewards = rewardList::parse("r1/i3", "", "3:2");
        {
            sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
            // Only i3 is refused, so r1 can already be written when the failure comes.
            // RAISE(ABORT) undoes the failing statement alone and leaves the transaction open, so
            // the rest has to be undone by the rollback.
            raw.exec("CREATE TRIGGER refuse_i3 BEFORE INSERT ON savedPlayers WHEN NEW.playerName = 'i3' "
                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("disk full"));
        {
            dbAccess saved;
            saved.OpenStaticDB(dbAccess::savedFile());
            dbTransaction scope = saved.transaction();
            settingsStore::setString(keys::clickedSBC, "12"); // the caller's own write
            // The macro catches the exception, and scope then ends without a commit, which takes
            // back the caller's write too.
            QVERIFY_THROWS_EXCEPTION(sqlError, rewardList::grant(saved, rewards));
        }
        QVERIFY(collection().empty());
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("2"));
        // Asks for the key and not its text, because an empty text would not show whether the row
        // is gone.
        QVERIFY(!settingsStore::hasKey(keys::clickedSBC));
    }

    // The reward panel's own grant: the whole list is in the file when it returns.
    void aGrantOfItsOwnCommitsTheWholeList()
    {
        own("n2");
        settingsStore::setString(keys::myPacks, "2");
        const rewardList rewards = rewardList::parse("n2/r1/i3", "5000", "3:2/102:1");
        // No transaction is opened here: grantNow brings its own and commits it. The receipt keeps
        // the list's order and repeats a pack id per copy.
        const rewardGrant receipt = rewardList::grantNow(rewards);
        QCOMPARE(receipt.players, (QStringList{"n2", "r1", "i3"}));
        QCOMPARE(receipt.newPlayers, (QStringList{"r1", "i3"}));
        QCOMPARE(receipt.packs, (QStringList{"3", "3", "102"}));
        QCOMPARE(receipt.coins, QString("5000"));
        // read back through a connection of its own: committed, not merely visible to the grant
        QCOMPARE(collection(), (std::map<QString, qint64>{{"i3", 1}, {"n2", 2}, {"r1", 1}}));
        sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readOnly);
        sqlStatement packs(raw, "SELECT value FROM settings WHERE key = 'myPacks'");
        QVERIFY(packs.step());
        QCOMPARE(packs.text(0), QString("2:3:3:102"));
    }

    // One write of the grant refused (a full disk): nothing of the list is kept, whichever it was.
    void aGrantOfItsOwnGivesAllOrNothing_data()
    {
        // The text goes between the trigger's name and its BEGIN, so it must state the event, the
        // table and the condition.
        QTest::addColumn<QString>("trigger"); // what the file refuses
        QTest::addColumn<bool>("logged");     // the collection's write tells the log of its failure
        QTest::newRow("the second card") << "BEFORE INSERT ON savedPlayers WHEN NEW.playerName = 'i3'" << true;
        // An owned card is raised by updating its row, so an insert trigger would not stop this
        // write.
        QTest::newRow("a second copy of an owned card") << "BEFORE UPDATE ON savedPlayers WHEN NEW.playerName = 'n2'" << true;
        // The trigger fires on an update only, so the test has to store a value for myPacks first.
        QTest::newRow("the packs, after the cards") << "BEFORE UPDATE ON settings WHEN NEW.key = 'myPacks'" << false;
    }
    void aGrantOfItsOwnGivesAllOrNothing()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, logged);
        own("n2");
        settingsStore::setString(keys::myPacks, "2");
        const rewardList rewards = rewardList::parse("r1/n2/i3", "", "3:2");
        {
            sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
            raw.exec("CREATE TRIGGER refuse " + trigger + " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        }
        // Expecting a message that never comes would itself fail the row, so this is set only
        // where the failed write is logged.
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("disk full"));
        QVERIFY_THROWS_EXCEPTION(sqlError, rewardList::grantNow(rewards));
        QCOMPARE(collection(), (std::map<QString, qint64>{{"n2", 1}}));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("2"));
    }

private:
    // Holds the environment of the running test and is null between tests.
    std::unique_ptr<testEnvironment> m_env;
};

// Runs with a QCoreApplication, so no display is needed. The .moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_rewardList)
#include "tst_rewardList.moc"
