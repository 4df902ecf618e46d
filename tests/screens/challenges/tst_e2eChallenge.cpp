// A challenge end to end, with the taps of a player: from the home screen to the challenge list,
// down to the first challenge of the first sub-category, its squad built slot by slot through the
// search, the objectives met, the rewards shown and the challenge submitted; back on the list the
// challenge is solved, the squad's cards have left the collection once each and the reward pack
// is in the inventory; when it was the sub-category's last, the sub-category is paid once.
// Screenshots with ZEMBRA_SCREENSHOTS.
#include "ui/screenSwitcher.h"
#include "rules/data/dbAccess.h"
#include "screens/challenges/squadBuilderChallenge.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "sbcFixture.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "screenTest.h"
#include "ui/windowShow.h"
#include "screens/squad/FillSquadPlayerScroll.h"
#include "squadScreen.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QTest>

namespace {
[[nodiscard]] bool shown(screenHarness &game, const QString &panelName)
{
    QQuickItem *panel = game.item(panelName);
    return panel && panel->isVisible() && panel->opacity() == 1.0;
}

// Taps a list item once it is on screen.
[[nodiscard]] bool tapItem(screenHarness &game, const QString &name)
{
    QQuickItem *item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = game.item(name)) && item->isVisible() && item->opacity() > 0; }, testTimeout::ms(3000)))
        return false;
    game.wait(0.9); // the list fades in
    return game.tapAt(item);
}
} // namespace

class tst_e2eChallenge : public QObject
{
    Q_OBJECT

    QStringList cards;      // the squad the helper below built, slot by slot
    QString packsBefore;    // the inventory before the submit

    // From the home screen to the first challenge of the first sub-category, its squad built by
    // taps and submitted, back on the challenge list.
    void playTheFirstChallenge(screenHarness &game)
    {
        // the first start names the club
        if (QTest::qWaitFor([&] { return shown(game, "clubNameDialogPanel"); }, testTimeout::ms(3000))) {
            game.item("clubNameInput")->setProperty("text", "NK Zembra");
            QVERIFY(game.tap("clubNameOk"));
            QVERIFY(QTest::qWaitFor([&] { return !game.item("clubNameDialogPanel")->isVisible(); }, testTimeout::ms(3000)));
        }
        // the day's first visit shows the maker's other games: put away as a player does
        QVERIFY(homeScreen::putAwayNews(game));
        // then the day's gift
        QVERIFY(homeGift::putAway(game));

        // two copies of a card for every slot of the first challenge, a full eleven
        const QList<QPair<QString, QString>> plan{
            {"RB", "RB"}, {"CB-1", "CB"}, {"CB-2", "CB"}, {"LB", "LB"}, {"GK", "GK"}, {"RM", "RM"},
            {"CM-1", "CM"}, {"CM-2", "CM"}, {"LM", "LM"}, {"ST-1", "ST"}, {"ST-2", "ST"},
        };
        cards.clear();
        for (const auto &[slot, position] : plan) {
            const QList<sbcFixture::card> found = sbcFixture::pick(QStringLiteral("position = '%1'").arg(position), 2);
            QCOMPARE(found.size(), 2);
            cards << (cards.contains(found.first().id) ? found.last().id : found.first().id);
            sbcFixture::own(cards.last(), 2);
        }
        packsBefore = settingsStore::getString(keys::myPacks);

        // home -> challenges -> the first main category -> its first sub-category -> its first challenge
        QVERIFY(game.tap("challengesButton"));
        QVERIFY(game.waitForScreen("SelectSBC"));
        game.screenshot("e2e-SelectSBC");
        QVERIFY(tapItem(game, "main1"));
        QVERIFY(tapItem(game, "sub1"));
        QVERIFY(tapItem(game, "sbc1"));
        QVERIFY(game.waitForScreen("SBC"));
        auto *builder = game.screen()->findChild<squadBuilderChallenge *>();
        auto *fill = game.screen()->findChild<FillSquadPlayerScroll *>();
        QVERIFY(builder && fill);
        QVERIFY(QTest::qWaitFor([&] { return builder->sbcToLoad() == "sbc1" && builder->lines()->active(); }, testTimeout::ms(3000)));
        QCOMPARE(builder->sbc()->total(), 1);
        QVERIFY(!game.item("submit")->isEnabled());

        // the squad, slot by slot
        const auto formation = [&] { return squadScreen::formationIn(game.item("mySquad")); };
        QQuickItem *panel = game.item("playerChooser");
        int checks = 0;
        connect(builder->sbc(), &SBC::checked, this, [&] { ++checks; });
        for (int i = 0; i < plan.size(); ++i) {
            QQuickItem *slot = squadScreen::slotNamed(formation(), plan.at(i).first);
            QVERIFY2(slot, qPrintable(plan.at(i).first));
            QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
            game.wait(0.2);
            QVERIFY(game.tapAt(slot));
            QVERIFY(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(2000)));
            QVERIFY(game.tap("searchButton"));
            QVERIFY2(QTest::qWaitFor([&] { return fill->ids().contains(cards.at(i)); }, testTimeout::ms(2000)), qPrintable(fill->ids().join(' ')));
            QQuickItem *card = nullptr;
            QVERIFY(QTest::qWaitFor([&] { return (card = game.item("result-" + cards.at(i))) && card->isVisible(); }, testTimeout::ms(1000)));
            const int before = checks;
            QVERIFY(game.tapAt(card));
            QVERIFY(QTest::qWaitFor([&] { return checks > before; }, testTimeout::ms(2000)));
            QCOMPARE(builder->sbc()->judgement().playerNumCurrent, i + 1);
            QCOMPARE(game.item("submit")->isEnabled(), i == plan.size() - 1);
        }
        QCOMPARE(builder->sbc()->counterText(), QString("<color=green>1</color>/<color=green>1</color>"));
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        game.screenshot("e2e-SBC-squad");

        // the rewards, then the submit
        QVERIFY(game.tap("submit"));
        QVERIFY(QTest::qWaitFor([&] { return shown(game, "rewardPanel"); }, testTimeout::ms(2000)));
        QVERIFY(game.item("reward0"));
        windowShow::instance()->clearHistory();
        QVERIFY(game.tap("rewardsConfirm"));
        QVERIFY(game.waitForScreen("SelectSBC"));
        QVERIFY(windowShow::instance()->history().contains("SBC successfully done!"));

    }

private Q_SLOTS:
    void aChallengeEndToEnd()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        playTheFirstChallenge(game);
        if (QTest::currentTestFailed())
            return;

        // solved once, every card once less, the pack in the inventory
        QCOMPARE(sbcFixture::solved(), QStringList{"sbc1:-:sub1"});
        for (const QString &id : cards)
            QCOMPARE(sbcFixture::copies(id), qint64(1));
        QCOMPARE(settingsStore::getString(keys::myPacks), packsBefore.isEmpty() ? QString("1") : packsBefore + ":1");

        // the list reopens its main category; the challenge is marked solved and stays closed
        QVERIFY(tapItem(game, "sub1"));
        QVERIFY(QTest::qWaitFor([&] { return game.item("sbc1") && game.item("sbc1")->findChild<QQuickItem *>("checkYes"); }, testTimeout::ms(3000)));
        windowShow::instance()->clearHistory();
        QVERIFY(tapItem(game, "sbc1"));
        QVERIFY(QTest::qWaitFor([&] { return windowShow::instance()->history().contains("SBC already solved!"); }, testTimeout::ms(2000)));
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QString("SelectSBC"));
        game.screenshot("e2e-SelectSBC-solved");
    }

    // The other challenges of the sub-category were solved before: the one built by taps is its
    // last, and back on the list the sub-category is completed and its reward paid, once.
    void theLastChallengeCompletesItsSubCategory()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        {
            dbAccess db;
            db.OpenStaticDB(dbAccess::savedFile());
            for (const QString &id : {QStringLiteral("sbc2"), QStringLiteral("sbc3"), QStringLiteral("sbc4")})
                db.insertSBC(id, QStringLiteral("sub1"));
            db.CloseDB();
        }
        const qint64 rewardCardBefore = sbcFixture::copies(QStringLiteral("c66"));
        playTheFirstChallenge(game);
        if (QTest::currentTestFailed())
            return;
        // the list reopens the main category: the sub-category's reward comes up and is granted
        QQuickItem *panel = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (panel = game.item("completedPanel")) && shown(game, "completedPanel"); }, testTimeout::ms(4000)));
        QVERIFY(sbcFixture::solved().contains(QStringLiteral("sub1:main1:-")));
        QCOMPARE(sbcFixture::copies(QStringLiteral("c66")), rewardCardBefore + 1);
        // the challenge's pack, then the sub-category's
        QCOMPARE(settingsStore::getString(keys::myPacks), packsBefore.isEmpty() ? QString("1:102") : packsBefore + ":1:102");
        game.screenshot("e2e-SelectSBC-completed");
        QVERIFY(game.tap("completedClose"));
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        // shown again, nothing more is paid
        QVERIFY(game.tap("backButton"));
        QVERIFY(tapItem(game, "main1"));
        game.wait(0.5);
        QVERIFY(!shown(game, "completedPanel"));
        QCOMPARE(sbcFixture::copies(QStringLiteral("c66")), rewardCardBefore + 1);
        QCOMPARE(sbcFixture::solved().count(QStringLiteral("sub1:main1:-")), 1);
    }
};

QTEST_MAIN(tst_e2eChallenge)
#include "tst_e2eChallenge.moc"
