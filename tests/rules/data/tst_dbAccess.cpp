/*
 * Drives dbAccess through the calls the game makes and checks what they leave in the files. Every
 * test builds a testEnvironment first, then opens a catalogue file with OpenDB or the player's
 * file with OpenStaticDB; the open itself also makes or refreshes the working copies. Cards,
 * packs, squads, solved challenges and settings share saved19.db, so a test writes with one call
 * and reads back with another. Where the answer of dbAccess alone would not settle the matter, a
 * raw connection looks at the file. Picks that depend on a roll get their rolls from a script.
 */
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "scriptedRandom.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testEnvironment.h"

#include <QFile>
#include <QTest>

namespace {
// A second, raw look at a working copy, bypassing dbAccess.
qint64 countRows(const QString &path, const QString &sql)
{
    sqlConnection raw(path, sqlConnection::mode::readOnly);
    sqlStatement s(raw, sql);
    // -1 means that the query gave no row at all, which keeps it apart from a count of 0.
    return s.step() ? s.integer(0) : -1;
}

// The insert answers 1 for a first copy only, so this helper fails the test for a card already
// owned; further copies go through InsertIntoPlayerSave directly. A failed QCOMPARE here leaves
// the helper, not the test that called it.
void addPlayer(dbAccess &db, const QString &id, const QString &worth, const QString &rating,
               const QString &position = QStringLiteral("ST"), const QString &league = QStringLiteral("1"),
               const QString &club = QStringLiteral("10"), const QString &nation = QStringLiteral("5"))
{
    QCOMPARE(db.InsertIntoPlayerSave(id, worth, rating, position, league, club, nation), 1);
}
} // namespace

class tst_dbAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartCopiesTheDeliveredFiles()
    {
        testEnvironment env;
        // The user folder has to start without copies, or the checks below would prove nothing.
        QVERIFY(!QFile::exists(env.userFile("players19.db")));
        dbAccess db;
        // Opening one catalogue file brings both: players19.db must be there although only
        // info19.db was asked for.
        db.OpenDB("info19.db");
        QVERIFY(QFile::exists(env.userFile("players19.db")));
        QVERIFY(QFile::exists(env.userFile("info19.db")));
        QCOMPARE(settingsStore::getString(keys::lastDbUpdate), platform::appVersion());
        QCOMPARE(db.connectionText(), "URI=file:" + env.userFile("info19.db"));
        // The condition comes in pieces that are joined in order, here "ID ", "NOT " and "NULL".
        // The spaces at their ends belong to them.
        QVERIFY(!db.SingleSelectWhere("NATIONS", "*", "ID ", "NOT ", "NULL").empty());
        db.CloseDB();
        QVERIFY(!db.isOpen());

        db.OpenStaticDB("saved19.db");
        // 0, and not -1 or an error, shows that the delivered file has the table and that it
        // starts empty.
        QCOMPARE(countRows(env.userFile("saved19.db"), "SELECT count(*) FROM savedPlayers"), 0);
    }

    // A copied catalogue loses the marker table, while the card saved before must survive. The
    // test first starts again with the same version to show that the marker normally stays, so its
    // loss later is due to the new version.
    void aNewVersionCopiesTheCatalogueAgainButKeepsTheCollection()
    {
        testEnvironment env;
        {
            dbAccess db;
            db.OpenDB("players19.db");
            // The same object moves from the catalogue to the player's file without a CloseDB in
            // between.
            db.OpenStaticDB("saved19.db");
            addPlayer(db, "r5", "0.3", "84");
        }
        // mark the working copy, so a fresh copy can be told from it
        {
            sqlConnection raw(env.userFile("players19.db"), sqlConnection::mode::readWrite);
            raw.exec("CREATE TABLE marker (x)");
        }
        const auto markerCount = [&] {
            return countRows(env.userFile("players19.db"), "SELECT count(*) FROM sqlite_master WHERE name = 'marker'");
        };
        {
            dbAccess db;
            db.OpenDB("players19.db"); // same version: no copy
        }
        QCOMPARE(markerCount(), 1);

        platform::setAppVersion("9.9.9");
        dbAccess db;
        db.OpenDB("players19.db");
        QCOMPARE(markerCount(), 0);
        QCOMPARE(settingsStore::getString(keys::lastDbUpdate), QString("9.9.9"));
        db.OpenStaticDB("saved19.db");
        // This 1 alone would prove little, since moreThanOnePlayer also answers 1 for a card never
        // owned. Only with the 0 of doesPlayerExist, which means "owned", does it show that the
        // card is still there.
        QCOMPARE(db.moreThanOnePlayer("r5"), 1);
        QCOMPARE(db.doesPlayerExist("r5"), 0);
    }

    // The two catalogue files are copied as a pair. The players copy is whole here, yet its marker
    // must be gone after the info copy was missing, so the two can never come from different
    // deliveries.
    void aMissingInfoCopyBringsBothFilesBack()
    {
        testEnvironment env;
        {
            dbAccess db;
            db.OpenDB("players19.db");
        }
        {
            sqlConnection raw(env.userFile("players19.db"), sqlConnection::mode::readWrite);
            raw.exec("CREATE TABLE marker (x)");
        }
        QVERIFY(QFile::remove(env.userFile("info19.db")));
        dbAccess db;
        db.OpenDB("info19.db");
        QVERIFY(QFile::exists(env.userFile("info19.db")));
        QCOMPARE(countRows(env.userFile("players19.db"), "SELECT count(*) FROM sqlite_master WHERE name = 'marker'"), 0);
    }

    void theSavedFileIsCopiedOnlyWhenMissing()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenStaticDB("saved19.db");
        addPlayer(db, "n1", "0.1", "76");
        db.CloseDB();
        // A new game version replaces the catalogue, so it is the case in which the player's file
        // could wrongly be replaced with it.
        platform::setAppVersion("2.0");
        db.OpenStaticDB("saved19.db");
        // 0 means that the card is owned: the answer is the reverse of what the name suggests.
        QCOMPARE(db.doesPlayerExist("n1"), 0);
    }

    void onlyTheGamesFilesOpen()
    {
        testEnvironment env;
        dbAccess db;
        // OpenDB takes catalogue names only and no path, and OpenStaticDB does not take a
        // catalogue file. Both refuse by throwing.
        QVERIFY_THROWS_EXCEPTION(sqlError, db.OpenDB("../saved19.db"));
        QVERIFY_THROWS_EXCEPTION(sqlError, db.OpenStaticDB("players19.db"));
    }

    void copiesAreCountedUpAndDown()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenStaticDB("saved19.db");
        // The answers are codes: doesPlayerExist gives 1 for a card that is not there and 0 for
        // one that is; the insert gives 1 for the first copy and 0 for a further one. The copies
        // of i7 go 0, 1, 2, 1, 0 through the lines below.
        QCOMPARE(db.doesPlayerExist("i7"), 1);
        QCOMPARE(db.InsertIntoPlayerSave("i7", "0.8", "86", "CM", "3", "40", "12"), 1);
        QCOMPARE(db.InsertIntoPlayerSave("i7", "0.8", "86", "CM", "3", "40", "12"), 0);
        QCOMPARE(db.moreThanOnePlayer("i7"), 2);
        // 0 says that a copy is left after the removal; the 1 further down says that the last one
        // went.
        QCOMPARE(db.DeleteSavedPlayer("i7"), 0);
        QCOMPARE(db.moreThanOnePlayer("i7"), 1);
        QCOMPARE(db.doesPlayerExist("i7"), 0);
        QCOMPARE(db.DeleteSavedPlayer("i7"), 1);
        QCOMPARE(db.doesPlayerExist("i7"), 1);

        // a card the collection never had
        QCOMPARE(db.moreThanOnePlayer("r999"), 1);
        // Removing a card that was never there also gives 1, so the answer means "none left" and
        // not "one removed".
        QCOMPARE(db.DeleteSavedPlayer("r999"), 1);

        const queryResult row = [&] {
            db.InsertIntoPlayerSave("g3", "2.5", "91", "ST", "1", "2", "3");
            // The quotes of the text value are split between the operator "= '" and the value
            // "g3'", which is the shape the game passes.
            return db.SingleSelectWhere("savedPlayers", "*", "playerName", "= '", "g3'");
        }();
        QCOMPARE(row.size(), std::size_t(1));
        QCOMPARE(entryText(row[0], 0), QString("g3"));
        // The worth is compared as a number, so the way it is written as text does not matter.
        QCOMPARE(entryText(row[0], 1).toDouble(), 2.5);
        // The stored row is not in the order of the insert's arguments: column 3 reads 1 here and
        // the position follows in column 4.
        QCOMPARE(entryText(row[0], 3), QString("1"));
        QCOMPARE(entryText(row[0], 4), QString("ST"));
        // The count takes the letter that starts the ids, so "g" finds g3 while "i" finds nothing
        // after i7 left.
        QCOMPARE(db.getPlayerCount("g"), 1);
        QCOMPARE(db.getPlayerCount("i"), 0);
        db.DeleteSavedPlayers();
        QCOMPARE(db.getPlayerCount("g"), 0);
    }

    // The copies of one card, as the grants, the deliveries and the challenge submissions check them
    // before and after a write.
    void playerCopies_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<qint64>("copies");
        QTest::newRow("a card owned once") << "r1" << qint64(1);
        QTest::newRow("a card owned three times") << "g4" << qint64(3);
        QTest::newRow("a card never owned") << "r2" << qint64(0);
        QTest::newRow("a card whose last copy left") << "i7" << qint64(0);
        // The rows from here on are ids close to r1 or g4 that must not be taken for them: another
        // case, a prefix, a condition in disguise and no text at all.
        QTest::newRow("the id is matched exactly, not by its case") << "R1" << qint64(0);
        QTest::newRow("no prefix match") << "g" << qint64(0);
        QTest::newRow("a quote in the id is only text") << "r1' OR '1'='1" << qint64(0);
        QTest::newRow("an empty id") << "" << qint64(0);
    }
    // The collection is the same for every row: r1 once, g4 three times, and i7 added and removed
    // again.
    void playerCopies()
    {
        QFETCH(QString, player);
        QFETCH(qint64, copies);
        testEnvironment env;
        dbAccess db;
        db.OpenStaticDB("saved19.db");
        addPlayer(db, "r1", "0.3", "80");
        for (int i = 0; i < 3; ++i)
            db.InsertIntoPlayerSave("g4", "2.5", "91", "ST", "1", "2", "3");
        addPlayer(db, "i7", "0.8", "86");
        // The 1 confirms that the last copy left, so the row for i7 tests a card once owned and
        // not one with copies remaining.
        QCOMPARE(db.DeleteSavedPlayer("i7"), 1);
        QCOMPARE(db.playerCopies(player), copies);
    }

    // With no file open there is nothing to count: the read fails instead of answering "none".
    void countingCopiesWithoutAnOpenFileThrows()
    {
        // Two ways to have no file are tried: an object that never opened one, and one that closed
        // it after a card was saved. The second must not answer from what it read earlier.
        testEnvironment env;
        dbAccess closed;
        QVERIFY_THROWS_EXCEPTION(sqlError, (void)closed.playerCopies("r1"));
        dbAccess db;
        db.OpenStaticDB("saved19.db");
        addPlayer(db, "r1", "0.3", "80");
        db.CloseDB();
        QVERIFY_THROWS_EXCEPTION(sqlError, (void)db.playerCopies("r1"));
    }

    // The division (i / 5) is on whole numbers, so cards 0 to 4 are worth 5.0, the next five 4.5,
    // down to 0.5 for the last five. Within the first group the ratings are 75, 82, 76, 83 and 77,
    // so the order of insertion is not the order expected, and rating must decide among equal
    // worth.
    void aPageHoldsTwentyTwoCardsBestFirst()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenStaticDB("saved19.db");
        // 50 cards: worth falls every 5 cards, rating varies within equal worth
        for (int i = 0; i < 50; ++i)
            addPlayer(db, QString("n%1").arg(i + 1), QString::number(5.0 - (i / 5) * 0.5), QString::number(75 + (i * 7) % 13));
        // The offset counts cards, not pages, and is passed as text: 0, 22 and 44 give pages of
        // 22, 22 and 6. An offset of 50, just past the last card, gives an empty page and no
        // error.
        const auto page = [&](const QString &offset) {
            return db.SelectMyPlayersSort("savedPlayers", "*", "playerName ", "NOT ", "NULL", "ANY", "ANY", "ANY", "ANY",
                                          "ANY", offset, false);
        };
        const QStringList first = page("0");
        const QStringList second = page("22");
        const QStringList third = page("44");
        QCOMPARE(first.size(), 22);
        QCOMPARE(second.size(), 22);
        QCOMPARE(third.size(), 6);
        QVERIFY(page("50").isEmpty());
        QSet<QString> seen;
        for (const QString &id : first + second + third)
            seen.insert(id);
        // Fifty different ids on the three pages mean that no card is shown twice or left out
        // where one page meets the next.
        QCOMPARE(seen.size(), 50);

        // best worth first, within equal worth the best rating
        QStringList all = first + second + third;
        // Both start above any card's values, so the first card passes the comparison.
        double lastWorth = 1e9;
        int lastRating = 1000;
        for (const QString &id : all) {
            // The page gives ids only, so the worth and rating of each card are looked up by its
            // id.
            const dbRow row = db.SingleSelectWhere("savedPlayers", "*", "playerName", " = '", id + "'").front();
            const double worth = entryText(row, 1).toDouble();
            const int rating = entryText(row, 2).toInt();
            QVERIFY2(worth < lastWorth || (worth == lastWorth && rating <= lastRating), qPrintable(id));
            lastWorth = worth;
            lastRating = rating;
        }
    }

    void theFiltersNarrowThePage()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenStaticDB("saved19.db");
        addPlayer(db, "r1", "0.3", "84", "ST", "1", "10", "5");
        addPlayer(db, "r2", "0.3", "82", "CB", "1", "11", "5");
        addPlayer(db, "i1", "0.8", "86", "ST", "2", "20", "6");
        addPlayer(db, "n1", "0.1", "77", "ST", "1", "10", "7");
        // The second copy of n1 goes in directly, because addPlayer expects the answer 1 and this
        // insert does not give it.
        db.InsertIntoPlayerSave("n1", "0.1", "77", "ST", "1", "10", "7");
        // The filters come as nation, league, club, while addPlayer takes league, club, nation.
        // "ANY" leaves a filter out.
        const auto page = [&](const QString &cls, const QString &pos, const QString &nation, const QString &league,
                              const QString &club, bool sbc) {
            return db.SelectMyPlayersSort("savedPlayers", "*", "playerName ", "NOT ", "NULL", cls, pos, nation, league,
                                          club, "0", sbc);
        };
        // The best worth comes first: i1 with 0.8, then r1 before r2, both 0.3 but rated 84 and
        // 82, and n1 with 0.1 last.
        QCOMPARE(page("ANY", "ANY", "ANY", "ANY", "ANY", false), QStringList({"i1", "r1", "r2", "n1"}));
        QCOMPARE(page("r", "ANY", "ANY", "ANY", "ANY", false), QStringList({"r1", "r2"}));
        QCOMPARE(page("ANY", "ST", "ANY", "ANY", "ANY", false), QStringList({"i1", "r1", "n1"}));
        QCOMPARE(page("ANY", "ANY", "5", "ANY", "ANY", false), QStringList({"r1", "r2"}));
        QCOMPARE(page("ANY", "ANY", "ANY", "1", "10", false), QStringList({"r1", "n1"}));
        // The last argument keeps only cards held more than once, and n1 is the only one with two
        // copies.
        QCOMPARE(page("ANY", "ANY", "ANY", "ANY", "ANY", true), QStringList({"n1"}));
        QCOMPARE(page("ANY", "GK", "ANY", "ANY", "ANY", false), QStringList());
        // The offset arrives as text, but anything that is not a number is refused with an error
        // instead of reaching the statement.
        QVERIFY_THROWS_EXCEPTION(sqlError, (void)db.SelectMyPlayersSort("savedPlayers", "*", "playerName ", "NOT ", "NULL",
                                                                     "ANY", "ANY", "ANY", "ANY", "ANY", "0; DROP TABLE x",
                                                                     false));
    }

    void packsAreSavedByNameAndTheBestScoresNumerically()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenStaticDB("saved19.db");
        // With no pack saved the best score is the text "0", not an empty one.
        QCOMPARE(db.bestPack(), QString("0"));
        QCOMPARE(db.InsertIntoPackSave("small", {"n1", "n2", "r3"}, "90"), 1);
        QCOMPARE(db.InsertIntoPackSave("big", {"n1", "n2", "r3", "i4", "n5", "n6"}, "100"), 1);
        QCOMPARE(db.bestPack(), QString("100")); // as text "90" would win
        // A pack name already taken is refused with 0 and the first pack stays, so the 5000 must
        // not show up as the best score. Squads behave differently: they are replaced.
        QCOMPARE(db.InsertIntoPackSave("small", {"l1"}, "5000"), 0);
        QCOMPARE(db.bestPack(), QString("100"));
        QCOMPARE(db.MultipleSelectWhere("savedPacks", "*", "packName ", "NOT ", "NULL", 0), QStringList({"small", "big"}));

        // player columns beyond the pack stay NULL, which is not empty text
        const queryResult rows = db.SingleSelectWhere("savedPacks", "*", "packName", "= '", "small'");
        QCOMPARE(rows.size(), std::size_t(1));
        // The 18 columns are the name, 16 places for cards and the score. The pack of three fills
        // columns 1 to 3, so 4 to 16 are NULL and the score is in 17.
        QCOMPARE(rows[0].size(), std::size_t(18));
        QCOMPARE(rows[0][3], dbEntry(QString("r3")));
        QVERIFY(!rows[0][4].has_value());
        QVERIFY(!rows[0][16].has_value());
        QCOMPARE(entryText(rows[0], 17), QString("90"));

        db.DeleteRowSavedPack("small");
        QCOMPARE(db.MultipleSelectWhere("savedPacks", "*", "packName ", "NOT ", "NULL", 0), QStringList({"big"}));
        db.DeleteAllSavedPacks();
        QCOMPARE(db.bestPack(), QString("0"));
    }

    void namesAreStoredExactlyAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes") << QString("Bob's \"best\" pack");
        // If the name were pasted into the statement, this one would end the insert and drop the
        // table; the reads after it would then fail.
        QTest::newRow("statement") << QString("x'); DROP TABLE savedPacks; --");
        QTest::newRow("semicolons") << QString(";;;");
        // DeleteRowSavedSBC takes "all" to mean every row. For packs it is a name like any other,
        // and deleting it must leave "other" in place.
        QTest::newRow("all") << QString("all");
        QTest::newRow("unicode") << QString::fromUtf8("Mali\u0107 \u2605 FC");
    }
    void namesAreStoredExactlyAsTyped()
    {
        QFETCH(QString, name);
        testEnvironment env;
        dbAccess db;
        db.OpenStaticDB("saved19.db");
        QCOMPARE(db.InsertIntoPackSave("other", {"n1"}, "10"), 1);
        QCOMPARE(db.InsertIntoPackSave(name, {"n1"}, "20"), 1);
        QCOMPARE(db.MultipleSelectWhere("savedPacks", "*", "packName ", "NOT ", "NULL", 0), QStringList({"other", name}));
        // The quote added here closes the condition; quotes inside the name belong to the text.
        // For Bob's pack the value therefore holds one quote that is data and a last one that is
        // not.
        QCOMPARE(db.SingleSelectWhere("savedPacks", "*", "packName", "= '", name + "'").size(), std::size_t(1));
        QCOMPARE(db.InsertIntoSquadSave(name, "4-4-2", {"n1"}, "80", "55"), 1);
        QCOMPARE(db.MultipleSelectWhere("savedSquads", "squadName", "squadName ", "NOT ", "NULL", 0), QStringList({name}));
        settingsStore::setString(keys::clubName, name);
        QCOMPARE(settingsStore::getString(keys::clubName), name);

        // deleting that one pack (even one called "all") leaves the other
        db.DeleteRowSavedPack(name);
        QCOMPARE(db.MultipleSelectWhere("savedPacks", "*", "packName ", "NOT ", "NULL", 0), QStringList({"other"}));
        db.DeleteRowSavedSquad(name);
        QVERIFY(db.MultipleSelectWhere("savedSquads", "*", "squadName ", "NOT ", "NULL", 0).isEmpty());
    }

    void aSquadSavedTwiceUnderOneNameIsReplaced()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenStaticDB("saved19.db");
        const QStringList first{"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10", "n11"};
        QCOMPARE(db.InsertIntoSquadSave("Weekend XI", "4-4-2", first, "78", "60"), 1);
        QCOMPARE(db.InsertIntoSquadSave("Other", "4-3-3", first, "70", "20"), 1);
        QStringList second = first;
        // The eleventh player is taken out, so the last slot of the new squad is empty.
        second[10] = "";
        // Replacing answers 1 just like a first save, so only the rows read below show that the
        // old squad is gone.
        QCOMPARE(db.InsertIntoSquadSave("Weekend XI", "3-5-2", second, "80", "70"), 1);
        const queryResult rows = db.SingleSelectWhere("savedSquads", "*", "squadName", "= '", "Weekend XI'");
        QCOMPARE(rows.size(), std::size_t(1));
        // The 15 columns are the name, the formation, eleven players in 2 to 12, the rating and
        // the chemistry. The emptied slot is therefore column 12.
        QCOMPARE(rows[0].size(), std::size_t(15));
        QCOMPARE(entryText(rows[0], 1), QString("3-5-2"));
        QCOMPARE(rows[0][12], dbEntry(QString(""))); // an empty slot is empty text, not NULL
        QCOMPARE(entryText(rows[0], 13), QString("80"));
        QCOMPARE(entryText(rows[0], 14), QString("70"));
        // Two names remain: replacing one squad left "Other" alone and added no second "Weekend
        // XI".
        QCOMPARE(db.MultipleSelectWhere("savedSquads", "*", "squadName ", "NOT ", "NULL", 0).size(), 2);
        db.DeleteAllSavedSquads();
        QVERIFY(db.MultipleSelectWhere("savedSquads", "*", "squadName ", "NOT ", "NULL", 0).isEmpty());
    }

    void namesOutsideTheGamesListsAreRefused_data()
    {
        // Each row spoils one name and keeps the others valid, so the refusal can only come from
        // that one.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("op");
        QTest::newRow("unknown table") << "sqlite_master" << "*" << "id" << "=";
        QTest::newRow("table with statement") << "RARE' ; DROP TABLE RARE; --" << "*" << "id" << "=";
        QTest::newRow("unknown column") << "RARE" << "*" << "id = 1 OR 1" << "=";
        QTest::newRow("selection") << "RARE" << "name, (SELECT 1)" << "id" << "=";
        QTest::newRow("operator") << "RARE" << "*" << "id" << "= 1 OR id =";
    }
    void namesOutsideTheGamesListsAreRefused()
    {
        QFETCH(QString, table);
        QFETCH(QString, item);
        QFETCH(QString, column);
        QFETCH(QString, op);
        testEnvironment env;
        dbAccess db;
        db.OpenDB("players19.db");
        QVERIFY_THROWS_EXCEPTION(sqlError, (void)db.SingleSelectWhere(table, item, column, op, "1"));
        // the fallback operations answer with their fallback
        QCOMPARE(db.getPlayerCountFull(table), table == "RARE" ? db.getPlayerCountFull("RARE") : 0);
    }

    void theSelectsTakeTheGamesShapesOfCondition()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenDB("players19.db");
        const queryResult byId = db.SingleSelectWhere("ICON - MOMENT", "*", "id", "=", "1");
        QCOMPARE(byId.size(), std::size_t(1));
        QCOMPARE(entryText(byId[0], 0), QString("1"));
        QCOMPARE(byId[0].size(), std::size_t(15));
        // INFORM has one column more than the other class table read above; its last, index 15,
        // marks the cards new this week. The lower case is on purpose: table names are accepted in
        // either case.
        QCOMPARE(db.SingleSelectWhere("inform", "*", "id", "=", "1")[0].size(), std::size_t(16));
        const int rare = db.getPlayerCountFull("RARE");
        QVERIFY(rare > 1000);
        QCOMPARE(db.MultipleSelectWhere("RARE", "id", "id ", "NOT ", "NULL", 0).size(), rare);
        // Goalkeepers and all others together must make up the whole table. A card without a
        // position would be in neither part, since NULL meets neither condition.
        QCOMPARE(db.MultipleSelectWhereAll("RARE", "*", "position", " != '", "GK'").size()
                     + db.MultipleSelectWhereAll("RARE", "*", "position", "= '", "GK'").size(),
                 std::size_t(rare));
        QVERIFY(db.SingleSelectWhere("RARE", "*", "id", "=", QString::number(rare + 1)).empty());

        db.OpenDB("info19.db");
        // The last argument chooses the column that is returned: 1 here, and 0 below for the id by
        // which the clubs are found.
        const QStringList leagues = db.MultipleSelectWhere("LEAGUES", "*", "ID", " != '", "NONE'", 1);
        QVERIFY(leagues.size() >= 15);
        QVERIFY(!leagues.contains("NONE"));
        const QString firstLeague = db.MultipleSelectWhere("LEAGUES", "*", "ID", " != '", "NONE'", 0).front();
        QVERIFY(!db.MultipleSelectWhere("CLUBS", "*", "LEAGUEID", " = '", firstLeague + "'", 2).isEmpty());
    }

    void overridePicksStayInTheirBand()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenDB("players19.db");
        for (const QString &table : {QString("RARE"), QString("INFORM")}) {
            // The picks are random, so each table is tried twenty times; a single pick could stay
            // in the band by luck.
            for (int i = 0; i < 20; ++i) {
                const QString id = db.getOverridePlayer(86, table);
                QVERIFY(!id.isEmpty());
                const int rating = entryText(db.SingleSelectWhere(table, "*", "id", "=", id).front(), 2).toInt();
                // The band starts at the rating asked for and is five wide: for 86 it holds 86 to
                // 90, and 91 is already outside.
                QVERIFY2(rating >= 86 && rating < 91, qPrintable(table + " " + id));
            }
        }
        // A band without cards gives an empty id and no error, whether it lies above or below the
        // ratings there are. A table that is not a class is a fault of the caller and throws.
        QCOMPARE(db.getOverridePlayer(120, "RARE"), QString());
        QCOMPARE(db.getOverridePlayer(10, "COMMON"), QString());
        QVERIFY_THROWS_EXCEPTION(sqlError, (void)db.getOverridePlayer(80, "PLAYERS"));
    }

    void theNewThisWeekCardsAreFavoured()
    {
        testEnvironment env;
        // Each of the three picks below uses up one roll, in this order.
        scriptedRandom random({50, 50, 80});
        random.install();
        dbAccess db;
        db.OpenDB("players19.db");
        const auto isNew = [&](const QString &id) {
            return entryText(db.SingleSelectWhere("INFORM", "*", "id", "=", id).front(), 15) == "1";
        };
        QVERIFY(isNew(db.getOverridePlayer(80, "INFORM"))); // 50 <= 74: a new card where the band has one
        QVERIFY(isNew(db.getInformPlayer()));
        QVERIFY(!db.getInformPlayer().isEmpty()); // 80: any INFORM card
        // No roll is left over and, as checked next, none was missing, so each pick rolled exactly
        // once.
        QCOMPARE(random.remaining(), 0);
        QVERIFY2(random.faults().isEmpty(), qPrintable(random.faults().join("; ")));
        QCOMPARE(random.ranges(), QStringList({"1..100", "1..100", "1..100"}));
    }

    void withoutNewCardsTheInformPickFindsNothing()
    {
        testEnvironment env;
        // a delivered catalogue without new cards this week
        QTemporaryDir delivered;
        for (const char *name : {"players19.db", "info19.db", "saved19.db"})
            QVERIFY(QFile::copy(testEnvironment::deliveredDir() + "/" + name, delivered.path() + "/" + name));
        {
            // The connection must be closed again before the first open below copies this file.
            sqlConnection raw(delivered.path() + "/players19.db", sqlConnection::mode::readWrite);
            raw.exec("UPDATE INFORM SET ISNEWTOTW = 0");
        }
        platform::setPackagedDataDir(delivered.path());
        // The rolls stand on both sides of the limit. With 74 the pick wants a new card and finds
        // none; with 75 any INFORM card will do. The 10 wants a new card too, but a pick in a band
        // falls back to the whole band instead of giving nothing.
        scriptedRandom random({74, 75, 10});
        random.install();
        dbAccess db;
        db.OpenDB("players19.db");
        QCOMPARE(db.getInformPlayer(), QString());
        QVERIFY(!db.getInformPlayer().isEmpty());
        QVERIFY(!db.getOverridePlayer(83, "INFORM").isEmpty()); // falls back to the whole band
        QVERIFY(random.faults().isEmpty());
    }

    void challengesAreMarkedSolved()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenDB("info19.db");
        const queryResult mains = db.SelectMainSBC();
        QVERIFY(!mains.empty());
        // The main list leaves columns 3 and 4 NULL in every row, and they must arrive as missing
        // values and not as empty text.
        for (const dbRow &row : mains) {
            QVERIFY(!row[3].has_value());
            QVERIFY(!row[4].has_value());
        }
        const QString main = entryText(mains.front(), 0);
        QVERIFY(db.categoryAll("Category", main) > 0);
        QCOMPARE(db.categoryAll("Category", "no such id"), 0);

        db.OpenStaticDB("saved19.db");
        QVERIFY(!db.sbcDone("17"));
        // The second argument is the subcategory, so 17 and 18 both count for subcategory 3. The
        // solved subcategory is a row of its own and counts for category 1.
        db.insertSBC("17", "3");
        db.insertSBC("18", "3");
        db.insertSubCategorySBC("3", "1");
        QVERIFY(db.sbcDone("17"));
        QCOMPARE(db.categoryDone("SubCategory", "3"), 2);
        QCOMPARE(db.categoryDone("Category", "1"), 1);
        QCOMPARE(db.categoryDone("Category", "1", "DELETE FROM savedSBC"), 1); // statement text is never run
        QVERIFY(db.sbcDone("18"));
        // The column name is checked against the known ones, since a name cannot be bound as a
        // value.
        QVERIFY_THROWS_EXCEPTION(sqlError, (void)db.categoryDone("id = id OR 1", "3"));
        db.DeleteRowSavedSBC("17");
        QVERIFY(!db.sbcDone("17"));
        // Here "all" is a command that clears every row, and 18 goes with it.
        db.DeleteRowSavedSBC("all");
        QVERIFY(!db.sbcDone("18"));
    }

    // The pack leaves the inventory through settingsStore and the card arrives through dbAccess.
    // Both must belong to the one transaction, or a game that stops in between would lose the pack
    // without giving the card, or give the card and keep the pack.
    void aTransactionCommitsTheCollectionAndTheSettingsTogether()
    {
        testEnvironment env;
        settingsStore::addPacks("102", 2);
        {
            dbAccess db;
            db.OpenStaticDB("saved19.db");
            // The transaction begins before the first write. It is declared after `db`, so at the
            // end of the block it is destroyed first, while the connection is still open, and
            // undoes what was not committed.
            dbTransaction scope = db.transaction();
            QVERIFY(settingsStore::takePack("102"));
            addPlayer(db, "r1", "0.3", "80");
            // not committed: the operation dies here
        }
        // Both packs are back and no card was saved, although takePack had reported success inside
        // the transaction.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("102:102"));
        QCOMPARE(countRows(env.userFile("saved19.db"), "SELECT count(*) FROM savedPlayers"), 0);
        {
            dbAccess db;
            db.OpenStaticDB("saved19.db");
            dbTransaction scope = db.transaction();
            QVERIFY(settingsStore::takePack("102"));
            addPlayer(db, "r1", "0.3", "80");
            // Only this call makes the writes last; the block is otherwise the same as the one
            // above.
            scope.commit();
        }
        // One of the two packs is gone and one card is there: both halves of the step took effect.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("102"));
        QCOMPARE(countRows(env.userFile("saved19.db"), "SELECT count(*) FROM savedPlayers"), 1);
    }
};

QTEST_GUILESS_MAIN(tst_dbAccess)
#include "tst_dbAccess.moc"
