// The back key on every screen: whatever is open on top of the screen (a drop-down list, a card
// shown large, a dialog, a panel) is put away first, one press each, the last opened first, and
// the screen stays; with nothing open the key takes the screen's own step. Everything is opened
// and the key pressed the player's way, by taps and key presses on the window.
#include "clubFixture.h"
#include "clubScreens.h"
#include "ui/screenSwitcher.h"
#include "rules/challenges/sbcCatalogue.h"
#include "rules/data/dbAccess.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "screenTest.h"
#include "squadScreen.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <map>

using namespace clubScreens;

namespace {
// One thing that can be open on top of a screen.
struct layer
{
    std::function<bool(screenHarness &)> open;  // opens it by taps; true once it is fully open
    std::function<bool(screenHarness &)> shown; // it is on screen
};

// Looks the panel up once, before the wait, so the panel must already be part of the screen when
// this is called; a null one fails after the full wait. Opacity 1 and a false "moving" mean its
// entrance is over. A panel without a "moving" property passes that part, as an invalid QVariant
// reads as false.
[[nodiscard]] bool panelOpen(screenHarness &game, const QString &name)
{
    QQuickItem *panel = game.item(name);
    return QTest::qWaitFor([&] { return panel && panel->isVisible() && panel->opacity() == 1.0 && !panel->property("moving").toBool(); },
                           testTimeout::ms(3000));
}

// Weaker than panelOpen on purpose of use: a panel still fading out counts as shown, so a test
// waiting for false here waits until it has gone from the screen completely.
[[nodiscard]] bool panelShown(screenHarness &game, const QString &name)
{
    QQuickItem *panel = game.item(name);
    return panel && panel->isVisible();
}

// A panel opened by a tap on an item (found by name, or given).
layer tapOpens(const std::function<QQuickItem *(screenHarness &)> &target, const QString &panel)
{
    // Both lambdas copy what they capture, because they are kept in the static table of layers()
    // long after this call has returned. The target is looked up at each opening, in the harness
    // passed in, and a null target gives false without a tap.
    return {[=](screenHarness &game) {
                QQuickItem *item = target(game);
                return item && game.tapAt(item) && panelOpen(game, panel);
            },
            [=](screenHarness &game) { return panelShown(game, panel); }};
}

// Wraps the name in a lookup made at tap time, so the layer can be built before any window exists.
layer tapOpens(const QString &target, const QString &panel)
{
    return tapOpens([=](screenHarness &game) { return game.item(target); }, panel);
}

// A popup of Qt Quick Controls is a QObject but not a QQuickItem, hence the plain object pointer.
// The result is null when the box is not on the screen.
QObject *popupOf(screenHarness &game, const QString &box)
{
    QObject *found = game.find(box);
    return found ? found->property("popup").value<QObject *>() : nullptr;
}

// A drop-down list opened by a tap on its box.
layer listOf(const QString &box)
{
    // Opening and closing are judged by different properties: "opened" turns true only after the
    // enter transition has finished, while "visible" stays true until the exit transition is over.
    // So the next tap or key press never meets a list in mid-movement.
    return {[=](screenHarness &game) {
                return game.tap(box) && QTest::qWaitFor([&] {
                    QObject *popup = popupOf(game, box);
                    return popup && popup->property("opened").toBool();
                }, testTimeout::ms(3000));
            },
            [=](screenHarness &game) {
                QObject *popup = popupOf(game, box);
                return popup && popup->property("visible").toBool();
            }};
}

QQuickItem *formation(screenHarness &game)
{
    return squadScreen::formationIn(game.item(QStringLiteral("mySquad")));
}

// The open slots of the formation from the top of the pitch down (the search lies over the
// lower part of the pitch).
QList<QQuickItem *> openSlotsFromTheTop(screenHarness &game)
{
    // Locked slots are left out, so on a challenge the result can hold fewer than the whole
    // formation. Callers take entries with value(), which gives null when there are too few, and
    // tapOpens turns that null into a failed opening.
    QList<QQuickItem *> open;
    for (QQuickItem *s : squadScreen::slotsOf(formation(game)))
        if (!s->property("locked").toBool())
            open << s;
    // In Qt Quick y grows downwards, so the smallest y is the slot highest on the pitch.
    std::sort(open.begin(), open.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return open;
}

QQuickItem *firstSavedTile(screenHarness &game)
{
    // Gives null while the list has no tile yet; openScreen polls this to learn when the saved
    // list has been filled.
    return inOrder(game.item(QStringLiteral("savedList")), QStringLiteral("savedTile")).value(0);
}

// The keys are the names used in the "opened" column of the test data. The test reads the table
// with at(), so a name missing here throws instead of adding an empty layer.
const std::map<QString, layer> &layers()
{
    // Built once and shared by all data rows: the entries hold names and lookups, not items, so
    // they stay valid when the next row makes a new window. The name prompt and the completed
    // panel appear without a tap, so their open function just waits for them.
    static const std::map<QString, layer> all{
        // the very first start asks for the club's name by itself
        {"name prompt",
         {[](screenHarness &game) { return panelOpen(game, QStringLiteral("clubNameDialogPanel")); },
          [](screenHarness &game) { return panelShown(game, QStringLiteral("clubNameDialogPanel")); }}},
        {"odds", tapOpens(QStringLiteral("oddsButton"), QStringLiteral("oddsDialog"))},
        {"result card",
         tapOpens([](screenHarness &game) { return childNamed(game.item(QStringLiteral("2")), QStringLiteral("resultCard")); },
                  QStringLiteral("zoomPanel"))},
        {"save pack", tapOpens(QStringLiteral("buttonSave"), QStringLiteral("savePanel"))},
        {"rename", tapOpens(QStringLiteral("renameButton"), QStringLiteral("clubNameDialogPanel"))},
        {"reset", tapOpens(QStringLiteral("resetButton"), QStringLiteral("deleteClubDialogPanel"))},
        {"saved tile", tapOpens(firstSavedTile, QStringLiteral("showOrDeleteDialogPanel"))},
        {"saved card", tapOpens(QStringLiteral("packCard2"), QStringLiteral("zoomPanel"))},
        {"owned card",
         tapOpens(
             [](screenHarness &game) {
                 // the page's cards are made a few a frame after it came
                 QQuickItem *card = nullptr;
                 // The condition assigns the card it finds, so after a successful wait the
                 // variable holds the card from the last poll.
                 const bool made = QTest::qWaitFor(
                     [&] { return (card = inOrder(game.item(QStringLiteral("playerList")), QStringLiteral("ownedCard")).value(0)) != nullptr; },
                     testTimeout::ms(5000));
                 return made ? card : nullptr;
             },
             QStringLiteral("zoomPanel"))},
        {"formation list", listOf(QStringLiteral("formationDropdown"))},
        {"filter list", listOf(QStringLiteral("qualityFilterBox"))},
        {"nation list", listOf(QStringLiteral("nationFilterBox"))},
        // the search for the slot highest on the pitch
        {"search", tapOpens([](screenHarness &game) { return openSlotsFromTheTop(game).value(0); }, QStringLiteral("playerChooser"))},
        // with the search open, a tap on another slot's card shows it large
        {"slot card", tapOpens([](screenHarness &game) { return openSlotsFromTheTop(game).value(1); }, QStringLiteral("zoomPanel"))},
        {"save squad", tapOpens(QStringLiteral("saveButton"), QStringLiteral("saveSquadPanel"))},
        {"completed sub-category",
         {[](screenHarness &game) { return panelOpen(game, QStringLiteral("completedPanel")); },
          [](screenHarness &game) { return panelShown(game, QStringLiteral("completedPanel")); }}},
        {"objectives", tapOpens(QStringLiteral("objectives"), QStringLiteral("objectivesPanel"))},
    };
    return all;
}

// Column 0 of a catalogue row is the challenge's id. openScreen uses the list both to mark a whole
// sub-category as solved and to pick the first challenge to open.
QStringList challengesOf(const QString &sub)
{
    QStringList ids;
    for (const dbRow &row : sbcCatalogue::childRows(sub))
        ids << entryText(row, 0);
    return ids;
}

// Scrolls a list's tile into view and taps it.
[[nodiscard]] bool tapInList(screenHarness &game, const QString &listName, const QString &tileName)
{
    QQuickItem *view = game.item(listName);
    QQuickItem *tile = nullptr;
    // One condition waits for both the tile and the list's fade-in. Just the direct children of
    // the list's contentItem are searched, so the tile has to be made there without scrolling
    // first.
    if (!view || !QTest::qWaitFor([&] {
            for (QQuickItem *child : view->property("contentItem").value<QQuickItem *>()->childItems())
                if (child->objectName() == tileName && child->isVisible())
                    tile = child;
            return tile != nullptr && view->opacity() == 1.0;
        }, testTimeout::ms(5000)))
        return false;
    // The furthest the list can scroll. With content 1500 high in a view of 600 it is 900: a tile
    // at y 1200 asks for 1190 and gets 900, one at y 5 asks for -5 and gets 0. The max keeps the
    // upper bound from going below 0 when the content is shorter than the view, which std::clamp
    // does not allow.
    const qreal most = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    view->setProperty("contentY", std::clamp(tile->y() - 10.0, 0.0, most));
    // Lets the event loop run so the scroll takes effect before the tap is aimed at the tile.
    QTest::qWait(testTimeout::ms(20));
    return game.tapAt(tile);
}

// Opens the screen with what its layers need, the player's way where the game leads there.
[[nodiscard]] bool openScreen(screenHarness &game, const QString &screen)
{
    // Returns before the new-club setting is written, because the name prompt is the very layer
    // tested here. The harness started on this screen, so there is nothing to switch to.
    if (screen == QLatin1String("StartScene"))
        return game.waitForScreen(screen);
    settingsStore::setInt(keys::newClub, 1); // past the first start's name prompt
    if (screen == QLatin1String("SelectPack"))
        return game.switchTo(screen) && QTest::qWaitFor([&] { return game.item("packList")->opacity() == 1.0; }, testTimeout::ms(5000));
    if (screen == QLatin1String("PackOpener") || screen == QLatin1String("ShowPlayers")) {
        // a regular pack from the store, torn and revealed
        if (!game.switchTo(QStringLiteral("SelectPack")) || !tapInList(game, QStringLiteral("packList"), QStringLiteral("1"))
            || !game.waitForScreen(QStringLiteral("PackOpener")))
            return false;
        if (screen == QLatin1String("PackOpener"))
            return true;
        // Taken while the pack screen is up, before the tap that tears the pack, so the wait below
        // can follow its "tappable" property.
        QObject *draw = game.find(QStringLiteral("loadPlayerImage"));
        if (!game.tap(QStringLiteral("fullPack")))
            return false;
        if (!QTest::qWaitFor([&] { return draw->property("tappable").toBool(); }, testTimeout::ms(8000)) || !game.tap(QStringLiteral("revealTap"))
            || !game.waitForScreen(QStringLiteral("ShowPlayers")))
            return false;
        // Looked up after the results screen has come, since it belongs to that screen. Its
        // buttons must be enabled before the layers here can be opened by taps.
        QObject *results = game.find(QStringLiteral("loadPlayerImageFull"));
        return QTest::qWaitFor([&] { return results->property("buttonsEnabled").toBool(); }, testTimeout::ms(8000));
    }
    // The comma expression drops the result of the wait and yields true; a failed switch ends the
    // expression before the wait.
    if (screen == QLatin1String("MyClub") || screen == QLatin1String("MyPlayers"))
        return game.switchTo(screen) && (game.wait(0.9), true);
    if (screen == QLatin1String("ShowPacks")) {
        // Saved before the switch, so the pack is already there when the screen reads its list.
        clubFixture::savePack(QStringLiteral("Kept"), clubFixture::catalogueIds(QStringLiteral("r"), 4), 120);
        return game.switchTo(screen) && QTest::qWaitFor([&] { return firstSavedTile(game) && game.item("savedList")->opacity() == 1.0; }, testTimeout::ms(5000));
    }
    if (screen == QLatin1String("LoadSavedPack")) {
        clubFixture::savePack(QStringLiteral("Kept"), clubFixture::catalogueIds(QStringLiteral("r"), 4), 120);
        // Must be the same name the pack was saved under above, as this setting is how the screen
        // is told which pack to show.
        settingsStore::setString(keys::choosenPack, QStringLiteral("Kept"));
        if (!game.switchTo(screen))
            return false;
        QObject *pack = game.find(QStringLiteral("loadSelectedPack"));
        QQuickItem *card = game.item(QStringLiteral("packCard2"));
        return QTest::qWaitFor([&] { return pack->property("touchable").toBool() && card->opacity() == 1.0; }, testTimeout::ms(8000));
    }
    if (screen == QLatin1String("ShowMyPlayers")) {
        clubFixture::ownFirst(QStringLiteral("r"), 3);
        settingsStore::setString(keys::mySelectedPlayers, QStringLiteral("r"));
        settingsStore::setString(keys::mySelectedPercent, QStringLiteral("1%"));
        settingsStore::setInt(keys::maxPack, 0);
        return game.switchTo(screen) && (game.wait(1.0), true);
    }
    if (screen == QLatin1String("SquadBuilderMain")) {
        clubFixture::saveSquad(QStringLiteral("Weekend XI"), QStringLiteral("4-4-2"), clubFixture::catalogueIds(QStringLiteral("r"), 11));
        return game.switchTo(screen) && QTest::qWaitFor([&] { return firstSavedTile(game) && game.item("savedList")->opacity() == 1.0; }, testTimeout::ms(5000));
    }
    if (screen == QLatin1String("CreateSquad")) {
        clubFixture::saveSquad(QStringLiteral("Weekend XI"), QStringLiteral("4-4-2"), clubFixture::catalogueIds(QStringLiteral("r"), 11));
        settingsStore::setString(keys::choosenSquad, QStringLiteral("Weekend XI"));
        if (!game.switchTo(screen))
            return false;
        // All eleven slots are expected to be open, matching the eleven cards saved above.
        return QTest::qWaitFor([&] { return formation(game) && formation(game)->opacity() == 1.0 && openSlotsFromTheTop(game).size() == 11; },
                               testTimeout::ms(5000));
    }
    if (screen == QLatin1String("SelectSBC")) {
        // every challenge of the first sub-category solved: showing its list completes it
        dbAccess saved;
        // The solved challenges are written, and the file closed, before the switch, so the list
        // finds them when it is shown.
        saved.OpenStaticDB(dbAccess::savedFile());
        for (const QString &id : challengesOf(QStringLiteral("sub1")))
            saved.insertSBC(id, QStringLiteral("sub1"));
        saved.CloseDB();
        // Entering a main category also puts the list below its top level, which leaves the back
        // key a level to go up at the end of the test.
        return game.switchTo(screen) && tapInList(game, QStringLiteral("sbcList"), QStringLiteral("main1"));
    }
    if (screen == QLatin1String("SBC")) {
        settingsStore::setString(keys::clickedSBC, challengesOf(QStringLiteral("sub1")).value(0));
        if (!game.switchTo(screen))
            return false;
        // A challenge may lock some of its slots, so one open slot is enough here, unlike the
        // eleven asked for in the editor.
        return QTest::qWaitFor([&] { return formation(game) && formation(game)->opacity() == 1.0 && !openSlotsFromTheTop(game).isEmpty(); },
                               testTimeout::ms(5000));
    }
    return false;
}

// The level of the challenge list (0 for the main categories).
int listLevel(screenHarness &game)
{
    // Finds the level on whichever direct child of the screen has such a property. Screens without
    // one give -1 each time, so the test can compare levels on all screens without a special case.
    for (QObject *o : game.screen()->children())
        if (o->property("level").isValid())
            return o->property("level").toInt();
    return -1;
}
} // namespace

// Each data row names a screen, the layers to open on it and where the last press leads. The test
// brings the screen up with openScreen, opens the layers from the table, then presses Escape,
// which stands for the back key, once per layer and once more for the screen's own step.
class tst_backKey : public QObject
{
    Q_OBJECT

    static void pressBack(screenHarness &game) { QTest::keyClick(game.window(), Qt::Key_Escape); }

private Q_SLOTS:
    void whatIsOnTopClosesFirst_data()
    {
        QTest::addColumn<QString>("screen");
        // The order matters beyond closing: a later layer may need an earlier one, as the filter
        // list is opened while the search is up.
        QTest::addColumn<QStringList>("opened"); // opened in this order; the back key closes them the other way
        QTest::addColumn<QString>("step");       // the screen's own step: where it leads ("" stays)
        QTest::newRow("home, the name prompt") << "StartScene" << QStringList{"name prompt"} << "";
        QTest::newRow("store, the odds") << "SelectPack" << QStringList{"odds"} << "StartScene";
        QTest::newRow("store, nothing") << "SelectPack" << QStringList{} << "StartScene";
        QTest::newRow("pack, nothing") << "PackOpener" << QStringList{} << "StartScene";
        QTest::newRow("results, a card large") << "ShowPlayers" << QStringList{"result card"} << "PackOpener";
        QTest::newRow("results, saving the pack") << "ShowPlayers" << QStringList{"save pack"} << "PackOpener";
        QTest::newRow("club, renaming") << "MyClub" << QStringList{"rename"} << "StartScene";
        QTest::newRow("club, the reset") << "MyClub" << QStringList{"reset"} << "StartScene";
        QTest::newRow("saved packs, a pack's dialog") << "ShowPacks" << QStringList{"saved tile"} << "MyClub";
        QTest::newRow("saved pack, a card large") << "LoadSavedPack" << QStringList{"saved card"} << "ShowPacks";
        QTest::newRow("collection, nothing") << "MyPlayers" << QStringList{} << "MyClub";
        QTest::newRow("owned cards, a card large") << "ShowMyPlayers" << QStringList{"owned card"} << "MyPlayers";
        QTest::newRow("squads, a squad's dialog") << "SquadBuilderMain" << QStringList{"saved tile"} << "StartScene";
        QTest::newRow("editor, the formations") << "CreateSquad" << QStringList{"formation list"} << "SquadBuilderMain";
        QTest::newRow("editor, the search") << "CreateSquad" << QStringList{"search"} << "SquadBuilderMain";
        // Takes three presses: the first closes the filter list and must leave the search open,
        // the second closes the search, the third leads to the squads.
        QTest::newRow("editor, a filter of the search")
            << "CreateSquad" << QStringList{"search", "filter list"} << "SquadBuilderMain";
        QTest::newRow("editor, a card large beside the search")
            << "CreateSquad" << QStringList{"search", "slot card"} << "SquadBuilderMain";
        QTest::newRow("editor, saving") << "CreateSquad" << QStringList{"save squad"} << "SquadBuilderMain";
        // A step equal to the screen itself means one level up inside the challenge list, not a
        // switch of screens.
        QTest::newRow("challenges, a sub-category completed")
            << "SelectSBC" << QStringList{"completed sub-category"} << "SelectSBC";
        QTest::newRow("challenge, the nation filter") << "SBC" << QStringList{"search", "nation list"} << "SelectSBC";
        QTest::newRow("challenge, the objectives") << "SBC" << QStringList{"objectives"} << "SelectSBC";
    }
    void whatIsOnTopClosesFirst()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, opened);
        QFETCH(QString, step);
        // Checked before the harness is made, so a row for an absent screen is skipped rather than
        // failed.
        if (!screenSwitcher::instance()->hasScreen(screen) || (!step.isEmpty() && !screenSwitcher::instance()->hasScreen(step)))
            QSKIP("not part of this build");
        // Other screens are reached from the collection, which gives openScreen the chance to
        // store packs, squads and settings before the tested screen loads.
        screenHarness game(screen == QLatin1String("StartScene") ? screen : QStringLiteral("MyPlayers"));
        QVERIFY(game.loaded());
        QVERIFY(openScreen(game, screen));
        for (const QString &name : opened)
            QVERIFY2(layers().at(name).open(game), qPrintable(name));
        // Turns the row's name into a file name: "store, the odds" becomes
        // "backKey-store-the-odds".
        game.screenshot(QStringLiteral("backKey-") + QString(QTest::currentDataTag()).replace(' ', '-').remove(','));
        const int level = listLevel(game);

        // Read after the screen and its layers are open, so the switches made on the way there do
        // not count against the back key.
        const int switches = screenSwitcher::instance()->switchCount();
        // qsizetype is signed, so the loop ends when k reaches -1, and a row with no layers skips
        // it.
        for (qsizetype k = opened.size() - 1; k >= 0; --k) {
            const layer &top = layers().at(opened.at(k));
            pressBack(game);
            QVERIFY2(QTest::qWaitFor([&] { return !top.shown(game); }, testTimeout::ms(3000)), qPrintable(opened.at(k) + " stays open"));
            // Gives a wrong second closing or a late screen switch time to show before the checks
            // below.
            game.wait(0.3);
            // only it: what lies under it is still there, and so is the screen
            for (qsizetype under = 0; under < k; ++under)
                QVERIFY2(layers().at(opened.at(under)).shown(game), qPrintable(opened.at(under) + " closed too"));
            // The count catches what the name cannot: leaving the screen and coming back to it
            // would end on the same name.
            QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
            QCOMPARE(screenSwitcher::instance()->currentScreen(), screen);
            QCOMPARE(listLevel(game), level);
        }

        // with nothing on top, the screen's own step
        pressBack(game);
        // With no step expected there is no event to wait for, so the test lets some time pass and
        // then checks that nothing has changed and that the press has not brought a closed layer
        // back.
        if (step.isEmpty()) {
            game.wait(0.5);
            QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
            QCOMPARE(screenSwitcher::instance()->currentScreen(), screen);
            for (const QString &name : opened)
                QVERIFY2(!layers().at(name).shown(game), qPrintable(name));
        } else if (step == screen) {
            // the challenge list goes one level up
            QVERIFY(QTest::qWaitFor([&] { return listLevel(game) == level - 1; }, testTimeout::ms(3000)));
            // The level alone has changed: from level 1, for example, the list must reach 0 while
            // the same screen stays current.
            QCOMPARE(screenSwitcher::instance()->currentScreen(), screen);
        } else {
            QVERIFY(game.waitForScreen(step));
        }
    }
};

QTEST_MAIN(tst_backKey)
#include "tst_backKey.moc"
