/*
 * Maps a strength difference to attack shares and goal advantages through fixed steps, and guards
 * random draws against empty ranges.
 */
#include "rules/match/matchRules.h"

#include "rules/data/randomSource.h"

#include <cstdlib>

int matchRules::getChances(int d)
{
    if (d == 0)
        return 50;
    // The limits rise, so the first one that holds decides: 7 passes over 2 and 5 and gives 85.
    if (d > 0) {
        if (d <= 2)
            return 70;
        if (d <= 5)
            return 80;
        if (d <= 10)
            return 85;
        if (d <= 15)
            return 90;
        if (d <= 20)
            return 95;
        return 99;
    }
    if (d >= -2)
        return 40;
    if (d >= -5)
        return 35;
    if (d >= -10)
        return 30;
    if (d >= -15)
        return 15;
    if (d >= -20)
        return 5;
    return 1;
}

goalChances matchRules::getGoalChances(int d)
{
    // The steps are the same in both directions: -12 has size 12, so team 2 gets 3 and team 1
    // keeps 0.
    const int size = std::abs(d);
    int advantage = 0;
    if (size >= 21)
        advantage = 4;
    else if (size >= 11)
        advantage = 3;
    else if (size >= 3)
        advantage = 2;
    else if (size >= 1)
        advantage = 1;
    goalChances chances;
    if (d > 0)
        chances.team1 = advantage;
    else if (d < 0)
        chances.team2 = advantage;
    return chances;
}

int matchRules::draw(randomSource &random, int min, int maxExclusive)
{
    return maxExclusive <= min ? min : random.range(min, maxExclusive);
}
