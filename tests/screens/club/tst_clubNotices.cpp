// What the player reads after deleting the last saved pack or squad, and after a club reset that
// cannot be done: the notices as they come on screen, and the club left as it was.
#include "clubFixture.h"
#include "clubScreens.h"
#include "testTimeout.h"
#include "toastWatch.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QFile>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace clubScreens;

namespace {
// Gives the first tile in screen order whose name matches, so of two saves with the same name the
// later one is never reached. Null means no such tile yet, which lets the caller use it as a wait
// condition and look the tile up afresh for the tap.
QQuickItem *tileNamed(screenHarness &game, const QString &name)
{
    for (QQuickItem *item : inOrder(game.screen(), "savedTile"))
        if (childText(item, "tileName") == name)
            return item;
    return nullptr;
}

// Everything the saved file holds for the player, row by row.
QStringList savedContent()
{
    // Two of these lists are compared to prove that nothing changed, so each row carries its table
    // name and each value is kept. A table missing from the loop's list would go unchecked.
    QStringList rows;
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    for (const QString table : {"savedPlayers", "savedPacks", "savedSquads", "savedSBC", "settings"}) {
        sqlStatement s(db.connection(), "SELECT * FROM " + table);
        while (s.step()) {
            QStringList entries;
            // SQL nulls become the word NULL, so a column that turned from null to an empty text
            // still shows as a difference.
            for (const dbEntry &entry : s.row())
                entries << entry.value_or("NULL");
            rows << table + ": " + entries.join('|');
        }
    }
    // The SELECT has no ORDER BY, so SQLite promises no row order. Sorting makes the comparison
    // depend on content alone.
    rows.sort();
    return rows;
}

const QString resetFailed = QStringLiteral("FAILED: Club could not be reset!\nNothing was deleted.");
} // namespace

// Both tests are data-driven, and each row builds its own screenHarness and its own saved content.
// The toastWatch tells what was really displayed and whether it was whole, while notices() gives
// the list of messages, so the reset test checks both.
class tst_clubNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deletingTheLastOne_data()
    {
        QTest::addColumn<bool>("squad");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("leadsTo");
        QTest::addColumn<QStringList>("shown");
        // The order inside the list matters, since it is compared entry by entry with the texts
        // seen: the empty-list notice comes before the one about the deletion.
        QTest::newRow("the last saved pack") << false << "ShowPacks" << "StartScene"
                                             << QStringList{"No more saved packs found!", "Pack Deleted!"};
        QTest::newRow("the last saved squad") << true << "SquadBuilderMain" << "SquadBuilderMain"
                                              << QStringList{"No more saved squads found!", "Squad Deleted!"};
    }
    void deletingTheLastOne()
    {
        QFETCH(bool, squad);
        QFETCH(QString, list);
        QFETCH(QString, leadsTo);
        QFETCH(QStringList, shown);
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        if (squad)
            clubFixture::saveSquad("Only XI", "4-4-2", {"n1"});
        else
            clubFixture::savePack("Only", {"n1"}, 100);
        QVERIFY(game.switchTo(list));
        toastWatch watch(game);
        QVERIFY(watch.found());
        // Notices raised while the list was opening have to leave the screen before forget(),
        // otherwise they would be counted among those of the deletion.
        QVERIFY(QTest::qWaitFor([&] { return !watch.onScreen(); }, testTimeout::ms(5000)));
        watch.forget();

        const QString name = squad ? "Only XI" : "Only";
        QVERIFY(QTest::qWaitFor([&] { return tileNamed(game, name) != nullptr; }, testTimeout::ms(5000)));
        QVERIFY(game.tapAt(tileNamed(game, name)));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "showOrDeleteDialog"); }, testTimeout::ms(5000)));
        // Read before the tap because the squad row leads back to SquadBuilderMain, the screen it
        // is already on. Waiting for the screen's name alone would succeed at once there, before
        // the deletion had done anything.
        const int switches = screenSwitcher::instance()->switchCount();
        QVERIFY(game.tap("deleteButton"));
        QVERIFY(QTest::qWaitFor([&] { return screenSwitcher::instance()->switchCount() > switches; }, testTimeout::ms(5000)));
        QVERIFY(game.waitForScreen(leadsTo));
        QCOMPARE(clubFixture::rowsOf(squad ? "savedSquads" : "savedPacks"), 0);

        // both notices come on screen, one after the other, each in full
        QVERIFY2(QTest::qWaitFor([&] { return watch.seen().size() >= shown.size() && !watch.onScreen(); }, testTimeout::ms(10000)),
                 qPrintable(watch.describe()));
        QCOMPARE(watch.texts(), shown);
        QVERIFY2(watch.allFull(), qPrintable(watch.describe()));
        QVERIFY2(!watch.cut(), qPrintable(watch.describe()));
    }

    void aResetThatCannotBeDone_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("another connection holds the write lock") << "locked";
        QTest::newRow("the last step is refused") << "refused";
        QTest::newRow("the file is read-only") << "readOnly";
    }
    void aResetThatCannotBeDone()
    {
        QFETCH(QString, fault);
        if (fault == "readOnly" && geteuid() == 0)
            QSKIP("root writes to a read-only file");
        screenHarness game;
        // 12 commons and 3 of class i make the 15 savedPlayers rows counted at the end; the second
        // copy of each common adds no row.
        clubFixture::ownFirst("n", 12, 2);
        clubFixture::ownFirst("i", 3);
        clubFixture::savePack("A", {"n1", "n2"}, 700);
        clubFixture::saveSquad("First XI", "4-4-2", {"n1"});
        clubFixture::solveChallenge("7", "2");
        settingsStore::setString(keys::clubName, "Rijeka");
        settingsStore::setInt(keys::newClub, 1);
        // Deliberately different from the saved pack's 700: the club screen is expected to show
        // 700, so its best pack comes from the saved packs and not from this value.
        settingsStore::setInt(keys::HighScore, 900);
        settingsStore::addPacks("30", 2);
        QVERIFY(game.switchTo("MyClub"));
        QCOMPARE(text(game, "bestPackText"), QString("BEST PACK: 700"));
        toastWatch watch(game);
        QVERIFY(QTest::qWaitFor([&] { return !watch.onScreen(); }, testTimeout::ms(5000)));
        watch.forget();
        // The watch and the notice history are separate records, so both are emptied before the
        // reset is tried.
        windowShow::instance()->clearHistory();

        QVERIFY(game.tap("resetButton"));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        // Taken with the dialog open and the fault not yet in place, so the confirmed reset is
        // what lies between this and the second snapshot.
        const QStringList before = savedContent();
        // Guards against comparing two nearly empty lists. The 15 cards alone do not reach 20, so
        // other tables must have given rows too.
        QVERIFY(before.size() > 20);

        const QString file = game.environment().userFile(dbAccess::savedFile());
        std::unique_ptr<sqlConnection> holder;
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write, and holder keeps it until it is reset. The trigger needs no open
        // connection, since it is stored in the file. Its ABORT undoes just the failing statement,
        // so the earlier deletes come back only if the reset rolls back its whole transaction.
        if (fault == "locked") {
            holder = std::make_unique<sqlConnection>(file, sqlConnection::mode::readWrite);
            holder->exec("BEGIN IMMEDIATE");
        } else if (fault == "refused") {
            // the collection, packs, squads and challenges go first; the settings refuse to
            sqlConnection(file, sqlConnection::mode::readWrite)
                .exec("CREATE TRIGGER keepSettings BEFORE DELETE ON settings BEGIN SELECT RAISE(ABORT, 'kept'); END");
        } else {
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }

        QVERIFY(game.tap("deleteYes"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "deleteClubDialog"); }, testTimeout::ms(5000)));

        // the player is told, and the notice is on screen in full
        QVERIFY2(QTest::qWaitFor([&] { return !watch.seen().isEmpty() && !watch.onScreen(); }, testTimeout::ms(10000)),
                 qPrintable(watch.describe()));
        QCOMPARE(watch.texts(), QStringList{resetFailed});
        QVERIFY2(watch.allFull(), qPrintable(watch.describe()));
        QCOMPARE(notices(), QStringList{resetFailed});

        // and it is true: nothing was deleted
        holder.reset();
        // The trigger would outlive this test's connection and refuse the second reset as well, so
        // it goes before that is tried.
        if (fault == "refused")
            sqlConnection(file, sqlConnection::mode::readWrite).exec("DROP TRIGGER keepSettings");
        if (fault == "readOnly")
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(savedContent(), before);
        QCOMPARE(clubFixture::rowsOf("savedPlayers"), 15);
        QCOMPARE(settingsStore::getString(keys::clubName), QString("Rijeka"));
        // The two packs added under 30 are stored as one entry each, joined by a colon.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("30:30"));
        QCOMPARE(text(game, "bestPackText"), QString("BEST PACK: 700"));
        QCOMPARE(text(game, "clubName"), QString("Rijeka"));

        // with the fault gone the reset goes through
        QVERIFY(game.tap("resetButton"));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        QVERIFY(game.tap("deleteYes"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        // The history was not cleared after the failure, so the list holds the failed attempt
        // first and the successful one second.
        QCOMPARE(notices(), (QStringList{resetFailed, "Club reseted!"}));
        QCOMPARE(clubFixture::rowsOf("savedPlayers"), 0);
    }
};

QTEST_MAIN(tst_clubNotices)
#include "tst_clubNotices.moc"
