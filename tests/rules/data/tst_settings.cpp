/*
 * Checks the settings kept in the player's file and the pack inventory stored among them as text.
 * Reads take a default that applies while a key has no value of the requested type, and writes
 * must be visible to a second connection at once. Deleting all settings also makes the next
 * opening of the card catalogue replace the player's copy. The inventory is tested first as plain
 * string operations and then through the settings store, which reads and writes the same format.
 */
#include "rules/data/dbAccess.h"
#include "rules/data/packInventory.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testEnvironment.h"

#include <QFile>
#include <QTest>

class tst_settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyReadsItsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isText");
        QTest::addColumn<QString>("expected");
        // Both helpers name the row after its key and hold the expected value as text, so one
        // column serves strings and numbers.
        const auto text = [](const QString &key, const QString &value) { QTest::newRow(qPrintable(key)) << key << true << value; };
        const auto number = [](const QString &key, int value) {
            QTest::newRow(qPrintable(key)) << key << false << QString::number(value);
        };
        text(keys::lastDbUpdate, "");
        text(keys::mySelectedPack, "");
        text(keys::myPacks, "");
        number(keys::PackDay, 0);
        number(keys::PackYear, 0);
        number(keys::PackNumOpen, 0);
        number(keys::bestPlayerRating, 0);
        text(keys::bestPlayerQ, "");
        number(keys::HighScore, 0);
        number(keys::timesPlayed, 0);
        text(keys::choosenPack, "");
        text(keys::choosenSquad, "");
        text(keys::mySelectedPlayers, "");
        text(keys::mySelectedPercent, "");
        number(keys::maxPack, 0);
        number(keys::maxSearch, 0);
        text(keys::clickedSBC, "");
        text(keys::mainCategory, "");
        text(keys::team1, "");
        text(keys::team2, "");
        number(keys::t1Tactic, 0);
        text(keys::endGame, "");
        number(keys::newClub, 0);
        text(keys::newApp, "");
        number(keys::musicOff, 0);
        number(keys::soundOff, 0);
        text(keys::SpecialPromoStuff, "");
        number(keys::SpecialFollowShown, 0);
        number(keys::SpecialRateShown, 0);
    }
    void everyKeyReadsItsDefault()
    {
        QFETCH(QString, key);
        QFETCH(bool, isText);
        QFETCH(QString, expected);
        testEnvironment env;
        // Reads through the getter that fits the key and gives text either way, so the same
        // comparison works before the write, after it and after the deletion.
        const auto read = [&] {
            return isText ? settingsStore::getString(key) : QString::number(settingsStore::getInt(key));
        };
        QCOMPARE(read(), expected);
        // written, kept, and back to the default once every key is deleted
        if (isText)
            settingsStore::setString(key, "written:value");
        else
            settingsStore::setInt(key, 42);
        QCOMPARE(read(), isText ? QString("written:value") : QString("42"));
        settingsStore::deleteAll();
        QCOMPARE(read(), expected);
    }

    // The default belongs to the call and is not stored: the same unset key gives "Zembra FC" to
    // one caller and "My Club FC" to the next.
    void theKeysWithOtherDefaults()
    {
        testEnvironment env;
        QCOMPARE(settingsStore::getString(keys::clubName, keys::defaultClubName), QString("Zembra FC"));
        QCOMPARE(settingsStore::getString(keys::clubName, "My Club FC"), QString("My Club FC"));
        QCOMPARE(settingsStore::getInt(keys::giftDay, keys::defaultGiftDay), -1);
        QCOMPARE(settingsStore::getInt(keys::currentGiftDay, keys::defaultCurrentGiftDay), -1);
        QCOMPARE(settingsStore::getInt(keys::musicOff, 1), 1);
        QCOMPARE(settingsStore::getString(keys::mySelectedPack, "1"), QString("1"));
        // The reads above must not have created the key.
        QVERIFY(!settingsStore::hasKey(keys::clubName));
        settingsStore::setString(keys::clubName, "");
        QVERIFY(settingsStore::hasKey(keys::clubName));
        QCOMPARE(settingsStore::getString(keys::clubName, "My Club FC"), QString("")); // written, though empty
        settingsStore::deleteKey(keys::clubName);
        QCOMPARE(settingsStore::getString(keys::clubName, "My Club FC"), QString("My Club FC"));
    }

    // Values are not converted between types. The text "900" read as a number gives the default 7,
    // not 900. Writing an int under the same key replaces the text, and from then on it is the
    // string read that falls back.
    void aValueOfTheOtherTypeReadsAsTheDefault()
    {
        testEnvironment env;
        settingsStore::setString(keys::HighScore, "900");
        QCOMPARE(settingsStore::getInt(keys::HighScore, 7), 7);
        settingsStore::setInt(keys::HighScore, 900);
        QCOMPARE(settingsStore::getInt(keys::HighScore), 900);
        QCOMPARE(settingsStore::getString(keys::HighScore, "none"), QString("none"));
    }

    void aWriteIsOnDiskWhenItReturns()
    {
        testEnvironment env;
        settingsStore::setInt(keys::HighScore, 12345);
        // another connection sees it at once: nothing waits in a cache or an open transaction
        sqlConnection raw(env.userFile("saved19.db"), sqlConnection::mode::readOnly);
        sqlStatement s(raw, "SELECT value FROM settings WHERE key = 'HighScore'");
        // The row has to be stepped to before its column can be read; a missing key would end the
        // test here.
        QVERIFY(s.step());
        QCOMPARE(s.integer(0), 12345);
    }

    // A marker table is added to the player's copy of the catalogue. If it is gone after the reset
    // and a new opening, the file was really replaced and not just opened again.
    void afterTheResetTheCatalogueIsCopiedAgain()
    {
        testEnvironment env;
        {
            // The inner blocks close their connections, so none is open on the catalogue when it
            // is replaced.
            dbAccess db;
            db.OpenDB("players19.db");
        }
        {
            sqlConnection raw(env.userFile("players19.db"), sqlConnection::mode::readWrite);
            raw.exec("CREATE TABLE marker (x)");
        }
        settingsStore::deleteAll();
        QCOMPARE(settingsStore::getString(keys::lastDbUpdate), QString());
        dbAccess db;
        db.OpenDB("players19.db");
        // The fresh copy must be a working catalogue, not merely a file without the marker.
        QVERIFY(db.SingleSelectWhere("RARE", "*", "id", "=", "1").size() == 1);
        sqlConnection raw(env.userFile("players19.db"), sqlConnection::mode::readOnly);
        sqlStatement s(raw, "SELECT count(*) FROM sqlite_master WHERE name = 'marker'");
        QVERIFY(s.step());
        QCOMPARE(s.integer(0), 0);
    }

    // The inventory is a list of pack ids joined by colons, with an id repeated once per pack
    // owned: three of 102 and one of 30 make "102:102:102:30".
    void theInventoryFormat()
    {
        QString inventory;
        inventory = packInventory::add(inventory, "102", 1);
        QCOMPARE(inventory, QString("102"));
        inventory = packInventory::add(inventory, "102", 2);
        inventory = packInventory::add(inventory, "30", 1);
        QCOMPARE(inventory, QString("102:102:102:30"));
        QCOMPARE(packInventory::count(inventory, "102"), 3);
        // Whole entries are compared, so "10" is not found inside "102".
        QCOMPARE(packInventory::count(inventory, "10"), 0);
        const auto counts = packInventory::counts(inventory);
        // One pair per distinct id, in the order in which the ids first appear.
        QCOMPARE(counts.size(), 2);
        QCOMPARE(counts[0], (QPair<QString, int>("102", 3)));
        QCOMPARE(counts[1], (QPair<QString, int>("30", 1)));
        // Takes away one entry together with its colon, whether it stands first or last. An id
        // that is not there leaves the text as it was, and taking the last pack leaves an empty
        // string.
        QCOMPARE(packInventory::take(inventory, "102"), QString("102:102:30"));
        QCOMPARE(packInventory::take(inventory, "30"), QString("102:102:102"));
        QCOMPARE(packInventory::take(inventory, "7"), inventory);
        QCOMPARE(packInventory::take("30", "30"), QString(""));
        QCOMPARE(packInventory::take("", "30"), QString(""));
        QCOMPARE(packInventory::add("", "5", 0), QString(""));
        // An empty inventory has no entries, whereas a plain split of an empty string would give
        // one empty entry.
        QVERIFY(packInventory::entries("").isEmpty());
    }

    // takePack returns whether a pack was there to take. Asking for 7 gives false and leaves the
    // stored text alone. Once 30 and the last two 102s are taken the value is empty, and a further
    // take fails as well.
    void theStoredInventory()
    {
        testEnvironment env;
        settingsStore::addPacks("102", 3);
        settingsStore::addPacks("30", 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("102:102:102:30"));
        QVERIFY(settingsStore::takePack("102"));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("102:102:30"));
        QVERIFY(!settingsStore::takePack("7"));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("102:102:30"));
        QVERIFY(settingsStore::takePack("30"));
        QVERIFY(settingsStore::takePack("102"));
        QVERIFY(settingsStore::takePack("102"));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString(""));
        QVERIFY(!settingsStore::takePack("102"));
    }
};

QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
