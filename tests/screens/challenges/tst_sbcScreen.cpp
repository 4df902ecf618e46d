/*
 * Plays the challenge screen through a running game, with taps and keys as input, and checks the
 * outcome in the items on screen, the squad, the settings and the solved records. Most tests start
 * in openChallenge, which builds a game, adds the test rows and goes on to enter, where the
 * screen's objects are found for the test to read. placeByTaps then fills slots, and the
 * objectives are judged anew after each change. That judging comes later than the tap, so a test
 * that places cards calls countChecks first and waits on its counter.
 */
#include "ui/screenSwitcher.h"
#include "screens/challenges/squadBuilderChallenge.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "sbcFixture.h"
#include "screenTest.h"
#include "rules/data/richText.h"
#include "ui/windowShow.h"
#include "screens/squad/FillSquadPlayerScroll.h"
#include "rules/squad/squadModel.h"
#include "squadScreen.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QSet>
#include <QQuickWindow>
#include <QTest>

// The challenge screen on screen: the layout of the chosen challenge with its locked slots, the
// search over duplicates, the objectives counter and list judged after every change, the submit
// with its rewards, the back key, and a challenge without a layout. The layouts are the test
// layouts of tests/challenges/layouts, compiled into this test's resources; their challenge rows
// are added to the working copy of the catalogue.
namespace {
// Where leaving the challenge should lead: the list if the switcher knows that screen, else
// StartScene. It is asked at each call, so it follows the screens present at that moment.
QString listScreen()
{
    return screenSwitcher::instance()->hasScreen(squadBuilderChallenge::listScreen()) ? squadBuilderChallenge::listScreen()
                                                                                     : QStringLiteral("StartScene");
}
} // namespace

// Qt Test runs the private slots as tests, with a slot ending in _data supplying the rows for the
// one it is named after. The helpers stand outside that section so that they are not run as tests
// themselves.
class tst_sbcScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<screenHarness> game;
    // Both pointers are borrowed from the loaded screen and set by enter alone. They hold for that
    // screen only: after a new game or another switch, enter has to run again before they are
    // read.
    squadBuilderChallenge *builder = nullptr;
    FillSquadPlayerScroll *fill = nullptr;

    // A fresh game, the test challenges in its catalogue, then the challenge screen on that one.
    [[nodiscard]] bool openChallenge(const QString &id)
    {
        // The old game is destroyed first. With the assignment below alone, the new harness would
        // be built while the old one still existed.
        game.reset();
        game = std::make_unique<screenHarness>(QStringLiteral("SquadBuilderMain"));
        if (!game->loaded())
            return false;
        // The last argument gives a pack and how many of it: 1:2 adds pack 1 twice, which myPacks
        // stores as 1:1, while the 1:1 of testFree adds it once, stored as 1. The rows must be in
        // the catalogue before enter opens the screen.
        sbcFixture::addChallenge("testLocked", "testSub", QString(), QString(), "1:2");
        sbcFixture::addChallenge("testFree", "testSub", "r3", QString(), "1:1");
        sbcFixture::addChallenge("testEveryObjective", "testSub", "r2/r3", "250", "1:1/10:2");
        return enter(id);
    }

    // Chooses the challenge as the list does and waits for its layout to be in place.
    [[nodiscard]] bool enter(const QString &id)
    {
        // The screen takes the id from this setting as it opens and clears it, so it has to be
        // written before the switch, and again for every entry.
        settingsStore::setString(keys::clickedSBC, id);
        if (!game->switchTo(QStringLiteral("SBC")))
            return false;
        // Looked up after the switch, because the same game can enter the screen more than once
        // and pointers from an earlier entry do not belong to this one.
        builder = game->screen()->findChild<squadBuilderChallenge *>();
        fill = game->screen()->findChild<FillSquadPlayerScroll *>();
        if (!builder || !fill)
            return false;
        // Ready means the right challenge, a formation that exists and has fully faded in, and
        // active lines. The formation is tested for null before its opacity is read, since the
        // first polls may come before it is there. On a timeout this gives false and the caller's
        // QVERIFY fails.
        return QTest::qWaitFor([&] {
            return builder->sbcToLoad() == id && formation() && formation()->opacity() == 1.0 && builder->lines()->active();
        }, testTimeout::ms(3000));
    }

    // The formation and its slots are searched for at every call, never kept, so a test does not
    // hold on to items of an earlier layout.
    QQuickItem *formation() { return squadScreen::formationIn(game->item(QStringLiteral("mySquad"))); }
    QQuickItem *slotNamed(const QString &name) { return squadScreen::slotNamed(formation(), name); }
    QQuickItem *chooserPanel() { return game->item(QStringLiteral("playerChooser")); }

    // What the judging of the squad on screen gives with the numbers the gauges show.
    sbcJudgement judgedFromGauges()
    {
        // Read from the texts on display, not from the builder, so a gauge that lags behind the
        // squad shows up as a difference in the judgement. A text that is no number counts as 0.
        const int rating = game->item(QStringLiteral("ratingNumber"))->property("text").toInt();
        const int chemistry = game->item(QStringLiteral("chemistryNumber"))->property("text").toInt();
        return sbcRules::checkAllObjectives(builder->sbc()->objectives(), sbcRules::countedPlayers(*builder->squad()), rating,
                                            chemistry);
    }

    // A slot filled the player's way: tap it, search, tap the card; then its chemistry pass and check.
    void placeByTaps(const QString &slotName, const QString &id)
    {
        // Needs countChecks to have been called for this game, or the last wait runs out. A failed
        // check returns from this helper alone: the test is marked as failed, but its caller
        // carries on.
        QQuickItem *slot = slotNamed(slotName);
        QVERIFY2(slot, qPrintable(slotName));
        QQuickItem *panel = chooserPanel();
        // The panel of the previous placement has to be gone, or it could take the tap meant for
        // the slot.
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        game->wait(0.2);
        QVERIFY(game->tapAt(slot));
        // Full opacity, not mere visibility, shows that the panel has finished opening and its
        // search button can be tapped.
        QVERIFY(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(2000)));
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        // On failure the ids the search did find are printed, which tells an empty search from one
        // that missed this card.
        QVERIFY2(QTest::qWaitFor([&] { return fill->ids().contains(id); }, testTimeout::ms(2000)), qPrintable(fill->ids().join(' ')));
        QQuickItem *card = nullptr;
        // The id can be in the results before its item exists, so the item is polled for too. The
        // lambda assigns card on each poll, leaving it on the visible item when the wait succeeds.
        QVERIFY(QTest::qWaitFor([&] { return (card = game->item(QStringLiteral("result-") + id)) && card->isVisible(); }, testTimeout::ms(1000)));
        // Taken before the tap. Read afterwards, it could already include the check this tap
        // caused, and the wait below would look for one more that never comes.
        const int checks = checksSoFar;
        QVERIFY(game->tapAt(card));
        // The squad holds the card as soon as the tap returns; the judging is what has to be
        // waited for.
        QCOMPARE(builder->squad()->playerId(builder->squad()->indexOfSlot(slotName)), id);
        // the judging runs after the chemistry pass
        QVERIFY(QTest::qWaitFor([&] { return checksSoFar > checks; }, testTimeout::ms(2000)));
    }

    // Never set back between tests, so its value means nothing by itself; the tests compare it
    // with a reading taken just before an action.
    int checksSoFar = 0;
    // Call it after openChallenge, which sets builder, and once for each game: the connection ends
    // when that SBC object is destroyed.
    void countChecks() { connect(builder->sbc(), &SBC::checked, this, [this] { ++checksSoFar; }); }

    void pressBack() { QTest::keyClick(game->window(), Qt::Key_Escape); }

private Q_SLOTS:
    // Qt Test calls this after every test and every data row, failed ones included, so no game
    // outlives its test.
    void cleanup() { game.reset(); }

    void aChallengeWithoutItsLayoutGoesBackToTheList_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("no layout of that id") << "noSuchChallenge";
        // This id is a path to a formation elsewhere; it has to count as a challenge without a
        // layout, just like an unknown or an empty id.
        QTest::newRow("an id that leaves the folder") << "../../Formations/4-4-2";
        QTest::newRow("no challenge chosen") << "";
    }
    void aChallengeWithoutItsLayoutGoesBackToTheList()
    {
        QFETCH(QString, id);
        // Built by hand instead of through openChallenge, because enter waits for a layout that
        // never appears here and would return false. builder and fill are therefore not set in
        // this test.
        game = std::make_unique<screenHarness>(QStringLiteral("SquadBuilderMain"));
        QVERIFY(game->loaded());
        // Emptied before the switch, so that the comparison below proves that exactly one message
        // was shown.
        windowShow::instance()->clearHistory();
        settingsStore::setString(keys::clickedSBC, id);
        QVERIFY(game->switchTo(QStringLiteral("SBC")));
        QVERIFY(game->waitForScreen(listScreen()));
        QCOMPARE(windowShow::instance()->history(), QStringList{QStringLiteral("This challenge is not available!")});
        QCOMPARE(settingsStore::getString(keys::clickedSBC), QString());
    }

    void theChallengeOpensOnItsLayout()
    {
        QVERIFY(openChallenge(QStringLiteral("testLocked")));
        // read and cleared as the screen opened
        QCOMPARE(settingsStore::getString(keys::clickedSBC), QString());
        const QList<QQuickItem *> slotList = squadScreen::slotsOf(formation());
        // Two locked slots, CB-2 and ST-1, and the four open ones that
        // theSquadIsJudgedAndSubmitted fills.
        QCOMPARE(slotList.size(), 6);
        for (QQuickItem *s : slotList) {
            const bool locked = s->objectName() == QLatin1String("CB-2") || s->objectName() == QLatin1String("ST-1");
            QCOMPARE(s->property("locked").toBool(), locked);
            // An open slot may have no locked card at all, hence the null test. The empty picture
            // is expected in every slot, merely hidden in a locked one.
            QQuickItem *lockedCard = game->item(s->objectName() + "-locked");
            QCOMPARE(lockedCard != nullptr && lockedCard->isVisible(), locked);
            QCOMPARE(game->item(s->objectName() + "-empty")->isVisible(), !locked);
            QCOMPARE(squadScreen::positionLabelOf(s)->isVisible(), !locked);
        }
        // an empty squad: neither the number of players nor a club yet
        QVERIFY(QTest::qWaitFor([&] { return builder->sbc()->total() == 2; }, testTimeout::ms(1000)));
        // None of two objectives met: the first number stays red until all are met, then turns
        // green. The item shows the same text after richText::toHtml, so the next check converts
        // it as well.
        QCOMPARE(builder->sbc()->counterText(), QString("<color=red>0</color>/<color=green>2</color>"));
        QCOMPARE(game->item(QStringLiteral("objectivesCounter"))->property("text").toString(),
                 richText::toHtml("<color=red>0</color>/<color=green>2</color>"));
        QVERIFY(!game->item(QStringLiteral("submit"))->isEnabled());
        game->screenshot(QStringLiteral("SBC"));
    }

    void aLockedSlotTakesNoTap()
    {
        QVERIFY(openChallenge(QStringLiteral("testLocked")));
        QQuickItem *panel = chooserPanel();
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("CB-2"))));
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-1"))));
        // Nothing signals that a tap was ignored, so the panel gets half a second in which it
        // could have opened. The tap on CB-1 afterwards shows that taps do reach the slots.
        game->wait(0.5);
        QVERIFY(!panel->isVisible());
        QVERIFY(!builder->playerChooser()->shown());
        // an open slot beside it opens the search
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("CB-1"))));
        QVERIFY(QTest::qWaitFor([&] { return panel->isVisible(); }, testTimeout::ms(1000)));
    }

    void theSearchOffersOnlyCardsOwnedTwice()
    {
        QVERIFY(openChallenge(QStringLiteral("testLocked")));
        const QList<sbcFixture::card> keepers = sbcFixture::pick(QStringLiteral("position = 'GK'"), 3);
        QCOMPARE(keepers.size(), 3);
        // One, two and three copies lie on both sides of the limit: the first keeper must be
        // missing from the results, the other two offered.
        sbcFixture::own(keepers.at(0).id, 1);
        sbcFixture::own(keepers.at(1).id, 2);
        sbcFixture::own(keepers.at(2).id, 3);
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("GK"))));
        QVERIFY(QTest::qWaitFor([&] { return chooserPanel()->isVisible(); }, testTimeout::ms(1000)));
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        QVERIFY(QTest::qWaitFor([&] { return fill->count() == 2; }, testTimeout::ms(2000)));
        // Compared as sets, since the order of the results does not matter here.
        QCOMPARE(QSet<QString>(fill->ids().cbegin(), fill->ids().cend()), QSet<QString>({keepers.at(1).id, keepers.at(2).id}));

        // a position where every card is owned once
        const sbcFixture::card striker = sbcFixture::pick(QStringLiteral("position = 'ST'"), 1).first();
        // A single copy is not enough to be offered, so this search comes back empty and says so
        // in a message.
        sbcFixture::own(striker.id, 1);
        QVERIFY(game->tap(QStringLiteral("chooserClose")));
        QVERIFY(QTest::qWaitFor([&] { return !chooserPanel()->isVisible(); }, testTimeout::ms(2000)));
        // Cleared after the first search, so the wait below cannot be satisfied by an older
        // message.
        windowShow::instance()->clearHistory();
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-2"))));
        QVERIFY(QTest::qWaitFor([&] { return chooserPanel()->isVisible(); }, testTimeout::ms(1000)));
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        QVERIFY(QTest::qWaitFor([&] { return !windowShow::instance()->history().isEmpty(); }, testTimeout::ms(2000)));
        QCOMPARE(windowShow::instance()->history().last(), QStringLiteral("No DUPLICATES found, try modifying filter!"));
        QCOMPARE(fill->count(), 0);
    }

    // Slot by slot the counter follows the judging of the squad with the gauges' numbers; submit
    // opens only when both objectives are met, shows the rewards, and completes the challenge.
    void theSquadIsJudgedAndSubmitted()
    {
        QVERIFY(openChallenge(QStringLiteral("testLocked")));
        countChecks();
        // The four open slots, each with a card of another position, so no card appears twice in
        // the plan.
        const QList<QPair<QString, QString>> plan{
            {"GK", sbcFixture::pick("position = 'GK'", 1).first().id},
            {"CB-1", sbcFixture::pick("position = 'CB'", 1).first().id},
            {"CM", sbcFixture::pick("position = 'CM'", 1).first().id},
            {"ST-2", sbcFixture::pick("position = 'ST'", 1).first().id},
        };
        // Two copies let the search offer the card and leave one behind once the submit has taken
        // the other.
        for (const auto &[slot, id] : plan)
            sbcFixture::own(id, 2);
        // The first card already meets the club objective, so the counter stays at 1 of 2 until
        // the fourth card meets the number of players.
        const QStringList counters{
            "<color=red>1</color>/<color=green>2</color>", "<color=red>1</color>/<color=green>2</color>",
            "<color=red>1</color>/<color=green>2</color>", "<color=green>2</color>/<color=green>2</color>"};
        for (int i = 0; i < plan.size(); ++i) {
            placeByTaps(plan.at(i).first, plan.at(i).second);
            // Worked out afresh for each card, then held against the judgement kept by the screen
            // and the builder's own numbers, so all three have to agree.
            const sbcJudgement expected = judgedFromGauges();
            const sbcJudgement &shown = builder->sbc()->judgement();
            QCOMPARE(shown.rating, expected.rating);
            QCOMPARE(shown.chemistry, expected.chemistry);
            QCOMPARE(shown.rating, builder->rating());
            QCOMPARE(shown.chemistry, builder->chemistry());
            // Locked slots do not count as players: the number is simply that of the cards placed
            // so far.
            QCOMPARE(shown.playerNumCurrent, i + 1);
            QCOMPARE(builder->sbc()->counterText(), counters.at(i));
            QCOMPARE(builder->sbc()->counterText(), expected.counterText());
            QCOMPARE(game->item(QStringLiteral("objectivesCounter"))->property("text").toString(),
                     richText::toHtml(counters.at(i)));
            QQuickItem *submit = game->item(QStringLiteral("submit"));
            QCOMPARE(submit->isEnabled(), i == plan.size() - 1);
            // The result of this tap is left unchecked, as the button is disabled; what matters is
            // that no reward panel follows within the wait.
            if (i == 2) {
                // three of four players: the submit does nothing
                game->tapAt(submit);
                game->wait(0.3);
                QVERIFY(!builder->rewardPanel()->shown());
            }
        }
        // clearing a slot blocks the submit again, placing the card back opens it
        QVERIFY(QTest::qWaitFor([&] { return !chooserPanel()->isVisible(); }, testTimeout::ms(2000)));
        game->wait(0.2);
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-2"))));
        QVERIFY(QTest::qWaitFor([&] { return chooserPanel()->opacity() == 1.0; }, testTimeout::ms(2000)));
        // Read before the slot is cleared, for the same reason as in placeByTaps.
        int checks = checksSoFar;
        QVERIFY(game->tap(QStringLiteral("clearSlotButton")));
        QVERIFY(QTest::qWaitFor([&] { return checksSoFar > checks; }, testTimeout::ms(2000)));
        QCOMPARE(builder->sbc()->counterText(), QString("<color=red>1</color>/<color=green>2</color>"));
        QVERIFY(!game->item(QStringLiteral("submit"))->isEnabled());
        placeByTaps(QStringLiteral("ST-2"), plan.at(3).second);
        QVERIFY(game->item(QStringLiteral("submit"))->isEnabled());

        // the rewards, shown before anything is granted
        QVERIFY(QTest::qWaitFor([&] { return !chooserPanel()->isVisible(); }, testTimeout::ms(2000)));
        // Kept from before the submit: it shows that opening the panel grants nothing, and it is
        // the base for the packs expected at the end.
        const QString packsBefore = settingsStore::getString(keys::myPacks);
        QVERIFY(game->tap(QStringLiteral("submit")));
        QQuickItem *rewards = game->item(QStringLiteral("rewardPanel"));
        QVERIFY(QTest::qWaitFor([&] { return rewards->opacity() == 1.0; }, testTimeout::ms(2000)));
        QQuickItem *item = game->item(QStringLiteral("reward0"));
        QVERIFY(item && item->isVisible());
        QCOMPARE(item->property("kind").toString(), QString("pack"));
        // The two packs of 1:2 make one reward item, not two.
        QVERIFY(!game->item(QStringLiteral("reward1")));
        QCOMPARE(settingsStore::getString(keys::myPacks), packsBefore);
        QVERIFY(sbcFixture::solved().isEmpty());
        // the panel says what the submit takes: one copy of each card, as the counts below show
        QQuickItem *note = game->item(QStringLiteral("submitNote"));
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->property("text").toString(), QStringLiteral("One copy of each card in the squad leaves your club."));
        // The pause serves the pictures alone, so a run without screenshots skips it.
        if (!qEnvironmentVariableIsEmpty("ZEMBRA_SCREENSHOTS"))
            QTest::qWait(300); // the pictures come in
        game->screenshot(QStringLiteral("SBC-rewards"));

        // confirmed twice in a row and the back key at once: completed once
        windowShow::instance()->clearHistory();
        QQuickItem *confirm = game->item(QStringLiteral("rewardsConfirm"));
        QVERIFY(game->tapAt(confirm));
        // Unchecked, because the first tap may already have begun to leave the screen.
        game->tapAt(confirm);
        // the press may reach the list once the screen has gone there: it leaves the list then
        pressBack();
        // Any screen other than SBC will do, since the back key may have carried the game on past
        // the list.
        QVERIFY(QTest::qWaitFor([&] { return screenSwitcher::instance()->currentScreen() != QLatin1String("SBC"); }, testTimeout::ms(3000)));
        // Gives a second completion time to appear, so that the exact comparisons below would
        // catch it.
        game->wait(0.3);
        QCOMPARE(windowShow::instance()->history(), QStringList{QStringLiteral("SBC successfully done!")});
        QCOMPARE(sbcFixture::solved(), QStringList{QStringLiteral("testLocked:-:testSub")});
        for (const auto &[slot, id] : plan)
            QCOMPARE(sbcFixture::copies(id), qint64(1));
        // Pack 1 twice, appended to what was there: an empty list becomes 1:1, and a list holding
        // 2 would become 2:1:1.
        QCOMPARE(settingsStore::getString(keys::myPacks), packsBefore.isEmpty() ? QString("1:1") : packsBefore + ":1:1");
    }

    void theObjectivesPanelListsEveryObjective()
    {
        QVERIFY(openChallenge(QStringLiteral("testEveryObjective")));
        countChecks();
        const sbcFixture::card keeper = sbcFixture::pick(QStringLiteral("position = 'GK'"), 1).first();
        sbcFixture::own(keeper.id, 2);
        // One card on the squad gives the rows a current value other than zero, as the check of
        // row 1 below needs.
        placeByTaps(QStringLiteral("GK"), keeper.id);
        QVERIFY(game->tap(QStringLiteral("objectives")));
        QQuickItem *panel = game->item(QStringLiteral("objectivesPanel"));
        QVERIFY(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(2000)));
        const QList<sbcObjectiveRow> expected =
            sbcRules::objectiveRows(builder->sbc()->objectives(), builder->sbc()->judgement());
        QCOMPARE(expected.size(), 15);
        QCOMPARE(builder->sbc()->rows().size(), 15);
        QQuickItem *list = game->item(QStringLiteral("objectivesList"));
        for (int i = 0; i < expected.size(); ++i) {
            // A list view creates items only for rows in or near its visible part, so each row is
            // scrolled to before it is looked up. The mode 0 is ListView.Beginning, which puts the
            // row at the top.
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 0));
            QQuickItem *row = nullptr;
            QVERIFY(QTest::qWaitFor([&] { return (row = game->item(QStringLiteral("objectiveRow%1").arg(i))) != nullptr; }, testTimeout::ms(1000)));
            // The texts are found by their place among the row's children: title, requirement,
            // current value after a first child that is not compared. Reordering the row's items
            // breaks these checks.
            const QList<QQuickItem *> parts = row->childItems();
            QCOMPARE(parts.size(), 4);
            QCOMPARE(parts.at(1)->property("text").toString(), expected.at(i).title);
            QCOMPARE(parts.at(2)->property("text").toString(), richText::toHtml(expected.at(i).requirement));
            QCOMPARE(parts.at(3)->property("text").toString(), richText::toHtml(expected.at(i).current));
        }
        // The rows above were compared with the output of the same rules, so a few fixed texts pin
        // down what those rules produce.
        QCOMPARE(expected.at(0).title, QString("AN Card"));
        QCOMPARE(expected.at(1).current, QString("Currently: <color=red>1</color>"));
        QCOMPARE(expected.at(12).requirement, QString("Exactly <color=green>11</color>"));
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        game->wait(0.2);
        game->screenshot(QStringLiteral("SBC-objectives"));

        // closed, the list is discarded
        QVERIFY(game->tap(QStringLiteral("objectivesClose")));
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        QVERIFY(builder->sbc()->rows().isEmpty());
        // An id that is not in the table gives an empty name.
        QCOMPARE(SBC::getWhereId("nations", "999999999"), QString());
    }

    // Whatever is open on top takes the back key, one press each, the last opened first, and the
    // screen stays; with nothing open the key goes back to the list.
    void theBackKeyGoesStepByStep_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("closes"); // what each press puts away, in turn
        // The filter list lies over the search, so it takes two presses, the list first.
        QTest::newRow("a filter list") << "list" << QStringList{"list", "search"};
        QTest::newRow("the search") << "search" << QStringList{"search"};
        QTest::newRow("the objectives") << "objectives" << QStringList{"objectives"};
        QTest::newRow("the rewards") << "rewards" << QStringList{"rewards"};
        // With nothing to close the loop below is skipped, and the first press already leaves the
        // screen.
        QTest::newRow("nothing") << "" << QStringList{};
    }
    void theBackKeyGoesStepByStep()
    {
        QFETCH(QString, open);
        QFETCH(QStringList, closes);
        // This challenge has no objectives, so its submit opens with an empty squad and the
        // rewards can be reached without placing a card.
        QVERIFY(openChallenge(QStringLiteral("testFree")));
        QQuickItem *chooser = chooserPanel();
        QQuickItem *objectives = game->item(QStringLiteral("objectivesPanel"));
        QQuickItem *rewards = game->item(QStringLiteral("rewardPanel"));
        // Set in the filter list row alone, which is also the one row whose closes asks shown
        // about a list.
        QObject *popup = nullptr;
        if (open == QLatin1String("list") || open == QLatin1String("search")) {
            QVERIFY(game->tapAt(slotNamed(QStringLiteral("CM-1"))));
            QVERIFY(QTest::qWaitFor([&] { return chooser->opacity() == 1.0; }, testTimeout::ms(2000)));
        }
        if (open == QLatin1String("list")) {
            QVERIFY(game->tap(QStringLiteral("qualityFilterBox")));
            popup = game->find(QStringLiteral("qualityFilterBox"))->property("popup").value<QObject *>();
            QVERIFY(QTest::qWaitFor([&] { return popup->property("visible").toBool(); }, testTimeout::ms(2000)));
        }
        if (open == QLatin1String("objectives")) {
            QVERIFY(game->tap(QStringLiteral("objectives")));
            QVERIFY(QTest::qWaitFor([&] { return objectives->opacity() == 1.0; }, testTimeout::ms(2000)));
        }
        if (open == QLatin1String("rewards")) {
            // Submit opens after the first judging, which can come later than the layout.
            QVERIFY(QTest::qWaitFor([&] { return builder->canSubmit(); }, testTimeout::ms(2000)));
            QVERIFY(game->tap(QStringLiteral("submit")));
            QVERIFY(QTest::qWaitFor([&] { return rewards->opacity() == 1.0; }, testTimeout::ms(2000)));
        }
        // Maps a name from closes to its item; any name other than list, search or objectives
        // means the rewards.
        const auto shown = [&](const QString &what) {
            if (what == QLatin1String("list"))
                return popup->property("visible").toBool();
            if (what == QLatin1String("search"))
                return chooser->isVisible();
            return (what == QLatin1String("objectives") ? objectives : rewards)->isVisible();
        };
        // Counted as well as named, because a switch away and back would still end on SBC.
        const int switches = screenSwitcher::instance()->switchCount();
        for (qsizetype k = 0; k < closes.size(); ++k) {
            pressBack();
            QVERIFY2(QTest::qWaitFor([&] { return !shown(closes.at(k)); }, testTimeout::ms(2000)), qPrintable(closes.at(k)));
            game->wait(0.2);
            // What is due for a later press must still be open. In the filter list row, the first
            // press closes the list and the search has to remain; after the second nothing is left
            // to check.
            for (qsizetype later = k + 1; later < closes.size(); ++later)
                QVERIFY2(shown(closes.at(later)), qPrintable(closes.at(later)));
            QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
            QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("SBC"));
        }
        // One press more than there were things to close, and this one leaves the screen.
        pressBack();
        QVERIFY(game->waitForScreen(listScreen()));
        // leaving without submitting takes nothing and gives nothing
        QVERIFY(sbcFixture::solved().isEmpty());
    }

    void theBackButtonGoesToTheList()
    {
        QVERIFY(openChallenge(QStringLiteral("testLocked")));
        QVERIFY(game->tap(QStringLiteral("backButton")));
        QVERIFY(game->waitForScreen(listScreen()));
    }

    // A challenge with no objectives is met at once; once completed, it never pays again.
    void aSolvedChallengeNeverPaysTwice()
    {
        QVERIFY(openChallenge(QStringLiteral("testFree")));
        QVERIFY(QTest::qWaitFor([&] { return builder->canSubmit(); }, testTimeout::ms(2000)));
        // None of none is met, hence green, and submit is open.
        QCOMPARE(builder->sbc()->counterText(), QString("<color=green>0</color>/<color=green>0</color>"));
        QVERIFY(game->tap(QStringLiteral("submit")));
        QQuickItem *rewards = game->item(QStringLiteral("rewardPanel"));
        QVERIFY(QTest::qWaitFor([&] { return rewards->opacity() == 1.0; }, testTimeout::ms(2000)));
        // cancelled: nothing granted, the rewards list emptied once the panel has gone
        QVERIFY(game->tap(QStringLiteral("rewardsCancel")));
        QVERIFY(QTest::qWaitFor([&] { return !rewards->isVisible(); }, testTimeout::ms(2000)));
        // Emptied, not just hidden, so the next submit fills the list anew.
        QVERIFY(!game->item(QStringLiteral("reward0")));
        QVERIFY(sbcFixture::solved().isEmpty());
        QCOMPARE(sbcFixture::copies("r3"), qint64(0));

        // Submitting again after the cancel shows that cancelling does not use up the challenge.
        QVERIFY(game->tap(QStringLiteral("submit")));
        QVERIFY(QTest::qWaitFor([&] { return rewards->opacity() == 1.0; }, testTimeout::ms(2000)));
        QVERIFY(game->tap(QStringLiteral("rewardsConfirm")));
        QVERIFY(game->waitForScreen(listScreen()));
        QCOMPARE(sbcFixture::copies("r3"), qint64(1));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("1"));

        // chosen again (the list refuses it, the screen does too)
        windowShow::instance()->clearHistory();
        // enter and not openChallenge, since a fresh game would have lost the record that the
        // challenge is solved.
        QVERIFY(enter(QStringLiteral("testFree")));
        QVERIFY(QTest::qWaitFor([&] { return builder->canSubmit(); }, testTimeout::ms(2000)));
        // Found again, as the earlier pointer belongs to the screen that was left.
        rewards = game->item(QStringLiteral("rewardPanel"));
        QVERIFY(game->tap(QStringLiteral("submit")));
        QVERIFY(QTest::qWaitFor([&] { return rewards->opacity() == 1.0; }, testTimeout::ms(2000)));
        QVERIFY(game->tap(QStringLiteral("rewardsConfirm")));
        QVERIFY(game->waitForScreen(listScreen()));
        // The panel opens and confirms as before; the refusal comes with the confirm, as this
        // message, and the card, pack and solved counts stay as they were.
        QCOMPARE(windowShow::instance()->history(), QStringList{QStringLiteral("SBC already solved!")});
        QCOMPARE(sbcFixture::copies("r3"), qint64(1));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("1"));
        QCOMPARE(sbcFixture::solved().size(), 1);
    }
};

// Supplies main with a Qt application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(tst_sbcScreen)
#include "tst_sbcScreen.moc"
