// The challenge list screen as a player uses it: the three levels with their counts and rewards,
// the notices, the way back, the main category it reopens, the icons, the fade of every level,
// and a completed sub-category shown and paid once.
#include "ui/screenSwitcher.h"
#include "screens/challenges/onSelectSBC.h"
#include "rules/challenges/sbcCatalogue.h"
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/packs/packCatalogue.h"
#include "sbcCatalogueFixture.h"
#include "screenTest.h"
#include "rules/data/richText.h"
#include "ui/windowShow.h"
#include "rules/data/timeSource.h"
#include "testTimeout.h"

#include <QEasingCurve>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

namespace {

// Searches depth first, the tile itself included, and returns the first item with that object
// name. It follows childItems(), the visual tree, which need not match the QObject ownership that
// findChild follows. A null tile gives null, so the result of tile() can be passed in unchecked.
QQuickItem *partOf(QQuickItem *tile, const char *name)
{
    if (!tile)
        return nullptr;
    if (tile->objectName() == QLatin1String(name))
        return tile;
    for (QQuickItem *child : tile->childItems())
        if (QQuickItem *found = partOf(child, name))
            return found;
    return nullptr;
}

// Reads the "text" property of a named part. When the part or the whole tile is absent the result
// is a text such as "<no reward>", so a failed QCOMPARE names what was looked for instead of
// showing an empty string.
QString textOf(QQuickItem *tile, const char *name)
{
    QQuickItem *part = partOf(tile, name);
    return part ? part->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Looks the controller up on the screen shown now, on every call. A switch can put another screen
// in place, so callers ask again instead of keeping the pointer across openScreen() or switchTo().
onSelectSBC *controllerOf(screenHarness &game)
{
    return game.screen() ? game.screen()->findChild<onSelectSBC *>() : nullptr;
}

QQuickItem *list(screenHarness &game)
{
    return game.item(QStringLiteral("sbcList"));
}

// The tiles of the list from top to bottom.
QList<QQuickItem *> tiles(screenHarness &game)
{
    QList<QQuickItem *> out;
    QQuickItem *view = list(game);
    if (!view)
        return out;
    // The content item can hold more than the tiles, so only visible children that carry an itemId
    // property count.
    for (QQuickItem *child : view->property("contentItem").value<QQuickItem *>()->childItems())
        if (child->property("itemId").isValid() && child->isVisible())
            out << child;
    // The order of childItems() is not the order on the screen, so the tiles are sorted by y. The
    // comparisons of tileIds() and the uses of its first entry rest on this.
    std::sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return out;
}

QStringList tileIds(screenHarness &game)
{
    QStringList ids;
    for (QQuickItem *t : tiles(game))
        ids << t->objectName();
    return ids;
}

// Finds a tile by its catalogue id, which the tiles carry as their object name. Null means that no
// visible tile of the current level has that id; textOf() and partOf() accept that null.
QQuickItem *tile(screenHarness &game, const QString &id)
{
    for (QQuickItem *t : tiles(game))
        if (t->objectName() == id)
            return t;
    return nullptr;
}

// The list has faded in at the level asked for.
[[nodiscard]] bool shown(screenHarness &game, int level)
{
    // Four things must hold in the same poll: a controller, the level asked for, a list at full
    // opacity, and at least one visible tile. The level alone could be right while the list is
    // still fading. Controller and list are fetched again in each poll, since the screen may be
    // replaced during the wait.
    return QTest::qWaitFor([&] {
        onSelectSBC *c = controllerOf(game);
        return c && c->level() == level && list(game) && list(game)->opacity() == 1.0 && !tiles(game).isEmpty();
    }, testTimeout::ms(5000));
}

// The level is what the caller expects to see, not an instruction: 0 is the main list, 1 the
// sub-categories, 2 the challenges. The screen chooses for itself, and opens at 1 when
// keys::mainCategory names a known main category.
[[nodiscard]] bool openScreen(screenHarness &game, int level = 0)
{
    return game.switchTo(QStringLiteral("SelectSBC")) && shown(game, level);
}

// Scrolls the tile into view and taps it.
[[nodiscard]] bool tapTile(screenHarness &game, const QString &id)
{
    QQuickItem *view = list(game);
    QQuickItem *t = tile(game, id);
    if (!view || !t)
        return false;
    // The farthest the list can scroll, and never below 0, because std::clamp needs its upper
    // bound to be no smaller than its lower one. With content 900 high in a view of 600 this is
    // 300: a tile at y 450 asks for 440 and gets 300, one at y 5 asks for -5 and gets 0.
    const qreal most = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    view->setProperty("contentY", std::clamp(t->y() - 10.0, 0.0, most));
    // Gives the scene a moment to take over the new scroll position before the tile is tapped
    // where it now stands.
    QTest::qWait(testTimeout::ms(20));
    return game.tapAt(t);
}

// Stores the challenges as solved under their sub-category by writing to the save file directly,
// without playing them. The tests call it after the harness is built and before the list is
// opened, so the counts already find the rows.
void solve(const QStringList &challenges, const QString &sub)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    for (const QString &id : challenges)
        saved.insertSBC(id, sub);
    saved.CloseDB();
}

// Stores a sub-category as completed without solving any of its challenges. That is enough for the
// main list, whose counts follow these records; the sub list counts the solved challenges instead.
void complete(const QString &sub, const QString &main)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    saved.insertSubCategorySBC(sub, main);
    saved.CloseDB();
}

// Takes the ids from column 0 of the catalogue's child rows, so a test can solve a whole
// sub-category without repeating its list of challenges.
QStringList challengesOf(const QString &sub)
{
    QStringList ids;
    for (const dbRow &row : sbcCatalogue::childRows(sub))
        ids << entryText(row, 0);
    return ids;
}

// The number of copies of a card in the saved collection. The comparison is assembled from pieces:
// the operator brings the opening quote and the value the closing one, giving = 'c66'. A card that
// was never granted has no row, which counts as 0.
int copiesOf(const QString &card)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    const queryResult rows = saved.SingleSelectWhere(QStringLiteral("savedPlayers"), QStringLiteral("count"),
                                                     QStringLiteral("playerName"), QStringLiteral(" = '"), card + "'");
    return rows.empty() ? 0 : entryText(rows.front(), 0).toInt();
}

// Counts the savedSBC rows with this id. The tests ask for a sub-category's id and expect exactly
// 1: 0 would mean that the completion was not stored, 2 that it was stored again on a later
// showing.
int recordsOf(const QString &id)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    return int(saved.SingleSelectWhere(QStringLiteral("savedSBC"), QStringLiteral("*"), QStringLiteral("id"),
                                       QStringLiteral(" = '"), id + "'").size());
}

int timeSourceMs(double seconds)
{
    return timeSource::ms(seconds);
}

// Expected labels are written in the game's own markup and converted here in the same form as the
// label's text, so the tests don't spell out the resulting HTML.
QString html(const QString &markup)
{
    return richText::toHtml(markup);
}

} // namespace

// Each test builds its own harness, seeds the save file and the settings, then walks the screen by
// taps and reads the tiles back. The toast history and the time scale belong to the process rather
// than to a harness, so they are reset or restored by hand.
class tst_selectSBC : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() before every test function and every data row. Without the clearing,
    // lastToast() could still hold the toast of an earlier test, and a wait for the same words
    // would succeed before anything was tapped.
    void init()
    {
        windowShow::instance()->clearHistory();
    }

    void theHomeScreenLeadsToTheChallenges()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1); // the club is named: no name prompt over the menu
        QVERIFY(game.switchTo("StartScene"));
        game.screenshot(QStringLiteral("StartScene-challenges"));
        QVERIFY(game.tap("challengesButton"));
        QVERIFY(game.waitForScreen("SelectSBC"));
        QVERIFY(shown(game, 0));
    }

    // The count turns green only when all sub-categories are completed, and the colour covers the
    // figures but not the word after them: 1/3 stays plain, 3/3 is wrapped in the colour tag.
    void theMainListCountsCompletedSubCategories_data()
    {
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << QStringList() << "0/3 solved";
        QTest::newRow("one of three") << QStringList{"sub2"} << "1/3 solved";
        QTest::newRow("all three") << QStringList{"sub1", "sub2", "sub3"} << "<color=green>3/3</color> solved";
    }
    void theMainListCountsCompletedSubCategories()
    {
        QFETCH(QStringList, completed);
        QFETCH(QString, label);
        screenHarness game;
        for (const QString &sub : completed)
            complete(sub, QStringLiteral("main1"));
        QVERIFY(openScreen(game));
        QCOMPARE(tileIds(game), QStringList({"main1", "main2", "main3", "main4", "main5"}));
        QCOMPARE(textOf(tile(game, "main1"), "solvedLabel"), html(label));
        // The completions were stored under main1 alone, so main2 must still count 0 of its 4.
        // This shows that the count is kept for each main category separately.
        QCOMPARE(textOf(tile(game, "main2"), "solvedLabel"), html("0/4 solved"));
        QCOMPARE(textOf(tile(game, "main5"), "solvedLabel"), html("Coming soon!"));
        QCOMPARE(textOf(tile(game, "main1"), "name"), QString("Squad Foundations"));
        QCOMPARE(controllerOf(game)->heading(), QString());
        // The picture has the same name for every row, so only the row with nothing completed
        // takes it.
        if (completed.isEmpty())
            game.screenshot(QStringLiteral("SelectSBC-main"));
    }

    void aMainCategoryWithoutSubCategoriesIsComingSoon()
    {
        screenHarness game;
        QVERIFY(openScreen(game));
        // Taken before the tap and compared again after the half second's wait below. An unchanged
        // count shows that the tap started no switch, which a look at the current screen alone
        // might miss.
        const int switches = screenSwitcher::instance()->switchCount();
        QVERIFY(tapTile(game, "main5"));
        QTRY_COMPARE_WITH_TIMEOUT(windowShow::instance()->lastToast(), QString("Coming in future updates!"), testTimeout::ms(5000));
        game.wait(0.5);
        QCOMPARE(controllerOf(game)->level(), 0);
        QCOMPARE(tileIds(game).first(), QString("main1"));
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
    }

    // The sub list: counts with a line break before "solved", the reward text, the icons.
    void aMainCategoryOpensItsSubCategories()
    {
        screenHarness game;
        // Two of the four challenges of sub1 are solved, hence the 2/4 below, while sub2 stays at
        // 0/4. Fewer than all keeps the completion panel out of this test.
        solve({"sbc1", "sbc3"}, "sub1");
        QVERIFY(openScreen(game));
        QVERIFY(tapTile(game, "main1"));
        QVERIFY(shown(game, 1));
        QCOMPARE(tileIds(game), QStringList({"sub1", "sub2", "sub3"}));
        onSelectSBC *c = controllerOf(game);
        QCOMPARE(c->clickedMainCategory(), QString("main1"));
        QCOMPARE(c->heading(), QString("Squad Foundations"));
        QQuickItem *first = tile(game, "sub1");
        QCOMPARE(textOf(first, "solvedLabel"), html("2/4\nsolved"));
        // Checked on its own because the comparison above runs both sides through the same
        // conversion: if that conversion dropped the line break, both texts would lose it and
        // still be equal.
        QVERIFY(textOf(first, "solvedLabel").contains("<br>"));
        QCOMPARE(textOf(tile(game, "sub2"), "solvedLabel"), html("0/4\nsolved"));
        QCOMPARE(textOf(first, "name"), QString("First Steps"));
        QCOMPARE(textOf(first, "description"), QString("Fill a squad, lift its rating, find its links"));
        // Column 1 of the player's row is the name shown in the reward. The reward text then reads
        // card, coins, pack, with commas between them; names come from the game's data, so
        // renaming a card or a pack does not upset the test.
        const QString card = entryText(playerController::loadPlayer("c66").front(), 1);
        QCOMPARE(textOf(first, "reward"), "1x " + card + ", 10,000coins, 1x " + packCatalogue::getPackName(102));
        QQuickItem *icon = partOf(first, "icon");
        QCOMPARE(icon->property("source").toUrl(), QUrl("qrc:/Sbc/icons/sub1.png"));
        QCOMPARE(icon->property("status").toInt(), 1); // Image.Ready: the icon is drawn
        QVERIFY(!partOf(game.screen(), "completedPanel")->isVisible()); // nothing completed
        game.screenshot(QStringLiteral("SelectSBC-sub"));
    }

    // The challenge list: each challenge's own icon or its sub-category's, the marks, the rewards.
    void aSubCategoryOpensItsChallenges()
    {
        screenHarness game;
        solve({"sbc6"}, "sub2");
        QVERIFY(openScreen(game));
        QVERIFY(tapTile(game, "main1"));
        QVERIFY(shown(game, 1));
        QVERIFY(tapTile(game, "sub2"));
        QVERIFY(shown(game, 2));
        QCOMPARE(tileIds(game), QStringList({"sbc5", "sbc6", "sbc7", "sbc8"}));
        onSelectSBC *c = controllerOf(game);
        QCOMPARE(c->clickedSubCategory(), QString("sub2"));
        QCOMPARE(c->heading(), QString("Rising Quality"));
        // sbc7 has an icon of its own, sbc5 shows the sub-category's challenge icon
        QCOMPARE(partOf(tile(game, "sbc7"), "icon")->property("source").toUrl(), QUrl("qrc:/Sbc/icons/sbc7.png"));
        QCOMPARE(partOf(tile(game, "sbc5"), "icon")->property("source").toUrl(), QUrl("qrc:/Sbc/icons/sub2c.png"));
        QCOMPARE(partOf(tile(game, "sbc5"), "icon")->property("status").toInt(), 1);
        QVERIFY(partOf(tile(game, "sbc6"), "checkYes"));
        // partOf() looks for presence, not visibility, so the mark that does not apply must be
        // absent from the tile altogether; a hidden one would fail here.
        QVERIFY(!partOf(tile(game, "sbc6"), "checkNo"));
        QVERIFY(partOf(tile(game, "sbc5"), "checkNo"));
        // This challenge gives no card, and the text then starts with the coins: a reward part
        // that does not exist leaves neither a gap nor a stray comma.
        QCOMPARE(textOf(tile(game, "sbc5"), "reward"), "4,000coins, 1x " + packCatalogue::getPackName(10));
        const QString card = entryText(playerController::loadPlayer("r7").front(), 1);
        QCOMPARE(textOf(tile(game, "sbc7"), "reward"),
                 "1x " + card + ", 7,500coins, 1x " + packCatalogue::getPackName(30));
        QCOMPARE(textOf(tile(game, "sbc7"), "description"), QString("Team rating at least 85\nTeam chemistry at least 80"));
        game.screenshot(QStringLiteral("SelectSBC-challenges"));
    }

    void aSolvedChallengeStaysClosed()
    {
        screenHarness game;
        solve({"sbc6"}, "sub2");
        QVERIFY(openScreen(game));
        QVERIFY(tapTile(game, "main1"));
        QVERIFY(shown(game, 1));
        QVERIFY(tapTile(game, "sub2"));
        QVERIFY(shown(game, 2));
        const int switches = screenSwitcher::instance()->switchCount();
        QVERIFY(tapTile(game, "sbc6"));
        QTRY_COMPARE_WITH_TIMEOUT(windowShow::instance()->lastToast(), QString("SBC already solved!"), testTimeout::ms(5000));
        // The tap is still recorded in the controller although the challenge is refused. This
        // proves that the toast came from this tile, while the settings checked below stay empty
        // because nothing is handed over.
        QCOMPARE(controllerOf(game)->clickedChild(), QString("sbc6"));
        game.wait(0.5);
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
        QCOMPARE(settingsStore::getString(keys::clickedSBC), QString());
        QCOMPARE(settingsStore::getString(keys::mainCategory), QString());
    }

    // An open challenge goes to the challenge screen, which comes back to the same main category.
    void anOpenChallengeIsHandedToTheChallengeScreen()
    {
        screenHarness game;
        QVERIFY(openScreen(game));
        QVERIFY(tapTile(game, "main2"));
        QVERIFY(shown(game, 1));
        QVERIFY(tapTile(game, "sub5"));
        QVERIFY(shown(game, 2));
        // The walk down to the challenge list is checked in any build; only the hand-over itself
        // needs the other screen. The check must come before the tap, which would otherwise ask
        // for a screen that does not exist.
        if (!screenSwitcher::instance()->hasScreen("SBC"))
            QSKIP("this build has no challenge screen");
        QVERIFY(tapTile(game, "sbc18"));
        QVERIFY(game.waitForScreen("SBC"));
        QCOMPARE(settingsStore::getString(keys::mainCategory), QString("main2"));
        // back on the list: the remembered main category's sub list at once, and the key is spent
        QVERIFY(game.switchTo("SelectSBC"));
        QVERIFY(shown(game, 1));
        QCOMPARE(controllerOf(game)->clickedMainCategory(), QString("main2"));
        QCOMPARE(tileIds(game), QStringList({"sub4", "sub5", "sub6", "sub7"}));
        QCOMPARE(settingsStore::getString(keys::mainCategory), QString());
    }

    // The last row covers a stored id that the catalogue does not know: the screen falls back to
    // the main list at level 0. The key is expected to be empty afterwards in all three rows.
    void aRememberedMainCategoryReopens_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("firstTile");
        QTest::newRow("none") << "" << 0 << "main1";
        QTest::newRow("main3") << "main3" << 1 << "sub8";
        QTest::newRow("gone from the catalogue") << "main99" << 0 << "main1";
    }
    void aRememberedMainCategoryReopens()
    {
        QFETCH(QString, remembered);
        QFETCH(int, level);
        QFETCH(QString, firstTile);
        screenHarness game;
        // Has to be written before the screen opens, since the level to start at is decided then.
        settingsStore::setString(keys::mainCategory, remembered);
        QVERIFY(openScreen(game, level));
        QCOMPARE(tileIds(game).first(), firstTile);
        QCOMPARE(settingsStore::getString(keys::mainCategory), QString());
        // the way back from a reopened list is the main list
        QVERIFY(game.tap("backButton"));
        // A reopened sub list still sits below the main list, although the player never passed
        // through it on this visit. From level 0 there is nothing above, so back leaves for the
        // home screen.
        if (level == 1) {
            QVERIFY(shown(game, 0));
            QCOMPARE(tileIds(game).first(), QString("main1"));
        } else {
            QVERIFY(game.waitForScreen("StartScene"));
        }
    }

    // Back: the challenges to the sub list, the sub list to the main list, the main list home;
    // the back button and the back key alike.
    void backGoesUpOneLevel_data()
    {
        QTest::addColumn<bool>("key");
        QTest::newRow("back button") << false;
        QTest::newRow("back key") << true;
    }
    void backGoesUpOneLevel()
    {
        QFETCH(bool, key);
        screenHarness game;
        QVERIFY(openScreen(game));
        QVERIFY(tapTile(game, "main4"));
        QVERIFY(shown(game, 1));
        QVERIFY(tapTile(game, "sub11"));
        QVERIFY(shown(game, 2));
        // Both ways back share one walk. keyClick() reports nothing, so the key branch returns
        // true and the check that follows each step decides whether the key worked.
        auto back = [&] {
            if (key) {
                QTest::keyClick(game.window(), Qt::Key_Escape);
                return true;
            }
            return game.tap("backButton");
        };
        QVERIFY(back());
        QVERIFY(shown(game, 1));
        QCOMPARE(tileIds(game), QStringList({"sub10", "sub11"}));
        // Going up clears only the level that was left: the sub-category is forgotten here, the
        // main category one step later.
        QCOMPARE(controllerOf(game)->clickedSubCategory(), QString());
        QVERIFY(back());
        QVERIFY(shown(game, 0));
        QCOMPARE(tileIds(game).first(), QString("main1"));
        QCOMPARE(controllerOf(game)->clickedMainCategory(), QString());
        QVERIFY(back());
        QVERIFY(game.waitForScreen("StartScene"));
    }

    // Every level fades in from transparent after its list is filled.
    void everyLevelFadesIn()
    {
        // slow enough for the fade to take several frames
        const double scale = timeSource::scale();
        timeSource::setScale(0.25);
        // The scale is shared by the whole process. The guard puts it back on every way out,
        // including the early return of a failed QVERIFY, so later tests do not run slowed.
        const auto restore = qScopeGuard([scale] { timeSource::setScale(scale); });
        screenHarness game;
        QVERIFY(openScreen(game));
        QQuickItem *view = list(game);
        QList<qreal> seen;
        // Connected only after the main list has fully faded in, so the values gathered belong to
        // the fade of the sub list alone.
        connect(view, &QQuickItem::opacityChanged, this, [&] { seen << view->opacity(); });
        QVERIFY(tapTile(game, "main2"));
        QVERIFY(shown(game, 1));
        QVERIFY(seen.size() > 3); // a fade, not a jump
        // The list stood at 1.0 before the tap, so the first change must be the drop to
        // transparent. From there the values may only rise, which the sorted check confirms: a
        // fade that restarted halfway would break the order.
        QCOMPARE(seen.first(), 0.0);
        QCOMPARE(seen.last(), 1.0);
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        // the fade the screen runs: 0.8 s, ease-out-quad
        QObject *fade = nullptr;
        // The animation is found by its class and by the property it drives, as the screen may
        // hold other animations.
        for (QObject *o : game.screen()->findChildren<QObject *>())
            if (o->inherits("QQuickNumberAnimation") && o->property("property").toString() == "listOpacity")
                fade = o;
        QVERIFY(fade);
        // The scale is still 0.25 at this point, because the guard acts only when the function
        // ends, so the expected length is converted under the same scale as the fade itself.
        QCOMPARE(fade->property("duration").toInt(), timeSourceMs(0.8));
        QCOMPARE(fade->property("easing").value<QEasingCurve>().type(), QEasingCurve::OutQuad);
    }

    // The last challenge solved, the list shown again: the sub-category is completed, its reward
    // shown and granted, once; showing the list again pays nothing more.
    void aCompletedSubCategoryIsPaidOnce()
    {
        screenHarness game;
        solve(challengesOf("sub1"), "sub1");
        // One pack is already owned, so the grant has to be appended rather than replace the list:
        // "1" becomes "1:102".
        settingsStore::setString(keys::myPacks, "1");
        QVERIFY(openScreen(game));
        QVERIFY(tapTile(game, "main1"));
        QVERIFY(shown(game, 1));
        QQuickItem *panel = game.item("completedPanel");
        QVERIFY(panel);
        // Visible and opaque is not enough: the panel must also have stopped moving before its
        // texts are read and its close button is tapped.
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->opacity() == 1.0 && !panel->property("moving").toBool(), testTimeout::ms(5000));
        QCOMPARE(textOf(panel, "completedTitle"), html("<color=yellow>First Steps</color> COMPLETED!"));
        QCOMPARE(partOf(panel, "parentScroll")->property("count").toInt(), 3); // coins, the card, the pack
        QCOMPARE(textOf(tile(game, "sub1"), "solvedLabel"), html("<color=green>4/4</color>\nsolved"));
        QCOMPARE(copiesOf("c66"), 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("1:102"));
        QCOMPARE(recordsOf("sub1"), 1);
        game.screenshot(QStringLiteral("SelectSBC-completed"));

        QVERIFY(game.tap("completedClose"));
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), testTimeout::ms(5000));
        QVERIFY(tapTile(game, "sub1"));
        // Once completed, the sub-category no longer opens its challenges; the tap brings this
        // toast and the level stays at 1.
        QTRY_COMPARE_WITH_TIMEOUT(windowShow::instance()->lastToast(), QString("All First Steps challanges are solved!"), testTimeout::ms(5000));
        QCOMPARE(controllerOf(game)->level(), 1);

        // back and forth, and the screen opened anew: nothing more
        QVERIFY(game.tap("backButton"));
        QVERIFY(shown(game, 0));
        QCOMPARE(textOf(tile(game, "main1"), "solvedLabel"), html("1/3 solved"));
        QVERIFY(tapTile(game, "main1"));
        QVERIFY(shown(game, 1));
        QVERIFY(openScreen(game));
        QVERIFY(tapTile(game, "main1"));
        QVERIFY(shown(game, 1));
        // Time for a second payment or a second panel to turn up, so that the unchanged numbers
        // below mean something.
        game.wait(0.5);
        // the screen opened anew has a panel of its own, and it stays closed
        QVERIFY(!game.item("completedPanel")->isVisible());
        QCOMPARE(copiesOf("c66"), 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("1:102"));
        QCOMPARE(recordsOf("sub1"), 1);
    }

    // A sub-category without challenges is complete from the start: green 0/0, paid when its main
    // category is first opened.
    void aSubCategoryWithoutChallengesIsPaidAtFirstSight()
    {
        screenHarness game;
        // Built after the harness and before the screen opens, so the added row is part of the
        // catalogue when the main list is first filled.
        sbcCatalogueFixture catalogue;
        catalogue.addRow("warmUp", "Warm Up", "Nothing to build yet", QString("main5"), std::nullopt, QString("r5"),
                         QString("500"), QString("3:2"));
        QVERIFY(openScreen(game));
        // The added child turns main5 from "Coming soon!" into a counted category. It reads 0/1
        // although the child has nothing left to solve, because the completion is stored only when
        // the sub list is shown.
        QCOMPARE(textOf(tile(game, "main5"), "solvedLabel"), html("0/1 solved"));
        QVERIFY(tapTile(game, "main5"));
        QVERIFY(shown(game, 1));
        QCOMPARE(textOf(tile(game, "warmUp"), "solvedLabel"), html("<color=green>0/0</color>\nsolved"));
        QQuickItem *panel = game.item("completedPanel");
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->opacity() == 1.0, testTimeout::ms(5000));
        QCOMPARE(textOf(panel, "completedTitle"), html("<color=yellow>Warm Up</color> COMPLETED!"));
        QCOMPARE(copiesOf("r5"), 1);
        // The reward "3:2" grants pack 3 twice. With no packs owned before, the list becomes
        // "3:3", without a leading colon.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("3:3"));
        QVERIFY(game.tap("completedClose"));
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), testTimeout::ms(5000));
        QVERIFY(game.tap("backButton"));
        QVERIFY(shown(game, 0));
        QCOMPARE(textOf(tile(game, "main5"), "solvedLabel"), html("<color=green>1/1</color> solved"));
    }

    // Two sub-categories completed by one showing: both paid, shown one after the other.
    void twoCompletionsShowOneAfterTheOther()
    {
        screenHarness game;
        solve(challengesOf("sub1"), "sub1");
        solve(challengesOf("sub3"), "sub3");
        QVERIFY(openScreen(game));
        QVERIFY(tapTile(game, "main1"));
        QVERIFY(shown(game, 1));
        QQuickItem *panel = game.item("completedPanel");
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->opacity() == 1.0 && !panel->property("moving").toBool(), testTimeout::ms(5000));
        QCOMPARE(textOf(panel, "completedTitle"), html("<color=yellow>First Steps</color> COMPLETED!"));
        QCOMPARE(copiesOf("c66"), 1);
        QCOMPARE(copiesOf("c20"), 1); // both granted as the list was shown
        // The packs stand in the order of the sub-categories, 102 from sub1 and then 301 from
        // sub3, and both are there while the panel still shows the first completion.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("102:301"));
        QVERIFY(game.tap("completedClose"));
        // The title belongs to the wait because one panel serves both completions: its state alone
        // could be satisfied by the first one before it has closed.
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->opacity() == 1.0 && !panel->property("moving").toBool()
                    && textOf(panel, "completedTitle") == html("<color=yellow>Chemistry Lab</color> COMPLETED!"), testTimeout::ms(5000));
        // the back key closes the panel before it leaves the list
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), testTimeout::ms(5000));
        // Still on the sub list: the key press was used up by the panel and did not go back a
        // level as well.
        QCOMPARE(controllerOf(game)->level(), 1);
        QCOMPARE(recordsOf("sub1"), 1);
        QCOMPARE(recordsOf("sub3"), 1);
    }
};

// The application object must exist before any test builds a window. qExec() returns the number of
// failed tests, so the process ends with 0 only when all of them passed.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    tst_selectSBC test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_selectSBC.moc"
