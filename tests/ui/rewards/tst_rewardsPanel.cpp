// The reward panel and the gift calendar on a real window: what each kind of reward shows, what a
// claim grants (once), and where the calendar places today's gift.
#include "ui/rewards/rewardsPanelScript.h"
#include "ui/card/cardLoader.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "screenTest.h"
#include "savedCollection.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <map>

namespace {
using savedFiles::collection;

// "id=copies ..." of the whole collection, in id order.
QString collectionText()
{
    // An empty collection gives an empty string, which the cases compare with QString(). Two owned
    // ids read for example "n2=2 r1=1", whatever order they were granted in.
    QStringList parts;
    for (const auto &[id, copies] : collection())
        parts << QString("%1=%2").arg(id).arg(copies);
    return parts.join(' ');
}

// Writes a card straight into the saved collection, past the panel, so a case can begin with it
// already owned. One call for n2 reads back as "n2=1".
void own(const QString &playerId)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    db.InsertIntoPlayerSave(playerId, "0", "60", "ST", "1", "1", "1");
}

// A dialog plate as the challenge screens show it: a title, the rewards and a claim button.
const QString panelScreen = QStringLiteral(R"(
Item {
    width: 540; height: 960
    ScreenBackground {}
    Rectangle {
        objectName: "plate"
        anchors.centerIn: parent
        width: 500; height: 420
        radius: 22
        gradient: Gradient {
            GradientStop { position: 0; color: "#20386e" }
            GradientStop { position: 1; color: Theme.night }
        }
        border.color: Theme.gold
        border.width: 2
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            text: "REWARDS"
            color: Theme.gold
            font.pixelSize: 24
            font.bold: true
            font.letterSpacing: 2
        }
        RewardsPanel {
            id: rewards
            objectName: "rewardsPanel"
            x: 20; y: 70
            width: parent.width - 40
        }
        GameButton {
            objectName: "claim"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            width: 240
            text: "CLAIM"
            onClicked: rewards.script.dropRewards()
        }
    }
}
)");

// The strip is 540 - 4 = 536 wide, so the middle where theGiftCalendar expects today's gift lies
// at 268.
const QString calendarScreen = QStringLiteral(R"(
Item {
    width: 540; height: 960
    ScreenBackground {}
    Rectangle {
        anchors.centerIn: parent
        width: 540; height: 470
        color: Theme.night
        border.color: Theme.gold
        border.width: 2
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            text: "DAILY GIFT"
            color: Theme.gold
            font.pixelSize: 26
            font.bold: true
            font.letterSpacing: 2
        }
        DailyRewardStrip {
            objectName: "calendar"
            x: 2; y: 84
            width: parent.width - 4
        }
    }
}
)");

// The controller hangs on the QML item as its "script" property. A null panel, or one without such
// a property, gives nullptr, so callers check the result before using it.
rewardsPanelScript *scriptOf(QQuickItem *panel)
{
    return panel ? panel->property("script").value<rewardsPanelScript *>() : nullptr;
}

// The reward tiles under root, in their order on screen.
QList<QQuickItem *> tilesOf(QQuickItem *root)
{
    // A tile is told by two marks together: a name beginning with "reward" and a "kind" property.
    // The name alone would not do, because the panel's own objectName, "rewardsPanel", begins the
    // same way and the walk would stop there.
    QList<QQuickItem *> tiles;
    // A std::function rather than auto, because the lambda calls itself by name. It does not go
    // below a tile once one is found.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->objectName().startsWith("reward") && item->property("kind").isValid()) {
            tiles << item;
            return;
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    // The order of childItems() need not be the order on screen, and tiles may have different
    // parents, so they are compared by their x in the scene.
    std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
    });
    return tiles;
}

// Searches the visual tree depth first and returns the first match. The root itself is not
// compared, and a null root gives nullptr, so lookups can be chained.
QQuickItem *child(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *c : root->childItems()) {
        if (c->objectName() == name)
            return c;
        if (QQuickItem *found = child(c, name))
            return found;
    }
    return nullptr;
}

// A label that is not found gives a text such as "<no amount>", so the comparison fails with a
// readable message instead of a null access.
QString textOf(QQuickItem *tile, const QString &name)
{
    QQuickItem *label = child(tile, name);
    return label ? label->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}
} // namespace

// Each case makes its own screenHarness and counts on an empty collection and inventory at that
// point. Grants are judged by what the saved collection and the settings hold afterwards, not only
// by what the panel reports.
class tst_rewardsPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Coins as written, a card widget per player, a pack picture by the length of its number with
    // its name printed on it and "x" + count; showing grants nothing.
    void everyKindOfReward()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        auto screen = game.makeItem(panelScreen, "RewardsTest", 100);
        QVERIFY(screen);
        auto *script = scriptOf(game.item("rewardsPanel"));
        QVERIFY(script);
        // The three setters only hand over the rewards; fillRewardsScroll then builds the tiles,
        // and its false argument leaves the granting to a later claim.
        script->setRewardCoins("5000");
        script->setRewardPlayer("i3");
        // Entries are parted by "/" and each is number:count, so this is pack 1 once and pack 101
        // twice. An entry makes one tile whatever its count: one for coins, one for the player and
        // two for packs make the 4 expected below.
        script->setRewardPack("1:1/101:2");
        script->fillRewardsScroll(false);

        QList<QQuickItem *> tiles;
        // The list is assigned inside the polled expression, so the one that reached four tiles is
        // the one the checks below work on.
        QTRY_COMPARE_WITH_TIMEOUT((tiles = tilesOf(screen.get())).size(), 4, testTimeout::ms(5000));
        QStringList kinds;
        for (QQuickItem *tile : tiles)
            kinds << tile->property("kind").toString();
        QCOMPARE(kinds, QStringList({"coins", "player", "pack", "pack"}));

        QCOMPARE(textOf(tiles[0], "amount"), QString("5000"));

        QQuickItem *card = child(tiles[1], "card");
        QVERIFY(card);
        auto *loader = card->property("loader").value<cardLoader *>();
        QCOMPARE(loader->playerId(), QString("i3"));
        QVERIFY(loader->hasPlayer());
        // Waits until the card has no image still loading, so the screenshot further down does not
        // catch it half drawn.
        QTRY_COMPARE_WITH_TIMEOUT(loader->images()->pendingLoads(), 0, testTimeout::ms(5000));

        // The lists follow the pack entries: index 0 is number 1, with one digit, and index 1 is
        // number 101, with three. They belong to tiles 2 and 3, after the coins and the player.
        const QStringList pictures{"qrc:/RegularPacks/pack1.png", "qrc:/SpecialPacks/pack10.png"};
        const QStringList names{"Regular Gold", "Mega Gold"};
        const QStringList counts{"x1", "x2"};
        for (int i = 0; i < 2; ++i) {
            QQuickItem *picture = child(tiles[2 + i], "picture");
            QVERIFY(picture);
            QCOMPARE(picture->property("source").toUrl().toString(), pictures[i]);
            QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, testTimeout::ms(5000)); // Image.Ready: the picture is delivered
            QCOMPARE(child(picture, "packName")->property("text").toString(), names[i]);
            QCOMPARE(textOf(tiles[2 + i], "count"), counts[i]);
        }
        // a plain reward has no day
        for (QQuickItem *tile : tiles)
            QVERIFY(!child(tile, "dayLabel")->isVisible());
        // every tile inside the panel, side by side without overlapping
        QQuickItem *panel = game.item("rewardsPanel");
        // Panel and tiles are both mapped to the scene, since their own coordinates have different
        // origins.
        const QRectF area = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        for (int i = 0; i < tiles.size(); ++i) {
            const QRectF r = tiles[i]->mapRectToScene(QRectF(0, 0, tiles[i]->width(), tiles[i]->height()));
            QVERIFY2(area.contains(r), qPrintable(QString::number(i)));
            // Only the right edge matters here, so a height of 1 is enough. The comparison is
            // strict: tiles that merely touch would fail as well.
            if (i > 0)
                QVERIFY(tiles[i - 1]->mapRectToScene(QRectF(0, 0, tiles[i - 1]->width(), 1)).right() < r.left());
        }

        game.wait(1.0); // the card's fades
        game.screenshot("RewardsPanel");
        QCOMPARE(collectionText(), QString());
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
    }

    // The panel's drop cases, claimed by a tap; a second tap grants nothing more.
    void aClaimGrantsOnce_data()
    {
        QTest::addColumn<QString>("coins");
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("packs");
        QTest::addColumn<QString>("collectionAfter");
        QTest::addColumn<QString>("inventoryAfter");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("leftOutLines"); // each entry left out is logged when shown and when claimed
        // the collection holds n2 once and the inventory "2" before
        QTest::newRow("coins and two packs 3") << "5000" << "" << "3:2" << "n2=1" << "2:3:3" << 2 << 0;
        // The owned card is counted up in its own entry, from n2=1 to n2=2, and the inventory
        // stays as it was.
        QTest::newRow("an owned card gets its second copy") << "" << "n2" << "" << "n2=2" << "2" << 1 << 0;
        // The inventory is a list with one number per pack, not number:count. To "2" the claim
        // adds 1 once and 10 twice, which gives "2:1:10:10".
        QTest::newRow("packs of both pictures") << "" << "" << "1:1/10:2" << "n2=1" << "2:1:10:10" << 2 << 0;
        QTest::newRow("cards new and owned") << "" << "r1/n2" << "" << "n2=2 r1=1" << "2" << 2 << 0;
        // Three entries are left out: r999999, the "3" without a count, and "5:1". Each is logged
        // at the fill and again at the claim, hence 6 lines; r1 and 102:1 remain as the 2 tiles.
        QTest::newRow("the malformed entries are left out, the rest granted")
            << "" << "r999999/r1" << "3/5:1/102:1" << "n2=1 r1=1" << "2:102" << 2 << 6;
        // Coins get a tile, but neither the collection nor the pack inventory changes.
        QTest::newRow("coins only grant nothing") << "250" << "" << "" << "n2=1" << "2" << 1 << 0;
    }
    void aClaimGrantsOnce()
    {
        QFETCH(QString, coins);
        QFETCH(QString, players);
        QFETCH(QString, packs);
        QFETCH(QString, collectionAfter);
        QFETCH(QString, inventoryAfter);
        QFETCH(int, tiles);
        QFETCH(int, leftOutLines);
        screenHarness game;
        QVERIFY(game.loaded());
        // One card and one pack are held beforehand, so the case also shows that a grant adds to
        // what is there and does not replace it.
        own("n2");
        settingsStore::setString(keys::myPacks, "2");
        auto screen = game.makeItem(panelScreen, "RewardsTest", 100);
        auto *script = scriptOf(game.item("rewardsPanel"));
        QVERIFY(script);
        // Each ignoreMessage call accounts for a single message, and one that never arrives fails
        // the test. The loop therefore fixes the exact number of log lines, and it has to run
        // before the fill that logs the first of them.
        for (int i = 0; i < leftOutLines; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left out"));
        script->setRewardCoins(coins);
        script->setRewardPlayer(players);
        script->setRewardPack(packs);
        script->fillRewardsScroll(false);
        QTRY_COMPARE_WITH_TIMEOUT(tilesOf(screen.get()).size(), tiles, testTimeout::ms(5000));
        // shown, not yet granted
        QCOMPARE(collectionText(), QString("n2=1"));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("2"));

        QVERIFY(game.tap("claim"));
        // The stores are read only once dropped() is true, because the grant need not be finished
        // when the tap returns.
        QTRY_VERIFY_WITH_TIMEOUT(script->dropped(), testTimeout::ms(5000));
        QCOMPARE(collectionText(), collectionAfter);
        QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);

        // a double tap grants nothing twice
        QVERIFY(game.tap("claim"));
        // The button's handler calls dropRewards() on each click, so it is the panel that has to
        // turn a repeat down.
        QVERIFY(game.tap("claim"));
        QCOMPARE(collectionText(), collectionAfter);
        QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);
    }

    // A claim that cannot be written (a full disk) keeps nothing, says so, and can be tried again.
    void aFailedClaimKeepsNothingAndCanBeRetried()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setString(keys::myPacks, "2");
        {
            // The trigger is stored in the database file, so it also stops inserts made over the
            // game's own connection. RAISE(ABORT) fails the insert with the text that the first
            // expected warning below looks for.
            sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
            raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON savedPlayers BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        }
        auto screen = game.makeItem(panelScreen, "RewardsTest", 100);
        auto *script = scriptOf(game.item("rewardsPanel"));
        QVERIFY(script);
        // The spy is connected before the tap so that the signal cannot be missed.
        QSignalSpy failed(script, &rewardsPanelScript::grantFailed);
        script->setRewardPlayer("r1");
        script->setRewardPack("3:2");
        script->fillRewardsScroll(false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("disk full"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not granted"));
        QVERIFY(game.tap("claim"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, testTimeout::ms(5000));
        // dropped() has to stay false after a failure; otherwise the second tap would count as a
        // repeat and grant nothing.
        QVERIFY(!script->dropped());
        QCOMPARE(collectionText(), QString());
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("2")); // the packs went back with the card

        {
            sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
            raw.exec("DROP TRIGGER refuse");
        }
        // Nothing is set or filled again: the panel still holds r1 and the two packs, and this tap
        // grants both kinds, taking the inventory from "2" to "2:3:3".
        QVERIFY(game.tap("claim"));
        QTRY_VERIFY_WITH_TIMEOUT(script->dropped(), testTimeout::ms(5000));
        QCOMPARE(collectionText(), QString("r1=1"));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("2:3:3"));
        // Still the one failure from the first tap; the successful retry emitted no further
        // signal.
        QCOMPARE(failed.size(), 1);
    }

    // Filled with dropImmediate the rewards are granted at once; rewards set again are new rewards,
    // and destroyReward empties the panel.
    void anImmediateDropAndARefill()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        auto screen = game.makeItem(panelScreen, "RewardsTest", 100);
        auto *script = scriptOf(game.item("rewardsPanel"));
        script->setRewardPack("3:1");
        // With true the grant is done by the time the call returns, so the inventory is compared
        // without waiting; only the tiles are waited for.
        script->fillRewardsScroll(true);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("3"));
        QTRY_COMPARE_WITH_TIMEOUT(tilesOf(screen.get()).size(), 1, testTimeout::ms(5000));

        script->destroyReward();
        QTRY_COMPARE_WITH_TIMEOUT(tilesOf(screen.get()).size(), 0, testTimeout::ms(5000));
        // The list behind the tiles must be empty too, not just the tiles gone from the screen.
        QCOMPARE(game.item("parentScroll")->property("count").toInt(), 0);

        // the next opponent pays the same: set again, it is granted again
        script->setRewardPack("3:1");
        script->fillRewardsScroll(true);
        // The same text set anew is paid again, so the earlier "3" becomes "3:3". Filling alone
        // does not do this, as the end of theGiftCalendar shows.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("3:3"));
        QTRY_COMPARE_WITH_TIMEOUT(tilesOf(screen.get()).size(), 1, testTimeout::ms(5000));
    }

    // The calendar: DAY n and TODAY in its yellow, only today's gift granted, the strip at
    // 135 - 260 x today with today's gift in the middle of the calendar.
    void theGiftCalendar_data()
    {
        QTest::addColumn<int>("today");
        QTest::addColumn<QString>("collectionAfter");
        QTest::addColumn<QString>("inventoryAfter");
        QTest::addColumn<double>("stripX");
        // 135 - 260 x 3 = -645. The third entry of the gift list is 4:1, so the inventory holds a
        // single 4.
        QTest::newRow("day 3: one pack 4") << 3 << "" << "4" << -645.0;
        QTest::newRow("day 1: coins, kept nowhere") << 1 << "" << "" << -125.0;
        QTest::newRow("day 2: a card") << 2 << "r1=1" << "" << -385.0;
        QTest::newRow("day 7: coins") << 7 << "" << "" << -1685.0;
        // The -1 means that no gift day is stored. The same formula gives 135 + 260 = 395, nothing
        // is granted and no tile reads TODAY.
        QTest::newRow("no gift day yet") << -1 << "" << "" << 395.0;
    }
    void theGiftCalendar()
    {
        QFETCH(int, today);
        QFETCH(QString, collectionAfter);
        QFETCH(QString, inventoryAfter);
        QFETCH(double, stripX);
        screenHarness game;
        QVERIFY(game.loaded());
        // For -1 the key is left unwritten, so the panel meets the state of a player who has no
        // gift day.
        if (today != -1)
            settingsStore::setInt(keys::currentGiftDay, today);
        auto screen = game.makeItem(calendarScreen, "CalendarTest", 100);
        auto *script = scriptOf(game.item("calendar"));
        QVERIFY(script);
        // One entry per day, and its form decides the kind: a bare number is coins, number:count
        // is a pack, and r1 or i3 is a player. The list of kinds below follows from this.
        script->setRewardDaily("250/r1/4:1/500/i3/3:2/1000");
        // Filling the calendar also grants today's gift, without a claim, so the stores are
        // compared right after it.
        script->fillDailyRewardScroll();

        QCOMPARE(collectionText(), collectionAfter);
        QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);
        QCOMPARE(script->stripX(), stripX);

        QQuickItem *strip = child(screen.get(), "dailyStrip"); // the home screen below has a calendar of its own
        QTRY_COMPARE_WITH_TIMEOUT(strip->x(), stripX, testTimeout::ms(5000));
        QCOMPARE(strip->z(), 0.0);
        QList<QQuickItem *> tiles;
        QTRY_COMPARE_WITH_TIMEOUT((tiles = tilesOf(screen.get())).size(), 7, testTimeout::ms(5000));
        // The tiles are sorted from left to right, so day n is at index n - 1.
        for (int day = 1; day <= 7; ++day) {
            QQuickItem *label = child(tiles[day - 1], "dayLabel");
            QVERIFY(label->isVisible());
            const bool isToday = day == today;
            QCOMPARE(label->property("text").toString(), isToday ? QString("TODAY") : QString("DAY %1").arg(day));
            const QColor colour = label->property("color").value<QColor>();
            if (isToday)
                QCOMPARE(colour, QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1));
            else
                QVERIFY(colour != script->todayColor());
        }
        QStringList kinds;
        for (QQuickItem *tile : tiles)
            kinds << tile->property("kind").toString();
        QCOMPARE(kinds, QStringList({"coins", "player", "pack", "coins", "player", "pack", "coins"}));

        QQuickItem *calendar = game.item("calendar");
        if (today != -1) {
            // today's gift stands in the middle of the calendar
            QQuickItem *gift = tiles[today - 1];
            // Taken in the calendar's own coordinates, where the moved strip must bring the centre
            // of today's tile to half the width, 268.
            const QPointF middle = gift->mapToItem(calendar, QPointF(gift->width() / 2, 0));
            QCOMPARE(middle.x(), calendar->width() / 2);
        }
        game.wait(1.0);
        if (today == 3)
            game.screenshot("DailyRewardStrip");

        // built again the same day on the same panel, nothing is granted twice
        script->destroyReward();
        // setRewardDaily is not called again, so these are still the same rewards: neither the new
        // fill nor the explicit drop may pay them. On day 3 the inventory stays "4" and does not
        // become "4:4".
        script->fillDailyRewardScroll();
        script->dropRewards();
        QCOMPARE(collectionText(), collectionAfter);
        QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);
    }

    // A day whose entry cannot be granted keeps its place, so the later days stay where they are.
    void aMalformedDayKeepsItsPlace()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setInt(keys::currentGiftDay, 4);
        auto screen = game.makeItem(calendarScreen, "CalendarTest", 100);
        auto *script = scriptOf(game.item("calendar"));
        // One warning for each of the two entries that cannot be granted, days 2 and 3. They are
        // logged by the fill alone, since only today's gift is claimed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left out"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left out"));
        script->setRewardDaily("250/5:1/r999999/3:1/i3/3:2/1000");
        script->fillDailyRewardScroll();
        QList<QQuickItem *> tiles;
        QTRY_COMPARE_WITH_TIMEOUT((tiles = tilesOf(screen.get())).size(), 7, testTimeout::ms(5000));
        // Both days are still there as tiles of kind "none". Were they dropped, day 4 would slide
        // to index 1 and its "3:1" would no longer stand under TODAY.
        QCOMPARE(tiles[1]->property("kind").toString(), QString("none"));
        QCOMPARE(tiles[2]->property("kind").toString(), QString("none"));
        QCOMPARE(textOf(tiles[3], "dayLabel"), QString("TODAY"));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("3"));
        QCOMPARE(collectionText(), QString());
    }
};

// The test class is declared in a .cpp file, so its meta-object code has to be included here for
// the slots to be found and run.
QTEST_MAIN(tst_rewardsPanel)
#include "tst_rewardsPanel.moc"
