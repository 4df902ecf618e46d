/*
 * Stateless rules for a squad's rating, the look of its gauges and the checks before it is saved.
 * setRating turns the slot texts into numbers for squadRating, which rounds through roundHalfEven
 * twice. The gauge functions and replacesAnotherSquad work on their arguments alone.
 */
#include "rules/squad/squadRules.h"

#include "rules/data/nameRules.h"

#include <cmath>

float squadRules::roundHalfEven(float value)
{
    const float floor = std::floor(value);
    const float diff = value - floor;
    if (diff < 0.5f)
        return floor;
    if (diff > 0.5f)
        return floor + 1.0f;
    // Exactly halfway: an even lower neighbour is kept, an odd one moves up.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int squadRules::squadRating(const QList<int> &ratings)
{
    float total = 0.0f;
    for (const int r : ratings)
        total += float(r);
    const float average = total / 11.0f;
    float excess = 0.0f;
    for (const int r : ratings)
        if (average < float(r))
            excess += float(r) - average;
    // Ten ratings of 80 and one of 91 give total 891, average 81 and excess 10, so 901 / 11 = 81.9
    // becomes 82.
    const float sum = roundHalfEven(excess + total);
    return int(roundHalfEven(sum / 11.0f));
}

int squadRules::setRating(int ratingOverride, const QStringList &slotRatings)
{
    if (ratingOverride != 0)
        return ratingOverride;
    QList<int> ratings;
    for (const QString &text : slotRatings) {
        if (text.isEmpty())
            continue;
        bool ok = false;
        const int r = text.trimmed().toInt(&ok);
        // Text that is no number still joins as 0, which leaves the total unchanged.
        ratings.append(ok ? r : 0);
    }
    return squadRating(ratings);
}

QString squadRules::gaugeColour(int value)
{
    if (value >= 80)
        return QStringLiteral("green");
    if (value >= 50)
        return QStringLiteral("orange");
    return QStringLiteral("red");
}

QString squadRules::gaugeColourCode(int value)
{
    if (value >= 80)
        return QStringLiteral("#008000");
    if (value >= 50)
        return QStringLiteral("#FFA500");
    return QStringLiteral("#FF0000");
}

double squadRules::gaugeFill(int value)
{
    if (value <= 0)
        return 0.0;
    if (value >= 100)
        return 1.0;
    return value / 100.0;
}

QString squadRules::saveSquadProblem(const QStringList &playerIds, const QString &squadName)
{
    // Stays true for a list without entries, so that too is an empty squad.
    bool empty = true;
    for (const QString &id : playerIds)
        empty = empty && id.isEmpty();
    if (empty)
        return QStringLiteral("FAILED: Empty squad!");
    if (nameRules::ConsistsOfWhiteSpace(squadName))
        return QStringLiteral("FAILED: Invalid name!");
    return QString();
}

bool squadRules::replacesAnotherSquad(const QString &squadName, const QString &editedName, const QStringList &savedNames)
{
    return squadName != editedName && savedNames.contains(squadName);
}
