// The match and its preparation on every shape of window: portrait as it was, landscape with the
// commentary beside the scoreboard and the controls, the preparation's pitch beside its column,
// the result panel in two halves; nothing outside the stage, no block over another. The tactic
// slider by keys, the preparation's controls by keys, and a window turned in the middle of a
// match that goes on where it was. Screenshots with ZEMBRA_SCREENSHOTS.
#include "rules/data/dbAccess.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "screens/match/MatchMain.h"
#include "screens/match/commentaryRows.h"
#include "rules/match/matchHandOver.h"
#include "screens/match/preMatchMain.h"
#include "preMatchFixture.h"
#include "screenTest.h"
#include "controlsOnStage.h"
#include "scriptedRandom.h"
#include "squadScreen.h"
#include "testTimeout.h"
#include "textsOnWindow.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <optional>

namespace {
const QString mySquad = QStringLiteral("My Eleven");

// The squads a preparation is opened on: the player's own (a copy of the second preset) against the
// first preset; false when the catalogue has fewer than two presets.
[[nodiscard]] bool setUpThePreparation()
{
    const QList<preMatchFixture::squadRecord> all = preMatchFixture::presets();
    if (all.size() < 2)
        return false;
    preMatchFixture::saveSquad(mySquad, all.at(1), "80", "70");
    settingsStore::setString(keys::team1, mySquad);
    settingsStore::setString(keys::team2, all.at(0).name);
    return true;
}

[[nodiscard]] bool ringShown(const QQuickItem *focused)
{
    if (!focused)
        return false;
    const QList<QQuickItem *> items = focused->findChildren<QQuickItem *>();
    for (const QQuickItem *item : items)
        if (QByteArray(item->metaObject()->className()).startsWith("FocusRing") && item->isVisible())
            return true;
    return false;
}

// An item's rectangle on the stage.
QRectF onStage(screenHarness &game, const QQuickItem *item)
{
    return item->mapRectToItem(game.item(QStringLiteral("stage")), QRectF(0, 0, item->width(), item->height()));
}

// Every named block lies inside the stage and none covers another; the first fault, or "".
QString laidOut(screenHarness &game, const QStringList &blocks, const QStringList &controls = {})
{
    const QQuickItem *stage = game.item(QStringLiteral("stage"));
    const QRectF area(0, 0, stage->width(), stage->height());
    QList<QRectF> rects;
    for (const QString &name : blocks + controls) {
        const QQuickItem *item = game.item(name);
        if (!item || !item->isVisible())
            return name + " not shown";
        const QRectF r = onStage(game, item);
        if (r.isEmpty() || !area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            return QStringLiteral("%1 at %2,%3 %4x%5 leaves the stage %6x%7")
                .arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(area.width()).arg(area.height());
        if (blocks.contains(name))
            rects << r;
    }
    for (int i = 0; i < rects.size(); ++i)
        for (int j = i + 1; j < rects.size(); ++j) {
            const QRectF common = rects.at(i).intersected(rects.at(j));
            if (common.width() > 0.5 && common.height() > 0.5)
                return blocks.at(i) + " overlaps " + blocks.at(j);
        }
    return {};
}

// The player's squad and an opponent from this build's presets, handed over to the match, and
// the game's random source seeded; then the window opens on the match screen.
class matchOnWindow
{
public:
    explicit matchOnWindow(std::uint64_t seed, int tactic = 0) : m_random(seed)
    {
        const QList<preMatchFixture::squadRecord> all = preMatchFixture::presets();
        if (all.size() < 2)
            return;
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        saved.InsertIntoSquadSave(mySquad, all.at(0).formation, all.at(0).players, "80", "70");
        saved.CloseDB();
        settingsStore::setString(keys::team1, matchHandOver::formatTeam(mySquad, 75, 75));
        settingsStore::setString(keys::team2, matchHandOver::formatTeam(all.at(1).name, 75, 75));
        settingsStore::setInt(keys::t1Tactic, tactic);
        settingsStore::deleteKey(keys::endGame);
        randomSource::setInstance(&m_random);
        m_ready = true;
    }
    ~matchOnWindow() { randomSource::setInstance(nullptr); }

    [[nodiscard]] bool open()
    {
        if (!m_ready)
            return false;
        game = std::make_unique<screenHarness>(QStringLiteral("Match"), m_folder.userDir());
        if (!game->loaded() || !game->screen())
            return false;
        match = game->screen()->findChild<MatchMain *>();
        return match && match->ready();
    }
    [[nodiscard]] int minute() const { return match->timer().toInt(); }

    testEnvironment m_folder;
    seededRandom m_random;
    bool m_ready = false;
    std::unique_ptr<screenHarness> game;
    MatchMain *match = nullptr;
};

struct shownRow
{
    int what;
    int side;
    QString text;
    QString minute;
    bool operator==(const shownRow &) const = default;
};
QList<shownRow> rowsOf(MatchMain *match)
{
    QList<shownRow> rows;
    for (const commentaryRow &r : match->rows()->rows())
        rows.append({int(r.what), r.side, r.text, r.minute});
    return rows;
}

// Resizes the window and waits until its content has taken the new size (a stage of the same
// shape at another scale is only scaled).
[[nodiscard]] bool turn(screenHarness &game, QSize size)
{
    return game.resize(size.width(), size.height()) && QTest::qWaitFor([&] {
        const QQuickItem *content = game.window()->contentItem();
        return qFuzzyCompare(content->width(), qreal(size.width())) && qFuzzyCompare(content->height(), qreal(size.height()));
    }, testTimeout::ms(5000));
}

const QList<QSize> windowSizes{{540, 960}, {1080, 1920}, {1280, 720}, {1920, 1080}};
QString sizeName(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }
} // namespace

class tst_matchLandscape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { timeSource::setScale(0.02); }
    void cleanup() { timeSource::setScale(1.0); }

    // The match at every window shape, shown while it runs; the blocks inside the stage, apart.
    void theMatchAtEveryShape()
    {
        matchOnWindow m(11);
        QVERIFY(m.open());
        QTRY_VERIFY_WITH_TIMEOUT(m.match->rows()->count() >= 4, testTimeout::ms(20000));
        for (const QSize size : windowSizes) {
            QVERIFY(turn(*m.game, size));
            QTRY_VERIFY2_WITH_TIMEOUT(
                laidOut(*m.game, {"scoreboard", "commentary", "fastForward"}, {"strategySlide", "t1Text", "t2Text", "timer"}).isEmpty(),
                qPrintable(sizeName(size) + ": " + laidOut(*m.game, {"scoreboard", "commentary", "fastForward"},
                                                          {"strategySlide", "t1Text", "t2Text", "timer"})), testTimeout::ms(5000));
            // landscape puts the commentary beside the scoreboard, portrait under it
            const QRectF board = onStage(*m.game, m.game->item("scoreboard"));
            const QRectF list = onStage(*m.game, m.game->item("commentary"));
            if (size.width() > size.height())
                QVERIFY2(list.left() >= board.right() && list.height() > 400, qPrintable(sizeName(size)));
            else
                QVERIFY2(list.top() >= board.bottom() && board.width() > 500, qPrintable(sizeName(size)));
            // every control on the stage, and named for a screen reader
            QTRY_VERIFY2_WITH_TIMEOUT(controlsOnStage::check(*m.game, m.game->screen()).isEmpty(),
                         qPrintable(sizeName(size) + ": " + controlsOnStage::check(*m.game, m.game->screen())), testTimeout::ms(5000));
            QVERIFY2(accessibleControls::unnamed(m.game->screen()).isEmpty(), qPrintable(accessibleControls::unnamed(m.game->screen()).join(", ")));
            m.game->screenshot("Match-" + sizeName(size));
        }
    }

    // A commentary row is as tall as its text with the bubble's padding around it, on the side
    // of a phone and of a desktop window alike, so the list shows as many lines as fit.
    void aCommentaryRowIsAsTallAsItsText_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1280x720") << QSize(1280, 720);
    }
    void aCommentaryRowIsAsTallAsItsText()
    {
        QFETCH(QSize, size);
        matchOnWindow m(11);
        QVERIFY(m.open());
        QVERIFY(turn(*m.game, size));
        QTRY_VERIFY_WITH_TIMEOUT(m.match->rows()->count() >= 6, testTimeout::ms(20000));
        m.game->wait(1); // the last rows have risen into place
        QQuickItem *list = m.game->item("commentary");
        QList<QQuickItem *> rows;
        for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems())
            if (item->objectName().startsWith("commentaryRow") && item->isVisible())
                rows << item;
        int measured = 0;
        for (QQuickItem *row : rows) {
            const QString kind = row->property("kind").toString();
            if (kind != QLatin1String("line") && kind != QLatin1String("neutral"))
                continue;
            QQuickItem *text = row->findChild<QQuickItem *>("rowText");
            QVERIFY(text && text->height() > 0);
            const double padding = row->findChild<QQuickItem *>("bubble")->property("padding").toDouble();
            QVERIFY2(row->height() <= text->height() + 2 * padding + 1,
                     qPrintable(QString("%1 is %2 tall for %3 of text: \"%4\"")
                                    .arg(row->objectName()).arg(row->height()).arg(text->height())
                                    .arg(text->property("text").toString())));
            QVERIFY(row->height() >= text->height());
            ++measured;
        }
        QVERIFY2(measured >= 3, qPrintable(QString::number(measured)));
        m.game->screenshot("Match-rows-" + sizeName(size));
    }

    // The tactic slider by keys: Tab reaches it with its ring, Left and Right move it a step
    // each (the match takes the tactic), Up and Down go on to the next control.
    void theSliderByKeys_data()
    {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<int>("tactic");
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << 1;
        QTest::newRow("right right right") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 3;
        QTest::newRow("left") << QList<int>{Qt::Key_Left} << -1;
        QTest::newRow("left right left") << QList<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Left} << -1;
        // the ends hold
        QTest::newRow("past the left end") << QList<int>(12, Qt::Key_Left) << -5;
        QTest::newRow("past the right end") << QList<int>(12, Qt::Key_Right) << 5;
    }
    void theSliderByKeys()
    {
        QFETCH(QList<int>, presses);
        QFETCH(int, tactic);
        matchOnWindow m(3, 0);
        QVERIFY(m.open());
        QVERIFY(turn(*m.game, {1280, 720}));
        QVERIFY(m.game->tabTo(QStringLiteral("strategySlide")));
        QVERIFY(ringShown(m.game->focused()));
        for (const int key : presses) {
            m.game->key(Qt::Key(key));
            QVERIFY2(m.game->focusIsOn(m.game->item("strategySlide")), "an arrow took the focus off the slider");
        }
        QTRY_COMPARE_WITH_TIMEOUT(m.match->t1Tactic(), tactic, testTimeout::ms(5000));
        QCOMPARE(m.game->item("strategySlide")->property("value").toInt(), tactic);
        m.game->screenshot("Match-sliderFocused");
        m.game->key(Qt::Key_Down);
        QTRY_VERIFY_WITH_TIMEOUT(m.game->focusIsOn(m.game->item("fastForward")), testTimeout::ms(5000));
        QCOMPARE(m.match->t1Tactic(), tactic);
    }

    // Fast forward by keys, in both shapes and with each key that presses: the match takes the
    // pace, the button is spent and the focus stays where it was.
    void fastForwardByKeys_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("press");
        QTest::newRow("portrait, Enter") << QSize(540, 960) << int(Qt::Key_Return);
        QTest::newRow("landscape, Space") << QSize(1280, 720) << int(Qt::Key_Space);
        QTest::newRow("landscape, keypad Enter") << QSize(1920, 1080) << int(Qt::Key_Enter);
    }
    void fastForwardByKeys()
    {
        QFETCH(QSize, window);
        QFETCH(int, press);
        matchOnWindow m(9);
        QVERIFY(m.open());
        QVERIFY(turn(*m.game, window));
        QCOMPARE(m.match->speedUp(), 1);
        QVERIFY(m.game->tabTo(QStringLiteral("fastForward")));
        QVERIFY(ringShown(m.game->focused()));
        m.game->key(Qt::Key(press));
        QTRY_COMPARE_WITH_TIMEOUT(m.match->speedUp(), 3, testTimeout::ms(5000));
        QVERIFY(!m.game->item("fastForward")->isEnabled());
        QCOMPARE(m.match->t1Tactic(), 0);
    }

    // The window turned twice in the first half and again at half time: the clock, the score, the
    // rows, the tactic and the rows' own items stay; the match goes on to the final whistle; the
    // result panel fits every shape.
    void aTurnMidMatchKeepsItsState()
    {
        timeSource::setScale(0.2);
        matchOnWindow m(5, 2);
        QVERIFY(m.open());
        QList<int> minutes;
        connect(m.match, &MatchMain::timerChanged, m.match, [&] { minutes << m.minute(); });
        int removed = 0;
        connect(m.match->rows(), &QAbstractItemModel::rowsRemoved, m.match, [&] { ++removed; });
        connect(m.match->rows(), &QAbstractItemModel::modelReset, m.match, [&] { ++removed; });
        QTRY_VERIFY_WITH_TIMEOUT(m.minute() >= 20, testTimeout::ms(60000));
        QVERIFY2(m.minute() <= 45, qPrintable(QString::number(m.minute())));

        const auto turnAndCompare = [&](QSize to) {
            const QList<shownRow> rowsBefore = rowsOf(m.match);
            const int minuteBefore = m.minute();
            const QString scoreBefore = m.match->t1Score() + ":" + m.match->t2Score();
            const int newest = int(rowsBefore.size()) - 1;
            QQuickItem *newestItem = m.game->item(QStringLiteral("commentaryRow%1").arg(newest));
            QVERIFY(newestItem);
            const double shownBefore = newestItem->opacity();
            QVERIFY(turn(*m.game, to));
            // the same rows first, the clock on from where it stood, the tactic as it was
            const QList<shownRow> rowsAfter = rowsOf(m.match);
            QVERIFY(rowsAfter.size() >= rowsBefore.size());
            QVERIFY2(rowsAfter.mid(0, rowsBefore.size()) == rowsBefore, "the rows changed with the window");
            QVERIFY2(m.minute() >= minuteBefore && m.minute() <= 90,
                     qPrintable(QString("%1 -> %2").arg(minuteBefore).arg(m.minute())));
            if (rowsAfter.size() == rowsBefore.size())
                QCOMPARE(m.match->t1Score() + ":" + m.match->t2Score(), scoreBefore);
            QCOMPARE(m.match->t1Tactic(), 2);
            QCOMPARE(m.game->item("strategySlide")->property("value").toInt(), 2);
            QCOMPARE(m.game->item("timer")->property("text").toString(), m.match->timer() + "'");
            // the newest row is the same item, not made again
            QCOMPARE(m.game->item(QStringLiteral("commentaryRow%1").arg(newest)), newestItem);
            // its rise goes on, not again from the start
            QVERIFY(newestItem->opacity() >= shownBefore);
            QTRY_COMPARE_WITH_TIMEOUT(newestItem->opacity(), 1.0, testTimeout::ms(5000));
            // and the list shows the newest row whole at its foot
            QQuickItem *view = m.game->item(QStringLiteral("commentary"));
            QTRY_VERIFY2_WITH_TIMEOUT([&] {
                QQuickItem *last = m.game->item(QStringLiteral("commentaryRow%1").arg(m.match->rows()->count() - 1));
                if (!last)
                    return false;
                const QRectF r = last->mapRectToItem(view, QRectF(0, 0, last->width(), last->height()));
                return r.top() >= -0.5 && r.bottom() <= view->height() + 0.5;
            }(), "the newest row is not in view after the turn", testTimeout::ms(10000));
        };
        turnAndCompare({1280, 720});
        if (QTest::currentTestFailed())
            return;
        turnAndCompare({540, 960});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(m.minute() < 45 || m.match->waitingForResume(), qPrintable(QString::number(m.minute())));

        QTRY_VERIFY_WITH_TIMEOUT(m.match->waitingForResume(), testTimeout::ms(60000));
        turnAndCompare({1920, 1080});
        if (QTest::currentTestFailed())
            return;
        m.game->screenshot("Match-halfTime-1920x1080");
        QVERIFY(m.game->tabTo(QStringLiteral("resumeButton")));
        m.game->key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!m.match->waitingForResume(), testTimeout::ms(10000));
        turnAndCompare({540, 960});
        if (QTest::currentTestFailed())
            return;

        QVERIFY(m.game->tabTo(QStringLiteral("fastForward")));
        m.game->key(Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(m.match->matchOver(), testTimeout::ms(120000));
        QCOMPARE(m.match->timer(), QStringLiteral("90"));
        QCOMPARE(removed, 0);
        for (int i = 1; i < minutes.size(); ++i)
            QVERIFY2(minutes.at(i) >= minutes.at(i - 1), "the clock went back");

        // the result panel at every shape
        QVERIFY(m.game->tabTo(QStringLiteral("continueButton")));
        m.game->key(Qt::Key_Return);
        QQuickItem *panel = m.game->item("winPanel");
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->opacity() >= 1.0 && panel->scale() >= 0.999, testTimeout::ms(10000));
        for (const QSize size : windowSizes) {
            QVERIFY(turn(*m.game, size));
            QTRY_VERIFY2_WITH_TIMEOUT(laidOut(*m.game, {"winImage", "winRewards", "winContinue"}, {"winPanel", "winScore", "winCaption"}).isEmpty(),
                         qPrintable(sizeName(size) + ": " + laidOut(*m.game, {"winImage", "winRewards", "winContinue"},
                                                                   {"winPanel", "winScore", "winCaption"})), testTimeout::ms(5000));
            QVERIFY2(controlsOnStage::check(*m.game, panel).isEmpty(), qPrintable(controlsOnStage::check(*m.game, panel)));
            QVERIFY2(accessibleControls::unnamed(panel).isEmpty(), qPrintable(accessibleControls::unnamed(panel).join(", ")));
            m.game->screenshot("WinPanel-" + sizeName(size));
        }
        QVERIFY(m.game->focusIsOn(panel));
        QVERIFY(m.game->tabTo(QStringLiteral("winContinue")));
        m.game->key(Qt::Key_Return);
        QVERIFY(m.game->waitForScreen(QStringLiteral("SquadBuilderMain"), 10000));
    }

    // The preparation at every shape, and its controls by keys: the two views, the slider and the
    // start, each with its ring, Enter doing what a tap does.
    // On the preparation's pitch every player's name on his card reads whole, 11 pixels or
    // more on the window, for the player's squad and the opponent's, upright and wide.
    void thePreparationsNamesRead_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("opponent");
        for (const QSize size : {QSize(540, 960), QSize(1280, 720)}) {
            QTest::newRow(qPrintable(sizeName(size) + " my squad")) << size << false;
            QTest::newRow(qPrintable(sizeName(size) + " the opponent")) << size << true;
        }
    }
    void thePreparationsNamesRead()
    {
        QFETCH(QSize, size);
        QFETCH(bool, opponent);
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(game.loaded());
        QVERIFY(setUpThePreparation());
        scriptedRandom random(QList<int>{1});
        random.install();
        QVERIFY(turn(game, size));
        QVERIFY(game.switchTo(QStringLiteral("PreMatch")));
        auto *prep = game.screen()->findChild<preMatchMain *>();
        QVERIFY(prep);
        QTRY_VERIFY_WITH_TIMEOUT(prep->ready(), testTimeout::ms(10000));
        if (opponent) {
            QVERIFY(game.tap(QStringLiteral("squadTwoButton")));
            QTRY_VERIFY_WITH_TIMEOUT(prep->showingOpponent(), testTimeout::ms(5000));
        }
        QQuickItem *formation = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((formation = squadScreen::formationIn(game.item("mySquad"))) && formation->opacity() == 1.0
                                     && squadScreen::slotsOf(formation).size() == 11, testTimeout::ms(10000));
        QStringList wrong;
        for (QQuickItem *slot : squadScreen::slotsOf(formation)) {
            QQuickItem *name = slot->findChild<QQuickItem *>(QStringLiteral("playerName"));
            QVERIFY(name);
            QTRY_VERIFY_WITH_TIMEOUT(!name->property("text").toString().isEmpty(), testTimeout::ms(5000));
            wrong << textsOnWindow::unreadableOnceSettled(name, 11);
        }
        game.screenshot(QStringLiteral("PreMatch-names-%1%2").arg(sizeName(size), opponent ? "-opponent" : ""));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    void thePreparationAtEveryShapeAndByKeys()
    {
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(game.loaded());
        QVERIFY(setUpThePreparation());
        scriptedRandom random(QList<int>{1});
        random.install();
        QVERIFY(game.switchTo(QStringLiteral("PreMatch")));
        auto *prep = game.screen()->findChild<preMatchMain *>();
        QVERIFY(prep);
        QTRY_VERIFY_WITH_TIMEOUT(prep->ready(), testTimeout::ms(10000));
        // the squad placed and faded in on its pitch
        QTRY_VERIFY_WITH_TIMEOUT(squadScreen::formationIn(game.item("mySquad")) && squadScreen::formationIn(game.item("mySquad"))->opacity() == 1.0
                                     && squadScreen::slotsOf(squadScreen::formationIn(game.item("mySquad"))).size() == 11, testTimeout::ms(10000));

        const QStringList blocks{"mySquad", "squadOneButton", "squadTwoButton", "rating", "chemistry", "strategySlide", "playButton"};
        for (const QSize size : windowSizes) {
            QVERIFY(turn(game, size));
            // the pitch's squad stands inside its pitch, which is what overlapping checks here
            QTRY_VERIFY2_WITH_TIMEOUT(laidOut(game, blocks.mid(1), {"mySquad", "t1Text", "backButton"}).isEmpty(),
                         qPrintable(sizeName(size) + ": " + laidOut(game, blocks.mid(1), {"mySquad", "t1Text", "backButton"})), testTimeout::ms(5000));
            const QRectF pitch = onStage(game, game.item("mySquad"));
            for (const QString &name : blocks.mid(1)) {
                const QRectF r = onStage(game, game.item(name));
                if (size.width() > size.height())
                    QVERIFY2(r.left() >= pitch.right() - 60, qPrintable(sizeName(size) + " " + name + " over the pitch"));
            }
            QVERIFY2(controlsOnStage::check(game, game.screen()).isEmpty(), qPrintable(controlsOnStage::check(game, game.screen())));
            QVERIFY2(accessibleControls::unnamed(game.screen()).isEmpty(), qPrintable(accessibleControls::unnamed(game.screen()).join(", ")));
            game.screenshot("PreMatch-" + sizeName(size));
        }

        // by keys, in landscape: each control reached with its ring
        QVERIFY(turn(game, {1280, 720}));
        for (const QString &name : {QStringLiteral("squadOneButton"), QStringLiteral("squadTwoButton"),
                                    QStringLiteral("strategySlide"), QStringLiteral("playButton"), QStringLiteral("backButton")}) {
            QVERIFY2(game.tabTo(name), qPrintable(name));
            QVERIFY2(ringShown(game.focused()), qPrintable(name + " shows no ring"));
        }
        // the slider by keys moves the player's tactic
        QVERIFY(game.tabTo(QStringLiteral("strategySlide")));
        const int before = prep->t1Tactic();
        game.key(before < prep->tacticMax() ? Qt::Key_Right : Qt::Key_Left);
        QTRY_VERIFY_WITH_TIMEOUT(prep->t1Tactic() != before, testTimeout::ms(5000));
        // Enter on the opponent's view shows it; Space on the player's view comes back
        QVERIFY(game.tabTo(QStringLiteral("squadTwoButton")));
        game.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(prep->showingOpponent(), testTimeout::ms(5000));
        QCOMPARE(game.item("viewCaption")->property("text").toString(), QStringLiteral("OPPONENT"));
        game.screenshot("PreMatch-opponent-1280x720");
        QVERIFY(game.tabTo(QStringLiteral("squadOneButton"), true));
        game.key(Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!prep->showingOpponent(), testTimeout::ms(5000));
        // Enter on the start leads on as a tap does: NEXT shows the opponent
        QVERIFY(game.tabTo(QStringLiteral("playButton")));
        const QString caption = game.item("playButton")->property("text").toString();
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            if (game.item("playButton")->property("text").toString() != caption)
                return true;
            game.key(Qt::Key_Return);
            game.wait(0.3);
            return game.item("playButton")->property("text").toString() != caption;
        }(), testTimeout::ms(20000));
        QTRY_VERIFY_WITH_TIMEOUT(prep->showingOpponent(), testTimeout::ms(5000));
    }
};

QTEST_MAIN(tst_matchLandscape)
#include "tst_matchLandscape.moc"
