#pragma once
// The match between the player's squad (team 1) and an opponent (team 2), played one minute at a
// time without a window. Each minute gives the events a screen plays out in order, and nothing
// else: the score, the clock and every draw live here. With a seeded random source the same match
// comes out line by line.
//
// A screen drives it like this:
//
//   matchEngine engine(*team1, *team2);               // after matchTeam::load of both sides
//   each time the clock may tick (not while rows are being played out, not while half time waits
//   for "RESUME", not after the final whistle):
//       for (const matchEvent &e : engine.playMinute(tactic))   // the tactic as the slider stands now
//           show e (row by e.kind and e.side), wait e.pause / speed-up
//   once engine.isOver(): store engine.endGameText() as "endGame".
//
// The minutes: 1 is the kick-off, 45 half time, neither has an attack; every other minute from 2
// to 90 may have one; the call after minute 90 gives the final whistle (minute() stays 90); calls
// after that give nothing.
//
// One ordinary minute draws, in order, each uniform with an exclusive maximum:
//   a from 1 to 199      no attack when a - tactic > 25
//   b from 1 to 100      team 1 attacks when b <= chanceToWin(), else team 2
//   c from 1 to 51 (team 1 attacking) or 1 to 52 (team 2); g the attacker's goal advantage:
//                        the attack scores when c - tactic <= g + 10 (the player's tactic counts
//                        with the same sign for both sides: bolder means more goals either way)
//   e from 1 to 105      which attack script tells it (matchCommentary::attackScript)
// then the script's own draws.
#include "rules/match/matchCommentary.h"
#include "rules/match/matchRules.h"
#include "rules/match/matchSquad.h"

#include <QList>
#include <QString>

class randomSource;

enum class matchEventKind {
    kickOff,    // the first row, neutral
    halfTime,   // a row with the "RESUME" button; the match waits for it
    fullTime,   // a row with the "CONTINUE" button; the match is over
    line,       // a line of an attack, told from `side` (the attacker's, or the defender's)
    goalLine,   // the last line of a scoring attack ("GOAL!!!..."), the attacker's; the score does
                // not count it yet
    goal        // the goal row of `side`: the scorer's name as text, his id for the picture; the
                // score counts it from here
};

struct matchEvent
{
    int minute = 0;                       // the minute the clock shows (90 for the final whistle)
    matchSide side = matchSide::none;     // whose row: none for the three fixed moments
    matchSide attacker = matchSide::none; // the side whose attack this is (none outside attacks)
    matchEventKind kind = matchEventKind::line;
    QString text;                         // with the colour markup, without the "/o/" marker
    QString scorerId;                     // goal: the scorer's card id
    QString scorerName;                   // goal: the scorer's name (also the text)
    int team1Goals = 0;                   // the score once this row stands
    int team2Goals = 0;
    double pause = 0;                     // seconds to wait after the row at normal speed

    // The waits after each kind of row at normal speed (fast forward divides them by 3).
    static constexpr double fixedMomentPause = 0.2;
    static constexpr double linePause = 2.2;
    static constexpr double goalLinePause = 1.5;
    static constexpr double goalPause = 0.7 + 2.2;
};

class matchEngine
{
public:
    // Both sides are copied; the source must outlive the engine.
    matchEngine(matchTeam team1, matchTeam team2, randomSource &random);
    explicit matchEngine(matchTeam team1, matchTeam team2);   // the game's random source
    matchEngine(const matchEngine &) = delete;
    matchEngine &operator=(const matchEngine &) = delete;

    // Plays the next minute with the player's tactic for that minute and gives its events.
    QList<matchEvent> playMinute(int tactic);
    // The rest of the match with one tactic throughout.
    QList<matchEvent> playToEnd(int tactic);

    // The last minute played: 0 before the kick-off, at most 90.
    [[nodiscard]] int minute() const { return m_minute; }
    [[nodiscard]] bool isOver() const { return m_over; }
    [[nodiscard]] int goals(matchSide side) const { return side == matchSide::team2 ? m_team2Goals : m_team1Goals; }
    [[nodiscard]] const matchTeam &team(matchSide side) const { return side == matchSide::team2 ? m_team2 : m_team1; }

    // Team 1's share of the attacks in percent, and each side's goal advantage (matchRules).
    [[nodiscard]] int chanceToWin() const { return m_chanceToWin; }
    [[nodiscard]] int goalChance(matchSide side) const
    {
        return side == matchSide::team2 ? m_goalChances.team2 : m_goalChances.team1;
    }

    // "endGame": team 1's name and goals, team 2's name and goals (matchHandOver::formatEndGame).
    [[nodiscard]] QString endGameText() const;

    // The commentator, for a caller that wants a script or a text on its own.
    [[nodiscard]] matchCommentary &commentary() { return m_commentary; }

private:
    void playAttack(int tactic, QList<matchEvent> &events);
    [[nodiscard]] matchEvent event(matchEventKind kind, matchSide side, const QString &text, double pause) const;

    matchTeam m_team1;
    matchTeam m_team2;
    randomSource &m_random;
    matchCommentary m_commentary;
    int m_chanceToWin = 50;
    goalChances m_goalChances;
    int m_minute = 0;
    bool m_over = false;
    int m_team1Goals = 0;
    int m_team2Goals = 0;
};
