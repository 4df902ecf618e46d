#pragma once
// What the commentator says: the kick-off, half-time and final texts, and the seven attack scripts
// that tell one attack line by line and pick the players who take part in it.
//
// Every name in a text (players and sides) is wrapped in the highlight colour,
// "<color=#ffff00ff>" + name + "</color>"; a "<" in a name is followed by an invisible word
// joiner (U+2060), so a name typed by the player can never open or close a colour tag. A line
// told from the defending side ends in the marker "/o/" (matchEngine takes it off and keeps the
// side). A line break inside a text is "\n".
//
// Draws go through the random source in the order written below; draw(n) is a uniform integer from
// 1 to n. Picks (selectTeamPlayer) draw as matchSquad::pick says.
//
// The attack scripts, each called with willScore; when it is true the last line starts with
// "GOAL!!!" and the player picked last is the scorer, always one of the attacking side:
//   dribbleAttack     att pick, draw(3) line; p = draw(2), q = draw(3); p = 1 without a goal: a
//                     defender (q 1, 2) or a lost ball (q 3) ends it; otherwise q's line (q 1 and 2
//                     add a draw(2) question); s = draw(3): goal, miss, or the keeper's save (s 3)
//   longShot          wings pick, two draw(3) lines, "And he shoots..."; goal: m from 25 to 31
//                     metres then draw(3); miss: draw(3), the keeper's catch at 3
//   wingAttack        wings pick, draw(3) line; p, q; p = 1 without a goal: a defender (q 1, 2) or a
//                     blocked long shot (q 3) ends it; otherwise q's cross line; goal: att pick,
//                     s = draw(3), a draw(2) cross line before the goal text for s 2 and 3; miss:
//                     s = draw(3), the keeper (1) or a defender (3)
//   counterAttack     the defending side's defender passes (draw(3), told from that side), the att-
//                     acking midfielder intercepts (draw(3), two lines); p, q; p = 1 without a goal
//                     ends it by q; otherwise q's run; goal draw(3), or draw(4) for a miss (4: the
//                     keeper)
//   notCounterAttack  own def pick, draw(3) line; att pick, draw(3) line; goal: two lines and
//                     draw(3); miss: s = draw(3), then a defender of the defending side
//   oneTwoAttack      two mid picks (M1, M2), two draw(3) lines; p, q; p = 1 without a goal: a
//                     defender (q 1, 2) or the defence ready (q 3) ends it; otherwise q 1 picks an
//                     attacker as shooter, q 2 and 3 leave M2 as shooter; "He shoots..."; s = draw(3)
//   regularAttack     mid pick, draw(3) line; p, q; p = 1 without a goal: a defender (q 1, 2) or a
//                     bad pass (q 3) ends it; otherwise an att pick, q's line, "He shoots...";
//                     s = draw(3)
#include "rules/match/matchSquad.h"

#include <QString>
#include <QStringList>

class randomSource;

class matchCommentary
{
public:
    // The marker at the end of a line told from the defending side.
    static constexpr QLatin1String defendingMarker{"/o/"};

    // The two sides stay the caller's; they must outlive the commentary.
    matchCommentary(const matchTeam &team1, const matchTeam &team2, randomSource &random);

    // "<color=#ffff00ff>" + name + "</color>"
    [[nodiscard]] static QString highlight(const QString &name);

    // The fixed moments. d is team 1's overall minus team 2's; the favourite is the side ahead by
    // d when |d| is 3 or more.
    [[nodiscard]] QString matchStartText();                               // two draw(2)
    [[nodiscard]] QString matchHalftimeText(int team1Goals, int team2Goals); // one draw(2) with a favourite
    [[nodiscard]] QString matchOverText(int team1Goals, int team2Goals);     // one draw(2) with a favourite

    // The side that attacks now; the scripts' own picks come from it, their other picks from the
    // other side.
    void setAttackingSide(matchSide side) { m_attacking = side; }
    [[nodiscard]] matchSide attackingSide() const { return m_attacking; }

    // The script that the fifth draw of a minute (e, 1 to 105) chooses: 1-15 dribbleAttack,
    // 16-30 longShot, 31-45 wingAttack, 46-52 counterAttack, 53-65 notCounterAttack,
    // 66-80 oneTwoAttack, 81-105 regularAttack.
    [[nodiscard]] QStringList attackScript(int e, bool willScore);
    [[nodiscard]] QStringList dribbleAttack(bool willScore);
    [[nodiscard]] QStringList longShot(bool willScore);
    [[nodiscard]] QStringList wingAttack(bool willScore);
    [[nodiscard]] QStringList counterAttack(bool willScore);
    [[nodiscard]] QStringList notCounterAttack(bool willScore);
    [[nodiscard]] QStringList oneTwoAttack(bool willScore);
    [[nodiscard]] QStringList regularAttack(bool willScore);

    // Picks a player ("gk", "def", "mid", "wings", "att"; any other text picks nobody).
    // With a side given, one pick from that side. Without (matchSide::none), a pick from the
    // attacking side that is repeated while it gives the name picked last time (or nobody), up to
    // eight picks in all; the last one stands. So nobody makes two moves in a row, unless his line
    // has nobody else.
    void selectTeamPlayer(const QString &position, matchSide team = matchSide::none);
    // The player picked last (empty before the first pick, or when the last pick found nobody).
    [[nodiscard]] const QString &currentAttackPlayer() const { return m_playerId; }
    [[nodiscard]] const QString &currentAttackPlayerName() const { return m_playerName; }
    [[nodiscard]] matchSide currentAttackPlayerSide() const { return m_playerSide; }

private:
    [[nodiscard]] int draw(int n);
    [[nodiscard]] const matchTeam &team(matchSide side) const;
    // The highlighted name of an own pick (with the retry) or of the defending side's pick.
    [[nodiscard]] QString own(const QString &position);
    [[nodiscard]] QString other(const QString &position);
    [[nodiscard]] QString attackingName() const;
    [[nodiscard]] QString defendingName() const;

    const matchTeam &m_team1;
    const matchTeam &m_team2;
    randomSource &m_random;
    matchSide m_attacking = matchSide::team1;
    QString m_playerId;
    QString m_playerName;
    matchSide m_playerSide = matchSide::none;
};
