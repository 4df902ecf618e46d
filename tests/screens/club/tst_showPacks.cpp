// The saved packs and squads as tiles, the show/delete dialog, deleting with its notices and
// where each delete leads, and a saved pack shown again without touching the collection.
#include "ui/card/cardLoader.h"
#include "clubFixture.h"
#include "clubScreens.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "testTimeout.h"

#include <QQmlComponent>
#include <QTest>
#include <memory>

using namespace clubScreens;

namespace {
// The three texts of one saved entry as a plain value, so that a test can compare a whole list,
// order included, in a single QCOMPARE.
struct tile
{
    QString name, caption, detail;
    bool operator==(const tile &) const = default;
};
// QCOMPARE finds this overload through the argument's namespace and prints its result when two
// tiles differ, for example "A|SCORE:|1200". QTest frees the returned buffer, so it must come from
// QTest::toString and not point into a local string. The three-argument arg() fills the places in
// one pass, so a "%1" inside a pack name stays as it is.
char *toString(const tile &t)
{
    return QTest::toString(QString("%1|%2|%3").arg(t.name, t.caption, t.detail));
}
QList<tile> tiles(QQuickItem *root)
{
    QList<tile> out;
    for (QQuickItem *item : inOrder(root, "savedTile"))
        out << tile{childText(item, "tileName"), childText(item, "tileCaption"), childText(item, "tileDetail")};
    return out;
}
QList<tile> tiles(screenHarness &game)
{
    // The screen is asked for again on each call, so after a reload the tiles come from the new
    // screen and not from the one that was replaced.
    return tiles(game.screen());
}
// Matches the exact text; with two tiles of the same name the first in order wins, and with none
// the result is null.
QQuickItem *tileNamed(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : inOrder(root, "savedTile"))
        if (childText(item, "tileName") == name)
            return item;
    return nullptr;
}
// Taps the tile and waits until its show/delete dialog (under the same root) is open.
[[nodiscard]] bool openDialogOf(screenHarness &game, QQuickItem *root, const QString &name)
{
    // The panel is looked up before the tap, so a root without one fails at once. Being visible is
    // not enough: "moving" must be false as well, so that the buttons tapped next are standing
    // still.
    QQuickItem *panel = childNamed(root, "showOrDeleteDialogPanel");
    return panel && game.tapAt(tileNamed(root, name))
        && QTest::qWaitFor([&] { return panel->isVisible() && !panel->property("moving").toBool(); }, testTimeout::ms(5000));
}
[[nodiscard]] bool openDialogOf(screenHarness &game, const QString &name)
{
    return openDialogOf(game, game.screen(), name);
}

// The saved-squad list as the squad screen will hold it.
const char *squadHost = R"(
    import QtQuick
    import Zembra
    Item {
        width: 540; height: 960
        SavedList { objectName: "squadList"; anchors.fill: parent; anchors.margins: 30; isSquad: true }
    })";
std::unique_ptr<QQuickItem> makeSquadList(screenHarness &game)
{
    QQmlComponent component(&game.engine());
    // The QML comes from the string above. The URL only serves as the base for relative names and
    // as the place shown in error messages, so no such file has to exist.
    component.setData(squadHost, QUrl("qrc:/qt/qml/Zembra/SquadListHost.qml"));
    auto *item = qobject_cast<QQuickItem *>(component.create());
    // The cast of a null object is null too, so QML that does not compile also ends here, with its
    // errors in the test log.
    if (!item) {
        qWarning() << component.errors();
        return nullptr;
    }
    // This sets the visual parent only and passes no ownership: the returned unique_ptr deletes
    // the item. Callers declare it after the harness, so it goes first, while the window and
    // engine still exist.
    item->setParentItem(game.window()->contentItem());
    // Lifts the list above the current screen's items with a lower z, so that it gets the taps
    // before they do.
    item->setZ(100);
    QTest::qWait(testTimeout::ms(50)); // the list lays out its tiles on the next frame
    return std::unique_ptr<QQuickItem>(item);
}

// A deleted squad leads to the squads hub, which lists the squads itself: the next host list is
// checked from a screen that shows none.
[[nodiscard]] bool backFromTheSquadHub(screenHarness &game)
{
    if (!screenSwitcher::instance()->hasScreen("SquadBuilderMain"))
        return true;
    return game.waitForScreen("SquadBuilderMain") && game.switchTo("StartScene");
}

QStringList ids(const QString &letter, int n)
{
    return clubFixture::catalogueIds(letter, n);
}
} // namespace

class tst_showPacks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packsInTableOrder()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::savePack("A", {"n1", "n2"}, 1200);
        clubFixture::savePack("B", {"n3"}, 900);
        QVERIFY(game.switchTo("ShowPacks"));
        // Full opacity is awaited so that the tiles are read from a list that has finished
        // appearing.
        QVERIFY(QTest::qWaitFor([&] { return game.item("savedList")->opacity() == 1.0; }, testTimeout::ms(5000)));
        const QList<tile> shown = tiles(game);
        // A failed QCOMPARE leaves the function, so this check also guards the two index accesses
        // below.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0], (tile{"A", "SCORE:", "1200"}));
        QCOMPARE(shown[1], (tile{"B", "SCORE:", "900"}));
        QVERIFY(!game.item("noSaved")->isVisible());
        // the back key leads to the club screen
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("MyClub"));
    }

    void showingASavedPack_data()
    {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<int>("score");
        QTest::newRow("16 cards") << (ids("n", 12) + ids("r", 3) + ids("i", 1)) << 1510;
        QTest::newRow("6 cards") << (ids("r", 5) + ids("n", 1)) << 420;
    }
    void showingASavedPack()
    {
        QFETCH(QStringList, cards);
        QFETCH(int, score);
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        // Only the first three cards are handed to own(), so the check further down that no "new"
        // mark or count shows covers both these and the remaining cards.
        clubFixture::own(cards.mid(0, 3), 2);
        // Saved first on purpose of the check: a screen that simply loaded the first pack would
        // show "n9" and 5 instead of the chosen one.
        clubFixture::savePack("Other", {"n9"}, 5);
        clubFixture::savePack("Lucky 'one'", cards, score);
        const auto before = clubFixture::collection();

        QVERIFY(game.switchTo("ShowPacks"));
        QVERIFY(openDialogOf(game, "Lucky 'one'"));
        // Cleared after the dialog has opened, so that notices() holds only what the show button
        // brings about.
        windowShow::instance()->clearHistory();
        QVERIFY(game.tap("showButton"));
        QVERIFY(game.waitForScreen("LoadSavedPack"));
        QCOMPARE(notices(), QStringList{"Pack Loaded!"});
        // This setting carries the choice to the next screen: LoadSavedPack gets the pack's name
        // from it, which is why other tests here set it directly and skip the dialog.
        QCOMPARE(settingsStore::getString(keys::choosenPack), QString("Lucky 'one'"));
        QCOMPARE(text(game, "packScore"), "SCORE:\n" + QString::number(score));
        QCOMPARE(text(game, "packName"), QString("Lucky 'one'"));

        QObject *pack = game.find("loadSelectedPack");
        QVERIFY(pack);
        // card k is attached 0.2 s after 0.5 k + 0.2 s and fades in over 0.4 s
        int delay = 0;
        QMetaObject::invokeMethod(pack, "appearDelay", Q_RETURN_ARG(int, delay), Q_ARG(int, 0));
        QCOMPARE(delay, timeSource::ms(0.2));
        // 0.5 * 3 + 0.2 = 1.7. Card 0 pins the fixed part and card 3 the step. Had this call
        // failed, delay would still hold the value for card 0 and the comparison would fail.
        QMetaObject::invokeMethod(pack, "appearDelay", Q_RETURN_ARG(int, delay), Q_ARG(int, 3));
        QCOMPARE(delay, timeSource::ms(1.7));

        // By the times above, the last of 16 cards (k = 15) has a delay of 7.7 s, is attached at
        // 7.9 s and fully visible at 8.3 s, hence the longer limit of 10 s.
        QVERIFY(QTest::qWaitFor([&] { return pack->property("touchable").toBool(); }, testTimeout::ms(10000)));
        QList<QQuickItem *> shown;
        QVERIFY(QTest::qWaitFor([&] {
            // The condition runs many times, so the list starts empty on each pass. Cards are
            // added in the order of k, so once the sizes match, shown[k] is the card of slot k.
            shown.clear();
            for (int k = 0; k < cards.size(); ++k)
                if (QQuickItem *card = game.item("packCard" + QString::number(k)); card && card->opacity() == 1.0)
                    shown << card;
            return shown.size() == cards.size();
        }, testTimeout::ms(10000)));
        // Slots count from 0, so with 16 cards this asks for packCard16, one past the last.
        QVERIFY(!game.item("packCard" + QString::number(cards.size())));
        for (int k = 0; k < cards.size(); ++k) {
            auto *loader = shown[k]->property("loader").value<cardLoader *>();
            QCOMPARE(loader->playerId(), cards[k]);
            QVERIFY(loader->hasPlayer());
            QVERIFY(!loader->newPlayerVisible()); // neither "new" nor a count
            QCOMPARE(shown[k]->scale(), 1.0);
        }
        if (cards.size() == 16)
            game.screenshot("LoadSavedPack");

        // a card shown large
        QVERIFY(game.tapAt(shown[2]));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "zoomPanel"); }, testTimeout::ms(5000)));
        auto *zoom = game.item("zoomCard")->property("loader").value<cardLoader *>();
        QCOMPARE(zoom->playerId(), cards[2]);
        QVERIFY(zoom->hasPlayer());

        // nothing of it went into the collection
        QCOMPARE(clubFixture::collection(), before);
    }

    void advertAfterTheLastCard()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::savePack("P", {"n1", "n2"}, 50);
        settingsStore::setString(keys::choosenPack, "P");
        settingsStore::setInt(keys::timesPlayed, 6);
        QVERIFY(game.switchTo("LoadSavedPack"));
        QObject *pack = game.find("loadSelectedPack");
        // The count is checked only after the cards are done; read earlier, it would still be 6
        // whatever the screen does at the end.
        QVERIFY(QTest::qWaitFor([&] { return pack->property("touchable").toBool(); }, testTimeout::ms(5000)));
        // no ad manager in this build: the count stays for the next screen that has one
        QCOMPARE(settingsStore::getInt(keys::timesPlayed), 6);
    }

    void aPackThatIsGone()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        settingsStore::setString(keys::choosenPack, "never saved");
        QVERIFY(game.switchTo("LoadSavedPack"));
        // There is no event to wait for when nothing should appear. By the card timing, a first
        // card would be attached at 0.4 s and fully visible at 0.8 s, so one second is enough to
        // catch it.
        game.wait(1.0);
        QVERIFY(!game.item("packCard0"));
        QCOMPARE(text(game, "packScore"), QString("SCORE:\n-"));
    }

    void deletingPacks()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::savePack("all", {"n1"}, 100);
        clubFixture::savePack("B", {"n2"}, 200);
        QVERIFY(game.switchTo("ShowPacks"));

        // "all" is just a name: only that pack goes
        QVERIFY(openDialogOf(game, "all"));
        windowShow::instance()->clearHistory();
        // Deleting here leads from ShowPacks to ShowPacks, so waiting for the screen's name alone
        // would succeed before anything happened. The switch count, read before the tap, shows
        // that the screen was really loaded again.
        int switches = screenSwitcher::instance()->switchCount();
        QVERIFY(game.tap("deleteButton"));
        QVERIFY(QTest::qWaitFor([&] { return screenSwitcher::instance()->switchCount() > switches; }, testTimeout::ms(5000)));
        QVERIFY(game.waitForScreen("ShowPacks"));
        QCOMPARE(notices(), QStringList{"Pack Deleted!"});
        QCOMPARE(tiles(game), (QList<tile>{{"B", "SCORE:", "200"}}));

        // the last one leads home
        QVERIFY(openDialogOf(game, "B"));
        windowShow::instance()->clearHistory();
        QVERIFY(game.tap("deleteButton"));
        QVERIFY(game.waitForScreen("StartScene"));
        // The order counts in this comparison: the notice of the empty list stands before that of
        // the delete.
        QCOMPARE(notices(), (QStringList{"No more saved packs found!", "Pack Deleted!"}));
        QCOMPARE(clubFixture::rowsOf("savedPacks"), 0);
    }

    void cancellingKeepsThePack()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::savePack("Keep", {"n1"}, 100);
        QVERIFY(game.switchTo("ShowPacks"));
        QVERIFY(openDialogOf(game, "Keep"));
        QVERIFY(game.tap("closeButton"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "showOrDeleteDialog"); }, testTimeout::ms(5000)));
        // The table is checked as well as the screen, since a tile that is still shown does not
        // prove that the row is still stored.
        QCOMPARE(clubFixture::rowsOf("savedPacks"), 1);
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QString("ShowPacks"));
    }

    void squadList()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        {
            // Made before any squad is saved, to see the empty state. The braces destroy each host
            // before the next is made, so two lists do not lie over each other in the window.
            auto host = makeSquadList(game);
            QVERIFY(host);
            QVERIFY(childNamed(host.get(), "noSaved")->isVisible());
            QVERIFY(tiles(host.get()).isEmpty());
        }
        clubFixture::saveSquad("all", "4-4-2", {"n1"});
        clubFixture::saveSquad("Beta", "4-3-3", {"n2"});
        clubFixture::saveSquad("Gamma", "3-5-2", {"n3"});
        // each delete leads to the squad screen: a fresh list, as that screen builds it again
        const auto deleteFrom = [&](QQuickItem *root, const QString &name) {
            // Read before the dialog opens, so that a switch made during the tap itself is counted
            // too.
            const int before = screenSwitcher::instance()->switchCount();
            if (!openDialogOf(game, root, name) || !game.tapAt(childNamed(root, "deleteButton")))
                return false;
            // Without a SquadBuilderMain screen the taps alone decide. With one, both conditions
            // are needed: after "Beta" is deleted that screen is already current, so for "all" its
            // name alone would match at once.
            return !screenSwitcher::instance()->hasScreen("SquadBuilderMain")
                || (QTest::qWaitFor([&] { return screenSwitcher::instance()->switchCount() > before; }, testTimeout::ms(5000))
                    && game.waitForScreen("SquadBuilderMain"));
        };
        {
            auto host = makeSquadList(game);
            QCOMPARE(tiles(host.get()), (QList<tile>{{"all", "FORMATION:", "4-4-2"},
                                                     {"Beta", "FORMATION:", "4-3-3"},
                                                     {"Gamma", "FORMATION:", "3-5-2"}}));
            QVERIFY(!childNamed(host.get(), "noSaved")->isVisible());
            QVERIFY(openDialogOf(game, host.get(), "Beta"));
            QCOMPARE(childText(host.get(), "showButton"), QString("EDIT SQUAD"));
            QVERIFY(game.tapAt(childNamed(host.get(), "closeButton")));
            // deleteFrom opens the same dialog again. If the panel were still visible from the
            // first time, the wait in openDialogOf could take the old dialog for the new one.
            QVERIFY(QTest::qWaitFor([&] { return !childNamed(host.get(), "showOrDeleteDialogPanel")->isVisible(); }, testTimeout::ms(5000)));
            windowShow::instance()->clearHistory();
            QVERIFY(deleteFrom(host.get(), "Beta"));
            // Two squads remain, so the notice of an empty list must not appear.
            QCOMPARE(notices(), QStringList{"Squad Deleted!"});
        }
        {
            auto host = makeSquadList(game);
            QCOMPARE(tiles(host.get()), (QList<tile>{{"all", "FORMATION:", "4-4-2"}, {"Gamma", "FORMATION:", "3-5-2"}}));
            // "all" is a name like any other
            QVERIFY(deleteFrom(host.get(), "all"));
            QCOMPARE(clubFixture::rowsOf("savedSquads"), 1);
        }
        {
            auto host = makeSquadList(game);
            windowShow::instance()->clearHistory();
            QVERIFY(deleteFrom(host.get(), "Gamma"));
            QCOMPARE(notices(), (QStringList{"No more saved squads found!", "Squad Deleted!"}));
            QCOMPARE(clubFixture::rowsOf("savedSquads"), 0);
        }
    }

    void editingASquad()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::saveSquad("Derby XI", "4-4-2", {"n1"});
        auto host = makeSquadList(game);
        QVERIFY(openDialogOf(game, host.get(), "Derby XI"));
        QVERIFY(game.tapAt(childNamed(host.get(), "showButton")));
        // Read without a wait, so the name must be stored by the time tapAt returns.
        QCOMPARE(settingsStore::getString(keys::choosenSquad), QString("Derby XI"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp: without
// it the class's meta-object code is missing and the program does not link.
QTEST_MAIN(tst_showPacks)
#include "tst_showPacks.moc"
