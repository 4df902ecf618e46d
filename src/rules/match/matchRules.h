#pragma once
// The match's odds from the two squads' strength. A squad's overall strength is its chemistry plus
// its rating; d is team 1's overall minus team 2's. Team 1 is the player's squad, team 2 the
// opponent.
//
// The share of attacks is deliberately lopsided: a small lead gives team 1 70 % of the attacks,
// a small deficit still leaves it 40 %.
//
//   d        1..2  3..5  6..10  11..15  16..20  21..    0    -1..-2  -3..-5  -6..-10  -11..-15  -16..-20  ..-21
//   share     70    80    85     90      95      99     50     40      35      30       15         5         1
//
// The stronger side gets a goal advantage by |d|: 1 for 1..2, 2 for 3..10, 3 for 11..20, 4 from 21;
// the weaker side none, and neither when d is 0.
class randomSource;

struct goalChances
{
    int team1 = 0;
    int team2 = 0;
    friend bool operator==(const goalChances &, const goalChances &) = default;
};

class matchRules
{
public:
    static constexpr int firstMinute = 1;     // the kick-off: no attack
    static constexpr int halfTimeMinute = 45; // half time: no attack
    static constexpr int lastMinute = 90;     // the final whistle comes on the minute after it

    // Team 1's share of the attacks in percent (1 to 99) for d = team1Overall - team2Overall.
    [[nodiscard]] static int getChances(int d);
    // The goal advantage of both sides (0 to 4) for the same d.
    [[nodiscard]] static goalChances getGoalChances(int d);

    // Every draw of the match: a uniform integer from min up to but not including maxExclusive.
    // An empty range gives min and takes nothing from the source.
    [[nodiscard]] static int draw(randomSource &random, int min, int maxExclusive);
};
