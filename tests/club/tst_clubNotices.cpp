// What the player reads after deleting the last saved pack or squad: the notices as they come on
// screen.
#include "clubFixture.h"
#include "clubScreens.h"
#include "toastWatch.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"

#include <QTest>

using namespace clubScreens;

namespace {
// Gives the first matching tile in the order inOrder returns them, or null if none carries that
// name, so a caller can poll it until the tile appears.
QQuickItem *tileNamed(screenHarness &game, const QString &name)
{
    for (QQuickItem *item : inOrder(game.screen(), "savedTile"))
        if (childText(item, "tileName") == name)
            return item;
    return nullptr;
}

} // namespace

class tst_clubNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row seeds one kind of item and names the screen that lists it, the screen expected
    // after the deletion and the notices in the order they must appear. The pack row moves from
    // ShowPacks to StartScene, while the squad row ends on the screen it began on.
    void deletingTheLastOne_data()
    {
        QTest::addColumn<bool>("squad");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("leadsTo");
        QTest::addColumn<QStringList>("shown");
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
        // Only one item is saved, so deleting it empties the table and triggers the "No more"
        // notice too.
        if (squad)
            clubFixture::saveSquad("Only XI", "4-4-2", {"n1"});
        else
            clubFixture::savePack("Only", {"n1"}, 100);
        QVERIFY(game.switchTo(list));
        toastWatch watch(game);
        QVERIFY(watch.found());
        // Any notice shown on arrival must be gone and forgotten first, or it would count among
        // those of the deletion.
        QVERIFY(QTest::qWaitFor([&] { return !watch.onScreen(); }));
        watch.forget();

        const QString name = squad ? "Only XI" : "Only";
        QVERIFY(QTest::qWaitFor([&] { return tileNamed(game, name) != nullptr; }));
        QVERIFY(game.tapAt(tileNamed(game, name)));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "showOrDeleteDialog"); }));
        // Taken before the tap because the squad row starts and ends on SquadBuilderMain: the
        // screen's name alone could match before any switch, but a higher count proves one
        // happened.
        const int switches = screenSwitcher::instance()->switchCount();
        QVERIFY(game.tap("deleteButton"));
        QVERIFY(QTest::qWaitFor([&] { return screenSwitcher::instance()->switchCount() > switches; }));
        QVERIFY(game.waitForScreen(leadsTo));
        QCOMPARE(clubFixture::rowsOf(squad ? "savedSquads" : "savedPacks"), 0);

        // both notices come on screen, one after the other, each in full
        QVERIFY2(QTest::qWaitFor([&] { return watch.seen().size() >= shown.size() && !watch.onScreen(); }, 10000),
                 qPrintable(watch.describe()));
        // The wait above accepts two or more notices, so this comparison is what catches an extra,
        // repeated or misordered one.
        QCOMPARE(watch.texts(), shown);
        QVERIFY2(watch.allFull(), qPrintable(watch.describe()));
        QVERIFY2(!watch.cut(), qPrintable(watch.describe()));
    }
};

QTEST_MAIN(tst_clubNotices)
#include "tst_clubNotices.moc"
