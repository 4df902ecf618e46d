// The collection browser: a tile per class with its share owned, and the owned cards of a class
// ten a page with their copies, paging near the end of the list, the zoom panel and the notices.
#include "ui/card/cardLoader.h"
#include "clubFixture.h"
#include "clubScreens.h"
#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QStringListModel>
#include <QTest>

using namespace clubScreens;

namespace {
// The smallest class of the catalogue, to own all of it.
QString smallestClass()
{
    QString best;
    // Starts at 1073741824, far above a class's size, so the first class with cards replaces it.
    // Classes without cards are skipped, the first of equally small ones wins, and with none at
    // all the result is an empty string, which classTiles() checks for.
    int bestMax = 1 << 30;
    for (const QString &letter : playerController::getAllClasses()) {
        const int max = playerController::getClassMax(letter);
        if (max > 0 && max < bestMax) {
            bestMax = max;
            best = letter;
        }
    }
    return best;
}

// The owned cards of a class in the order the browser lists them, straight from the file.
QStringList ownedInOrder(const QString &letter)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    // The class is the first letter of the card's id, which is what the playerName column holds.
    // The order is made below in C++, so the expected list does not lean on the browser's own
    // query.
    sqlStatement s(db.connection(), "SELECT playerName, CLASSWORTH, playerRating FROM savedPlayers "
                                    "WHERE substr(playerName, 1, 1) = ?");
    s.bind(1, letter);
    struct card { QString id; double worth; int rating; };
    QList<card> cards;
    // The worth is read as text and turned into a number, because as text "9" would come after
    // "10".
    while (s.step())
        cards << card{s.text(0), s.text(1).toDouble(), s.text(2).toInt()};
    // Higher worth first, then higher rating, then the smaller id. The id settles the remaining
    // ties, so there is exactly one right order and pages can be compared card by card. std::sort
    // alone promises nothing about the order of equal entries.
    std::sort(cards.begin(), cards.end(), [](const card &a, const card &b) {
        if (a.worth != b.worth)
            return a.worth > b.worth;
        if (a.rating != b.rating)
            return a.rating > b.rating;
        return a.id < b.id;
    });
    QStringList ids;
    for (const card &c : cards)
        ids << c.id;
    return ids;
}

// The model grows as pages are loaded, so this gives the ids of all pages shown so far and not
// those of the latest page.
QStringList shownIds(QObject *fill)
{
    return fill->property("cards").value<QStringListModel *>()->stringList();
}

// Scrolls the card list to its end, as a player's swipe does.
void scrollToEnd(screenHarness &game)
{
    QQuickItem *list = game.item("playerList");
    // A list view may move the origin of its content, so originY is part of the sum. With a
    // content of 2000, a view of 800 and an origin of 0 the end lies at 1200. Three cards of 300
    // in all would give -500, which the next line raises to 0.
    const double end = list->property("contentHeight").toDouble() - list->height() + list->property("originY").toDouble();
    list->setProperty("contentY", std::max(0.0, end));
}

// Leaves the same settings as a tap on a class tile: the letter, the share as text and the page
// offset 0. They are written before the switch, so the list screen opens on them. The share is
// taken as given and need not fit the cards owned.
[[nodiscard]] bool openClass(screenHarness &game, const QString &letter, const QString &percent = "12%")
{
    settingsStore::setString(keys::mySelectedPlayers, letter);
    settingsStore::setString(keys::mySelectedPercent, percent);
    settingsStore::setInt(keys::maxPack, 0);
    return game.switchTo("ShowMyPlayers");
}
} // namespace

// The tests follow the player from the class tiles to the list of one class and on to the large
// card. What the list should show is worked out by ownedInOrder() from the saved file, while
// shownIds() tells what the screen's fillPlayerScroll object holds. The settings for the class,
// its share and the page offset connect the two screens, so they are checked after a tap and set
// directly where the tiles are skipped.
class tst_myPlayers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classTiles()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        const QString full = smallestClass();
        // The class owned in full must be neither "n" nor "r", because those two are given their
        // own shares below.
        QVERIFY(!full.isEmpty() && full != "n" && full != "r");
        const int fullMax = playerController::getClassMax(full);
        const int commonMax = playerController::getClassMax("n");
        const int rareMax = playerController::getClassMax("r");
        // Adding 2 before dividing by 3 rounds up. In a class of 1000 this gives 334 cards, or
        // 33.4%, which the tile shows as "33%".
        clubFixture::ownFirst("n", (commonMax + 2) / 3);        // a third, rounded up
        clubFixture::ownFirst("r", (2 * rareMax + 2) / 3, 3);   // two thirds, copies count once
        clubFixture::ownFirst(full, fullMax);
        QVERIFY(game.switchTo("MyPlayers"));
        QVERIFY(QTest::qWaitFor([&] { return game.item("classGrid")->opacity() == 1.0; }, testTimeout::ms(5000)));

        QObject *classes = game.find("myPlayerController");
        QCOMPARE(classes->property("lista").toStringList(), playerController::getAllClasses());
        const QVariantList tiles = classes->property("tiles").toList();
        // The tiles must follow the order of getAllClasses(), since show() below uses a letter's
        // index there as the index in the grid.
        QCOMPARE(tiles.size(), 21);
        for (int i = 0; i < tiles.size(); ++i)
            QCOMPARE(tiles[i].toMap().value("letter").toString(), playerController::getAllClasses()[i]);

        const auto show = [&](const QString &letter) {
            // the grid makes the tiles it shows: bring the class into view first
            QMetaObject::invokeMethod(game.item("classGrid"), "positionViewAtIndex",
                                      Q_ARG(int, int(playerController::getAllClasses().indexOf(letter))), Q_ARG(int, 4));
            // The tiles are created after the view has moved, so the event loop runs for a moment
            // before they are looked up.
            QTest::qWait(testTimeout::ms(30));
        };
        // A missing tile gives a text that matches no percentage, so the comparison fails and
        // names the cause.
        const auto percentOf = [&](const QString &letter) {
            show(letter);
            QQuickItem *tile = game.item("classTile_" + letter);
            return tile ? childText(tile, "classPercent") : QString("<no tile>");
        };
        // The filled part is measured against the bar's own width, so the result runs from 0 to 1
        // whatever the window's size.
        const auto barOf = [&](const QString &letter) {
            show(letter);
            QQuickItem *tile = game.item("classTile_" + letter);
            QQuickItem *bar = childNamed(tile, "classBar");
            return childNamed(bar, "classBarFill")->width() / bar->width();
        };
        QCOMPARE(percentOf("n"), QString("33%"));
        // The share is cut and not rounded: in a class of 1000, 667 cards are 66.7% and show as
        // "66%".
        QCOMPARE(percentOf("r"), QString("66%"));
        QCOMPARE(percentOf(full), QString("100%"));
        QCOMPARE(percentOf("i"), QString("0%"));
        QCOMPARE(barOf("i"), 0.0); // an empty class keeps its bar empty
        QCOMPARE(barOf(full), 1.0);
        // The tolerance covers a bar drawn from the whole percentage: 0.66 against 0.667 differs
        // by 0.007.
        QVERIFY(qAbs(barOf("r") - double((2 * rareMax + 2) / 3) / rareMax) < 0.01);
        QCOMPARE(childText(game.item("classTile_r"), "className"), QString("RARE"));
        QVERIFY(!childNamed(game.item("classTile_n"), "classCard")->property("source").toString().isEmpty());

        // a tap lists the class from its first card
        settingsStore::setInt(keys::maxPack, 30);
        show("r");
        QVERIFY(game.tap("classTile_r"));
        QVERIFY(game.waitForScreen("ShowMyPlayers"));
        QCOMPARE(settingsStore::getString(keys::mySelectedPlayers), QString("r"));
        QCOMPARE(settingsStore::getString(keys::mySelectedPercent), QString("66%"));
        // It was 30 before the tap. Had the tap not put it back to 0, the class would have opened
        // at its 31st card.
        QCOMPARE(settingsStore::getInt(keys::maxPack), 0);
        // the back keys lead to the tiles, then to the club
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("MyPlayers"));
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("MyClub"));
    }

    // The first number of pages is the count after opening, and each further one the count after
    // another scroll to the end. The repeated last number shows that scrolling on adds nothing, as
    // with 25, 25. Exactly ten cards is the edge case where a full first page has nothing behind
    // it.
    void paging_data()
    {
        QTest::addColumn<int>("owned");
        QTest::addColumn<QList<int>>("pages"); // cards shown after opening and after each scroll
        QTest::newRow("25 cards") << 25 << QList<int>{10, 20, 25, 25};
        QTest::newRow("exactly ten") << 10 << QList<int>{10, 10};
        QTest::newRow("eleven") << 11 << QList<int>{10, 11, 11};
        QTest::newRow("three") << 3 << QList<int>{3, 3};
    }
    // Opens the class and scrolls once per further entry of pages, comparing the shown ids with
    // the expected ones from the start of the list. The stored offset ends at the start of the
    // last page: 20 for 25 cards, 10 for 11, and 0 for both 10 and 3. Taking one off before the
    // division is what keeps exactly ten cards on the first page.
    void paging()
    {
        QFETCH(int, owned);
        QFETCH(QList<int>, pages);
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        // cards of several worths and ratings, so the order is the browser's and not the table's
        QStringList ids = clubFixture::catalogueIds("r", 400);
        QStringList picked;
        // Steps of 37 spread the picks over the catalogue. With 400 ids the indices run 0, 37 and
        // so on to 370, then 407 wraps to 7, and none repeats because 37 and 400 share no factor.
        // A repeated card would leave fewer rows than owned, which the size check below would
        // catch.
        for (int i = 0; i < owned; ++i)
            picked << ids[(i * 37) % ids.size()];
        clubFixture::own(picked);
        clubFixture::ownFirst("n", 30); // another class never shows
        windowShow::instance()->clearHistory();
        QVERIFY(openClass(game, "r"));
        QObject *fill = game.find("fillPlayerScroll");
        const QStringList expected = ownedInOrder("r");
        QCOMPARE(expected.size(), owned);

        QCOMPARE(fill->property("shownCount").toInt(), pages[0]);
        QCOMPARE(shownIds(fill), expected.mid(0, pages[0]));
        for (int p = 1; p < pages.size(); ++p) {
            // The first wait lets the list lay out its cards, so that the end is worked out from
            // the full height. The one after the scroll gives the next page time to load.
            game.wait(0.2);
            scrollToEnd(game);
            game.wait(0.2);
            QCOMPARE(fill->property("shownCount").toInt(), pages[p]);
            QCOMPARE(shownIds(fill), expected.mid(0, pages[p]));
        }
        QVERIFY(fill->property("isFilling").toBool()); // the last page was reached
        QVERIFY(notices().isEmpty());
        // the offset moved a page for every page loaded after the first
        QCOMPARE(settingsStore::getInt(keys::maxPack), 10 * ((owned - 1) / 10));
    }

    void anEmptyClass()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        // Other cards are owned, so the notice must come from this one class being empty and not
        // from an empty collection.
        clubFixture::ownFirst("n", 5);
        windowShow::instance()->clearHistory();
        QVERIFY(openClass(game, "i", "0%"));
        QObject *fill = game.find("fillPlayerScroll");
        QCOMPARE(fill->property("shownCount").toInt(), 0);
        QCOMPARE(notices(), QStringList{"No saved players here, yet!"});
    }

    void copiesAndTheZoomPanel()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        const QStringList ids = clubFixture::catalogueIds("n", 3);
        clubFixture::own({ids[0]}, 3);
        clubFixture::own({ids[1], ids[2]}, 1);
        QVERIFY(openClass(game, "n"));
        // the cards are made in the frames after the page
        QVERIFY(QTest::qWaitFor([&] { return inOrder(game.item("playerList"), "ownedCard").size() == 3; }, testTimeout::ms(5000)));
        // Keyed by card id, so the check does not depend on the order of the cards. Three entries
        // for three cards also show that none appears twice.
        QMap<QString, QString> badges;
        for (QQuickItem *card : inOrder(game.item("playerList"), "ownedCard")) {
            auto *loader = card->property("loader").value<cardLoader *>();
            QVERIFY(loader->newPlayerVisible());
            badges[loader->playerId()] = loader->newPlayerText();
        }
        QCOMPARE(badges.value(ids[0]), QString("x 3"));
        QCOMPARE(badges.value(ids[1]), QString("x 1"));
        QCOMPARE(badges.size(), 3);

        QVERIFY(game.tapAt(inOrder(game.item("playerList"), "ownedCard").value(0)));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "zoomPanel"); }, testTimeout::ms(5000)));
        auto *zoom = game.item("zoomCard")->property("loader").value<cardLoader *>();
        // Which card stands first depends on worth and rating, so the expected id is taken from
        // the list and not from ids.
        QCOMPARE(zoom->playerId(), shownIds(game.find("fillPlayerScroll")).value(0));
        QVERIFY(zoom->hasPlayer());
        QVERIFY(!zoom->newPlayerVisible()); // the large card neither counts nor saves
        QCOMPARE(clubFixture::collection().at(ids[0]), 3);
    }

    // The page's cards come in the frames after the page, each read out by its player's name
    // once it shows him, and tapped where it stands.
    void everyCardIsReadByItsPlayersName()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::ownFirst("n", 4);
        QVERIFY(openClass(game, "n"));
        const QStringList ids = shownIds(game.find("fillPlayerScroll"));
        QCOMPARE(ids.size(), 4);
        QVERIFY(QTest::qWaitFor([&] { return inOrder(game.item("playerList"), "ownedCard").size() == ids.size(); },
                                testTimeout::ms(5000)));
        for (int i = 0; i < ids.size(); ++i) {
            const QString name = playerRow::fromRow(playerController::loadPlayer(ids[i]).front()).name;
            // The name must differ from the id. Otherwise a card read out by its bare id would
            // pass unnoticed.
            QVERIFY(!name.isEmpty() && name != ids[i]);
            QQuickItem *key = game.item("ownedCardKey" + QString::number(i));
            QVERIFY(key);
            // The name is set once the card has loaded its player, which may be later than the
            // card itself, so the comparison is repeated until it fits or the time is up.
            QTRY_COMPARE_WITH_TIMEOUT(key->property("name").toString(), name, testTimeout::ms(2000));
        }
        // the last card, tapped, shows its own player large
        QVERIFY(game.tapAt(inOrder(game.item("playerList"), "ownedCard").value(ids.size() - 1)));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "zoomPanel"); }, testTimeout::ms(5000)));
        QCOMPARE(game.item("zoomCard")->property("loader").value<cardLoader *>()->playerId(), ids.last());
    }

    // The summary exists in two forms: the controller's text marks colours with color tags, and
    // the label shows the same words with font tags, which Qt's styled text understands. The 45%
    // is the text handed to openClass(), as just two cards are owned, so the screen repeats the
    // setting and does not work out the share again.
    void summaryLine()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::ownFirst("r", 2);
        QVERIFY(openClass(game, "r", "45%"));
        QObject *fill = game.find("fillPlayerScroll");
        QCOMPARE(fill->property("youHaveMarkup").toString(),
                 QString("<color=yellow>45%</color> of <color=yellow>RARE</color> players."));
        QCOMPARE(text(game, "youHave"),
                 QString("<font color=\"yellow\">45%</font> of <font color=\"yellow\">RARE</font> players."));
        QCOMPARE(game.item("youHave")->property("textFormat").toInt(), 4 /* Text.StyledText */);
    }

    // UpdateNewLocation opens the list screen anew with the next page alone, where scrolling adds
    // the page to the cards above. Of 15 cards the fresh screen must show the last five.
    void nextPageAsAFreshScreen()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::ownFirst("n", 15);
        QVERIFY(openClass(game, "n"));
        const QStringList expected = ownedInOrder("n");
        // The screen has the same name before and after, so waitForScreen() alone could be
        // satisfied by the old one. The count proves that a switch took place.
        const int before = screenSwitcher::instance()->switchCount();
        QMetaObject::invokeMethod(game.find("showMyPlayerController"), "UpdateNewLocation");
        QVERIFY(QTest::qWaitFor([&] { return screenSwitcher::instance()->switchCount() > before; }, testTimeout::ms(5000)));
        QVERIFY(game.waitForScreen("ShowMyPlayers"));
        QCOMPARE(shownIds(game.find("fillPlayerScroll")), expected.mid(10));
    }
};

QTEST_MAIN(tst_myPlayers)
#include "tst_myPlayers.moc"
