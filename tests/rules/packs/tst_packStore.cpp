/*
 * Checks what the pack store shows and when it lets a pack be opened. The inventory is a
 * colon-separated string in the settings; the store sorts and counts its entries, drops those
 * without a picture and puts the regular packs after them, pack 7 last. Pack 7 is limited through
 * three stored numbers, the day, the year and the count of openings, which the tests set by hand
 * together with the clock. Opening the store and tapping a pack read the same numbers but reset
 * them under different conditions, so the order of the two calls matters in several tests.
 */
#include "rules/data/gameClock.h"
#include "rules/packs/packStore.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testEnvironment.h"

#include <QTest>

namespace {
// Reduces the tiles to their ids in display order, so one comparison covers which tiles are there,
// how many and in what order.
QStringList namesOf(const QList<storeTile> &tiles)
{
    QStringList names;
    for (const storeTile &t : tiles)
        names << t.packId;
    return names;
}
} // namespace

class tst_packStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureKeys_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("picture");
        QTest::newRow("1") << "1" << "SpecialPacks/pack1";
        QTest::newRow("10") << "10" << "SpecialPacks/pack10";
        QTest::newRow("30") << "30" << "SpecialPacks/pack30";
        // An id of three digits uses the picture of its first two: 101 and 104 both lead to
        // pack10, and 301 to pack30. Shorter ids are used whole.
        QTest::newRow("101") << "101" << "SpecialPacks/pack10";
        QTest::newRow("104") << "104" << "SpecialPacks/pack10";
        QTest::newRow("301") << "301" << "SpecialPacks/pack30";
        // An empty id still yields a path, one without a number. It is the picture lookup that has
        // to reject it later.
        QTest::newRow("empty") << "" << "SpecialPacks/pack";
    }
    void pictureKeys()
    {
        QFETCH(QString, id);
        QFETCH(QString, picture);
        QCOMPARE(packStore::inventoryPicture(id), picture);
    }

    void theInventoryIsSortedAsText()
    {
        // Text order puts 101 and 102 before 30, where numeric order would put 30 second. Equal
        // ids fall together into one pair with a count, so the two 102 entries become a single
        // pair with 2.
        QCOMPARE(packStore::sortedInventory("30:102:10:301:101:102"),
                 (QList<QPair<QString, int>>{{"10", 1}, {"101", 1}, {"102", 2}, {"30", 1}, {"301", 1}}));
        // An empty inventory is not an empty list: splitting the empty string gives one empty
        // entry, counted once. The store shows no tile for it, as the test of the empty inventory
        // below proves.
        QCOMPARE(packStore::sortedInventory(""), (QList<QPair<QString, int>>{{"", 1}}));
    }

    // Without advertisements in the game no tile speaks of one; with them only the ZEMBRA Pack's
    // does, inventory tiles of the same pack included.
    void descriptionsFollowTheAdvertisements_data()
    {
        QTest::addColumn<bool>("advertisements");
        QTest::addColumn<QString>("sevenSays");
        QTest::newRow("shown") << true << "Best odds for ALL special players!\nAvailable 3x per day after watching video ad!";
        QTest::newRow("off") << false << "Best odds for ALL special players!\nAvailable 3x per day!";
    }
    void descriptionsFollowTheAdvertisements()
    {
        QFETCH(bool, advertisements);
        QFETCH(QString, sevenSays);
        testEnvironment env;
        gameClock::setToday(QDate(2026, 5, 10));
        // Pack 7 is put into the inventory too, so it appears twice in the store: third among the
        // sorted inventory tiles and last among the regular ones. Both tiles must carry the same
        // text.
        settingsStore::setString(keys::myPacks, "7:10:102");
        const QList<storeTile> tiles = packStore::openStore(packStore::deliveredPicture, advertisements);
        QCOMPARE(namesOf(tiles), QStringList({"10", "102", "7", "1", "2", "3", "4", "7"}));
        for (const storeTile &t : tiles) {
            if (t.packId == "7")
                QCOMPARE(t.description, sevenSays);
            else
                QCOMPARE(t.description, packCatalogue::getPackDescription(t.packId.toInt()));
            // Checked apart from the exact texts, so a catalogue description that itself spoke of
            // a video ad would fail here even though it equals the expected one above.
            QCOMPARE(t.description.contains("video ad"), advertisements && t.packId == "7");
        }
    }

    void anEmptyInventoryShowsTheRegularPacks()
    {
        testEnvironment env;
        gameClock::setToday(QDate(2026, 5, 10));
        const QList<storeTile> tiles = packStore::openStore();
        QCOMPARE(namesOf(tiles), QStringList({"1", "2", "3", "4", "7"}));
        for (const storeTile &t : tiles) {
            QCOMPARE(t.origin, packOrigin::regular);
            QCOMPARE(t.picture, "RegularPacks/pack" + t.packId);
            // Pack 7 shows the openings left today, the other regular packs an infinity sign
            // because no count limits them.
            QCOMPARE(t.countText, t.packId == "7" ? QString("x<color=yellow>3</color>") : QString("<color=yellow>∞</color>"));
        }
        // With nothing stored yet, all three of the day's openings are left.
        QCOMPARE(tiles.at(4).count, 3);
        QCOMPARE(tiles.at(4).name, QString("ZEMBRA Pack"));
        QCOMPARE(tiles.at(4).shortName, QString("ZEMBRA"));
        QCOMPARE(tiles.at(3).labelColor.red, 0.0f); // the ICON pack's dark label
    }

    void inventoryOf102And30And102()
    {
        testEnvironment env;
        settingsStore::setString(keys::myPacks, "102:30:102");
        const QList<storeTile> tiles = packStore::openStore();
        QCOMPARE(namesOf(tiles), QStringList({"102", "30", "1", "2", "3", "4", "7"}));
        // The two 102 entries were apart in the string and still share one tile, which carries
        // their number.
        QCOMPARE(tiles.at(0).count, 2);
        QCOMPARE(tiles.at(0).countText, QString("x<color=yellow>2</color>"));
        // The picture comes from the shortened id, 102 to pack10, while the name and description
        // below belong to the pack itself.
        QCOMPARE(tiles.at(0).picture, QString("SpecialPacks/pack10"));
        QCOMPARE(tiles.at(0).shortName, QString("83+ Player"));
        QCOMPARE(tiles.at(0).description, QString("At least one 83+ player!\nWith 6 players inside!"));
        QCOMPARE(tiles.at(0).origin, packOrigin::inventory);
        QCOMPARE(tiles.at(1).count, 1);
        QCOMPARE(tiles.at(1).countText, QString("x<color=yellow>1</color>"));
        QCOMPARE(tiles.at(1).picture, QString("SpecialPacks/pack30"));
        QCOMPARE(tiles.at(1).name, QString("83+ Inform Player Pack"));
    }

    void anEntryWithoutAPictureIsLeftOut()
    {
        testEnvironment env;
        // The entries 999, 102 and the empty one between the two colons ask for pictures the
        // lookup below denies, so they vanish. The two 30s remain and are counted together
        // although they stand at opposite ends.
        settingsStore::setString(keys::myPacks, "30:999:102::30");
        const auto pictures = [](const QString &path) {
            // The same lookup decides about the regular packs: 2, 3 and 4 are denied here and
            // missing from the result, while 1 and 7 stay.
            return path == "SpecialPacks/pack30" || path == "RegularPacks/pack1" || path == "RegularPacks/pack7";
        };
        const QList<storeTile> tiles = packStore::fillScrollArea(pictures);
        QCOMPARE(namesOf(tiles), QStringList({"30", "1", "7"}));
        QCOMPARE(tiles.at(0).count, 2);
    }

    void threeOpeningsOfPackSevenADay()
    {
        testEnvironment env;
        gameClock::setToday(QDate(2026, 6, 1));
        // The test plays the part of a counted opening itself: after each allowed tap it stores
        // today's day and year and the new count. The taps thus see 0, 1 and 2 openings, and the
        // count stands at 3 afterwards.
        for (int opened = 0; opened < 3; ++opened) {
            const openingVerdict verdict = packStore::startOpening("7");
            QVERIFY(verdict.allowed);
            QVERIFY(verdict.showAd);
            settingsStore::setInt(keys::PackDay, gameClock::dayOfYear());
            settingsStore::setInt(keys::PackYear, gameClock::year());
            settingsStore::setInt(keys::PackNumOpen, opened + 1);
        }
        // The last tile is the regular pack 7, and 3 minus the 3 counted openings leaves 0.
        QCOMPARE(packStore::openStore().last().countText, QString("x<color=yellow>0</color>"));
        const openingVerdict refused = packStore::startOpening("7");
        QVERIFY(!refused.allowed);
        QVERIFY(!refused.showAd);
        QCOMPARE(refused.notice, QString("This Pack is available three times per day!\nYou will be able to open it tommorow."));
        // A refused tap must not count as an opening, or the stored number would climb past 3.
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), 3);
        // other packs know no limit
        QVERIFY(packStore::startOpening("1").allowed);
        QVERIFY(!packStore::startOpening("1").showAd);
        QVERIFY(packStore::startOpening("102").allowed);

        // the next day the store puts the count back when it opens
        gameClock::setToday(QDate(2026, 6, 2));
        QVERIFY(packStore::startOpening("7").allowed); // a later day is never refused
        // The allowed tap left the old count in place. Within the same year it is openStore that
        // puts it back, as the next two lines show.
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), 3);
        // This call also writes: it sets the stored count to 0 before working out the 3 openings
        // left. Moving it above the check before it would change what that check sees.
        QCOMPARE(packStore::openStore().last().count, 3);
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), 0);
        QVERIFY(packStore::startOpening("7").allowed);
    }

    void theNewYear()
    {
        testEnvironment env;
        settingsStore::setInt(keys::PackDay, 365);
        settingsStore::setInt(keys::PackYear, 2026);
        settingsStore::setInt(keys::PackNumOpen, 3);
        // Only the day number shrinks here, from 365 to 1, while the year grows. The store and the
        // tap answer this differently, which is why both are asked.
        gameClock::setToday(QDate(2027, 1, 1));
        // day 1 is not after day 365: the store keeps showing the old count
        QCOMPARE(packStore::openStore().last().countText, QString("x<color=yellow>0</color>"));
        // Has to be announced before the call that logs it; the test also fails if the message
        // does not come, so this proves that the branch for a new year was taken.
        QTest::ignoreMessage(QtInfoMsg, "New Year!");
        const openingVerdict verdict = packStore::startOpening("7");
        QVERIFY(verdict.allowed);
        QVERIFY(verdict.showAd);
        // Unlike a later day in the same year, a new year makes the tap itself set the count to 0.
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), 0);
    }

    // Pack 7 is used up exactly when a tap would be refused, and it comes back on the first day
    // a tap opens it again; its tile says when.
    void whenPackSevenComesBack_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("packDay");
        QTest::addColumn<int>("packYear");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QDate>("backOn"); // invalid: it opens now
        QTest::addColumn<QString>("text");
        // 1 June 2026 is day 152: 151 days from January to May, plus one. The rows below with 151
        // and 152 mean yesterday and today.
        QTest::newRow("three opened today") << QDate(2026, 6, 1) << 152 << 2026 << 3 << QDate(2026, 6, 2) << "BACK TOMORROW";
        QTest::newRow("more than three") << QDate(2026, 6, 1) << 152 << 2026 << 5 << QDate(2026, 6, 2) << "BACK TOMORROW";
        QTest::newRow("two opened today") << QDate(2026, 6, 1) << 152 << 2026 << 2 << QDate() << "";
        QTest::newRow("three opened yesterday") << QDate(2026, 6, 1) << 151 << 2026 << 3 << QDate() << "";
        // The next day falls into another year, yet the text says tomorrow and no date, because it
        // is one day away.
        QTest::newRow("the last day of the year") << QDate(2026, 12, 31) << 365 << 2026 << 3 << QDate(2027, 1, 1) << "BACK TOMORROW";
        QTest::newRow("a leap year's last day") << QDate(2028, 12, 31) << 366 << 2028 << 3 << QDate(2029, 1, 1) << "BACK TOMORROW";
        QTest::newRow("the new year after it") << QDate(2027, 1, 1) << 365 << 2026 << 3 << QDate() << "";
        // The stored day lies ahead of the clock, as after the clock was set back. Day 140 of 2026
        // is 20 May, so the pack is refused through that day and returns on 21 May.
        QTest::newRow("counted on a later day") << QDate(2026, 5, 10) << 140 << 2026 << 3 << QDate(2026, 5, 21) << "BACK ON 21 MAY";
        // The stored year is ahead as well, so the pack waits until that year is over. The text
        // names the year here, as it is not the current one.
        QTest::newRow("counted in a later year") << QDate(2026, 5, 10) << 366 << 2027 << 3 << QDate(2028, 1, 1) << "BACK ON 1 JANUARY 2028";
    }
    void whenPackSevenComesBack()
    {
        QFETCH(QDate, today);
        QFETCH(int, packDay);
        QFETCH(int, packYear);
        QFETCH(int, opened);
        QFETCH(QDate, backOn);
        QFETCH(QString, text);
        testEnvironment env;
        gameClock::setToday(today);
        settingsStore::setInt(keys::PackDay, packDay);
        settingsStore::setInt(keys::PackYear, packYear);
        settingsStore::setInt(keys::PackNumOpen, opened);
        QCOMPARE(packStore::packSevenUsedUp(), backOn.isValid());
        // A missing value becomes an invalid QDate, the same thing an unset column holds, so both
        // kinds of row go through one comparison.
        QCOMPARE(packStore::packSevenBackOn().value_or(QDate()), backOn);
        // The pack's own tile is the last one, after any inventory tiles, and must tell the same
        // date as the two rules above.
        const storeTile seven = packStore::fillScrollArea().last();
        QCOMPARE(seven.packId, QString("7"));
        QCOMPARE(seven.backOn, backOn);
        QCOMPARE(seven.backText, text);
        // the tap agrees with the tile, and the tile never makes the player wait for a day that
        // a tap would already open
        QCOMPARE(packStore::startOpening("7").allowed, !backOn.isValid());
        if (backOn.isValid()) {
            QCOMPARE(packStore::startOpening("7").allowed, false);
            // Walks day by day up to the one before backOn. For the row that returns on 21 May,
            // these are the 11 days from 10 to 20 May, and a tap must fail on each.
            for (QDate day = today; day < backOn; day = day.addDays(1)) {
                gameClock::setToday(day);
                QVERIFY2(!packStore::startOpening("7").allowed, qPrintable(day.toString(Qt::ISODate)));
            }
            // Comes after the walk because this tap can change the settings: when backOn opens a
            // new year, an allowed tap sets the stored count to 0 and earlier days could no longer
            // be tested.
            gameClock::setToday(backOn);
            QVERIFY(packStore::startOpening("7").allowed);
        }
    }

    // A count of 3 without a stored year must not lock the pack. The missing year is treated as a
    // new year, so the tap is allowed even on 31 December.
    void aFreshInstallationHasNoPackSevenYear()
    {
        testEnvironment env;
        gameClock::setToday(QDate(2026, 12, 31));
        settingsStore::setInt(keys::PackNumOpen, 3); // counted, but no year was ever stored
        QTest::ignoreMessage(QtInfoMsg, "New Year!");
        QVERIFY(packStore::startOpening("7").allowed);
    }

    void theSelectionRemembersItsTile()
    {
        testEnvironment env;
        packStore::openingNow("102", packOrigin::inventory);
        QCOMPARE(settingsStore::getString(keys::mySelectedPack), QString("102"));
        // The tile's origin is kept beside the pack id because the id alone is ambiguous: pack 1
        // can come from a regular tile or from the inventory.
        QCOMPARE(packStore::selectedOrigin(), std::optional(packOrigin::inventory));
        packStore::openingNow("1", packOrigin::regular);
        QCOMPARE(settingsStore::getString(keys::mySelectedPack), QString("1"));
        QCOMPARE(packStore::selectedOrigin(), std::optional(packOrigin::regular));
        // once a tear has used it, nothing stands in for the next tap: not even the last one
        packStore::forgetSelectedOrigin();
        // Forgetting clears the origin alone. The selected pack id stays in the settings, so it
        // cannot be used to tell whether a selection is still fresh.
        QVERIFY(!packStore::selectedOrigin().has_value());
        QCOMPARE(settingsStore::getString(keys::mySelectedPack), QString("1"));
    }
};

QTEST_GUILESS_MAIN(tst_packStore)
#include "tst_packStore.moc"
