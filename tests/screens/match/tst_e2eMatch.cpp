// A match end to end, tapped through the window: the squad list, PLAY MATCH against the easiest
// preset opponent, the preparation's two-step start, the match at full speed with fast forward,
// RESUME at half time, CONTINUE at the final whistle, the result panel with the win's rewards, and
// back to the list. The game's random source is seeded as --seed seeds it; the player's squad is
// the strongest preset, and the match is played again (each time checked in full) until it is
// won. A win puts the opponent's packs into the inventory once and leaves the collection alone.
#include "rules/match/matchResult.h"
#include "screens/match/matchResultPanel.h"
#include "ui/screenSwitcher.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/match/matchHandOver.h"
#include "matchPresets.h"
#include "screenTest.h"
#include "savedCollection.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

namespace {
using inventory = std::map<QString, int>;
const QString mySquad = QStringLiteral("Zembra:Legends");

using savedFiles::collection;

// Saves the strongest preset's eleven as the player's only squad.
[[nodiscard]] bool saveStrongestSquad()
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    const queryResult rows = info.MultipleSelectWhereAll("preSavedSquads", "*", "squadName ", "NOT ", "NULL");
    info.CloseDB();
    if (rows.empty())
        return false;
    const dbRow &strongest = rows.back();
    QStringList players;
    for (std::size_t column = 2; column <= 12; ++column)
        players << entryText(strongest, column);
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    const bool stored = saved.InsertIntoSquadSave(mySquad, entryText(strongest, 1), players, entryText(strongest, 13),
                                                  entryText(strongest, 14)) == 1;
    saved.CloseDB();
    return stored;
}

// Waits until a visible item of that name stands wholly inside the window and taps it.
[[nodiscard]] bool tapWhenShown(screenHarness &game, const QString &name, int timeoutMs = 20000)
{
    QQuickItem *target = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            target = game.item(name);
            if (!target || !target->isVisible() || !target->isEnabled() || target->width() <= 0)
                return false;
            const QRectF r = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
            return r.top() >= 0 && r.bottom() <= game.window()->height() && r.left() >= 0 && r.right() <= game.window()->width();
        },
        testTimeout::ms(timeoutMs));
    return shown && game.tapAt(target);
}

// Taps a row's button as a player does until it has done its work: again when the first tap
// came while the row was still gliding in, and the advertisement closed first when one stands
// over the match.
[[nodiscard]] bool tapUntil(screenHarness &game, const QString &name, const std::function<bool()> &done, int timeoutMs = 60000)
{
    return QTest::qWaitFor(
        [&] {
            if (done())
                return true;
            QQuickItem *advert = game.item("adInterstitial");
            if (advert && advert->isVisible() && advert->opacity() > 0) {
                QQuickItem *close = game.item("interstitialClose");
                if (close && close->isVisible() && close->isEnabled())
                    game.tapAt(close);
                return false;
            }
            QQuickItem *target = game.item(name);
            if (!target || !target->isVisible() || !target->isEnabled() || target->opacity() < 1)
                return false;
            const QRectF r = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
            if (r.top() >= 0 && r.bottom() <= game.window()->height())
                game.tapAt(target);
            game.wait(0.25);
            return done();
        },
        testTimeout::ms(timeoutMs));
}

[[nodiscard]] bool panelOpen(screenHarness &game, const QString &name)
{
    return QTest::qWaitFor([&] {
        QQuickItem *panel = game.item(name);
        return panel && panel->isVisible() && panel->opacity() >= 1.0 && panel->scale() >= 0.999;
    }, testTimeout::ms(10000));
}
} // namespace

class tst_e2eMatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromTheSquadListToAWinAndBack()
    {
        const QList<presetOpponent> presets = presetOpponents();
        QVERIFY(presets.size() >= 2);
        const presetOpponent opponent = presets.first(); // the set-up offers the easiest first
        const inventory perWin = packsOf(opponent.rewardPack);
        QVERIFY(!perWin.empty());

        screenHarness game(QStringLiteral("SquadBuilderMain"));
        QVERIFY(game.loaded());
        QVERIFY(saveStrongestSquad());
        settingsStore::setString(keys::myPacks, QString());
        QVERIFY(game.switchTo(QStringLiteral("SquadBuilderMain")));
        randomSource::seed(2026);
        const std::map<QString, qint64> cardsBefore = collection();

        bool won = false;
        for (int match = 1; match <= 4 && !won; ++match) {
            const QString when = QString(" (match %1)").arg(match);
            // the list: PLAY MATCH, my squad against the first opponent, START
            QVERIFY(tapWhenShown(game, "playMatchButton"));
            QVERIFY(panelOpen(game, "matchSetupDialog") || game.item("matchStartButton"));
            QVERIFY(tapWhenShown(game, "matchStartButton"));
            QVERIFY2(game.waitForScreen(QStringLiteral("PreMatch"), 10000), qPrintable(when));
            QCOMPARE(matchHandOver::parseTeam(settingsStore::getString(keys::team1)).name, mySquad);
            QCOMPARE(matchHandOver::parseTeam(settingsStore::getString(keys::team2)).name, opponent.name);

            // the preparation: the player's side, then the opponent's, then the match
            // (a press while the squad still fades in does nothing: press again until it leads on)
            QVERIFY(tapWhenShown(game, "playButton"));
            QVERIFY2(QTest::qWaitFor([&] {
                         if (game.item("playButton")->property("text").toString() == QLatin1String("PLAY"))
                             return true;
                         game.wait(0.5);
                         game.tapAt(game.item("playButton"));
                         return false;
                     }, testTimeout::ms(30000)),
                     qPrintable("the preparation never showed PLAY" + when));
            QVERIFY(tapWhenShown(game, "playButton"));
            QVERIFY2(game.waitForScreen(QStringLiteral("Match"), 10000), qPrintable(when));

            // full speed, half time, the final whistle
            QVERIFY(tapWhenShown(game, "fastForward"));
            QVERIFY2(tapUntil(game, "resumeButton", [&] {
                         QQuickItem *resume = game.item("resumeButton");
                         return resume && !resume->isEnabled();
                     }), qPrintable("the match did not go on after RESUME" + when));
            QVERIFY2(tapUntil(game, "continueButton", [&] {
                         QQuickItem *panel = game.item("winPanel");
                         return panel && panel->isVisible();
                     }), qPrintable("CONTINUE did not open the result" + when));
            QVERIFY(panelOpen(game, "winPanel"));

            const auto result = matchHandOver::parseEndGame(settingsStore::getString(keys::endGame));
            QVERIFY(result);
            QCOMPARE(result->team1Name, mySquad);
            QCOMPARE(result->team2Name, opponent.name);
            won = result->team1Goals > result->team2Goals;
            QCOMPARE(game.item("winCaption")->property("text").toString(),
                     won ? QString("REWARDS FOR YOUR WIN:") : QString("NO REWARDS, BETTER LUCK NEXT GAME"));
            QCOMPARE(game.item("winRewards")->opacity(), won ? 1.0 : 0.5);
            // the win's packs are in the inventory, once; the collection is as it was
            QCOMPARE(packsIn(settingsStore::getString(keys::myPacks)), won ? perWin : inventory{});
            QVERIFY(!matchResult::unpaid());
            QCOMPARE(collection(), cardsBefore);
            game.screenshot(won ? "e2eMatch-win" : QString("e2eMatch-result%1").arg(match));

            // CONTINUE on the panel: back to the list, nothing paid twice
            QVERIFY(tapWhenShown(game, "winContinue"));
            QVERIFY2(game.waitForScreen(QStringLiteral("SquadBuilderMain"), 10000), qPrintable(when));
            QCOMPARE(packsIn(settingsStore::getString(keys::myPacks)), won ? perWin : inventory{});
        }
        QVERIFY2(won, "the strongest squad did not beat the easiest opponent in four matches");
        QCOMPARE(matchResult::payAtStart(), QString());
        QCOMPARE(packsIn(settingsStore::getString(keys::myPacks)), perWin);
        // the list shows the squad that won
        QTRY_VERIFY_WITH_TIMEOUT(game.item("tileName") && game.item("tileName")->isVisible() && game.item("savedList")->opacity() >= 1.0, testTimeout::ms(5000));
        QCOMPARE(game.item("tileName")->property("text").toString(), mySquad);
        game.screenshot("e2eMatch-backOnTheList");
    }
};

QTEST_MAIN(tst_e2eMatch)
#include "tst_e2eMatch.moc"
