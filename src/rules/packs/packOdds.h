#pragma once
// What a player may know before opening a pack: the chance of each card class for one card, worked
// out from the pack's odds table and the three draws of packQualitySelect, and the card the pack
// guarantees. Stateless rules; the store's information panel shows them.
#include <QList>
#include <QString>

// The chance of one card class for one card of a pack.
struct classChance
{
    char letter = 0;
    QString className;  // as the game names the class ("INFORM", "UCL - TOTT")
    qint64 ways = 0;    // outcomes of the three draws that give the class
    qint64 outOf = 0;   // all outcomes of the three draws
    [[nodiscard]] double probability() const { return outOf > 0 ? double(ways) / double(outOf) : 0.0; }
};

class packOdds
{
public:
    // Every class the pack's table can give, in the table's order (ICON first, COMMON last). The
    // chances sum to 1; a pack outside the catalogue gives an empty list.
    [[nodiscard]] static QList<classChance> oddsOf(const QString &packId);

    // "1 card rated 83+ guaranteed", "1 INFORM card rated 83+ guaranteed" for the inform packs,
    // "" for a pack without a guaranteed card.
    [[nodiscard]] static QString guaranteedLine(const QString &packId);

    // A probability as a percentage with one decimal: 0.5641 -> "56.4%". A chance that is not
    // zero but would round to 0.0 shows as "<0.1%".
    [[nodiscard]] static QString percentText(double probability);
};
