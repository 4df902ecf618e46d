#pragma once
// The tactic a side plays with: a whole number from min (park the bus) to max (all out attack).
// The match preparation sets the player's on a slider and draws the opponent's; the match screen
// shows the same labels.
#include <QString>

class randomSource;

class matchTactic
{
public:
    static constexpr int min = -5;
    static constexpr int max = 5;

    // The tactic's name in its colour, as rich text:
    //   -5 and below  PARK THE BUS
    //   -4 .. -2      DEFENSIVE
    //   -1 .. 1       NEUTRAL
    //    2 .. 4       ATTACKING
    //    5 and above  ALL OUT ATTACK
    [[nodiscard]] static QString label(int tactic);

    // A slider position turned into a tactic: truncated toward zero (-2.7 -> -2, 2.7 -> 2).
    // Anything outside min..max (or not a number) comes back inside it.
    [[nodiscard]] static int fromSlider(double value);

    // The opponent's tactic: one draw with minimum -3 and exclusive maximum 3, so one of -3..2.
    [[nodiscard]] static int drawOpponent(randomSource &random);
};
