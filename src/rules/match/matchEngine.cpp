/*
 * Plays a match minute by minute and turns each minute into a list of events. The constructor
 * fixes the odds from the difference in overall strength; playMinute then advances the clock and
 * either emits a fixed moment or hands over to playAttack, which rolls the dice and has the
 * commentary tell the result. Engine and commentary draw from one random source, so adding,
 * dropping or reordering a draw changes everything after it in a seeded match.
 */
#include "rules/match/matchEngine.h"

#include "rules/data/randomSource.h"
#include "rules/match/matchHandOver.h"

// The commentary is given the engine's own team members, not the moved-from parameters, so both
// teams must stay declared before it in the class.
matchEngine::matchEngine(matchTeam team1, matchTeam team2, randomSource &random)
    : m_team1(std::move(team1)), m_team2(std::move(team2)), m_random(random), m_commentary(m_team1, m_team2, m_random)
{
    const int d = m_team1.overall() - m_team2.overall();
    m_chanceToWin = matchRules::getChances(d);
    m_goalChances = matchRules::getGoalChances(d);
}

matchEngine::matchEngine(matchTeam team1, matchTeam team2)
    : matchEngine(std::move(team1), std::move(team2), randomSource::instance())
{
}

// Copies the clock and score as they stand at the call, so a caller must update the goals first if
// the row is to show them.
matchEvent matchEngine::event(matchEventKind kind, matchSide side, const QString &text, double pause) const
{
    matchEvent e;
    e.minute = m_minute;
    e.side = side;
    e.kind = kind;
    e.text = text;
    e.team1Goals = m_team1Goals;
    e.team2Goals = m_team2Goals;
    e.pause = pause;
    return e;
}

QList<matchEvent> matchEngine::playMinute(int tactic)
{
    QList<matchEvent> events;
    if (m_over)
        return events;
    // Tested before the increment, so the clock still reads 90 on the final whistle.
    if (m_minute >= matchRules::lastMinute) {
        m_over = true;
        events.append(event(matchEventKind::fullTime, matchSide::none,
                            m_commentary.matchOverText(m_team1Goals, m_team2Goals), matchEvent::fixedMomentPause));
        return events;
    }
    ++m_minute;
    if (m_minute == matchRules::firstMinute)
        events.append(event(matchEventKind::kickOff, matchSide::none, m_commentary.matchStartText(),
                            matchEvent::fixedMomentPause));
    else if (m_minute == matchRules::halfTimeMinute)
        events.append(event(matchEventKind::halfTime, matchSide::none,
                            m_commentary.matchHalftimeText(m_team1Goals, m_team2Goals), matchEvent::fixedMomentPause));
    else
        playAttack(tactic, events);
    return events;
}

QList<matchEvent> matchEngine::playToEnd(int tactic)
{
    QList<matchEvent> events;
    // Ends because each call either advances the minute or, at the last one, sets m_over.
    while (!m_over)
        events.append(playMinute(tactic));
    return events;
}

void matchEngine::playAttack(int tactic, QList<matchEvent> &events)
{
    const int a = matchRules::draw(m_random, 1, 200);
    // With tactic 0 an attack needs a from 1 to 25; with tactic 10, up to 35.
    if (a - tactic > 25)
        return;
    const int b = matchRules::draw(m_random, 1, 101);
    const matchSide attacker = b <= m_chanceToWin ? matchSide::team1 : matchSide::team2;
    const int c = attacker == matchSide::team1 ? matchRules::draw(m_random, 1, 52) : matchRules::draw(m_random, 1, 53);
    const int g = goalChance(attacker);
    // With g 0 and tactic 5, c up to 15 scores.
    const bool willScore = c - tactic <= g + 10;
    const int e = matchRules::draw(m_random, 1, 106);

    m_commentary.setAttackingSide(attacker);
    const QStringList lines = m_commentary.attackScript(e, willScore);
    const matchSide defender = otherSide(attacker);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &text = lines.at(i);
        matchEvent row;
        if (text.endsWith(matchCommentary::defendingMarker)) {
            row = event(matchEventKind::line, defender, text.chopped(matchCommentary::defendingMarker.size()),
                        matchEvent::linePause);
        } else if (willScore && i == lines.size() - 1) {
            row = event(matchEventKind::goalLine, attacker, text, matchEvent::goalLinePause);
        } else {
            row = event(matchEventKind::line, attacker, text, matchEvent::linePause);
        }
        row.attacker = attacker;
        events.append(row);
    }
    if (!willScore)
        return;
    // the scorer is the player the script picked last, always one of the attacking side
    (attacker == matchSide::team1 ? m_team1Goals : m_team2Goals) += 1;
    // Built after the score is raised, so this row is the first to carry the new goal.
    matchEvent goal = event(matchEventKind::goal, attacker, m_commentary.currentAttackPlayerName(), matchEvent::goalPause);
    goal.attacker = attacker;
    goal.scorerId = m_commentary.currentAttackPlayer();
    goal.scorerName = m_commentary.currentAttackPlayerName();
    events.append(goal);
}

QString matchEngine::endGameText() const
{
    return matchHandOver::formatEndGame(m_team1.name, m_team1Goals, m_team2.name, m_team2Goals);
}
