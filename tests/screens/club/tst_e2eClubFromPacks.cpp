// The club as packs fill it: two packs opened from the home menu, one saved at its results, the
// saved pack in the club's list and shown again, the collection's class tiles moving, and the reset.
#include "clubFixture.h"
#include "clubScreens.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "screens/packs/loadPlayerImage.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "ui/windowShow.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QSet>
#include <QTest>

using namespace clubScreens;

namespace {
// Taps the store's regular pack 1 and waits for the opening screen.
[[nodiscard]] bool openPackOne(screenHarness &game)
{
    if (!game.waitForScreen("SelectPack"))
        return false;
    QQuickItem *tile = nullptr;
    const bool found = QTest::qWaitFor([&] {
        for (QQuickItem *child : game.item("packList")->property("contentItem").value<QQuickItem *>()->childItems())
            if (child->objectName() == QLatin1String("1"))
                tile = child;
        return tile != nullptr && game.item("packList")->opacity() > 0.99;
    }, testTimeout::ms(5000));
    return found && game.tapAt(tile) && game.waitForScreen("PackOpener");
}

// On the opening screen: tear, reveal, tap, and the results with their buttons usable.
loadPlayerImageFull *tearAndReveal(screenHarness &game, QStringList &drawn)
{
    auto *draw = game.screen()->findChild<loadPlayerImage *>();
    if (!draw)
        return nullptr;
    drawn = draw->selectedPlayers();
    if (!game.tap("fullPack") || !QTest::qWaitFor([&] { return draw->tappable(); }, testTimeout::ms(5000)) || !game.tap("revealTap")
        || !game.waitForScreen("ShowPlayers"))
        return nullptr;
    auto *results = game.screen()->findChild<loadPlayerImageFull *>();
    if (!results || !QTest::qWaitFor([&] { return results->buttonsEnabled(); }, testTimeout::ms(5000)))
        return nullptr;
    return results;
}

int ownedOnTheClassTiles(screenHarness &game)
{
    QObject *classes = game.find("myPlayerController");
    return classes ? classes->property("ownedTotal").toInt() : -1;
}
} // namespace

class tst_e2eClubFromPacks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packsFillTheClub()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        QVERIFY(game.tap("clubNameCancel"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        // the day's first visit shows the maker's other games: put away as a player does
        QVERIFY(homeScreen::putAwayNews(game));
        // then the day's gift
        QVERIFY(homeGift::putAway(game));

        // the class tiles of an empty club
        QVERIFY(game.tap("clubButton"));
        QVERIFY(game.waitForScreen("MyClub"));
        QVERIFY(game.tap("myPlayersButton"));
        QVERIFY(game.waitForScreen("MyPlayers"));
        QCOMPARE(ownedOnTheClassTiles(game), 0);
        QVERIFY(game.switchTo("StartScene"));

        // the first pack, saved at its results
        QVERIFY(game.tap("packsButton"));
        QVERIFY(openPackOne(game));
        QStringList first;
        loadPlayerImageFull *results = tearAndReveal(game, first);
        QVERIFY(results);
        QCOMPARE(first.size(), 6);
        const int firstScore = results->fullScore();
        QVERIFY(game.tap("buttonSave"));
        QVERIFY(QTest::qWaitFor([&] { return game.item("savePanel")->isVisible(); }, testTimeout::ms(5000)));
        game.item("packName")->setProperty("text", "Opening night");
        windowShow::instance()->clearHistory();
        QVERIFY(game.tap("confirmSave"));
        QCOMPARE(notices(), QStringList{"Pack saved!"});

        // the second, not saved
        QVERIFY(QTest::qWaitFor([&] { return !game.item("savePanel")->isVisible(); }, testTimeout::ms(5000)));
        QVERIFY(game.tap("buttonNext"));
        QVERIFY(game.waitForScreen("PackOpener"));
        QStringList second;
        QVERIFY(tearAndReveal(game, second));
        QCOMPARE(second.size(), 6);
        QSet<QString> distinct(first.begin(), first.end());
        distinct.unite(QSet<QString>(second.begin(), second.end()));

        // the club: the best pack, the saved pack shown again
        QVERIFY(game.switchTo("StartScene"));
        QVERIFY(game.tap("clubButton"));
        QVERIFY(game.waitForScreen("MyClub"));
        QCOMPARE(text(game, "bestPackText"), QString("BEST PACK: %1").arg(firstScore));
        QVERIFY(game.tap("savedPacksButton"));
        QVERIFY(game.waitForScreen("ShowPacks"));
        QVERIFY(QTest::qWaitFor([&] { return game.item("savedList")->opacity() == 1.0; }, testTimeout::ms(5000)));
        const QList<QQuickItem *> tiles = inOrder(game.screen(), "savedTile");
        QCOMPARE(tiles.size(), 1);
        QCOMPARE(childText(tiles[0], "tileName"), QString("Opening night"));
        QCOMPARE(childText(tiles[0], "tileDetail"), QString::number(firstScore));
        const auto owned = clubFixture::collection();
        QVERIFY(game.tapAt(tiles[0]));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "showOrDeleteDialog"); }, testTimeout::ms(5000)));
        QVERIFY(game.tap("showButton"));
        QVERIFY(game.waitForScreen("LoadSavedPack"));
        QObject *pack = game.find("loadSelectedPack");
        QVERIFY(QTest::qWaitFor([&] { return pack->property("touchable").toBool(); }, testTimeout::ms(10000)));
        QCOMPARE(pack->property("selectedPlayers").toStringList(), first);
        QCOMPARE(clubFixture::collection(), owned); // showing a saved pack adds nothing

        // the class tiles moved by every distinct card of the two packs
        QVERIFY(game.switchTo("MyPlayers"));
        QCOMPARE(ownedOnTheClassTiles(game), int(distinct.size()));

        // the reset empties the club
        QVERIFY(game.switchTo("MyClub"));
        QVERIFY(game.tap("resetButton"));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        QVERIFY(game.tap("deleteYes"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        QVERIFY(clubFixture::collection().empty());
        QCOMPARE(text(game, "bestPackText"), QString("BEST PACK: 0"));
        QCOMPARE(settingsStore::getInt(keys::HighScore), 0);
        QVERIFY(game.switchTo("MyPlayers"));
        QCOMPARE(ownedOnTheClassTiles(game), 0);
    }
};

QTEST_MAIN(tst_e2eClubFromPacks)
#include "tst_e2eClubFromPacks.moc"
