// The match screen played on the real window: the rows the engine gives, in order and in the
// right side's colours, the clock and half time, the interstitial, the tactic slider, fast
// forward, the list following the newest rows, the scorers' pictures, and the final whistle with
// the result panel and the way back.
#include "rules/ads/adManager.h"
#include "ui/screenSwitcher.h"
#include "ui/card/cardPicture.h"
#include "rules/cards/pictureServer.h"
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "screens/match/MatchMain.h"
#include "screens/match/commentaryRows.h"
#include "rules/match/matchEngine.h"
#include "rules/match/matchHandOver.h"
#include "rules/match/matchResult.h"
#include "rules/match/matchTactic.h"
#include "pictureServerFixture.h"
#include "screenTest.h"
#include "testTimeout.h"
#include "writeLock.h"
#include "rules/data/richText.h"
#include "ui/windowShow.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QMetaProperty>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {
const QString mySquad = QStringLiteral("My Eleven");

struct expectedRow
{
    QString kind;
    int side = 0;
    QString text;
    QString minute;
    QString score;    // "team 1 goals:team 2 goals" once the row stands
};

QString kindOf(matchEventKind k)
{
    switch (k) {
    case matchEventKind::kickOff: return QStringLiteral("neutral");
    case matchEventKind::halfTime:
    case matchEventKind::fullTime: return QStringLiteral("button");
    case matchEventKind::goal: return QStringLiteral("goal");
    default: return QStringLiteral("line");
    }
}

int sideOf(matchSide s)
{
    return s == matchSide::team1 ? 1 : s == matchSide::team2 ? 2 : 0;
}

expectedRow rowOf(const matchEvent &e)
{
    return {kindOf(e.kind), sideOf(e.side), e.kind == matchEventKind::goal ? e.scorerName : e.text,
            QString::number(e.minute), QStringLiteral("%1:%2").arg(e.team1Goals).arg(e.team2Goals)};
}

QString describe(const expectedRow &r)
{
    return QStringLiteral("%1 %2 side %3: %4").arg(r.minute, r.kind).arg(r.side).arg(r.text);
}

QString describe(const commentaryRow &r)
{
    return describe(expectedRow{commentaryRows::kindName(r.what), r.side, r.text, r.minute});
}

// Records a property of an item each time it changes.
class propertyWatch : public QObject
{
    Q_OBJECT
public:
    propertyWatch(QObject *target, const char *name) : m_target(target), m_name(name)
    {
        const QMetaObject *meta = target->metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        connect(target, property.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("changed()")));
    }
    QVariantList values;
    std::function<void()> onChange;
public Q_SLOTS:
    void changed()
    {
        values << m_target->property(m_name);
        if (onChange)
            onChange();
    }
private:
    QObject *m_target;
    const char *m_name;
};

// Two presets of this build: the first is copied into the player's squads as "My Eleven" (team 1),
// the second is the opponent.
struct presetPair
{
    QString opponent;
    QStringList record;   // formation and eleven ids of the player's squad
};

std::optional<presetPair> presets()
{
    dbAccess db;
    db.OpenDB(dbAccess::infoFile());
    const queryResult rows = db.MultipleSelectWhereAll("preSavedSquads", "*", "squadName ", "NOT ", "NULL");
    db.CloseDB();
    if (rows.size() < 2)
        return std::nullopt;
    presetPair pair;
    pair.opponent = entryText(rows.at(1), 0);
    for (std::size_t column = 1; column <= 12; ++column)
        pair.record.append(entryText(rows.at(0), column));
    return pair;
}

// Scripted advertisements: counts the interstitials the screen asks for.
class interstitialCounter : public adManager
{
    Q_OBJECT
public:
    int shown = 0;
    void ShowInterstitial() override { ++shown; }
    [[nodiscard]] bool IsInterstitialLoaded() const override { return true; }
};

// A match set up in a fresh per-user folder: the squads and the hand-over written, the game's
// random source seeded, then the window opened on the match screen. The engine of the same seed,
// played headless, tells what the screen must show.
class matchScreen
{
public:
    matchScreen(std::uint64_t seed, int tactic, int team1Overall = 150, int team2Overall = 150)
        : m_random(seed), m_reference(seed)
    {
        const auto pair = presets();
        if (!pair)
            return;
        opponent = pair->opponent;
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        saved.InsertIntoSquadSave(mySquad, pair->record.first(), pair->record.mid(1), "80", "70");
        saved.CloseDB();
        team1 = matchHandOver::formatTeam(mySquad, team1Overall / 2, team1Overall - team1Overall / 2);
        team2 = matchHandOver::formatTeam(opponent, team2Overall / 2, team2Overall - team2Overall / 2);
        settingsStore::setString(keys::team1, team1);
        settingsStore::setString(keys::team2, team2);
        settingsStore::setInt(keys::t1Tactic, tactic);
        settingsStore::deleteKey(keys::endGame);
        randomSource::setInstance(&m_random);
    }

    // Opens the window; the match starts at once.
    [[nodiscard]] bool open()
    {
        if (team1.isEmpty())
            return false;
        game = std::make_unique<screenHarness>(QStringLiteral("Match"), m_folder.userDir());
        if (!game->loaded() || !game->screen())
            return false;
        match = game->screen()->findChild<MatchMain *>();
        return match && match->ready();
    }

    // The engine of the same seed (or of another one), with the tactic of each half.
    QList<expectedRow> expected(int firstHalf, int secondHalf, std::optional<std::uint64_t> otherSeed = {})
    {
        const auto t1 = matchTeam::load(team1, false);
        const auto t2 = matchTeam::load(team2, true);
        if (!t1 || !t2)
            return {};
        seededRandom other(otherSeed.value_or(0));
        matchEngine engine(*t1, *t2, otherSeed ? static_cast<randomSource &>(other) : m_reference);
        QList<expectedRow> rows;
        scorers.clear();
        defenderRows.clear();
        while (!engine.isOver()) {
            const int tactic = engine.minute() < 45 ? firstHalf : secondHalf;
            for (const matchEvent &e : engine.playMinute(tactic)) {
                if (e.kind == matchEventKind::line && e.attacker != matchSide::none && e.side != e.attacker)
                    defenderRows.append(int(rows.size()));
                rows.append(rowOf(e));
                if (e.kind == matchEventKind::goal)
                    scorers.append(e.scorerId);
            }
        }
        endGameText = engine.endGameText();
        team1Goals = engine.goals(matchSide::team1);
        team2Goals = engine.goals(matchSide::team2);
        return rows;
    }

    [[nodiscard]] int shownRows() const { return match->rows()->count(); }
    [[nodiscard]] QString text(const QString &name) const
    {
        QQuickItem *i = game->item(name);
        return i ? i->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    [[nodiscard]] QQuickItem *list() const { return game->item(QStringLiteral("commentary")); }
    [[nodiscard]] QQuickItem *rowItem(int index) const { return game->item(QStringLiteral("commentaryRow%1").arg(index)); }

    // Brings a row into the view (again, should the list still be gliding to the newest) and
    // waits until it stands fully there.
    [[nodiscard]] bool showRow(int index)
    {
        QQuickItem *view = list();
        const auto inView = [&] {
            QQuickItem *row = rowItem(index);
            if (!row || row->opacity() < 1)
                return false;
            const QRectF r = row->mapRectToItem(view, QRectF(0, 0, row->width(), row->height()));
            return r.top() >= -0.5 && r.bottom() <= view->height() + 0.5;
        };
        return QTest::qWaitFor([&] {
            if (inView())
                return true;
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4 /* ListView.Contain */));
            return false;
        }, testTimeout::ms(5000));
    }

    testEnvironment m_folder;   // first, so that the window's own environment uses its folder
    seededRandom m_random;
    seededRandom m_reference;
    std::unique_ptr<screenHarness> game;
    MatchMain *match = nullptr;
    QString opponent;
    QString team1;
    QString team2;
    QString endGameText;
    QStringList scorers;
    QList<int> defenderRows;   // lines told by the defending side
    int team1Goals = 0;
    int team2Goals = 0;
};

[[nodiscard]] bool sameRows(const QList<commentaryRow> &shown, const QList<expectedRow> &expected, qsizetype upTo, QString *why)
{
    if (shown.size() < upTo || expected.size() < upTo) {
        *why = QStringLiteral("%1 rows shown, %2 expected, %3 compared").arg(shown.size()).arg(expected.size()).arg(upTo);
        return false;
    }
    for (qsizetype i = 0; i < upTo; ++i) {
        const commentaryRow &s = shown.at(i);
        const expectedRow &e = expected.at(i);
        if (commentaryRows::kindName(s.what) != e.kind || s.side != e.side || s.text != e.text || s.minute != e.minute) {
            *why = QStringLiteral("row %1: shown [%2], expected [%3]").arg(i).arg(describe(s), describe(e));
            return false;
        }
    }
    return true;
}

qsizetype indexOfKind(const QList<expectedRow> &rows, const QString &kind, const QString &text = {})
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).kind == kind && (text.isEmpty() || rows.at(i).text.startsWith(text)))
            return i;
    return -1;
}
} // namespace

class tst_matchScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { timeSource::setScale(0.02); }
    void cleanup()
    {
        pictureServer::reset();
        timeSource::setScale(0.02);
    }

    // A whole match as the engine of the same seed plays it: every row in order with its side and
    // minute, the scoreboard, half time waiting for RESUME with one interstitial, the clock never
    // past 90, the result recorded, CONTINUE opening the result panel once, and the way back.
    void wholeMatch_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("tactic");
        QTest::addColumn<int>("team1Overall");
        QTest::addColumn<int>("team2Overall");
        QTest::newRow("even, neutral") << 11 << 0 << 150 << 150;
        QTest::newRow("favourite, all out attack") << 3 << 5 << 170 << 150;
        QTest::newRow("underdog, park the bus") << 29 << -5 << 140 << 162;
    }
    void wholeMatch()
    {
        QFETCH(int, seed);
        QFETCH(int, tactic);
        QFETCH(int, team1Overall);
        QFETCH(int, team2Overall);
        interstitialCounter ads;
        QVERIFY(ads.becomeInstance());
        matchScreen s(seed, tactic, team1Overall, team2Overall);
        QVERIFY(s.open());
        const QList<expectedRow> expected = s.expected(tactic, tactic);
        QVERIFY(expected.size() > 3);

        QQuickItem *timer = s.game->item("timer");
        QVERIFY(timer);
        propertyWatch minutes(timer, "text");
        // the score on the board each time a row comes: a goal counts from its goal row on
        QStringList scores;
        QObject::connect(s.match->rows(), &commentaryRows::countChanged, s.match,
                         [&] { scores << s.text("t1Score") + ":" + s.text("t2Score"); });

        QCOMPARE(s.text("t1Text"), mySquad);
        QCOMPARE(s.text("t2Text"), s.opponent);
        QCOMPARE(s.text("strategyText"), richText::toHtml(matchTactic::label(tactic)));

        // half time: the rows so far, then the match waits
        QTRY_VERIFY_WITH_TIMEOUT(s.match->waitingForResume(), testTimeout::ms(30000));
        const qsizetype halfTime = indexOfKind(expected, "button", "Halftime!");
        QVERIFY(halfTime > 0);
        QString why;
        QCOMPARE(s.shownRows(), int(halfTime + 1));
        QVERIFY2(sameRows(s.match->rows()->rows(), expected, halfTime + 1, &why), qPrintable(why));
        QCOMPARE(s.text("timer"), QStringLiteral("45'"));
        QCOMPARE(ads.shown, 1);
        s.game->wait(4);
        QCOMPARE(s.shownRows(), int(halfTime + 1));
        QCOMPARE(s.text("timer"), QStringLiteral("45'"));
        QVERIFY(s.match->waitingForResume());
        QVERIFY(s.showRow(int(halfTime)));
        s.game->screenshot("Match-halftime");
        QVERIFY(s.game->tap("resumeButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!s.match->waitingForResume(), testTimeout::ms(5000));
        QVERIFY(!s.game->item("resumeButton")->property("enabled").toBool());

        // the final whistle
        QTRY_VERIFY_WITH_TIMEOUT(s.match->matchOver(), testTimeout::ms(30000));
        QCOMPARE(s.shownRows(), int(expected.size()));
        QVERIFY2(sameRows(s.match->rows()->rows(), expected, expected.size(), &why), qPrintable(why));
        QCOMPARE(ads.shown, 1);
        QCOMPARE(s.text("timer"), QStringLiteral("90'"));
        QVERIFY(!minutes.values.isEmpty());
        QCOMPARE(minutes.values.last().toString(), QStringLiteral("90'"));
        for (const QVariant &shown : minutes.values) {
            const int minute = shown.toString().chopped(1).toInt();
            QVERIFY2(minute >= 1 && minute <= 90, qPrintable(shown.toString()));
        }
        QStringList expectedScores;
        for (const expectedRow &r : expected)
            expectedScores << r.score;
        // the first rows may have come before the test looked
        QVERIFY(scores.size() > expected.size() - 5);
        QCOMPARE(scores, expectedScores.mid(expected.size() - scores.size()));
        QCOMPARE(s.text("t1Score"), QString::number(s.team1Goals));
        QCOMPARE(s.text("t2Score"), QString::number(s.team2Goals));
        QVERIFY(s.match->resultRecorded());
        QCOMPARE(settingsStore::getString(keys::endGame), s.endGameText);
        QCOMPARE(matchResult::unpaid().has_value(), s.team1Goals > s.team2Goals);

        // minute 1 and 45 have their fixed rows and nothing else
        for (const commentaryRow &r : s.match->rows()->rows()) {
            if (r.minute == QLatin1String("1"))
                QCOMPARE(r.what, commentaryRow::kind::neutral);
            if (r.minute == QLatin1String("45"))
                QCOMPARE(r.what, commentaryRow::kind::button);
        }

        // the back key does nothing until the result is open
        screenSwitcher::instance()->back();
        s.game->wait(1);
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("Match"));

        // CONTINUE opens the result once; the panel covers the commentary
        QVERIFY(s.showRow(s.shownRows() - 1));
        QVERIFY(s.game->tap("continueButton"));
        QTRY_VERIFY_WITH_TIMEOUT(s.game->item("winPanel") && s.game->item("winPanel")->isVisible(), testTimeout::ms(5000));
        QVERIFY(s.match->resultShown());
        QVERIFY(!s.game->item("continueButton")->property("enabled").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(s.game->item("winPanel")->opacity(), 1.0, testTimeout::ms(5000));
        QVERIFY(!matchResult::unpaid());
        s.game->screenshot("Match-result");
        // a second tap where CONTINUE was lands on the panel's shield
        QVERIFY(s.game->tap("continueButton"));
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("Match"));

        // the back key puts the result away and leads to the squad list
        screenSwitcher::instance()->back();
        QVERIFY(s.game->waitForScreen(QStringLiteral("SquadBuilderMain"), 10000));
    }

    // The tactic as the slider stands: moved during half time, the second half is played with it.
    void tacticFromTheSlider()
    {
        matchScreen s(7, 0);
        QVERIFY(s.open());
        const QList<expectedRow> expected = s.expected(0, matchTactic::max);
        QTRY_VERIFY_WITH_TIMEOUT(s.match->waitingForResume(), testTimeout::ms(30000));
        QCOMPARE(s.match->t1Tactic(), 0);

        // a tap at the slider's right end
        QQuickItem *slider = s.game->item("strategySlide");
        QVERIFY(slider);
        QVERIFY(s.game->tapAt(slider, QPointF(slider->width() - 4, slider->height() / 2)));
        QTRY_COMPARE_WITH_TIMEOUT(s.match->t1Tactic(), matchTactic::max, testTimeout::ms(5000));
        QCOMPARE(s.text("strategyText"), richText::toHtml(matchTactic::label(matchTactic::max)));

        const qsizetype halfTime = indexOfKind(expected, "button", "Halftime!");
        QVERIFY(s.showRow(int(halfTime)));
        QVERIFY(s.game->tap("resumeButton"));
        QTRY_VERIFY_WITH_TIMEOUT(s.match->matchOver(), testTimeout::ms(30000));
        QString why;
        QVERIFY2(sameRows(s.match->rows()->rows(), expected, expected.size(), &why), qPrintable(why));
        QCOMPARE(s.shownRows(), int(expected.size()));
    }

    // Fast forward: a minute of 0.2 s and every wait a third, for good; the button is spent.
    void fastForward()
    {
        timeSource::setScale(0.2);
        matchScreen s(5, 2);
        QVERIFY(s.open());
        QCOMPARE(s.match->secSet(), 1.0);
        QCOMPARE(s.match->speedUp(), 1);
        QList<double> waits;
        QObject::connect(s.match, &MatchMain::lastWaitChanged, s.match, [&] { waits << s.match->lastWait(); });
        // the waits at normal speed are the rows' own pauses
        const QList<double> normal{matchEvent::fixedMomentPause, matchEvent::linePause, matchEvent::goalLinePause,
                                   matchEvent::goalPause};
        const auto oneOf = [](const QList<double> &set, double value) {
            return std::any_of(set.begin(), set.end(), [&](double t) { return qFuzzyCompare(t, value); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(waits.size() >= 2, testTimeout::ms(20000));
        for (double w : waits)
            QVERIFY2(oneOf(normal, w), qPrintable(QString::number(w)));

        QVERIFY(s.game->tap("fastForward"));
        QTRY_COMPARE_WITH_TIMEOUT(s.match->speedUp(), 3, testTimeout::ms(5000));
        QCOMPARE(s.match->secSet(), 0.2);
        QVERIFY(!s.game->item("fastForward")->property("enabled").toBool());
        const qsizetype before = waits.size();
        QTRY_VERIFY_WITH_TIMEOUT(waits.size() >= before + 4, testTimeout::ms(30000));
        QList<double> thirds;
        for (double w : normal)
            thirds << w / 3;
        for (qsizetype i = before; i < waits.size(); ++i)
            QVERIFY2(oneOf(thirds, waits.at(i)), qPrintable(QString::number(waits.at(i))));
        // a second tap changes nothing
        s.game->tap("fastForward");
        QCOMPARE(s.match->speedUp(), 3);
        QCOMPARE(s.match->secSet(), 0.2);
    }

    // The first three rows leave the list where it is; from the fourth on it glides to the newest.
    void listFollowsFromTheFourthRow()
    {
        // slow enough for the test to look before the third row comes
        timeSource::setScale(0.4);
        matchScreen s(11, 0);
        QVERIFY(s.open());
        QQuickItem *view = s.list();
        QVERIFY(view);
        QVERIFY2(s.shownRows() < 3, "the match ran ahead of the test");
        const double top = view->property("contentY").toDouble();
        bool movedEarly = false;
        propertyWatch contentY(view, "contentY");
        contentY.onChange = [&] {
            if (s.shownRows() <= 3 && !qFuzzyCompare(1 + view->property("contentY").toDouble(), 1 + top))
                movedEarly = true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(s.shownRows() >= 3, testTimeout::ms(30000));
        // the third row stands fully on screen
        QTRY_VERIFY_WITH_TIMEOUT(s.rowItem(2) && s.rowItem(2)->opacity() == 1, testTimeout::ms(5000));
        QVERIFY(!movedEarly);
        QTRY_VERIFY_WITH_TIMEOUT(s.shownRows() >= 4, testTimeout::ms(30000));
        QTRY_VERIFY_WITH_TIMEOUT(view->property("contentY").toDouble() > top + 1, testTimeout::ms(10000));
        QVERIFY(!movedEarly);
        // the newest row comes to stand at the foot of the view
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            QQuickItem *newest = s.rowItem(s.shownRows() - 1);
            if (!newest)
                return false;
            const QRectF r = newest->mapRectToItem(view, QRectF(0, 0, newest->width(), newest->height()));
            return std::abs(r.bottom() - view->height()) < 1.5;
        }(), testTimeout::ms(10000));
    }

    // A played match scrolled back to its start by the wheel: the early rows are the ones made as
    // they came, shown at once, not made again and faded in a second time. (The list keeps its
    // current row, the first, whatever happens: the next ones tell.)
    void earlierRowsStayMade()
    {
        matchScreen s(11, 0);
        QVERIFY(s.open());
        const QList<expectedRow> expected = s.expected(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(s.rowItem(1) != nullptr && s.rowItem(2) != nullptr, testTimeout::ms(30000));
        const QList<QPointer<QQuickItem>> early{s.rowItem(1), s.rowItem(2)};
        QTRY_VERIFY_WITH_TIMEOUT(s.match->waitingForResume(), testTimeout::ms(30000));
        QVERIFY(s.showRow(int(indexOfKind(expected, "button", "Halftime!"))));
        QVERIFY(s.game->tap("resumeButton"));
        QTRY_VERIFY_WITH_TIMEOUT(s.match->matchOver(), testTimeout::ms(30000));
        QQuickItem *view = s.list();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->property("contentHeight").toDouble() > 2 * view->height()
                                     && !view->property("moving").toBool(), testTimeout::ms(10000));
        QVERIFY(!view->property("atYBeginning").toBool());

        // at the game's own pace a row made now would still be fading in when looked at
        timeSource::setScale(1.0);
        const QPointF at = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
        QVERIFY(QTest::qWaitFor([&] {
            QWheelEvent wheel(at, s.game->window()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(s.game->window(), &wheel);
            QTest::qWait(20);
            return view->property("atYBeginning").toBool();
        }, testTimeout::ms(20000)));
        QVERIFY(QTest::qWaitFor([&] { return !view->property("moving").toBool(); }, testTimeout::ms(5000)));
        for (int i = 0; i < early.size(); ++i) {
            QVERIFY2(early.at(i), qPrintable(QStringLiteral("row %1 was made again").arg(i + 1)));
            QCOMPARE(s.rowItem(i + 1), early.at(i).data());
            QCOMPARE(early.at(i)->opacity(), 1.0);
            QVERIFY(early.at(i)->isVisible());
        }
    }

    // Lines told from the defending side stand in the defender's row, on its side of the list;
    // every other row of a side on that side too.
    void defendersSpeakFromTheirSide()
    {
        // a seed whose first half has lines of both defending sides
        std::uint64_t seed = 0;
        matchScreen probe(1, 0);
        for (std::uint64_t candidate = 1; candidate < 200 && seed == 0; ++candidate) {
            const QList<expectedRow> rows = probe.expected(0, 0, candidate);
            const qsizetype halfTime = indexOfKind(rows, "button", "Halftime!");
            bool sides[3] = {false, false, false};
            for (int i : probe.defenderRows)
                if (i < halfTime)
                    sides[rows.at(i).side] = true;
            if (sides[1] && sides[2])
                seed = candidate;
        }
        QVERIFY(seed != 0);
        matchScreen s(seed, 0);
        QVERIFY(s.open());
        const QList<expectedRow> expected = s.expected(0, 0);
        // the match waits at half time: the rows can be looked at in peace
        QTRY_VERIFY_WITH_TIMEOUT(s.match->waitingForResume(), testTimeout::ms(30000));
        const QList<commentaryRow> rows = s.match->rows()->rows();
        QString why;
        QVERIFY2(sameRows(rows, expected, rows.size(), &why), qPrintable(why));

        int defenders[3] = {0, 0, 0};
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).what != commentaryRow::kind::line && rows.at(i).what != commentaryRow::kind::goal)
                continue;
            QVERIFY(s.showRow(i));
            QQuickItem *bubble = nullptr;
            for (QQuickItem *child : s.rowItem(i)->childItems())
                if (child->objectName() == QLatin1String("bubble"))
                    bubble = child;
            QVERIFY(bubble);
            const double middle = bubble->x() + bubble->width() / 2;
            const bool onTheLeft = middle < s.rowItem(i)->width() / 2;
            QVERIFY2(onTheLeft == (rows.at(i).side == 1), qPrintable(describe(rows.at(i))));
            if (s.defenderRows.contains(i))
                ++defenders[rows.at(i).side];
        }
        QVERIFY(defenders[1] > 0);
        QVERIFY(defenders[2] > 0);
    }

    // A goal row shows its scorer's picture from the picture server; a scorer whose row has gone
    // from the catalogue shows the picture found last.
    void scorersPictures()
    {
        pictureServerFixture server;
        QVERIFY(server.listening());
        server.setFallback(pictureServerFixture::answer::notFound);

        // a seed with two goals by scorers of different pictures
        std::uint64_t seed = 0;
        QString firstScorer, secondScorer, firstPicture, secondPicture;
        {
            matchScreen probe(1, 5);
            for (std::uint64_t candidate = 1; candidate < 400 && seed == 0; ++candidate) {
                probe.expected(5, 5, candidate);
                const QStringList &ids = probe.scorers;
                if (ids.size() < 2)
                    continue;
                const QString a = playerRow::fromRow(playerController::loadPlayer(ids.at(0)).front()).pictureId;
                const QString b = playerRow::fromRow(playerController::loadPlayer(ids.at(1)).front()).pictureId;
                if (!a.isEmpty() && !b.isEmpty() && a != b) {
                    seed = candidate;
                    firstScorer = ids.at(0);
                    secondScorer = ids.at(1);
                    firstPicture = a;
                    secondPicture = b;
                }
            }
        }
        QVERIFY(seed != 0);
        const QColor firstColour(20, 200, 60);
        server.setAnswer("/players/" + firstPicture + ".png", pictureServerFixture::answer::picture, firstColour, QSize(96, 96));
        server.setAnswer("/players/" + secondPicture + ".png", pictureServerFixture::answer::picture, Qt::magenta, QSize(96, 96));
        pictureServer::setBaseAddress(pictureServer::kind::player, server.baseUrl("/players/"));

        matchScreen s(seed, 5);
        QVERIFY(s.open());
        s.expected(5, 5);
        QCOMPARE(s.scorers.value(0), firstScorer);
        QCOMPARE(s.scorers.value(1), secondScorer);

        // the second scorer's row leaves the catalogue while the match is on
        {
            sqlConnection players(s.m_folder.userFile(dbAccess::playersFile()), sqlConnection::mode::readWrite);
            const QString table = playerController::getClassList(secondScorer.left(1));
            sqlStatement remove(players, QStringLiteral("DELETE FROM \"%1\" WHERE id = ?").arg(table));
            remove.bind(1, secondScorer.mid(1).toInt());
            remove.step();
            QVERIFY(playerController::loadPlayer(secondScorer).empty());
        }

        const auto goalRows = [&] {
            QList<int> found;
            const QList<commentaryRow> rows = s.match->rows()->rows();
            for (int i = 0; i < rows.size(); ++i)
                if (rows.at(i).what == commentaryRow::kind::goal)
                    found << i;
            return found;
        };
        QTRY_VERIFY_WITH_TIMEOUT(goalRows().size() >= 1, testTimeout::ms(30000));
        const int first = goalRows().at(0);
        QCOMPARE(s.match->rows()->rows().at(first).pictureId, firstPicture);
        QVERIFY(s.showRow(first));
        auto pictureOf = [&](int row) { return s.rowItem(row) ? s.rowItem(row)->findChild<cardPicture *>("scorerPicture") : nullptr; };
        QTRY_VERIFY_WITH_TIMEOUT(pictureOf(first) && pictureOf(first)->hasImage(), testTimeout::ms(10000));
        QTRY_COMPARE_WITH_TIMEOUT(pictureOf(first)->opacity(), 1.0, testTimeout::ms(5000));
        {
            const QImage shown = pictureOf(first)->image();
            QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), firstColour);
        }
        s.game->screenshot("Match-progress");

        QTRY_VERIFY_WITH_TIMEOUT(goalRows().size() >= 2, testTimeout::ms(30000));
        const int second = goalRows().at(1);
        QCOMPARE(s.match->rows()->rows().at(second).scorerId, secondScorer);
        QCOMPARE(s.match->rows()->rows().at(second).pictureId, firstPicture);
        QVERIFY(s.showRow(second));
        QTRY_VERIFY_WITH_TIMEOUT(pictureOf(second) && pictureOf(second)->hasImage(), testTimeout::ms(10000));
        QTRY_COMPARE_WITH_TIMEOUT(pictureOf(second)->opacity(), 1.0, testTimeout::ms(5000));
        {
            const QImage shown = pictureOf(second)->image();
            QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), firstColour);
        }
        for (const pictureServerFixture::request &r : server.requests()) {
            QVERIFY2(!r.path.startsWith("/players/" + secondPicture + ".png"), qPrintable(r.path));
            QCOMPARE(r.headers.value("user-agent"), QByteArray("Mozilla/5.0"));
        }
    }

    // A final whistle that cannot be written: a notice and no result; CONTINUE tries again and
    // opens the result only once it has been written.
    void aResultThatCannotBeWritten()
    {
        matchScreen s(11, 0);
        QVERIFY(s.open());
        s.expected(0, 0);
        auto lock = std::make_unique<writeLock>(s.m_folder.userFile(dbAccess::savedFile()));
        QVERIFY(lock->held());
        QTRY_VERIFY_WITH_TIMEOUT(s.match->waitingForResume(), testTimeout::ms(30000));
        QVERIFY(s.showRow(s.shownRows() - 1));
        QVERIFY(s.game->tap("resumeButton"));
        QTRY_VERIFY_WITH_TIMEOUT(s.match->matchOver(), testTimeout::ms(30000));
        QVERIFY(!s.match->resultRecorded());
        QVERIFY(windowShow::instance()->history().contains(MatchMain::resultFailedNotice));
        QVERIFY(!settingsStore::hasKey(keys::endGame));

        // still locked: CONTINUE tells again and opens nothing
        windowShow::instance()->clearHistory();
        QVERIFY(s.showRow(s.shownRows() - 1));
        QVERIFY(s.game->tap("continueButton"));
        QTRY_VERIFY_WITH_TIMEOUT(windowShow::instance()->history().contains(MatchMain::resultFailedNotice), testTimeout::ms(20000));
        QVERIFY(!s.match->resultShown());
        QVERIFY(!s.game->item("winPanel")->isVisible());
        QVERIFY(s.game->item("continueButton")->property("enabled").toBool());

        lock.reset();
        QVERIFY(s.game->tap("continueButton"));
        QTRY_VERIFY_WITH_TIMEOUT(s.match->resultShown(), testTimeout::ms(5000));
        QVERIFY(s.match->resultRecorded());
        QCOMPARE(settingsStore::getString(keys::endGame), s.endGameText);
        QTRY_VERIFY_WITH_TIMEOUT(s.game->item("winPanel")->isVisible(), testTimeout::ms(5000));
    }

    // Squads that are not there: a notice, no clock, and the back key leads out.
    void noMatchWithoutItsSquads()
    {
        testEnvironment folder;
        settingsStore::setString(keys::team1, matchHandOver::formatTeam("Nobody's squad", 50, 50));
        settingsStore::setString(keys::team2, matchHandOver::formatTeam("No such opponent", 50, 50));
        screenHarness game(QStringLiteral("Match"), folder.userDir());
        QVERIFY(game.loaded());
        auto *match = game.screen()->findChild<MatchMain *>();
        QVERIFY(match);
        QVERIFY(!match->ready());
        QTRY_VERIFY_WITH_TIMEOUT(windowShow::instance()->history().contains(MatchMain::setUpFailedNotice), testTimeout::ms(5000));
        game.wait(3);
        QCOMPARE(match->rows()->count(), 0);
        QCOMPARE(game.item("timer")->property("text").toString(), QStringLiteral("0'"));
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen(QStringLiteral("SquadBuilderMain"), 10000));
    }
};

QTEST_MAIN(tst_matchScreen)
#include "tst_matchScreen.moc"
