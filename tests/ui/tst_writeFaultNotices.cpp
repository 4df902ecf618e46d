// What the player reads when the disk refuses a write: deleting a saved pack or squad, renaming
// the club, saving a squad, the results screen putting a pack's cards into the club and saving the
// pack each say that they failed, and the saved file keeps what it held.
// The failures come from the test file system in front of SQLite's own (every write failing from
// the tap on), so nothing else about the file is changed.
#include "clubFixture.h"
#include "clubScreens.h"
#include "screens/club/ShowOrDelete.h"
#include "screens/club/clubNameScript.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "faultVfs.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "rules/packs/packResults.h"
#include "rules/packs/pendingPack.h"
#include "screens/squad/squadBuilderCreate.h"
#include "testTimeout.h"
#include "toastWatch.h"
#include "tornPack.h"

#include <QTest>

using namespace clubScreens;

namespace {
// Returns the first tile with that name in the order inOrder gives, or nullptr while there is
// none, so callers can poll it until the list has been filled.
QQuickItem *tileNamed(screenHarness &game, const QString &name)
{
    for (QQuickItem *item : inOrder(game.screen(), QStringLiteral("savedTile")))
        if (childText(item, QStringLiteral("tileName")) == name)
            return item;
    return nullptr;
}

// Everything the saved file holds, row by row.
QStringList savedContent()
{
    QStringList rows;
    // Opens a connection of its own, so the rows come from the saved file and not from what a
    // screen keeps in memory.
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    for (const QString table : {"savedPlayers", "savedPacks", "savedSquads", "savedSBC", "settings"}) {
        sqlStatement s(db.connection(), QStringLiteral("SELECT * FROM ") + table);
        while (s.step()) {
            QStringList entries;
            for (const dbEntry &entry : s.row())
                entries << entry.value_or(QStringLiteral("NULL"));
            // The table name goes in front, so that equal rows of two tables stay distinguishable.
            rows << table + QStringLiteral(": ") + entries.join(QLatin1Char('|'));
        }
    }
    // SELECT without ORDER BY promises no order; sorting lets two snapshots be compared directly.
    rows.sort();
    return rows;
}

// Returns void because QVERIFY leaves the function with a plain return when it fails.
void typeInto(screenHarness &game, const QString &field, const QString &text)
{
    QVERIFY(game.tap(field));
    // Key events go to the window, which passes them to the item with focus, so typing before the
    // field has focus would lose letters.
    QVERIFY(QTest::qWaitFor([&] { return game.item(field)->hasActiveFocus(); }, testTimeout::ms(5000)));
    // Each character is sent as Latin-1, so the text may hold only characters of that set.
    for (const QChar c : text)
        QTest::keyClick(static_cast<QWindow *>(game.window()), c.toLatin1());
}

// Waits until the watched toast has shown `expected` and gone again.
[[nodiscard]] bool toldOnce(toastWatch &watch, const QString &expected)
{
    // Needs a clean start: callers use forget() first, or an older toast could satisfy the wait.
    // Waiting for the toast to go as well keeps it from running into the next step. A timeout
    // answers false.
    return QTest::qWaitFor([&] { return !watch.seen().isEmpty() && !watch.onScreen(); }, testTimeout::ms(15000))
        && watch.texts().contains(expected);
}
} // namespace

// The tests share one pattern: let earlier toasts pass and forget them, take a snapshot of the
// saved file, arm the fault, act, then check the notice, that the fault was really hit, and that
// the snapshot still holds. The snapshot must come last before arming, so that the writes of the
// preparation are not taken for changes.
class tst_writeFaultNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Installed once, before a screenHarness exists, so that the databases opened later go through
    // the fault layer.
    void initTestCase() { faultVfs::install(); }
    // Lifts the fault also when a check ended the test early, so that the next test can prepare
    // its data.
    void cleanup() { faultVfs::disarm(); }

    void aDeleteTheDiskRefusesIsTold_data()
    {
        QTest::addColumn<bool>("squad");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("notice");
        QTest::newRow("a saved pack") << false << "ShowPacks" << ShowOrDelete::packNotDeletedNotice;
        QTest::newRow("a saved squad") << true << "SquadBuilderMain" << ShowOrDelete::squadNotDeletedNotice;
    }
    void aDeleteTheDiskRefusesIsTold()
    {
        QFETCH(bool, squad);
        QFETCH(QString, list);
        QFETCH(QString, notice);
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setInt(keys::newClub, 1);
        // Both rows save a pack and a squad; the row decides which of the two is deleted.
        clubFixture::savePack(QStringLiteral("Keeper"), {QStringLiteral("n1")}, 100);
        clubFixture::saveSquad(QStringLiteral("First XI"), QStringLiteral("4-4-2"), {QStringLiteral("n1")});
        QVERIFY(game.switchTo(list));
        toastWatch watch(game);
        QVERIFY(watch.found());
        // A toast left from entering the screen must be gone before forget(), or it could be seen
        // again afterwards.
        QVERIFY(QTest::qWaitFor([&] { return !watch.onScreen(); }, testTimeout::ms(5000)));
        watch.forget();

        const QString name = squad ? QStringLiteral("First XI") : QStringLiteral("Keeper");
        QVERIFY(QTest::qWaitFor([&] { return tileNamed(game, name) != nullptr; }, testTimeout::ms(5000)));
        QVERIFY(game.tapAt(tileNamed(game, name)));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, QStringLiteral("showOrDeleteDialog")); }, testTimeout::ms(5000)));
        // Taken with the dialog already open, so that only the delete itself lies between the two
        // snapshots.
        const QStringList before = savedContent();
        faultVfs::arm(faultVfs::kind::write, 1, 0, true);
        QVERIFY(game.tap(QStringLiteral("deleteButton")));
        QVERIFY2(toldOnce(watch, notice), qPrintable(watch.describe()));
        // Shows that the notice came with a write that was really refused.
        QVERIFY(faultVfs::triggered());
        faultVfs::disarm();
        // The success message must not appear beside the failure notice.
        QVERIFY2(!watch.texts().contains(squad ? QStringLiteral("Squad Deleted!") : QStringLiteral("Pack Deleted!")),
                 qPrintable(watch.describe()));
        QCOMPARE(savedContent(), before);

        // the disk works again: the same tap deletes it
        watch.forget();
        // The tile is not tapped again, so this also needs the dialog to have stayed open after
        // the refusal.
        QVERIFY(game.tap(QStringLiteral("deleteButton")));
        QVERIFY(QTest::qWaitFor([&] { return clubFixture::rowsOf(squad ? "savedSquads" : "savedPacks") == 0; }, testTimeout::ms(5000)));
    }

    void aRenameTheDiskRefusesIsTold()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setInt(keys::newClub, 1);
        settingsStore::setString(keys::clubName, QStringLiteral("Old Town"));
        QVERIFY(game.switchTo(QStringLiteral("MyClub")));
        toastWatch watch(game);
        QVERIFY(watch.found());
        // The old name must be on show before the rename, since the last check expects to find it
        // unchanged.
        QVERIFY(QTest::qWaitFor([&] { return text(game, QStringLiteral("clubName")) == QLatin1String("Old Town"); }, testTimeout::ms(5000)));
        QVERIFY(game.tap(QStringLiteral("renameButton")));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, QStringLiteral("clubNameDialog")); }, testTimeout::ms(5000)));
        // Empties the field first, because the keys add to whatever text it already holds.
        game.item(QStringLiteral("clubNameInput"))->setProperty("text", QString());
        typeInto(game, QStringLiteral("clubNameInput"), QStringLiteral("New Town"));
        QVERIFY(QTest::qWaitFor([&] { return !watch.onScreen(); }, testTimeout::ms(5000)));
        watch.forget();
        const QStringList before = savedContent();

        faultVfs::arm(faultVfs::kind::write, 1, 0, true);
        QVERIFY(game.tap(QStringLiteral("clubNameOk")));
        QVERIFY2(toldOnce(watch, clubNameScript::notStoredNotice), qPrintable(watch.describe()));
        QVERIFY(faultVfs::triggered());
        faultVfs::disarm();
        QCOMPARE(savedContent(), before);
        // The label has to agree with the file: a screen that took over the new name before the
        // write succeeded would fail here.
        QCOMPARE(text(game, QStringLiteral("clubName")), QStringLiteral("Old Town"));
    }

    void aSquadTheDiskRefusesIsTold()
    {
        screenHarness game(QStringLiteral("CreateSquad"));
        QVERIFY(game.loaded());
        auto *builder = game.screen()->findChild<squadBuilderCreate *>();
        QVERIFY(builder);
        // The builder sets up its squad after loading; a player can be put in slot 0 only once the
        // 11 slots exist.
        QVERIFY(QTest::qWaitFor([&] { return builder->squad()->slotCount() == 11; }, testTimeout::ms(5000)));
        const QStringList keeper = clubFixture::catalogueIds(QStringLiteral("r"), 1);
        QVERIFY(!keeper.isEmpty());
        // The card is put into the club before it is used in the squad.
        clubFixture::own(keeper);
        builder->squad()->setPlayer(0, keeper.first());
        toastWatch watch(game);
        QVERIFY(watch.found());
        QVERIFY(game.tap(QStringLiteral("saveButton")));
        // Full opacity marks the end of the panel's opening, after which its field can be tapped
        // and typed into.
        QVERIFY(QTest::qWaitFor([&] { return game.item(QStringLiteral("saveSquadPanel"))->opacity() == 1.0; }, testTimeout::ms(5000)));
        game.item(QStringLiteral("squadNameInput"))->setProperty("text", QString());
        typeInto(game, QStringLiteral("squadNameInput"), QStringLiteral("Night shift"));
        QVERIFY(QTest::qWaitFor([&] { return !watch.onScreen(); }, testTimeout::ms(5000)));
        watch.forget();
        const QStringList before = savedContent();

        faultVfs::arm(faultVfs::kind::write, 1, 0, true);
        QVERIFY(game.tap(QStringLiteral("saveConfirm")));
        QVERIFY2(toldOnce(watch, squadBuilderCreate::notSavedNotice), qPrintable(watch.describe()));
        QVERIFY(faultVfs::triggered());
        faultVfs::disarm();
        QVERIFY2(!watch.texts().contains(QStringLiteral("Squad saved!")), qPrintable(watch.describe()));
        QCOMPARE(savedContent(), before);
        // the dialog stays for another try, which goes through on a working disk
        QVERIFY(game.item(QStringLiteral("saveSquadPanel"))->isVisible());
        // The name is not typed again, so the retry also depends on the panel having kept it.
        QVERIFY(game.tap(QStringLiteral("saveConfirm")));
        QVERIFY(QTest::qWaitFor([&] { return !game.item(QStringLiteral("saveSquadPanel"))->isVisible(); }, testTimeout::ms(5000)));
        // Exactly one row: the refused try left nothing behind and the second one saved once.
        QCOMPARE(clubFixture::rowsOf("savedSquads"), 1);
    }

    // The results screen cannot put the cards into the club: it says they come at the next start,
    // and the torn pack waits for it. Saving the pack then fails as well, and says so.
    void resultsTheDiskRefusesAreTold()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setInt(keys::newClub, 1);
        const QStringList cards = clubFixture::catalogueIds(QStringLiteral("r"), 3);
        // The delivery check at the end counts three rows, so the catalogue has to supply exactly
        // three cards here.
        QCOMPARE(cards.size(), 3);
        settingsStore::setString(keys::mySelectedPack, QStringLiteral("1"));
        // The pack handed over has the same id, 1, as the selected pack, and its cards wait to be
        // delivered.
        tornPack::handOver(QStringLiteral("1"), cards);
        toastWatch watch(game);
        QVERIFY(watch.found());
        QVERIFY(QTest::qWaitFor([&] { return !watch.onScreen(); }, testTimeout::ms(5000)));
        watch.forget();
        const QStringList before = savedContent();

        // Armed before the switch, because the results screen tries to deliver the cards while it
        // is being entered. The fault stays armed until the pack's own save has failed too.
        faultVfs::arm(faultVfs::kind::write, 1, 0, true);
        QVERIFY(game.switchTo(QStringLiteral("ShowPlayers")));
        // This wait only serves the picture. If the toast is missed, no screenshot is taken and
        // the next check decides.
        if (QTest::qWaitFor([&] { return game.item(QStringLiteral("toastBox"))->opacity() == 1.0; }, testTimeout::ms(5000)))
            game.screenshot(QStringLiteral("ShowPlayers-notDelivered"));
        QVERIFY2(toldOnce(watch, pendingPack::notDeliveredNotice), qPrintable(watch.describe()));
        QVERIFY(faultVfs::triggered());
        QCOMPARE(savedContent(), before);
        // The pack is still waiting after the failed delivery, so its cards are not lost.
        QCOMPARE(pendingPack::all().size(), 1);

        auto *results = game.screen()->findChild<loadPlayerImageFull *>();
        QVERIFY(results);
        QVERIFY(QTest::qWaitFor([&] { return results->buttonsEnabled(); }, testTimeout::ms(10000)));
        QVERIFY(game.tap(QStringLiteral("buttonSave")));
        QVERIFY(QTest::qWaitFor([&] { return game.item(QStringLiteral("savePanel"))->isVisible(); }, testTimeout::ms(5000)));
        game.find(QStringLiteral("packName"))->setProperty("text", QStringLiteral("Golden"));
        // Drops the delivery notice, so that the next check can be met only by a toast from the
        // save.
        watch.forget();
        QVERIFY(game.tap(QStringLiteral("confirmSave")));
        QVERIFY2(toldOnce(watch, packResults::notSavedNotice), qPrintable(watch.describe()));
        faultVfs::disarm();
        // Compared with the snapshot from before the screen was entered, so it covers the failed
        // delivery and the failed save together.
        QCOMPARE(savedContent(), before);
        QVERIFY(game.item(QStringLiteral("savePanel"))->isVisible());

        // on a working disk the next start's delivery gives the cards once
        QCOMPARE(pendingPack::deliverAll(), 1);
        QCOMPARE(clubFixture::rowsOf("savedPlayers"), 3);
        QCOMPARE(pendingPack::all().size(), 0);
    }
};

QTEST_MAIN(tst_writeFaultNotices)
#include "tst_writeFaultNotices.moc"
