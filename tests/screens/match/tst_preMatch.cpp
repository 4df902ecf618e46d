#include "ui/screenSwitcher.h"
#include "ui/card/cardLoader.h"
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "rules/match/matchHandOver.h"
#include "rules/match/matchTactic.h"
#include "screens/match/preMatchMain.h"
#include "scriptedRandom.h"
#include "screenTest.h"
#include "rules/squad/formationTemplate.h"
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadRules.h"
#include "preMatchFixture.h"
#include "squadScreen.h"
#include "testTimeout.h"
#include "toastWatch.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

// The match preparation on screen, against squads saved in a real saved19.db and the preset
// opponents of this build's info19.db: the fade-in, the gauges, the tactic slider dragged and
// tapped through the window, the two-step start, the views visited in any order, names with ":",
// the zoomed card and the way back.

using namespace preMatchFixture;

class tst_preMatch : public QObject
{
    Q_OBJECT

    std::unique_ptr<screenHarness> game;
    std::unique_ptr<scriptedRandom> random;
    std::unique_ptr<toastWatch> toasts;
    preMatchMain *prep = nullptr;
    squadRecord preset;        // the opponent
    squadRecord mineFrom;      // the formation and cards of the player's squad
    double scaleBefore = 1;

    // A game whose squad list has sent the player here: setup saves squads and writes the keys
    // once the game's files exist, the opponent's tactic is scripted, and the screen opens.
    [[nodiscard]] bool start(const std::function<void()> &setup, int opponentTactic = 1, double timeScale = 0, bool placed = true)
    {
        game.reset();
        game = std::make_unique<screenHarness>(QStringLiteral("MyClub"));
        if (!game->loaded())
            return false;
        const QList<squadRecord> all = presets();
        if (all.size() < 2 || all.at(0).players.size() != 11)
            return false;
        preset = all.at(0);
        // the player's squad stands on another formation with other cards
        mineFrom = all.at(1);
        setup();
        if (timeScale > 0)
            timeSource::setScale(timeScale);
        toasts = std::make_unique<toastWatch>(*game);
        random = std::make_unique<scriptedRandom>(QList<int>{opponentTactic});
        random->install();
        if (!game->switchTo(QStringLiteral("PreMatch")))
            return false;
        prep = game->screen()->findChild<preMatchMain *>();
        return prep && (!placed || QTest::qWaitFor([&] { return formation() != nullptr; }, testTimeout::ms(5000)));
    }
    // The usual case: a saved squad of the player against the first preset opponent.
    [[nodiscard]] bool startWith(const QString &mine, const QString &rating, const QString &chemistry, int opponentTactic = 1,
                   double timeScale = 0)
    {
        return start([&] {
            saveSquad(mine, mineFrom, rating, chemistry);
            settingsStore::setString(keys::team1, mine);
            settingsStore::setString(keys::team2, preset.name);
        }, opponentTactic, timeScale);
    }
    squadRecord mineAs(const QString &name, const QString &rating, const QString &chemistry)
    {
        squadRecord r = mineFrom;
        r.name = name;
        r.rating = rating;
        r.chemistry = chemistry;
        return r;
    }

    QQuickItem *formation() { return squadScreen::formationIn(game->item(QStringLiteral("mySquad"))); }
    [[nodiscard]] bool fadedIn() { return formation() && formation()->opacity() == 1.0 && prep->squad()->linesActive(); }
    [[nodiscard]] bool filledWith(const QStringList &ids)
    {
        const QList<QQuickItem *> slotItems = squadScreen::slotsOf(formation());
        if (slotItems.size() != ids.size())
            return false;
        for (int i = 0; i < ids.size(); ++i)
            if (squadScreen::loaderOf(slotItems.at(i))->playerId() != ids.at(i))
                return false;
        return true;
    }
    // Shown and settled: faded in, its cards in their slots.
    [[nodiscard]] bool settled(const QStringList &ids) { return QTest::qWaitFor([&] { return fadedIn() && filledWith(ids); }, testTimeout::ms(5000)); }
    QString text(const QString &name)
    {
        QQuickItem *found = game->item(name);
        return found ? found->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    int gauge(const QString &name) { return text(name + QStringLiteral("Number")).toInt(); }
    QString caption() { return text(QStringLiteral("playButton")); }
    QQuickItem *slider() { return game->item(QStringLiteral("strategySlide")); }
    void backKey() { QTest::keyClick(static_cast<QWindow *>(game->window()), Qt::Key_Escape); }

    // Where on the slider a tactic sits, in the slider's own coordinates.
    QPointF sliderPoint(int tactic)
    {
        QQuickItem *s = slider();
        QQuickItem *handle = s->property("handle").value<QQuickItem *>();
        const qreal hw = handle ? handle->width() : 0;
        const qreal extent = s->property("availableWidth").toReal() - hw;
        const qreal x = s->property("leftPadding").toReal() + hw / 2
            + extent * (tactic - matchTactic::min) / double(matchTactic::max - matchTactic::min);
        return {x, s->height() / 2};
    }
    void tapSliderAt(int tactic) { QVERIFY(game->tapAt(slider(), sliderPoint(tactic))); }
    // Drags the handle from where it stands to a tactic, in small steps as a finger would.
    void dragSliderTo(int tactic)
    {
        QQuickItem *s = slider();
        const QPointF from = s->mapToScene(sliderPoint(int(s->property("value").toDouble())));
        const QPointF to = s->mapToScene(sliderPoint(tactic));
        QTest::mousePress(game->window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(game->window(), (from + (to - from) * step / 12.0).toPoint());
        QTest::mouseRelease(game->window(), Qt::LeftButton, Qt::NoModifier, to.toPoint());
    }

    // The screen shows that squad with its own figures and cards, and the slider at that tactic.
    void checkView(const squadRecord &side, int tactic, bool interactive)
    {
        const QPair<int, int> figures = expectedFigures(side);
        QTRY_COMPARE_WITH_TIMEOUT(text(QStringLiteral("t1Text")), side.name, testTimeout::ms(5000));
        QVERIFY(settled(side.players));
        QCOMPARE(gauge(QStringLiteral("chemistry")), figures.first);
        QCOMPARE(gauge(QStringLiteral("rating")), figures.second);
        QTRY_COMPARE_WITH_TIMEOUT(slider()->property("value").toDouble(), double(tactic), testTimeout::ms(5000));
        QCOMPARE(slider()->isEnabled(), interactive);
        const QString label = RichTextPlain(matchTactic::label(tactic));
        QVERIFY2(text(QStringLiteral("strategyText")).contains(label), qPrintable(text(QStringLiteral("strategyText"))));
    }
    // The label's words without their colour markup.
    static QString RichTextPlain(const QString &markup)
    {
        QString plain = markup;
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return plain;
    }
    void checkHandOver(const squadRecord &mine, const squadRecord &opponent, int tactic)
    {
        const QPair<int, int> m = expectedFigures(mine);
        const QPair<int, int> o = expectedFigures(opponent);
        QCOMPARE(settingsStore::getString(keys::team1), matchHandOver::formatTeam(mine.name, m.first, m.second));
        QCOMPARE(settingsStore::getString(keys::team2), matchHandOver::formatTeam(opponent.name, o.first, o.second));
        QVERIFY(settingsStore::hasKey(keys::t1Tactic));
        QCOMPARE(settingsStore::getInt(keys::t1Tactic, 99), tactic);
    }
    // The press on "PLAY" opens the match.
    void checkMatchOpens()
    {
        if (screenSwitcher::instance()->hasScreen(QStringLiteral("Match")))
            QVERIFY(game->waitForScreen(QStringLiteral("Match")));
        else
            QVERIFY(game->waitForScreen(QStringLiteral("PreMatch")));
    }

private Q_SLOTS:
    void initTestCase() { scaleBefore = timeSource::scale(); }
    void cleanup()
    {
        toasts.reset();
        game.reset();
        random.reset();
        timeSource::setScale(scaleBefore);
    }

    // A press while the squad fades in is not taken; once it is shown the same press is.
    void pressDuringTheFadeInIsIgnored()
    {
        // a fade of five real seconds, the cards a real second after the template
        QVERIFY(startWith(QStringLiteral("Zembra FC"), QStringLiteral("83"), QStringLiteral("87"), -3, 5.0));
        // the name and the gauges show at once, the cards a moment later
        QCOMPARE(text(QStringLiteral("t1Text")), QStringLiteral("Zembra FC"));
        QCOMPARE(gauge(QStringLiteral("rating")), 83);
        QCOMPARE(gauge(QStringLiteral("chemistry")), 87);
        QVERIFY(squadScreen::loaderOf(squadScreen::slotsOf(formation()).value(0))->playerId().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(filledWith(mineFrom.players), testTimeout::ms(5000));
        QVERIFY(formation()->opacity() < 1.0);
        QVERIFY(game->tap(QStringLiteral("playButton")));
        QVERIFY2(formation()->opacity() < 1.0, "the press came after the fade-in");
        QTRY_VERIFY_WITH_TIMEOUT(fadedIn(), testTimeout::ms(20000));
        QCOMPARE(caption(), QStringLiteral("NEXT"));
        QVERIFY(!prep->showingOpponent());
        QCOMPARE(settingsStore::getString(keys::team1), QStringLiteral("Zembra FC"));
        QVERIFY(!settingsStore::hasKey(keys::t1Tactic));
        QVERIFY(settled(mineFrom.players));

        QVERIFY(game->tap(QStringLiteral("playButton")));
        QTRY_COMPARE_WITH_TIMEOUT(caption(), QStringLiteral("PLAY"), testTimeout::ms(5000));
        QCOMPARE(settingsStore::getString(keys::team1), QStringLiteral("Zembra FC:87:83"));
        QVERIFY(random->faults().isEmpty());
    }

    // The first press stores the player's squad with the figures on its gauges and his tactic (0
    // without a slider move) and shows the opponent with its own figures and the tactic drawn for
    // it, the slider fixed; the press on "PLAY" stores the opponent and opens the match.
    void twoStepStart_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("chemistry");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("opponentTactic");
        QTest::newRow("stored figures") << "83" << "87" << ":87:83" << -3;
        QTest::newRow("worked out from the cards") << "0" << "0" << "" << 0;
        QTest::newRow("stored chemistry past the cap") << "81" << "104" << ":100:81" << 2;
        QTest::newRow("only the chemistry stored") << "0" << "64" << "" << -1;
    }
    void twoStepStart()
    {
        QFETCH(QString, rating);
        QFETCH(QString, chemistry);
        QFETCH(QString, ending);
        QFETCH(int, opponentTactic);
        QVERIFY(startWith(QStringLiteral("Zembra FC"), rating, chemistry, opponentTactic));
        const squadRecord mine = mineAs(QStringLiteral("Zembra FC"), rating, chemistry);
        checkView(mine, 0, true);
        QCOMPARE(caption(), QStringLiteral("NEXT"));
        const int shownChemistry = gauge(QStringLiteral("chemistry"));
        const int shownRating = gauge(QStringLiteral("rating"));
        QVERIFY(shownRating > 0 && shownChemistry > 0);
        if (QTest::currentDataTag() == QLatin1String("stored figures")) {
            game->wait(6); // the cards' pictures fade in
            game->screenshot(QStringLiteral("PreMatch-mine"));
        }

        QVERIFY(game->tap(QStringLiteral("playButton")));
        QTRY_COMPARE_WITH_TIMEOUT(caption(), QStringLiteral("PLAY"), testTimeout::ms(5000));
        const QString team1 = settingsStore::getString(keys::team1);
        QCOMPARE(team1, matchHandOver::formatTeam(QStringLiteral("Zembra FC"), shownChemistry, shownRating));
        if (!ending.isEmpty())
            QVERIFY2(team1.endsWith(ending), qPrintable(team1));
        QVERIFY(settingsStore::hasKey(keys::t1Tactic));
        QCOMPARE(settingsStore::getInt(keys::t1Tactic, 99), 0);

        checkView(preset, opponentTactic, false);
        QVERIFY(prep->showingOpponent());
        QCOMPARE(text(QStringLiteral("viewCaption")), QStringLiteral("OPPONENT"));
        const QString label = text(QStringLiteral("strategyText"));
        QVERIFY2(!label.contains(QLatin1String("PARK THE BUS")) && !label.contains(QLatin1String("ALL OUT ATTACK")),
                 qPrintable(label));
        if (QTest::currentDataTag() == QLatin1String("stored figures")) {
            game->wait(6);
            game->screenshot(QStringLiteral("PreMatch-opponent"));
        }
        const int opponentChemistry = gauge(QStringLiteral("chemistry"));
        const int opponentRating = gauge(QStringLiteral("rating"));
        // the opponent's tactic was the one draw the screen made
        QVERIFY2(random->faults().isEmpty(), qPrintable(random->faults().join(u'\n')));
        QCOMPARE(random->ranges(), QStringList{QStringLiteral("-3..3")});

        QVERIFY(game->tap(QStringLiteral("playButton")));
        checkMatchOpens();
        QCOMPARE(settingsStore::getString(keys::team2),
                 matchHandOver::formatTeam(preset.name, opponentChemistry, opponentRating));
        checkHandOver(mine, preset, 0);
    }

    // However the player goes between the two views and moves the slider, each view shows its
    // own squad and figures, the slider moves only on his own squad, and the match gets each
    // squad's own figures and his own tactic. Actions: one, two (the view buttons), play, and
    // tap:N / drag:N on the slider.
    void viewsInAnyOrder_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("opponentTactic");
        const auto steps = [](const char *text) { return QString::fromLatin1(text).split(u' '); };
        QTest::newRow("opponent first, then play") << steps("tap:3 two play") << -2;
        QTest::newRow("back to mine after the first press") << steps("drag:-4 play one play") << 2;
        QTest::newRow("back and forth, slider moved on return") << steps("play one tap:5 two one drag:-5 two play") << 1;
        QTest::newRow("the opponent's slider does not move") << steps("tap:2 two tap:-5 drag:4 one play play") << -3;
        QTest::newRow("mine, opponent, mine, then the two steps") << steps("two one tap:-1 play play") << 0;
        QTest::newRow("every tactic in turn") << steps("tap:-5 tap:-4 tap:-3 tap:-2 tap:-1 tap:0 tap:1 tap:2 tap:3 tap:4 tap:5 play play") << 2;
    }
    void viewsInAnyOrder()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, opponentTactic);
        QVERIFY(startWith(QStringLiteral("Zembra FC"), QStringLiteral("0"), QStringLiteral("0"), opponentTactic));
        const squadRecord mine = mineAs(QStringLiteral("Zembra FC"), QStringLiteral("0"), QStringLiteral("0"));
        // the two squads' figures differ, so a text carrying the other squad's would show
        QVERIFY(expectedFigures(mine) != expectedFigures(preset));
        checkView(mine, 0, true);

        bool opponent = false;
        bool confirmed = false;
        int myTactic = 0;
        for (const QString &action : actions) {
            if (action == QLatin1String("one")) {
                QVERIFY(game->tap(QStringLiteral("squadOneButton")));
                opponent = false;
            } else if (action == QLatin1String("two")) {
                QVERIFY(game->tap(QStringLiteral("squadTwoButton")));
                opponent = true;
            } else if (action == QLatin1String("play")) {
                const bool starts = opponent || confirmed;
                QVERIFY(game->tap(QStringLiteral("playButton")));
                if (starts) {
                    checkMatchOpens();
                    checkHandOver(mine, preset, myTactic);
                    return;
                }
                opponent = true;
                confirmed = true;
                QTRY_COMPARE_WITH_TIMEOUT(caption(), QStringLiteral("PLAY"), testTimeout::ms(5000));
                QCOMPARE(settingsStore::getInt(keys::t1Tactic, 99), myTactic);
            } else {
                const int tactic = action.section(u':', 1).toInt();
                if (action.startsWith(QLatin1String("tap:")))
                    tapSliderAt(tactic);
                else
                    dragSliderTo(tactic);
                if (!opponent)
                    myTactic = tactic;
            }
            checkView(opponent ? preset : mine, opponent ? opponentTactic : myTactic, !opponent);
            QCOMPARE(prep->t1Tactic(), myTactic);
            QCOMPARE(caption(), opponent || confirmed ? QStringLiteral("PLAY") : QStringLiteral("NEXT"));
        }
        QFAIL("the actions never started the match");
    }

    // Each gauge's bar takes the colour and the length of its own figure, on either squad.
    void gaugeBarsFollowTheirFigures_data()
    {
        QTest::addColumn<bool>("opponent");
        QTest::newRow("the player's squad") << false;
        QTest::newRow("the opponent") << true;
    }
    void gaugeBarsFollowTheirFigures()
    {
        QFETCH(bool, opponent);
        QVERIFY(startWith(QStringLiteral("Zembra FC"), QStringLiteral("0"), QStringLiteral("0")));
        const squadRecord mine = mineAs(QStringLiteral("Zembra FC"), QStringLiteral("0"), QStringLiteral("0"));
        checkView(mine, 0, true);
        if (opponent) {
            QVERIFY(game->tap(QStringLiteral("squadTwoButton")));
            checkView(preset, 1, false);
        }
        const QPair<int, int> figures = expectedFigures(opponent ? preset : mine);
        for (const auto &[name, figure] : {qMakePair(QStringLiteral("chemistry"), figures.first),
                                           qMakePair(QStringLiteral("rating"), figures.second)}) {
            QQuickItem *bar = game->item(name + QStringLiteral("Bar"));
            QQuickItem *track = game->item(name + QStringLiteral("Track"));
            QVERIFY2(bar && track, qPrintable(name));
            QCOMPARE(gauge(name), figure);
            QCOMPARE(bar->property("color").value<QColor>().name(), QColor(squadRules::gaugeColourCode(figure)).name());
            QVERIFY2(QTest::qWaitFor([&] { return qAbs(bar->width() - (track->width() - 4) * figure / 100.0) < 0.5; }, testTimeout::ms(5000)),
                     qPrintable(QStringLiteral("%1: a bar of %2 for %3").arg(name).arg(bar->width()).arg(figure)));
        }
    }

    // A squad name with ":" comes through whole, read from either form of the text.
    void namesWithColons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("team1Text");
        QTest::newRow("bare name") << "Old:Boys" << "Old:Boys";
        QTest::newRow("digits between colons") << "Ten:1:0" << "Ten:1:0";
        QTest::newRow("text with figures already") << "Old:Boys" << "Old:Boys:12:34";
        QTest::newRow("ends in a colon") << "Ends:" << "Ends:";
    }
    void namesWithColons()
    {
        QFETCH(QString, name);
        QFETCH(QString, team1Text);
        QVERIFY(start([&] {
            saveSquad(name, mineFrom, QStringLiteral("83"), QStringLiteral("87"));
            settingsStore::setString(keys::team1, team1Text);
            settingsStore::setString(keys::team2, preset.name);
        }));
        checkView(mineAs(name, QStringLiteral("83"), QStringLiteral("87")), 0, true);
        QVERIFY(game->tap(QStringLiteral("playButton")));
        QTRY_COMPARE_WITH_TIMEOUT(caption(), QStringLiteral("PLAY"), testTimeout::ms(5000));
        QVERIFY(game->tap(QStringLiteral("playButton")));
        checkMatchOpens();
        const QString team1 = settingsStore::getString(keys::team1);
        QCOMPARE(team1, name + QStringLiteral(":87:83"));
        const teamHandOver back = matchHandOver::parseTeam(team1);
        QCOMPARE(back.name, name);
        QCOMPARE(back.chemistry, 87);
        QCOMPARE(back.rating, 83);
    }

    // A tap on a card shows it large; the back key closes it first, then leaves for the squads.
    void tappingACardZoomsIt()
    {
        QVERIFY(startWith(QStringLiteral("Zembra FC"), QStringLiteral("83"), QStringLiteral("87")));
        QVERIFY(settled(mineFrom.players));
        const QList<QQuickItem *> slotItems = squadScreen::slotsOf(formation());
        QQuickItem *striker = slotItems.first();
        QVERIFY(game->tapAt(striker));
        QQuickItem *zoom = game->item(QStringLiteral("zoomPanel"));
        QVERIFY(zoom);
        QTRY_VERIFY_WITH_TIMEOUT(zoom->isVisible() && zoom->opacity() == 1.0, testTimeout::ms(5000));
        QCOMPARE(squadScreen::loaderOf(game->item(QStringLiteral("zoomCard")))->playerId(), mineFrom.players.first());
        backKey();
        QTRY_VERIFY_WITH_TIMEOUT(!zoom->isVisible() || zoom->opacity() == 0.0, testTimeout::ms(5000));
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("PreMatch"));
        backKey();
        QVERIFY(game->waitForScreen(QStringLiteral("SquadBuilderMain")));
        QCOMPARE(settingsStore::getString(keys::team1), QStringLiteral("Zembra FC"));
    }

    // The back button and the back key lead to the squads, in either view, and hand nothing over.
    void wayBack_data()
    {
        QTest::addColumn<bool>("useKey");
        QTest::addColumn<bool>("onOpponent");
        QTest::newRow("button") << false << false;
        QTest::newRow("key") << true << false;
        QTest::newRow("button on the opponent") << false << true;
        QTest::newRow("key on the opponent") << true << true;
    }
    void wayBack()
    {
        QFETCH(bool, useKey);
        QFETCH(bool, onOpponent);
        QVERIFY(startWith(QStringLiteral("Zembra FC"), QStringLiteral("83"), QStringLiteral("87")));
        QVERIFY(settled(mineFrom.players));
        if (onOpponent) {
            QVERIFY(game->tap(QStringLiteral("playButton")));
            QTRY_COMPARE_WITH_TIMEOUT(caption(), QStringLiteral("PLAY"), testTimeout::ms(5000));
        }
        if (useKey)
            backKey();
        else
            QVERIFY(game->tap(QStringLiteral("backButton")));
        QVERIFY(game->waitForScreen(QStringLiteral("SquadBuilderMain")));
    }

    // A squad that is gone (deleted meanwhile) is told, and no match starts with it.
    void missingSquad_data()
    {
        QTest::addColumn<bool>("mineMissing");
        QTest::newRow("the player's squad") << true;
        QTest::newRow("the opponent") << false;
    }
    void missingSquad()
    {
        QFETCH(bool, mineMissing);
        QVERIFY(start([&] {
            saveSquad(QStringLiteral("Zembra FC"), mineFrom, QStringLiteral("83"), QStringLiteral("87"));
            settingsStore::setString(keys::team1, mineMissing ? QStringLiteral("Nobody FC") : QStringLiteral("Zembra FC"));
            settingsStore::setString(keys::team2, mineMissing ? preset.name : QStringLiteral("Nobody United"));
        }, 1, 0, false));
        QTRY_VERIFY_WITH_TIMEOUT(toasts->texts().contains(preMatchMain::missingSquadNotice), testTimeout::ms(5000));
        QQuickItem *play = game->item(QStringLiteral("playButton"));
        QVERIFY(!play->isEnabled());
        game->wait(1.5);
        QVERIFY(game->tap(QStringLiteral("playButton")));
        QVERIFY(game->tap(QStringLiteral("squadTwoButton")));
        game->wait(0.5);
        QCOMPARE(caption(), QStringLiteral("NEXT"));
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("PreMatch"));
        QVERIFY(!settingsStore::getString(keys::team1).contains(QLatin1String(":87:83")));
        QVERIFY(!settingsStore::hasKey(keys::t1Tactic));
    }
};

QTEST_MAIN(tst_preMatch)
#include "tst_preMatch.moc"
