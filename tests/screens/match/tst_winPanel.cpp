// The result panel on a real window: opened by the final row's CONTINUE as the match screen opens
// it, it shows the score and the opponent's rewards, pays a win once into the player's file, takes
// every tap on the commentary behind it and leaves the match with its own CONTINUE. And a win a
// killed game did not pay is paid at the next start, with a notice.
#include "rules/match/matchHandOver.h"
#include "rules/match/matchResult.h"
#include "screens/match/matchResultPanel.h"
#include "ui/rewards/rewardsPanelScript.h"
#include "ui/screenSwitcher.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/richText.h"
#include "ui/windowShow.h"
#include "matchPresets.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {
// The end of a match as the match screen leaves it: the commentary with its final row, and the
// result panel on top.
const QString matchEnd = QStringLiteral(R"(
Item {
    id: root
    width: 540; height: 960
    property int behindTaps: 0
    property int finishedCount: 0
    Rectangle {
        anchors.fill: parent
        color: Theme.pitchDark
        MouseArea { anchors.fill: parent; onClicked: root.behindTaps++ }
    }
    Column {
        x: 20; y: 120; width: 500; spacing: 12
        Repeater {
            model: ["Welcome to todays match!", "Halftime!", "Match ends!"]
            Rectangle {
                required property string modelData
                width: 500; height: 70; radius: 10; color: Theme.panel
                GameText { anchors.centerIn: parent; text: parent.modelData }
            }
        }
        GameButton {
            objectName: "finalRowContinue"
            text: "CONTINUE"
            onClicked: { root.behindTaps++; win.open() }
        }
    }
    WinPanel {
        id: win
        objectName: "winPanelRoot"
        anchors.fill: parent
        onFinished: { root.finishedCount++; ScreenSwitcher.switchTo("SquadBuilderMain") }
    }
}
)");

std::map<QString, int> inventory()
{
    return packsIn(settingsStore::getString(keys::myPacks));
}

// The reward items a preset's reward shows: its coins, then one item per kind of pack.
QStringList itemsOf(const presetOpponent &p)
{
    QStringList items{"coins=" + p.rewardCoins};
    for (const QString &entry : p.rewardPack.split('/', Qt::SkipEmptyParts))
        items << "pack=" + entry.section(':', 0, 0);
    return items;
}

qint64 collectionCopies()
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readOnly);
    sqlStatement s(raw, "SELECT coalesce(sum(count), 0) FROM savedPlayers");
    return s.step() ? s.integer(0) : -1;
}

struct shownPanel
{
    std::unique_ptr<QQuickItem> root;
    QQuickItem *dialog = nullptr;
    matchResultPanel *controller = nullptr;
    rewardsPanelScript *rewards = nullptr;
};

// Makes the match's end, taps CONTINUE on the final row and waits until the panel stands open.
shownPanel openByContinue(screenHarness &game)
{
    shownPanel shown;
    shown.root = game.makeItem(matchEnd, QStringLiteral("MatchEndUnderTest"), 100);
    if (!shown.root)
        return shown;
    auto *panel = shown.root->findChild<QQuickItem *>(QStringLiteral("winPanelRoot"));
    shown.dialog = shown.root->findChild<QQuickItem *>(QStringLiteral("winPanel"));
    if (!panel || !shown.dialog)
        return shown;
    shown.controller = panel->property("controller").value<matchResultPanel *>();
    auto *rewardsItem = panel->property("rewards").value<QQuickItem *>();
    shown.rewards = rewardsItem ? rewardsItem->property("script").value<rewardsPanelScript *>() : nullptr;
    QQuickItem *button = shown.root->findChild<QQuickItem *>(QStringLiteral("finalRowContinue"));
    if (!QTest::qWaitFor([&] { return button && button->isVisible() && button->width() > 0; }, testTimeout::ms(5000)))
        return shown;
    game.tapAt(button);
    (void)QTest::qWaitFor([&] { return shown.dialog->isVisible() && shown.dialog->opacity() >= 1.0 && shown.dialog->scale() >= 0.999; }, testTimeout::ms(5000));
    return shown;
}

QQuickItem *child(const shownPanel &shown, const char *name)
{
    return shown.root->findChild<QQuickItem *>(QString::fromLatin1(name));
}

QStringList itemKinds(const rewardsPanelScript *rewards)
{
    QStringList kinds;
    for (const QVariant &item : rewards->items()) {
        const QVariantMap map = item.toMap();
        kinds << map.value("kind").toString() + "=" + (map.value("kind") == "coins" ? map.value("amount").toString() : map.value("packId").toString());
    }
    return kinds;
}
} // namespace

class tst_winPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void result_data()
    {
        QTest::addColumn<QString>("team1");
        QTest::addColumn<int>("goals1");
        QTest::addColumn<QString>("opponent");
        QTest::addColumn<int>("goals2");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");   // the rewards shown
        QTest::addColumn<QString>("granted");     // the packs the win pays, "" for none
        QTest::addColumn<QString>("screenshot");
        const QString win = "REWARDS FOR YOUR WIN:";
        const QString noWin = "NO REWARDS, BETTER LUCK NEXT GAME";
        const QList<presetOpponent> presets = presetOpponents();
        QVERIFY(presets.size() >= 2);
        const presetOpponent first = presets.first();
        const presetOpponent strong = presets.last();
        const presetOpponent second = presets.at(1);
        QTest::newRow("2:1 win") << "Zembra FC" << 2 << first.name << 1 << win << itemsOf(first) << first.rewardPack
                                 << "WinPanel-win";
        QTest::newRow("1:1 draw") << "Zembra FC" << 1 << first.name << 1 << noWin << itemsOf(first) << "" << "WinPanel-draw";
        QTest::newRow("0:3 loss") << "Zembra FC" << 0 << strong.name << 3 << noWin << itemsOf(strong) << "" << "WinPanel-loss";
        QTest::newRow("win against a squad of the player's") << "Zembra FC" << 3 << "Second XI" << 0 << win
                                                             << QStringList{} << "" << "WinPanel-noPreset";
        QTest::newRow("names with colons and markup") << "Old:Boys <color=red>FC</color>" << 4 << second.name << 2 << win
                                                      << itemsOf(second) << second.rewardPack << "WinPanel-names";
    }
    void result()
    {
        QFETCH(QString, team1);
        QFETCH(int, goals1);
        QFETCH(QString, opponent);
        QFETCH(int, goals2);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        QFETCH(QString, granted);
        QFETCH(QString, screenshot);
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setString(keys::myPacks, "3");
        // the match screen's final whistle
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame(team1, goals1, opponent, goals2), opponent,
                                                goals1 > goals2));

        shownPanel shown = openByContinue(game);
        QVERIFY(shown.root && shown.controller && shown.rewards);
        QVERIFY(shown.dialog->isVisible());
        QCOMPARE(shown.root->property("behindTaps").toInt(), 1);

        QCOMPARE(child(shown, "winCaption")->property("text").toString(), caption);
        // the player reads the names as typed, highlighted
        const QString score = shown.controller->scoreText();
        QVERIFY2(score.startsWith("<color=#ffff00ff>") && score.contains("</color> - <color=#ffff00ff>"), qPrintable(score));
        QCOMPARE(richText::plainText(score).remove(QChar(0x2060)),
                 team1 + " - " + opponent + " " + QString::number(goals1) + ":" + QString::number(goals2));
        const QString label = child(shown, "winScore")->property("text").toString();
        QCOMPARE(label, richText::toHtml(score));
        // the names' own text is shown as text: only the two highlights are colour tags
        QCOMPARE(label.count("<font"), 2);
        QVERIFY2(!label.contains("\"red\""), qPrintable(label));
        QCOMPARE(itemKinds(shown.rewards), items);

        const bool won = goals1 > goals2;
        QCOMPARE(child(shown, "winRewards")->opacity(), won ? 1.0 : 0.5);
        QCOMPARE(child(shown, "winImage")->property("tint").value<QColor>(),
                 won ? QColor(Qt::white) : matchResultPanel::restingColor);
        std::map<QString, int> expected{{"3", 1}};
        for (const auto &[id, count] : packsOf(granted))
            expected[id] += count;
        QCOMPARE(inventory(), expected);
        QCOMPARE(collectionCopies(), 0);
        QCOMPARE(shown.controller->paid(), !granted.isEmpty());
        QVERIFY(!matchResult::unpaid());
        game.screenshot(screenshot);

        // the panel takes the taps on the commentary: the final row's CONTINUE cannot open it again
        QQuickItem *rowButton = child(shown, "finalRowContinue");
        QVERIFY(game.tapAt(rowButton));
        QVERIFY(game.tapAt(shown.root.get(), QPointF(10, 10)));
        QCOMPARE(shown.root->property("behindTaps").toInt(), 1);

        // its CONTINUE leaves the match, once, however often it is tapped
        QVERIFY(game.tap("winContinue"));
        QVERIFY(game.tap("winContinue"));
        QVERIFY(game.waitForScreen("SquadBuilderMain"));
        QCOMPARE(shown.root->property("finishedCount").toInt(), 1);
        QCOMPARE(inventory(), expected);

        // the match screen made again on the same result: shown again, paid nothing more
        shown.root.reset();
        shownPanel again = openByContinue(game);
        QVERIFY(again.root && again.controller);
        QCOMPARE(child(again, "winCaption")->property("text").toString(), caption);
        QCOMPARE(itemKinds(again.rewards), items);
        QVERIFY(!again.controller->paid());
        QCOMPARE(inventory(), expected);
        QCOMPARE(matchResult::payAtStart(), QString());
    }

    // A payment that fails is told and grants nothing; the win waits for the next start, which
    // pays it once and tells the player.
    void failedPaymentIsPaidAtTheNextStart()
    {
        QTemporaryDir user;
        const presetOpponent opponent = presetOpponents().value(2);
        QVERIFY(!opponent.rewardPack.isEmpty());
        {
            screenHarness game(QStringLiteral("StartScene"), user.path());
            QVERIFY(game.loaded());
            QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 3, opponent.name, 2),
                                                    opponent.name, true));
            sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
            raw.exec("CREATE TRIGGER failDelete BEFORE DELETE ON settings WHEN old.key = 'unpaidWin' "
                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
            windowShow::instance()->clearHistory();

            shownPanel shown = openByContinue(game);
            QVERIFY(shown.root && shown.controller);
            QCOMPARE(child(shown, "winCaption")->property("text").toString(), QString("REWARDS FOR YOUR WIN:"));
            QTRY_VERIFY_WITH_TIMEOUT(windowShow::instance()->history().contains(matchResult::payFailedNotice), testTimeout::ms(5000));
            QVERIFY(!shown.controller->paid());
            QVERIFY(inventory().empty());
            QVERIFY(matchResult::unpaid());
            raw.exec("DROP TRIGGER failDelete");
        }
        // the game killed before CONTINUE, or the payment failed: the next start pays the win
        windowShow::instance()->clearHistory();
        screenHarness again(QStringLiteral("StartScene"), user.path());
        QVERIFY(again.loaded());
        QTRY_VERIFY_WITH_TIMEOUT(windowShow::instance()->history().contains(
            QString("Your reward for the win against " + opponent.name + " was added to your club.")), testTimeout::ms(5000));
        QCOMPARE(inventory(), packsOf(opponent.rewardPack));
        QVERIFY(!matchResult::unpaid());
    }

    void theStartAfterThatPaysNothing()
    {
        QTemporaryDir user;
        const presetOpponent opponent = presetOpponents().value(0);
        QVERIFY(!opponent.rewardPack.isEmpty());
        {
            testEnvironment env(user.path());
            QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Zembra FC", 1, opponent.name, 0),
                                                    opponent.name, true));
        }
        for (int start = 0; start < 2; ++start) {
            windowShow::instance()->clearHistory();
            screenHarness game(QStringLiteral("StartScene"), user.path());
            QVERIFY(game.loaded());
            QCOMPARE(inventory(), packsOf(opponent.rewardPack));
            QCOMPARE(windowShow::instance()->history().contains(matchResult::paidNotice(opponent.name)), start == 0);
        }
    }
};

QTEST_MAIN(tst_winPanel)
#include "tst_winPanel.moc"
