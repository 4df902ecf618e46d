// The squads hub: the saved squads in table order with their figures, a new squad, the match
// set-up against a preset opponent with the preview of its reward, and the back key that first
// puts away what is open.
#include "ui/screenSwitcher.h"
#include "ui/rewards/rewardsPanelScript.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "screenTest.h"
#include "rules/data/richText.h"
#include "ui/windowShow.h"
#include "rules/squad/squadList.h"
#include "testTimeout.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

namespace {
// Stores a squad with two made-up ids, enough for listing it but not for a match. A failing
// QCOMPARE in a helper marks the test as failed but returns from the helper alone, so the caller
// runs on.
void saveSquad(const QString &name, const QString &formation)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    QCOMPARE(db.InsertIntoSquadSave(name, formation, {"r1", "r2"}, "80", "40"), 1);
}
// Gives the object behind the hub's list, which holds "tiles" and "count", or null when the list
// is not there.
QObject *fillOf(screenHarness &game)
{
    QQuickItem *list = game.item("savedSquads");
    return list ? list->property("fill").value<QObject *>() : nullptr;
}

// The presets this build delivers, in table order: name, formation, eleven ids, rating,
// chemistry, pack and coin reward.
queryResult presets()
{
    // Opens the delivered file directly instead of going through dbAccess, so the expected values
    // do not depend on the game's own reading. It also ignores the folder set by
    // brokenPresetFixture and keeps returning the intact presets.
    sqlConnection info(testEnvironment::deliveredDir() + "/info19.db", sqlConnection::mode::readOnly);
    // Ordering by rowid makes index 0 the first opponent offered, which the tests rely on. Rows
    // without a name are left out.
    sqlStatement select(info, "SELECT * FROM preSavedSquads WHERE squadName IS NOT NULL ORDER BY rowid");
    return select.all();
}

// A saved squad of real cards: the eleven of a preset, with slot `empty` left empty (-1: none),
// with the preset's figures or the ones given.
void saveCompleteSquad(const QString &name, int empty = -1, const QStringList &figures = {})
{
    const dbRow preset = presets().front();
    QStringList players;
    // Slot k sits in column 2 + k, so empty = 7 blanks column 9. With -1 no k matches and all
    // eleven players are kept.
    for (int k = 0; k < 11; ++k)
        players << (k == empty ? QString() : entryText(preset, std::size_t(2 + k)));
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    // value() falls back to the preset's own figure when the list is too short: {"83", "61"}
    // replaces both rating and chemistry, an empty list neither.
    QCOMPARE(db.InsertIntoSquadSave(name, entryText(preset, 1), players, figures.value(0, entryText(preset, 13)),
                                    figures.value(1, entryText(preset, 14))), 1);
}

// What the preview must show for a preset: its coins, then one item per pack entry.
QStringList expectedItems(const dbRow &preset)
{
    // Column 16 holds the coins and column 15 the packs as id:count entries separated by "/".
    // Coins "500" with packs "3:2/5:1" give "coins 500", "pack 3 x2" and "pack 5 x1".
    QStringList items{"coins " + entryText(preset, 16)};
    for (const QString &entry : entryText(preset, 15).split('/'))
        items << "pack " + entry.section(':', 0, 0) + " x" + entry.section(':', 1);
    return items;
}
// Writes the script's items in the same form as expectedItems, so the two lists can be compared
// directly, order included. The count is taken from countText, which must already read like "x2".
QStringList shownItems(rewardsPanelScript *script)
{
    QStringList items;
    for (const QVariant &v : script->items()) {
        const QVariantMap item = v.toMap();
        const QString kind = item.value("kind").toString();
        items << (kind == "coins" ? "coins " + item.value("amount").toString()
                                  : kind + " " + item.value("packId").toString() + " " + item.value("countText").toString());
    }
    return items;
}

// A delivered folder of its own whose first preset misses one player (a NULL column); the game
// copies that catalogue at its next open, and the build's folder comes back afterwards.
class brokenPresetFixture
{
public:
    brokenPresetFixture()
    {
        // All three databases are copied, because the whole folder stands in for the packaged
        // data, not the changed catalogue alone.
        for (const char *name : {"players19.db", "info19.db", "saved19.db"})
            QFile::copy(testEnvironment::deliveredDir() + '/' + name, m_folder.filePath(name));
        sqlConnection info(m_folder.filePath("info19.db"), sqlConnection::mode::readWrite);
        // The row with the lowest rowid is the one that comes first in table order, and so the
        // opponent preselected in the set-up.
        info.exec("UPDATE preSavedSquads SET player5 = NULL WHERE rowid = (SELECT min(rowid) FROM preSavedSquads)");
        platform::setPackagedDataDir(m_folder.path());
        // The catalogue check has to be forgotten after the folder is changed, or the next open
        // could go by the earlier result and keep the intact copy.
        dbAccess::forgetCatalogueCheck();
    }
    // The body runs before m_folder is destroyed, so the platform points at the build's folder
    // again by the time the temporary one is deleted.
    ~brokenPresetFixture()
    {
        platform::setPackagedDataDir(testEnvironment::deliveredDir());
        dbAccess::forgetCatalogueCheck();
    }

private:
    QTemporaryDir m_folder;
};

// True once the panel has finished opening. It accepts null, so it can be polled before the panel
// exists; "moving" is checked as well, since a panel may be opaque while it still slides and a tap
// would then miss.
[[nodiscard]] bool fullyOpen(QQuickItem *panel)
{
    return panel && panel->isVisible() && panel->opacity() == 1.0 && !panel->property("moving").toBool();
}

// Opens a drop-down by a tap and taps the option with that text.
[[nodiscard]] bool choose(screenHarness &game, const QString &box, const QString &option)
{
    QObject *popup = game.find(box)->property("popup").value<QObject *>();
    // The order matters: the popup must exist before the box is tapped, and its options are looked
    // for once it reports itself opened.
    if (!popup || !game.tap(box) || !QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, testTimeout::ms(3000)))
        return false;
    QQuickItem *entry = nullptr;
    // A std::function, because the search calls itself. It goes depth first through the visual
    // tree and starts at the window's content item, since a popup's rows are placed in the
    // window's overlay and not under the box they belong to.
    const std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *root) -> QQuickItem * {
        for (QQuickItem *child : root->childItems()) {
            if (child->isVisible() && child->width() > 0 && child->property("modelData").toString() == option)
                return child;
            if (QQuickItem *found = find(child))
                return found;
        }
        return nullptr;
    };
    // The rows may be created after the popup opens, so the search is repeated until one with the
    // wanted text turns up; entry then holds it for the tap.
    if (!QTest::qWaitFor([&] { return (entry = find(game.window()->contentItem())); }, testTimeout::ms(3000)))
        return false;
    // a player's second tap comes later than a double click would
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The choice counts as made when the popup has gone, so a caller's next tap does not fall on a
    // list that is still closing.
    return game.tapAt(entry) && QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, testTimeout::ms(3000));
}
} // namespace

class tst_squadBuilderMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The squads are saved with "Weekend XI" before "All Stars", so a list sorted by name would
    // fail. The screen is asked for in lower case here, unlike in the other tests, so the switch
    // must accept that spelling too.
    void theSavedSquadsInTableOrder()
    {
        screenHarness game;
        saveSquad("Weekend XI", "4-4-2");
        saveSquad("All Stars", "4-3-3");
        QVERIFY(game.switchTo("squadbuildermain"));
        QObject *fill = fillOf(game);
        QVERIFY(fill);
        const QVariantList tiles = fill->property("tiles").toList();
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(tiles[0].toMap().value("name").toString(), QString("Weekend XI"));
        QCOMPARE(tiles[0].toMap().value("detail").toString(), QString("4-4-2"));
        QCOMPARE(tiles[1].toMap().value("name").toString(), QString("All Stars"));
        QVERIFY(!game.item("noSaved")->isVisible());
        game.wait(1.0);
        game.screenshot("SquadBuilderMain");
    }

    // The counterpart of the check above that the "noSaved" notice is hidden when there are
    // squads.
    void withNoSquadTheListSaysSo()
    {
        screenHarness game;
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QCOMPARE(fillOf(game)->property("count").toInt(), 0);
        QVERIFY(game.item("noSaved")->isVisible());
    }

    // A squad is set as chosen beforehand; with the setting empty from the start, the last check
    // would pass even if the button did not clear it.
    void aNewSquadOpensAnEmptyEditor()
    {
        screenHarness game;
        saveSquad("Weekend XI", "4-4-2");
        settingsStore::setString(keys::choosenSquad, "Weekend XI");
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QVERIFY(game.tap("newSquadButton"));
        QVERIFY(game.waitForScreen("CreateSquad"));
        QCOMPARE(settingsStore::getString(keys::choosenSquad), QString());
    }

    void theBackKeyClosesTheDialogFirst()
    {
        screenHarness game;
        saveSquad("Weekend XI", "4-4-2");
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QObject *panel = game.item("showOrDeleteDialogPanel");
        QVERIFY(panel);
        // Opens the dialog directly, without a tap on a tile, so this test depends on the back key
        // alone. Functions written in QML take their arguments as QVariant, hence the wrapped 0.
        QMetaObject::invokeMethod(panel, "showPanel", Q_ARG(QVariant, 0));
        QVERIFY(panel->property("visible").toBool());

        // The count is taken before the key press; comparing it afterwards also reveals a switch
        // that leads back to the same screen, which the screen's name would not.
        const int switches = screenSwitcher::instance()->switchCount();
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QVERIFY(!panel->property("visible").toBool()); // hidden at once
        QTest::qWait(testTimeout::ms(50));
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches); // and the screen stays

        QTest::keyClick(game.window(), Qt::Key_Escape);
        QVERIFY(game.waitForScreen("StartScene"));
    }

    void theHomeMenuLeadsHere()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1); // past the first start's name prompt
        QVERIFY(game.switchTo("StartScene"));
        QQuickItem *button = game.item("squadsButton");
        QVERIFY(button && button->isVisible());
        QVERIFY(game.tapAt(button));
        QVERIFY(game.waitForScreen("SquadBuilderMain"));
    }

    // The tiles show each squad's stored rating and chemistry beside its name and formation,
    // without opening it; saved packs keep their score alone.
    void theTilesShowTheStoredFigures()
    {
        screenHarness game;
        {
            // The rows are written before the hub opens. The two squads differ in all four texts,
            // and the second has a long name to put the tile's layout under strain.
            dbAccess db;
            db.OpenStaticDB(dbAccess::savedFile());
            QCOMPARE(db.InsertIntoSquadSave("Weekend XI", "4-4-2", {"r1", "r2"}, "84", "72"), 1);
            QCOMPARE(db.InsertIntoSquadSave("All Stars of the Northern Hemisphere", "4-3-3", {"r3"}, "91", "100"), 1);
            QCOMPARE(db.InsertIntoPackSave("Lucky", {"r1", "r2"}, "1200"), 1);
        }
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QTRY_VERIFY_WITH_TIMEOUT(game.item("savedList")->opacity() == 1.0, testTimeout::ms(5000));
        const QList<QQuickItem *> tiles = tilesOf(game);
        QCOMPARE(tiles.size(), 2);
        // The texts stand in the order in which the loop below collects the parts: name,
        // formation, rating, chemistry.
        const QStringList expected[] = {{"Weekend XI", "4-4-2", "84", "72"},
                                        {"All Stars of the Northern Hemisphere", "4-3-3", "91", "100"}};
        for (int k = 0; k < 2; ++k) {
            QStringList shown;
            for (const char *part : {"tileName", "tileDetail", "tileRating", "tileChemistry"}) {
                QQuickItem *label = childNamed(tiles[k], part);
                QVERIFY2(label && label->isVisible() && label->width() > 0, part);
                // inside its tile, not cut off by its edges
                const QRectF box = label->mapRectToItem(tiles[k], QRectF(0, 0, label->width(), label->height()));
                QVERIFY2(QRectF(0, 0, tiles[k]->width(), tiles[k]->height()).contains(box), part);
                shown << label->property("text").toString();
            }
            QCOMPARE(shown, expected[k]);
        }
        // the name and the figures do not overlap the formation
        const QRectF name = childNamed(tiles[1], "tileName")->mapRectToItem(tiles[1], QRectF(0, 0, childNamed(tiles[1], "tileName")->width(), 30));
        // Both boxes use the label's real width but a fixed height of 30 from its top, so what is
        // compared is mainly where the first lines of text lie.
        const QRectF formation = childNamed(tiles[1], "tileDetail")->mapRectToItem(tiles[1], QRectF(0, 0, childNamed(tiles[1], "tileDetail")->width(), 30));
        QVERIFY(!name.intersects(formation));
        game.screenshot("SquadBuilderMain-tiles");

        QVERIFY(game.switchTo("ShowPacks"));
        // The tiles found in the hub belong to the screen just left, so they are collected again.
        // A rating label may be absent or hidden here; either will do.
        QTRY_VERIFY_WITH_TIMEOUT(!tilesOf(game).isEmpty(), testTimeout::ms(5000));
        QQuickItem *rating = childNamed(tilesOf(game).front(), "tileRating");
        QVERIFY(!rating || !rating->isVisible());
        QCOMPARE(childNamed(tilesOf(game).front(), "tileDetail")->property("text").toString(), QString("1200"));
    }

    // The set-up offers the player's squads and the opponents from the easiest, and shows the
    // first opponent's reward as soon as the screen opens, under its name in upper case in yellow.
    void theSetUpShowsTheFirstRewardAtOnce()
    {
        screenHarness game;
        // The first squad gets figures of its own and the second keeps the preset's, so the check
        // on "squad1" further down reads 83 and 61 from the squad that is preselected.
        saveCompleteSquad("Weekend XI", -1, {"83", "61"});
        saveCompleteSquad("All Stars");
        QVERIFY(game.switchTo("SquadBuilderMain"));
        const queryResult rows = presets();
        QVERIFY(rows.size() >= 12);
        auto *script = game.find("rewardPreview")->property("script").value<rewardsPanelScript *>();
        QVERIFY(script);
        // before anything is chosen or opened
        QCOMPARE(shownItems(script), expectedItems(rows.front()));
        const QString first = entryText(rows.front(), 0);
        // The hub keeps the caption in its own colour markup. The label on screen must show it as
        // a font tag instead, which is checked separately below.
        QCOMPARE(game.find("squadBuilderMain")->property("rewardText").toString(),
                 "REWARD FOR WIN AGAINST: <color=yellow>" + first.toUpper() + "</color>");

        QVERIFY(game.tap("playMatchButton"));
        QQuickItem *panel = game.item("matchSetupDialogPanel");
        QVERIFY(QTest::qWaitFor([&] { return fullyOpen(panel); }, testTimeout::ms(3000)));
        QCOMPARE(game.find("squad1")->property("model").toStringList(), QStringList({"Weekend XI", "All Stars"}));
        QCOMPARE(game.find("squad1")->property("currentText").toString(), QString("Weekend XI"));
        QStringList names;
        for (const dbRow &row : rows)
            names << entryText(row, 0);
        // The whole model is compared with the table, so an opponent left out, doubled or out of
        // order fails here.
        QCOMPARE(game.find("squad2")->property("model").toStringList(), names);
        QCOMPARE(game.find("squad2")->property("currentText").toString(), first);
        // each side's stored figures beside its caption
        const auto figures = [&](const QString &side) {
            return QStringList{game.item(side + "Rating")->property("text").toString(),
                               game.item(side + "Chemistry")->property("text").toString()};
        };
        QCOMPARE(figures("squad1"), QStringList({"83", "61"}));
        QCOMPARE(figures("squad2"), QStringList({entryText(rows.front(), 13), entryText(rows.front(), 14)}));

        // on screen: the caption through the colour markup and one tile per reward
        const QString caption = game.item("rewardText")->property("text").toString();
        // The name is put in upper case first and escaped second: "A&b" becomes "A&B" and then
        // "A&amp;B". The other way round the entity itself would turn into "&AMP;". Only the start
        // is compared, so text may follow the name.
        QVERIFY2(caption.startsWith("REWARD FOR WIN AGAINST: <font color=\"yellow\">" + first.toUpper().toHtmlEscaped() + "</font>"),
                 qPrintable(caption));
        QQuickItem *strip = childNamed(game.item("rewardPreview"), "parentScroll");
        QVERIFY(strip);
        QTRY_COMPARE_WITH_TIMEOUT(strip->property("count").toInt(), int(expectedItems(rows.front()).size()), testTimeout::ms(5000));
        QVERIFY(!script->dropped()); // a preview grants nothing
        // The list of owned packs must stay empty, which together with dropped() shows that
        // looking at a reward does not hand it out.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
        game.wait(0.5);
        game.screenshot("SquadBuilderMain-setup");
    }

    // The rows describe an opponent by its place or its letters, not by name, so the test goes on
    // working when the delivered presets change.
    void anotherOpponentReplacesTheReward_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("the second") << "second";
        QTest::newRow("the hardest") << "last";
        QTest::newRow("a name with letters beyond ASCII") << "accented";
    }
    // The old items go before the new ones come: never a duplicate, never a leftover; and back.
    void anotherOpponentReplacesTheReward()
    {
        QFETCH(QString, which);
        screenHarness game;
        saveCompleteSquad("Weekend XI");
        QVERIFY(game.switchTo("SquadBuilderMain"));
        const queryResult rows = presets();
        // "second" is index 1; otherwise it starts as the last row, and "accented" replaces it
        // with the result of the search below.
        std::size_t index = which == "second" ? 1 : rows.size() - 1;
        if (which == "accented") {
            index = 0;
            // Steps over plain ASCII names. One with "é" survives the Latin-1 round trip but takes
            // two bytes in UTF-8 for one character, so the sizes differ and the loop stops; one
            // with "ł" already fails the round trip. The bounds check comes first to keep
            // rows[index] valid.
            while (index < rows.size() && QString::fromLatin1(entryText(rows[index], 0).toLatin1()) == entryText(rows[index], 0)
                   && entryText(rows[index], 0).toUtf8().size() == entryText(rows[index], 0).size())
                ++index;
            if (index == rows.size())
                QSKIP("every opponent's name is plain ASCII");
        }
        const dbRow &row = rows[index];
        const QString name = entryText(row, 0);
        auto *script = game.find("rewardPreview")->property("script").value<rewardsPanelScript *>();
        QObject *hub = game.find("squadBuilderMain");
        QVERIFY(game.tap("playMatchButton"));
        QVERIFY(QTest::qWaitFor([&] { return fullyOpen(game.item("matchSetupDialogPanel")); }, testTimeout::ms(3000)));

        QVERIFY(choose(game, "squad2", name));
        // The index is waited for before the items are read, because the comparison right after it
        // does not wait.
        QTRY_COMPARE_WITH_TIMEOUT(hub->property("squad2Index").toInt(), int(index), testTimeout::ms(5000));
        QCOMPARE(shownItems(script), expectedItems(row));
        QCOMPARE(hub->property("rewardText").toString(), "REWARD FOR WIN AGAINST: <color=yellow>" + name.toUpper() + "</color>");
        QTRY_VERIFY_WITH_TIMEOUT(game.item("rewardText")->property("text").toString().contains(
            "<font color=\"yellow\">" + name.toUpper().toHtmlEscaped() + "</font>"), testTimeout::ms(5000));
        QQuickItem *strip = childNamed(game.item("rewardPreview"), "parentScroll");
        // The script's list and the tiles made from it are checked separately: the strip may lag
        // behind, and a leftover tile would show as a count too high.
        QTRY_COMPARE_WITH_TIMEOUT(strip->property("count").toInt(), int(expectedItems(row).size()), testTimeout::ms(5000));
        QCOMPARE(game.item("squad2Rating")->property("text").toString(), entryText(row, 13));
        QCOMPARE(game.item("squad2Chemistry")->property("text").toString(), entryText(row, 14));

        // Going back to the first opponent shows that a second change also replaces the items
        // instead of adding to them.
        QVERIFY(choose(game, "squad2", entryText(rows.front(), 0)));
        QTRY_COMPARE_WITH_TIMEOUT(hub->property("squad2Index").toInt(), 0, testTimeout::ms(5000));
        QCOMPARE(shownItems(script), expectedItems(rows.front()));
        QTRY_COMPARE_WITH_TIMEOUT(strip->property("count").toInt(), int(expectedItems(rows.front()).size()), testTimeout::ms(5000));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
    }

    void anIncompleteSquadCannotStart_data()
    {
        QTest::addColumn<QString>("saved");     // the player's squad; "@preset" for the first preset's name
        QTest::addColumn<int>("emptySlot");     // its empty slot, -1 for none
        QTest::addColumn<bool>("brokenPreset"); // the first preset misses a player (NULL)
        QTest::addColumn<QString>("named");     // the squad the notice names
        // Slots count from 0, so 7 is the eighth player. The third row leaves both sides
        // incomplete and expects one notice, for the player's squad. The fourth gives an
        // incomplete saved squad the name of a complete preset, so looking it up among the presets
        // would wrongly let the match start.
        QTest::newRow("a saved squad with one empty slot") << "Half Done" << 7 << false << "Half Done";
        QTest::newRow("a preset with a NULL player") << "Weekend XI" << -1 << true << "@preset";
        QTest::newRow("both: the player's squad is named, once") << "Half Done" << 0 << true << "Half Done";
        QTest::newRow("the player's squad named like a complete preset") << "@preset" << 10 << false << "@preset";
    }
    // The start is refused with one notice naming the squad; nothing is written, the dialog stays.
    void anIncompleteSquadCannotStart()
    {
        QFETCH(QString, saved);
        QFETCH(int, emptySlot);
        QFETCH(bool, brokenPreset);
        QFETCH(QString, named);
        screenHarness game;
        // Optional, because just some rows need the changed catalogue. Declared after the harness,
        // it is destroyed first and puts the delivered folder back while the game still exists.
        std::optional<brokenPresetFixture> fixture;
        if (brokenPreset)
            fixture.emplace();
        // Read from the build's own folder even while the fixture is active. The fixture changes a
        // player and not the name, so this is still the name the set-up offers first.
        const QString preset = entryText(presets().front(), 0);
        saved.replace("@preset", preset);
        named.replace("@preset", preset);
        saveCompleteSquad(saved, emptySlot);
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QVERIFY(game.tap("playMatchButton"));
        QQuickItem *panel = game.item("matchSetupDialogPanel");
        QVERIFY(QTest::qWaitFor([&] { return fullyOpen(panel); }, testTimeout::ms(3000)));
        QCOMPARE(game.find("squad2")->property("currentText").toString(), preset);

        // The history is cleared after the dialog has opened, so the exact comparison below sees
        // just what the start button caused.
        windowShow::instance()->clearHistory();
        const int switches = screenSwitcher::instance()->switchCount();
        QVERIFY(game.tap("matchStartButton"));
        const QString notice = "Squad '" + named + "' is not completed!\nMake sure player is set to every position!";
        QCOMPARE(windowShow::instance()->history(), QStringList{notice});
        QTRY_COMPARE_WITH_TIMEOUT(game.item("toastText")->property("text").toString(), notice, testTimeout::ms(5000));
        // Leaves time for a switch that was begun by mistake to happen, as otherwise the unchanged
        // count would prove little.
        game.wait(0.5);
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
        QVERIFY(fullyOpen(panel));
        QCOMPARE(settingsStore::getString(keys::team1), QString());
        QCOMPARE(settingsStore::getString(keys::team2), QString());
    }

    // With no saved squad the play button only says so.
    void withNoSquadThereIsNoMatch()
    {
        screenHarness game;
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QCOMPARE(game.find("squad1")->property("count").toInt(), 0);
        QVERIFY(game.tap("playMatchButton"));
        QTRY_COMPARE_WITH_TIMEOUT(game.item("toastText")->property("text").toString(), QString("Create squad before you try to play match!"), testTimeout::ms(5000));
        // The dialog is checked after a pause, since it could also open late. showPending is
        // checked for the same reason: no opening may be left waiting.
        game.wait(0.8);
        QVERIFY(!game.item("matchSetupDialogPanel")->isVisible());
        QVERIFY(!game.find("squadBuilderMain")->property("playPanel").value<QObject *>()->property("showPending").toBool());
    }

    void startingHandsBothSquadsOn_data()
    {
        QTest::addColumn<bool>("namesake"); // the player also keeps an unfinished squad named like the opponent
        QTest::newRow("two squads of the player's") << false;
        QTest::newRow("an unfinished squad of the player's named like the opponent") << true;
    }
    // Both squads complete: their bare names go to "team1" and "team2" and the match preparation
    // opens. The opponent is judged by its own squad, whatever the player's squads are named.
    void startingHandsBothSquadsOn()
    {
        QFETCH(bool, namesake);
        screenHarness game;
        saveCompleteSquad("Weekend XI");
        saveCompleteSquad("All Stars");
        // The third preset, not the preselected first. Together with "All Stars", which is second
        // among the saved squads, it means that both names handed on must come from a real choice.
        const QString opponent = entryText(presets().at(2), 0);
        // Slot 3 of the namesake is empty. If the opponent were looked up among the player's
        // squads, the start would be refused with a notice.
        if (namesake)
            saveCompleteSquad(opponent, 3);
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QVERIFY(game.tap("playMatchButton"));
        QVERIFY(QTest::qWaitFor([&] { return fullyOpen(game.item("matchSetupDialogPanel")); }, testTimeout::ms(3000)));
        QVERIFY(choose(game, "squad1", "All Stars"));
        QVERIFY(choose(game, "squad2", opponent));
        windowShow::instance()->clearHistory();
        // Where the screen is not built in, the switch is expected to end in a warning.
        // ignoreMessage also fails the test if that warning does not come, so the attempt to open
        // the screen is checked in both cases.
        const bool preMatchBuilt = screenSwitcher::instance()->hasScreen("PreMatch");
        if (!preMatchBuilt)
            QTest::ignoreMessage(QtWarningMsg, "no screen named \"PreMatch\"");
        QVERIFY(game.tap("matchStartButton"));
        // No notice may appear, neither about an unfinished squad nor anything else, before the
        // two settings are looked at.
        QCOMPARE(windowShow::instance()->history(), QStringList());
        QCOMPARE(settingsStore::getString(keys::team1), QString("All Stars"));
        QCOMPARE(settingsStore::getString(keys::team2), opponent);
        if (preMatchBuilt)
            QVERIFY(game.waitForScreen("PreMatch"));
    }

    void theBackKeyPutsAwayWhatIsOpenFirst_data()
    {
        QTest::addColumn<QStringList>("opens"); // in the order they are opened
        QTest::newRow("the set-up") << QStringList{"setup"};
        QTest::newRow("the set-up with its opponent list") << QStringList{"setup", "list"};
        QTest::newRow("a squad's dialog") << QStringList{"tile"};
    }
    // One press each, the last opened first, and the screen stays; then home.
    void theBackKeyPutsAwayWhatIsOpenFirst()
    {
        QFETCH(QStringList, opens);
        screenHarness game;
        saveCompleteSquad("Weekend XI");
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QObject *popup = game.find("squad2")->property("popup").value<QObject *>();
        // Translates a word from the data row into whether that thing is on screen, for the loop
        // that closes them again. The list is judged by its popup, the two dialogs by their
        // panels.
        const auto shown = [&](const QString &what) {
            if (what == "list")
                return popup->property("visible").toBool();
            return game.item(what == "setup" ? "matchSetupDialogPanel" : "showOrDeleteDialogPanel")->isVisible();
        };
        // Opens things in the given order and waits for each to finish, because the opponent list
        // can be tapped only once the set-up is fully open.
        for (const QString &what : opens) {
            if (what == "setup") {
                QVERIFY(game.tap("playMatchButton"));
                QVERIFY(QTest::qWaitFor([&] { return fullyOpen(game.item("matchSetupDialogPanel")); }, testTimeout::ms(3000)));
            } else if (what == "list") {
                QVERIFY(game.tap("squad2"));
                QVERIFY(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, testTimeout::ms(3000)));
                game.screenshot("SquadBuilderMain-opponents");
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(game.item("savedList")->opacity() == 1.0, testTimeout::ms(5000));
                QVERIFY(game.tapAt(game.item("savedTile")));
                QVERIFY(QTest::qWaitFor([&] { return fullyOpen(game.item("showOrDeleteDialogPanel")); }, testTimeout::ms(3000)));
            }
        }
        const int switches = screenSwitcher::instance()->switchCount();
        // Goes backwards through what was opened. For "setup" and "list", the first press must
        // close the list with the set-up still showing, and the second closes the set-up.
        // qsizetype is signed, so k reaches -1 and ends the loop.
        for (qsizetype k = opens.size() - 1; k >= 0; --k) {
            QTest::keyClick(game.window(), Qt::Key_Escape);
            QVERIFY2(QTest::qWaitFor([&] { return !shown(opens[k]); }, testTimeout::ms(3000)), qPrintable(opens[k]));
            for (qsizetype earlier = 0; earlier < k; ++earlier)
                QVERIFY2(shown(opens[earlier]), qPrintable(opens[earlier]));
        }
        game.wait(0.3);
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QString("SquadBuilderMain"));
        // With nothing left open, the same key now leaves the screen.
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QVERIFY(game.waitForScreen("StartScene"));
    }

private:
    // Returns the first item of that name found depth first among the visual children, hidden ones
    // included, so callers check visibility themselves. A null root gives null, which lets a
    // failed lookup be passed straight in.
    static QQuickItem *childNamed(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = childNamed(child, name))
                return found;
        }
        return nullptr;
    }
    // Unlike childNamed, it goes on after a match and also looks inside it, and it takes visible
    // items only. The root must not be null.
    static void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &out)
    {
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == name && child->isVisible())
                out << child;
            collect(child, name, out);
        }
    }
    // The visible saved tiles, top to bottom.
    static QList<QQuickItem *> tilesOf(screenHarness &game)
    {
        QList<QQuickItem *> tiles;
        // The search starts at the current screen and not at the window, so tiles of another
        // screen are not picked up.
        collect(game.screen(), "savedTile", tiles);
        // The order of child items need not follow their place on screen, so the tiles are sorted
        // by their top edge in scene coordinates, which are comparable even if their parents
        // differ.
        std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return tiles;
    }
};

// Supplies main() with a GUI application, which the windows need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_squadBuilderMain)
#include "tst_squadBuilderMain.moc"
