/*
 * Turns tactic numbers into coloured labels, slider positions into tactics and a random draw into
 * the opponent's tactic, keeping no state.
 */
#include "rules/match/matchTactic.h"

#include "rules/data/randomSource.h"

#include <cmath>

QString matchTactic::label(int tactic)
{
    if (tactic <= -5)
        return QStringLiteral("<color=#ff0000>PARK THE BUS</color>");
    if (tactic <= -2)
        return QStringLiteral("<color=#ff5050>DEFENSIVE</color>");
    if (tactic <= 1)
        return QStringLiteral("<color=orange>NEUTRAL</color>");
    if (tactic <= 4)
        return QStringLiteral("<color=#99ff66>ATTACKING</color>");
    return QStringLiteral("<color=#00ff00>ALL OUT ATTACK</color>");
}

int matchTactic::fromSlider(double value)
{
    // NaN fails both comparisons below and would reach the int conversion, whose result is
    // undefined for it.
    if (std::isnan(value))
        return 0;
    if (value <= double(min))
        return min;
    if (value >= double(max))
        return max;
    return int(std::trunc(value));
}

int matchTactic::drawOpponent(randomSource &random)
{
    return random.range(-3, 3);
}
