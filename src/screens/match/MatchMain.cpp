/*
 * Plays a match minute by minute and shows the engine's events as commentary rows.
 * componentComplete loads both squads, builds the engine and starts the clock, and each tick plays
 * one minute. When a minute has events, the clock rests while playNext adds them one by one with a
 * pause after each, and it starts again once they run out. Half time and full time break this
 * chain with a button row, which resumeGame answers. scheduleTick and tick both check m_inserting,
 * m_matchOver and m_leaving, so a change to these flags decides whether time runs.
 */
#include "screens/match/MatchMain.h"

#include "rules/ads/adManager.h"
#include "ui/screenSwitcher.h"
#include "rules/data/devLog.h"
#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "rules/match/matchResult.h"
#include "rules/match/matchSquad.h"
#include "rules/match/matchTactic.h"
#include "rules/data/richText.h"
#include "ui/windowShow.h"

#include <algorithm>

const QString MatchMain::setUpFailedNotice = QStringLiteral("This match cannot be played: a squad is missing.");
const QString MatchMain::resultFailedNotice =
    QStringLiteral("The result could not be saved. Tap CONTINUE to try again.");

MatchMain::MatchMain(QObject *parent)
    : QObject(parent), m_rows(new commentaryRows(this))
{
    // Both timers fire once per start, so the match moves on only when a step arms the next one.
    m_clock.setSingleShot(true);
    m_pause.setSingleShot(true);
    connect(&m_clock, &QTimer::timeout, this, &MatchMain::tick);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        // Emptied before the call, because the step may call wait and set a new one; clearing it
        // afterwards would wipe that.
        auto then = std::exchange(m_afterPause, nullptr);
        if (then)
            (this->*then)();
    });
}

MatchMain::~MatchMain() = default;

void MatchMain::componentComplete()
{
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &MatchMain::onBack);

    const QString team1 = settingsStore::getString(keys::team1);
    const QString team2 = settingsStore::getString(keys::team2);
    std::optional<matchTeam> side1;
    std::optional<matchTeam> side2;
    try {
        side1 = matchTeam::load(team1, false);
        side2 = matchTeam::load(team2, true);
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "the squads of the match cannot be read:" << e.what();
    }
    // Set before the squads are checked, so the tactic is right even when no match can start.
    sliderChangeManual(matchTactic::fromSlider(settingsStore::getInt(keys::t1Tactic)));
    if (!side1 || !side2 || side1->squad.isEmpty() || side2->squad.isEmpty()) {
        qCWarning(lcMatch) << "no match between" << team1 << "and" << team2;
        windowShow::instance()->showToastOnUiThread(setUpFailedNotice);
        return;
    }
    m_team1Name = side1->name;
    m_team2Name = side2->name;
    m_engine = std::make_unique<matchEngine>(std::move(*side1), std::move(*side2));
    Q_EMIT readyChanged();
    // the first minute starts on the first turn of the event loop
    m_nextUpdate = QDeadlineTimer(0);
    m_clock.start(0);
}

QString MatchMain::strategyText() const
{
    return richText::toHtml(matchTactic::label(m_tactic));
}

void MatchMain::buttonClick()
{
    if (fastForward())
        return;
    // Shortens the minutes and the row pauses from the next one on; a timer already running keeps
    // its time.
    m_secSet = 0.2;
    m_speedUp = 3;
    Q_EMIT speedChanged();
}

void MatchMain::sliderChange(double value)
{
    sliderChangeManual(matchTactic::fromSlider(value));
}

void MatchMain::sliderChangeManual(int setter)
{
    m_tactic = setter;
    Q_EMIT tacticChanged();
}

void MatchMain::setInserting(bool on)
{
    if (m_inserting == on)
        return;
    m_inserting = on;
    Q_EMIT stateChanged();
}

void MatchMain::scheduleTick()
{
    if (!m_engine || m_matchOver || m_inserting || m_leaving)
        return;
    // Waits only for what is left of the minute. If the rows took longer than that, the remaining
    // time is 0 and the next minute starts at once.
    m_clock.start(int(std::max<qint64>(0, m_nextUpdate.remainingTime())));
}

void MatchMain::tick()
{
    if (!m_engine || m_matchOver || m_inserting || m_leaving)
        return;
    // Taken before the minute is played, so the time its rows need counts towards it.
    m_nextUpdate = QDeadlineTimer(timeSource::ms(m_secSet));
    m_events = m_engine->playMinute(m_tactic);
    m_i = 0;
    if (m_engine->minute() != m_minute) {
        m_minute = m_engine->minute();
        Q_EMIT timerChanged();
    }
    if (m_events.isEmpty()) {
        scheduleTick();
        return;
    }
    setInserting(true);
    playNext();
}

void MatchMain::wait(double pause, void (MatchMain::*then)())
{
    // A pause of 3 s lasts 1 s when m_speedUp is 3.
    m_lastWait = pause / m_speedUp;
    Q_EMIT lastWaitChanged();
    m_afterPause = then;
    m_pause.start(timeSource::ms(m_lastWait));
}

void MatchMain::playNext()
{
    if (m_leaving)
        return;
    // All rows of the minute are out: the flag must fall before scheduleTick, which returns while
    // it is set.
    if (m_i >= m_events.size()) {
        m_events.clear();
        setInserting(false);
        scheduleTick();
        return;
    }
    // The index moves on before the pause, so the next call, from the timer or from resumeGame,
    // takes the following event.
    const matchEvent e = m_events.at(m_i++);
    switch (e.kind) {
    case matchEventKind::halfTime:
        addRow(e);
        wait(e.pause, &MatchMain::afterHalfTime);
        return;
    case matchEventKind::fullTime:
        // Recorded before the row appears, so the result does not depend on a tap. If the write
        // fails, "CONTINUE" tries again.
        recordResult();
        addRow(e);
        wait(e.pause, &MatchMain::afterFinalWhistle);
        return;
    default:
        addRow(e);
        wait(e.pause, &MatchMain::playNext);
        return;
    }
}

// Arms no further pause, so only resumeGame carries on. m_inserting is still set from tick and
// holds the clock.
void MatchMain::afterHalfTime()
{
    if (adManager *ads = adManager::Instance())
        ads->ShowInterstitial();
    // the clock stays still until "RESUME"
    m_waitingForResume = true;
    Q_EMIT stateChanged();
}

void MatchMain::afterFinalWhistle()
{
    m_events.clear();
    m_matchOver = true;
    // Set directly and not through setInserting, so that one stateChanged covers both flags.
    m_inserting = false;
    Q_EMIT stateChanged();
}

void MatchMain::addRow(const matchEvent &e)
{
    commentaryRow row;
    row.text = e.text;
    row.minute = timer();
    row.side = e.side == matchSide::team1 ? 1 : e.side == matchSide::team2 ? 2 : 0;
    switch (e.kind) {
    case matchEventKind::kickOff:
        row.what = commentaryRow::kind::neutral;
        break;
    case matchEventKind::halfTime:
        row.what = commentaryRow::kind::button;
        row.caption = QStringLiteral("RESUME");
        break;
    case matchEventKind::fullTime:
        row.what = commentaryRow::kind::button;
        row.caption = QStringLiteral("CONTINUE");
        break;
    case matchEventKind::line:
    case matchEventKind::goalLine:
        row.what = commentaryRow::kind::line;
        break;
    case matchEventKind::goal:
        row.what = commentaryRow::kind::goal;
        row.text = e.scorerName;
        row.scorerId = e.scorerId;
        row.pictureId = pictureFor(e.scorerId);
        break;
    }
    // the goal counts with its row: the board changes as the row comes
    if (e.team1Goals != m_t1Goals || e.team2Goals != m_t2Goals) {
        m_t1Goals = e.team1Goals;
        m_t2Goals = e.team2Goals;
        Q_EMIT scoreChanged();
    }
    m_rows->append(row);
}

// Returns the scorer's picture, or the last one found when the scorer has none or cannot be read,
// since m_face keeps its value between goals.
QString MatchMain::pictureFor(const QString &scorerId)
{
    try {
        const queryResult found = playerController::loadPlayer(scorerId);
        if (!found.empty()) {
            const QString id = playerRow::fromRow(found.front()).pictureId;
            if (!id.isEmpty())
                m_face = id;
        }
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "no picture for the scorer" << scorerId << e.what();
    }
    return m_face;
}

bool MatchMain::recordResult()
{
    // Makes repeated calls harmless: once recorded, nothing is written again.
    if (m_resultRecorded)
        return true;
    const int team1Goals = m_engine->goals(matchSide::team1);
    const int team2Goals = m_engine->goals(matchSide::team2);
    // The last argument is true only for a win of team 1; a 1:1 draw passes false.
    m_resultRecorded = matchResult::recordFinalWhistle(m_engine->endGameText(), m_team2Name, team1Goals > team2Goals);
    if (!m_resultRecorded) {
        qCWarning(lcMatch) << "the final whistle could not be recorded";
        windowShow::instance()->showToastOnUiThread(resultFailedNotice);
    }
    Q_EMIT stateChanged();
    return m_resultRecorded;
}

void MatchMain::resumeGame(int index)
{
    if (index < 0 || index >= m_rows->count())
        return;
    const commentaryRow &row = m_rows->rows().at(index);
    if (!row.buttonEnabled || row.what != commentaryRow::kind::button)
        return;
    if (row.caption == QLatin1String("RESUME")) {
        // The button row shows before its pause has run out; a tap in that time is ignored, since
        // afterHalfTime has not run yet.
        if (!m_waitingForResume)
            return;
        m_rows->setButtonEnabled(index, false);
        m_waitingForResume = false;
        Q_EMIT stateChanged();
        // the rest of half time's rows (none), then the clock again
        playNext();
        return;
    }
    // recordResult stands last, so it runs only after the match is over. If it fails, the button
    // stays enabled for another try.
    if (!m_matchOver || m_resultShown || !recordResult())
        return;
    // the result panel pays the win once; the button is spent with it
    m_rows->setButtonEnabled(index, false);
    m_resultShown = true;
    Q_EMIT stateChanged();
    Q_EMIT resultRequested();
}

void MatchMain::endGame()
{
    if (m_leaving)
        return;
    // Stops tick, scheduleTick and playNext from going on, and a second call from switching again.
    m_leaving = true;
    m_clock.stop();
    m_pause.stop();
    screenSwitcher::instance()->switchTo(QStringLiteral("SquadBuilderMain"));
}

// Leaves when no match could be set up, or when it is over but its result is still unrecorded, so
// a failing write cannot hold the player here. During play the key does nothing in this method.
void MatchMain::onBack()
{
    // with the result panel open, the panel takes the key itself (and leads back when it closes)
    if (!m_engine || (m_matchOver && !m_resultRecorded))
        endGame();
}
