/*
 * Follows a torn pack until its cards are in the collection. A tear takes the pack out of the
 * inventory string and writes a row with its cards to pendingPacks; a delivery turns that row into
 * copies in savedPlayers and removes it. The tests break this path at each stage, with failing
 * inserts, a locked file and repeated deliveries, and check that the inventory, the pending rows
 * and the collection still agree. Helpers look at and alter saved19.db through connections of
 * their own, apart from the code under test.
 */
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/packs/pendingPack.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testEnvironment.h"
#include "writeLock.h"
#include "savedCollection.h"

#include <QTest>
#include <map>

namespace {
// The collection as card id -> copies, read straight from the file.
using savedFiles::collection;

// Counts through a separate read-only connection, so it sees what was committed and not what a
// transaction still holds open.
qint64 pendingRows()
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readOnly);
    sqlStatement s(raw, "SELECT count(*) FROM pendingPacks");
    return s.step() ? s.integer(0) : -1;
}

// Makes every later statement of that kind fail, as a full disk would.
void refuse(const QString &table)
{
    // The trigger is stored in the database file itself, so it also acts on connections the tested
    // code opens later. It stops inserts but not updates, and ABORT undoes just the failing
    // statement: whatever the same transaction did before has to be rolled back by the caller.
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
    raw.exec("CREATE TRIGGER refuse_" + table + " BEFORE INSERT ON " + table
             + " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
}

// Undoes refuse for the same table, by the name built there. Without it the inserts of a second
// attempt would keep failing.
void allow(const QString &table)
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
    raw.exec("DROP TRIGGER refuse_" + table);
}

// Holds n1 twice, so a record that dropped duplicates or changed their order would not compare
// equal.
const QStringList sixCards{"n1", "n2", "r30", "i4", "l2", "n1"};
} // namespace

class tst_pendingPack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTearTakesThePackAndRecordsIt()
    {
        testEnvironment env;
        gameClock::setToday(QDate(2026, 4, 2));
        settingsStore::setString(keys::myPacks, "102:30:102");
        const QStringList cards{"n1", "n2", "r30", "i4", "l2", "g7"};
        const qint64 id = pendingPack::tear("102", cards, packOrigin::inventory);
        QVERIFY(id > 0);
        // One copy is taken and it is the first: 102:30:102 becomes 30:102, with the rest in its
        // old order.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("30:102"));
        const auto record = pendingPack::find(id);
        QVERIFY(record.has_value());
        QCOMPARE(record->packId, QString("102"));
        QCOMPARE(record->players, cards);
        // Remembered in the record so that a delivery without cards knows whether there is a pack
        // to give back.
        QVERIFY(record->fromInventory);
        QVERIFY(!record->counted);
        QCOMPARE(record->openedOn, QDate(2026, 4, 2));
        QVERIFY(collection().empty()); // nothing is in the collection before the results
        // With a single pack waiting, the next one due is the one just torn.
        QCOMPARE(pendingPack::next()->id, id);
    }

    void whatTheTearTakes_data()
    {
        QTest::addColumn<QString>("inventory");
        QTest::addColumn<QString>("pack");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the first of two") << "102:30:102" << "102" << int(packOrigin::inventory) << "30:102" << true;
        QTest::newRow("the last one") << "30" << "30" << int(packOrigin::inventory) << "" << true;
        // A pack that is not in the inventory is still torn and recorded, but the record says
        // nothing was taken, so nothing would be given back for it.
        QTest::newRow("a pack not held") << "30:102" << "101" << int(packOrigin::inventory) << "30:102" << false;
        // Here the id is in the inventory and yet stays there: the tile that was tapped decides,
        // not the id. The row after it has the same inventory and pack but the other origin, and
        // loses the entry.
        QTest::newRow("a regular tile leaves the inventory")
            << "1:30" << "1" << int(packOrigin::regular) << "1:30" << false;
        QTest::newRow("an inventory tile of pack 1") << "1:30" << "1" << int(packOrigin::inventory) << "30" << true;
    }
    void whatTheTearTakes()
    {
        QFETCH(QString, inventory);
        QFETCH(QString, pack);
        QFETCH(int, origin);
        QFETCH(QString, after);
        QFETCH(bool, taken);
        testEnvironment env;
        settingsStore::setString(keys::myPacks, inventory);
        const qint64 id = pendingPack::tear(pack, {"n1"}, packOrigin(origin));
        QCOMPARE(settingsStore::getString(keys::myPacks), after);
        QCOMPARE(pendingPack::find(id)->fromInventory, taken);
    }

    void aTearThatCannotBeRecordedTakesNothing()
    {
        testEnvironment env;
        settingsStore::setString(keys::myPacks, "102:30");
        // Makes the write of the record fail while the inventory could still be changed, the case
        // in which a pack might be lost.
        refuse("pendingPacks");
        QVERIFY_THROWS_EXCEPTION(sqlError, pendingPack::tear("102", sixCards, packOrigin::inventory));
        // Taking the pack and recording it succeed or fail together, so the inventory is whole
        // after the failure.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("102:30"));
        QVERIFY_THROWS_EXCEPTION(sqlError, pendingPack::tear("30", QStringList(17, "n1"), packOrigin::inventory));
        allow("pendingPacks");
        QCOMPARE(pendingRows(), 0);
    }

    void theResultsSaveEveryCardAndClearThePack()
    {
        testEnvironment env;
        {
            dbAccess db;
            db.OpenStaticDB("saved19.db");
            // One copy of n2 exists before the tear, so its card in the pack must raise the count
            // to 2 and not be reported as new.
            QCOMPARE(db.InsertIntoPlayerSave("n2", "0", "60", "ST", "1", "1", "1"), 1); // owned already
        }
        settingsStore::setString(keys::myPacks, "102");
        // The list mixes the cases: n1 twice, n2 already owned, and "r", an id that cannot be
        // saved.
        const QStringList cards{"n1", "n2", "r30", "r", "l2", "n1"};
        const qint64 id = pendingPack::tear("102", cards, packOrigin::inventory);
        const QList<deliveredCard> delivered = pendingPack::deliver(id);
        QCOMPARE(delivered.size(), 6);
        const QList<bool> saved{true, true, true, false, true, true};
        // New means the first copy in the collection at the moment of saving. The first n1 is new,
        // the second is not, and neither is the unsaved "r".
        const QList<bool> fresh{true, false, true, false, true, false};
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(delivered[k].playerId, cards[k]);
            QCOMPARE(delivered[k].saved, saved[k]);
            QCOMPARE(delivered[k].isNew, fresh[k]);
        }
        // The card that could not be saved leaves no entry and does not hold up the others; n2 has
        // 2 from one owned copy and one delivered.
        QCOMPARE(collection(), (std::map<QString, qint64>{{"n1", 2}, {"n2", 2}, {"r30", 1}, {"l2", 1}}));
        // The row goes although one card was not saved. Such a card is reported in the result and
        // is not kept for another attempt.
        QCOMPARE(pendingRows(), 0);
        QVERIFY(!pendingPack::find(id));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString(""));

        // the same pack delivered again gives nothing a second time
        QVERIFY(pendingPack::deliver(id).isEmpty());
        // The removed row is what stops a second grant: the counts are the same as after the first
        // delivery.
        QCOMPARE(collection(), (std::map<QString, qint64>{{"n1", 2}, {"n2", 2}, {"r30", 1}, {"l2", 1}}));
    }

    void aCardThatCannotBeSavedKeepsThePackPending()
    {
        testEnvironment env;
        {
            dbAccess db;
            db.OpenStaticDB("saved19.db");
            QCOMPARE(db.InsertIntoPlayerSave("n2", "0", "60", "ST", "1", "1", "1"), 1);
        }
        // n2 comes first on purpose, so that one card has already been counted up when the insert
        // of n1 fails.
        const qint64 id = pendingPack::tear("102", {"n2", "n1", "r30"}, packOrigin::inventory);
        refuse("savedPlayers"); // n2 counts up, n1 cannot be added
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("disk full"));
        QVERIFY_THROWS_EXCEPTION(sqlError, pendingPack::deliver(id));
        // The count of n2 is back at 1, so the failure undid the whole delivery and not just the
        // card that failed.
        QCOMPARE(collection(), (std::map<QString, qint64>{{"n2", 1}}));
        QCOMPARE(pendingRows(), 1);
        allow("savedPlayers");

        QCOMPARE(pendingPack::deliver(id).size(), 3);
        // The second attempt starts from an untouched collection. Had the first one left its mark,
        // n2 would be at 3 here.
        QCOMPARE(collection(), (std::map<QString, qint64>{{"n1", 1}, {"n2", 2}, {"r30", 1}}));
        QCOMPARE(pendingRows(), 0);
    }

    // A record without cards (left by a draw that failed) gives back the pack it took, once.
    void aRecordWithoutCardsGivesItsPackBack_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("afterTear");
        QTest::addColumn<QString>("afterDelivery");
        // The pack returns at the end of the list and not in its old place: 102:30 becomes 30 with
        // the tear and 30:102 with the delivery.
        QTest::newRow("taken from the inventory") << int(packOrigin::inventory) << "30" << "30:102";
        // Nothing was taken, so nothing may be added: giving the pack back here would leave a
        // second 102 in the inventory.
        QTest::newRow("a regular tile took nothing") << int(packOrigin::regular) << "102:30" << "102:30";
    }
    void aRecordWithoutCardsGivesItsPackBack()
    {
        QFETCH(int, origin);
        QFETCH(QString, afterTear);
        QFETCH(QString, afterDelivery);
        testEnvironment env;
        settingsStore::setString(keys::myPacks, "102:30");
        // An empty card list is a valid tear and gets its own record, which the delivery
        // recognises by its missing cards.
        const qint64 id = pendingPack::tear("102", {}, packOrigin(origin));
        QCOMPARE(settingsStore::getString(keys::myPacks), afterTear);
        QVERIFY(pendingPack::deliver(id).isEmpty());
        QCOMPARE(settingsStore::getString(keys::myPacks), afterDelivery);
        QCOMPARE(pendingRows(), 0);
        QVERIFY(collection().empty());
        // a second start finds nothing to give back
        QCOMPARE(pendingPack::deliverAll(), 0);
        QVERIFY(pendingPack::deliver(id).isEmpty());
        QCOMPARE(settingsStore::getString(keys::myPacks), afterDelivery);
    }

    // A tear waits for a file that another connection is writing; one that stays locked fails
    // whole, and the pack stays in the inventory.
    void aBusyFile_data()
    {
        QTest::addColumn<bool>("letGo");
        QTest::newRow("the lock is let go while the tear waits") << true;
        QTest::newRow("the lock is held") << false;
    }
    void aBusyFile()
    {
        QFETCH(bool, letGo);
        testEnvironment env;
        settingsStore::setString(keys::myPacks, "102:30");
        // With 300 milliseconds the lock goes by itself while the tear is waiting; with 0 it stays
        // until letGo is called below.
        writeLock lock(platform::userFile("saved19.db"), letGo ? std::chrono::milliseconds(300) : std::chrono::milliseconds(0));
        QVERIFY(lock.held());
        qint64 id = 0;
        bool threw = false;
        QString error;
        // The exception is caught by hand because one of the two rows expects it and the other
        // does not; the checks after the lock is gone serve both.
        try {
            id = pendingPack::tear("102", sixCards, packOrigin::inventory);
        } catch (const sqlError &e) {
            threw = true;
            error = e.text();
        }
        lock.letGo();
        // Failing is accepted for one reason only, the locked file. Another database error would
        // end the test here with its text.
        QVERIFY2(!threw || error.contains("locked"), qPrintable(error));
        QCOMPARE(threw, !letGo);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString(letGo ? "30" : "102:30"));
        // Inventory and record move together: either the pack is gone and one row waits, or the
        // pack is still there and no row exists.
        QCOMPARE(pendingRows(), letGo ? 1 : 0);
        if (letGo)
            QCOMPARE(pendingPack::find(id)->players, sixCards);
    }

    // A game that died after the tear finds its packs on the next start, oldest first; delivering
    // them twice grants nothing twice.
    void recoveryAndRecoveryAgain()
    {
        testEnvironment env;
        settingsStore::setString(keys::myPacks, "30:102:1");
        const qint64 first = pendingPack::tear("102", {"n1", "n2", "r30", "n3", "n4", "n5"}, packOrigin::inventory);
        const qint64 second = pendingPack::tear("30", {"i1", "n1", "n6", "n7", "n8", "n9"}, packOrigin::inventory);
        // Later tears get higher ids, and the order of waiting packs checked below follows them.
        QVERIFY(second > first);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("1"));

        const QList<pendingPackRecord> waiting = pendingPack::all();
        QCOMPARE(waiting.size(), 2);
        QCOMPARE(waiting[0].id, first);
        QCOMPARE(waiting[1].packId, QString("30"));
        QCOMPARE(pendingPack::next()->id, first);

        // The result counts packs, not cards: two packs with twelve cards give 2.
        QCOMPARE(pendingPack::deliverAll(), 2);
        // n1 was in both packs and ends with 2 copies, so the twelve cards make eleven entries.
        const std::map<QString, qint64> expected{{"n1", 2}, {"n2", 1}, {"r30", 1}, {"n3", 1}, {"n4", 1}, {"n5", 1},
                                                 {"i1", 1}, {"n6", 1}, {"n7", 1}, {"n8", 1}, {"n9", 1}};
        QCOMPARE(collection(), expected);
        QVERIFY(!pendingPack::next());

        QCOMPARE(pendingPack::deliverAll(), 0);
        QCOMPARE(collection(), expected);
        // Recovery hands out cards and leaves the inventory alone, since both records had cards
        // and no pack was due back.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("1"));
    }

    // A pack 7 whose card was never tapped is counted for the day's limit by its delivery, but
    // only on the day it was opened.
    void aPackSevenNotYetCounted_data()
    {
        QTest::addColumn<QDate>("deliveredOn");
        QTest::addColumn<int>("count");
        // The count starts at 1 and the delivery adds the opening that was not counted yet. On the
        // next day it stays at 1, so yesterday's pack does not use up one of today's openings.
        QTest::newRow("the same day") << QDate(2026, 8, 1) << 2;
        QTest::newRow("the next day") << QDate(2026, 8, 2) << 1;
    }
    void aPackSevenNotYetCounted()
    {
        QFETCH(QDate, deliveredOn);
        QFETCH(int, count);
        testEnvironment env;
        gameClock::setToday(QDate(2026, 8, 1));
        // Day and year are stored to match the opening day, so the 1 below stands for an opening
        // already counted that day.
        settingsStore::setInt(keys::PackDay, QDate(2026, 8, 1).dayOfYear());
        settingsStore::setInt(keys::PackYear, 2026);
        settingsStore::setInt(keys::PackNumOpen, 1);
        const qint64 id = pendingPack::tear("7", {"n1", "n2"}, packOrigin::regular);
        // The clock moves between tear and delivery, because the record keeps the day of the tear
        // and the delivery compares it with the current one.
        gameClock::setToday(deliveredOn);
        pendingPack::deliver(id);
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), count);
    }
};

QTEST_GUILESS_MAIN(tst_pendingPack)
#include "tst_pendingPack.moc"
