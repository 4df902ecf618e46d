// A club end to end, with the taps of a player: a first start that names the club, a collection of
// a few hundred cards and two saved packs, the saved packs, one shown again, the collection by
// class and one class's cards, and the reset. Screenshots of every screen with ZEMBRA_SCREENSHOTS.
#include "ui/card/cardLoader.h"
#include "clubFixture.h"
#include "clubScreens.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "rules/data/playerController.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testTimeout.h"

#include <QTest>

using namespace clubScreens;

namespace {
// A collection as a few weeks of play leave it: many commons and rares, some specials, doubles.
void playedClub()
{
    QStringList commons = clubFixture::catalogueIds("n", 900);
    QStringList rares = clubFixture::catalogueIds("r", 500);
    QStringList some;
    // A step of 7 shares no factor with 900, so with the full 900 ids the 180 picks are all
    // different while being spread over the catalogue: the last is 179 * 7 = 1253, which wraps to
    // index 353.
    for (int i = 0; i < 180; ++i)
        some << commons[(i * 7) % commons.size()];
    clubFixture::own(some);
    // The same first 40 ids again, so this raises copies and not the number of different commons.
    clubFixture::own(some.mid(0, 40), 2);
    some.clear();
    // 11 and 500 share no factor, so these are 120 different rares. The percentage expected on the
    // class tile further down is worked out from this 120, and the two must change together.
    for (int i = 0; i < 120; ++i)
        some << rares[(i * 11) % rares.size()];
    clubFixture::own(some);
    clubFixture::ownFirst("i", 25);
    // Every remaining class gets between 2 and 6 cards, depending on the character code of its
    // first letter: a class "g" (103) would get 2 + 3 = 5. This keeps the amounts uneven but the
    // same on every run.
    for (const QString &letter : playerController::getAllClasses())
        if (letter != "n" && letter != "r" && letter != "i")
            clubFixture::ownFirst(letter, 2 + int(letter.at(0).unicode()) % 5);
}
} // namespace

// One long test in which each step starts from the screen and the saved data the step before left
// behind, so steps cannot be reordered or dropped on their own. Most taps are followed by a wait
// for a dialog or screen, as the change is not finished when tap() returns.
class tst_e2eClub : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aClubEndToEnd()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        // the first start: name the club
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        game.item("clubNameInput")->setProperty("text", "NK Zembra United");
        QVERIFY(game.tap("clubNameOk"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        QCOMPARE(text(game, "clubName"), QString("NK Zembra United"));
        // the day's first visit shows the maker's other games: put away as a player does
        QVERIFY(homeScreen::putAwayNews(game));
        // then the day's gift
        QVERIFY(homeGift::putAway(game));

        // The collection and packs are written directly while the home screen is up, before MyClub
        // is entered, so that the club screens find them when they load.
        playedClub();
        // 4 rares, 8 commons and 4 named cards make 16. The waits and taps on packCard14 and
        // packCard15 below need a pack of this size.
        const QStringList first = clubFixture::catalogueIds("r", 4) + clubFixture::catalogueIds("n", 8)
            + QStringList{"i3", "i9", "r40", "n300"};
        const QStringList second = QStringList{"i1", "r7", "n12", "n13", "n14", "r22"};
        clubFixture::savePack("Friday night", first, 2140);
        clubFixture::savePack("Lucky six", second, 980);
        // Kept to be compared after a saved pack has been shown, which must not add its cards to
        // the collection.
        const auto owned = clubFixture::collection();

        QVERIFY(game.tap("clubButton"));
        QVERIFY(game.waitForScreen("MyClub"));
        // The higher of the two saved scores, 2140 and 980.
        QCOMPARE(text(game, "bestPackText"), QString("BEST PACK: 2140"));
        QCOMPARE(text(game, "clubName"), QString("NK Zembra United"));
        game.screenshot("MyClub");

        QVERIFY(game.tap("renameButton"));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        game.item("clubNameInput")->setProperty("text", "NK Zembra");
        game.screenshot("MyClub-rename");
        QVERIFY(game.tap("clubNameOk"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        QCOMPARE(text(game, "clubName"), QString("NK Zembra"));

        // the saved packs, one shown again
        QVERIFY(game.tap("savedPacksButton"));
        QVERIFY(game.waitForScreen("ShowPacks"));
        // The list fades in; waiting for full opacity keeps the screenshot and the tap from
        // catching it halfway.
        QVERIFY(QTest::qWaitFor([&] { return game.item("savedList")->opacity() == 1.0; }, testTimeout::ms(5000)));
        // The tiles follow the order of saving, so index 0 is the first pack and index 1 the
        // second. These pointers belong to the ShowPacks screen and are used only while it is
        // showing.
        const QList<QQuickItem *> tiles = inOrder(game.screen(), "savedTile");
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(childText(tiles[0], "tileName"), QString("Friday night"));
        QCOMPARE(childText(tiles[1], "tileDetail"), QString("980"));
        game.screenshot("ShowPacks");
        QVERIFY(game.tapAt(tiles[0]));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "showOrDeleteDialog"); }, testTimeout::ms(5000)));
        game.screenshot("ShowPacks-dialog");
        QVERIFY(game.tap("showButton"));
        QVERIFY(game.waitForScreen("LoadSavedPack"));
        QObject *pack = game.find("loadSelectedPack");
        QVERIFY(QTest::qWaitFor([&] { return pack->property("touchable").toBool(); }, testTimeout::ms(10000)));
        // The card item may not exist yet, so it is tested for null before its opacity is read.
        QVERIFY(QTest::qWaitFor([&] { return game.item("packCard15") && game.item("packCard15")->opacity() == 1.0; }, testTimeout::ms(5000)));
        // Compared as lists, so the order of the cards must survive saving and loading as well as
        // the cards themselves.
        QCOMPARE(pack->property("selectedPlayers").toStringList(), first);
        // A fixed pause for the sake of the screenshot; no check after it depends on its length.
        QTest::qWait(400); // the pictures
        game.screenshot("LoadSavedPack-e2e");
        QVERIFY(game.tapAt(game.item("packCard14")));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "zoomPanel"); }, testTimeout::ms(5000)));
        QTest::qWait(300);
        game.screenshot("LoadSavedPack-zoom");
        QCOMPARE(clubFixture::collection(), owned);
        // the back key puts the card away first, then leaves
        screenSwitcher::instance()->back();
        // The panel closing is not proof enough that back() stopped there, so the current screen
        // is checked as well before the second back() is sent.
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "zoomPanel"); }, testTimeout::ms(5000)));
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QString("LoadSavedPack"));
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("ShowPacks"));
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("MyClub"));

        // the collection by class
        QVERIFY(game.tap("myPlayersButton"));
        QVERIFY(game.waitForScreen("MyPlayers"));
        QVERIFY(QTest::qWaitFor([&] { return game.item("classGrid")->opacity() == 1.0; }, testTimeout::ms(5000)));
        const int rareMax = playerController::getClassMax("r");
        // Multiplied before dividing because this is whole-number division: 120 / rareMax would
        // already be 0 for a class of more than 120. The fraction is cut off, not rounded, so a
        // class of 700 would give 12000 / 700 = 17%.
        const QString rarePercent = QString::number(120 * 100 / rareMax) + "%";
        QCOMPARE(childText(game.item("classTile_r"), "classPercent"), rarePercent);
        game.screenshot("MyPlayers");
        QVERIFY(game.tap("classTile_r"));
        QVERIFY(game.waitForScreen("ShowMyPlayers"));
        // 120 rares are owned, yet the list starts with 10 shown.
        QCOMPARE(game.find("fillPlayerScroll")->property("shownCount").toInt(), 10);
        QTest::qWait(400);
        game.screenshot("ShowMyPlayers");
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("MyPlayers"));
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("MyClub"));

        // the reset
        QVERIFY(game.tap("resetButton"));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        QVERIFY(game.tap("deleteYes"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        QVERIFY(clubFixture::collection().empty());
        QCOMPARE(clubFixture::rowsOf("savedPacks"), 0);
        // The open MyClub screen must refresh itself after the reset; it is not left and entered
        // again before these texts are read.
        QCOMPARE(text(game, "bestPackText"), QString("BEST PACK: 0"));
        QCOMPARE(text(game, "clubName"), QString("Zembra FC"));
        // the next screen with the club's name asks for one again
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("StartScene"));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        // Cancelling also settles the question of the name: MyClub, opened a few steps later, must
        // not bring the dialog up again.
        QVERIFY(game.tap("clubNameCancel"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        // the reset forgot the day's visit too
        QVERIFY(homeScreen::putAwayNews(game));
        // then the day's gift
        QVERIFY(homeGift::putAway(game));
        QVERIFY(game.tap("clubButton"));
        QVERIFY(game.waitForScreen("MyClub"));
        QVERIFY(dialogClosed(game, "clubNameDialog"));
        QVERIFY(game.tap("myPlayersButton"));
        QVERIFY(game.waitForScreen("MyPlayers"));
        // The same tile that showed the share of 120 rares earlier, so an emptied class reads 0%
        // and keeps its tile.
        QCOMPARE(childText(game.item("classTile_r"), "classPercent"), QString("0%"));
    }
};

QTEST_MAIN(tst_e2eClub)
#include "tst_e2eClub.moc"
