/*
 * Rates how well players suit their slots and one another, and turns that into card and squad
 * chemistry. evaluate runs the whole chain: setChem gives each filled slot its fit, getLinkKind
 * gives each line its kind, and setChemistry combines both into card values and a sum that is then
 * capped and coloured. Nothing is kept between calls; results live in the cards the caller owns,
 * and setChemistry relies on playerChem being filled in beforehand. colourOf and kindOfColour
 * translate between a link kind and the colour of its line.
 */
#include "rules/squad/squadChemistry.h"

#include "rules/squad/squadRules.h"

#include <QVarLengthArray>

#include <algorithm>

// The list is built on the first call and the same object is returned afterwards, so the reference
// stays valid.
const QStringList &squadChemistry::verySimilarPositions()
{
    static const QStringList list = {
        "RB,RWB", "LB,LWB", "CM,CDM", "CM,CAM", "CAM,CF", "RM,RW,RF", "LM,LW,LF", "ST,CF",
    };
    return list;
}

// setChem reaches these groups only when no very similar group matched. RM and RW share a group
// here too, but "RM,RW,RF" has already given them 2.
const QStringList &squadChemistry::someSimilarPositions()
{
    static const QStringList list = {
        "RB,CB,LB", "CB,CDM", "LB,LM", "RB,RM", "RWB,LWB,RM,RW", "LWB,RWB,LM,LW", "CDM,CB,CAM",
        "CM,LM,RM", "CAM,CDM", "RM,RB,LB,CM,LM", "LM,LB,RB,CM,RM", "CF,RF,LF", "ST,LF,RF",
    };
    return list;
}

int squadChemistry::setChem(const QString &playerPos, const QString &position)
{
    if (playerPos == position)
        return 3;
    // The search runs over the joined text of a group, not over its separate codes. A slot "RW"
    // and a player "RB" therefore both occur in "RB,RWB" and get 2.
    const auto inSomeEntry = [&](const QStringList &list) {
        return std::any_of(list.cbegin(), list.cend(), [&](const QString &entry) {
            return entry.contains(playerPos, Qt::CaseSensitive) && entry.contains(position, Qt::CaseSensitive);
        });
    };
    if (inSomeEntry(verySimilarPositions()))
        return 2;
    if (inSomeEntry(someSimilarPositions()))
        return 1;
    return 0;
}

linkKind squadChemistry::getLinkKind(const chemPlayer &a, const chemPlayer &b)
{
    // Empty ids match nothing, not even each other, so two empty slots do not link through their
    // missing club, league and nation.
    const auto same = [](const QString &x, const QString &y) { return !x.isEmpty() && !y.isEmpty() && x == y; };
    const bool sameClub = same(a.clubId, b.clubId);
    const bool sameLeague = same(a.leagueId, b.leagueId);
    const bool sameNation = same(a.nationId, b.nationId);
    // The wildcard club needs a club on the other side as well; an empty slot next to it gives no
    // link.
    const bool wildcard = !a.clubId.isEmpty() && !b.clubId.isEmpty()
        && (a.clubId == wildcardClub || b.clubId == wildcardClub);

    // League and nation must both match to be strong, while the same club is enough alone. A
    // wildcard club stands in for the league: with the same nation it is strong, without it the
    // link is still weak.
    if (sameClub || (wildcard && sameNation) || (sameLeague && sameNation))
        return linkKind::strong;
    if (sameLeague || sameNation || wildcard)
        return linkKind::weak;
    return linkKind::none;
}

linkColour squadChemistry::colourOf(linkKind kind)
{
    switch (kind) {
    case linkKind::strong:
        return green;
    case linkKind::weak:
        return orange;
    case linkKind::none:
        break;
    }
    return red;
}

bool squadChemistry::sameColour(const linkColour &a, const linkColour &b)
{
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    // The limit applies to the squared distance, so no root is needed. A difference of 0.001 in
    // one component gives 0.000001 and already counts as another colour.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Only the weak colour can be replaced by the caller; strong is compared with the fixed green, and
// a colour that is neither reads as no link.
linkKind squadChemistry::kindOfColour(const linkColour &colour, const linkColour &weakColour)
{
    if (sameColour(colour, green))
        return linkKind::strong;
    if (sameColour(colour, weakColour))
        return linkKind::weak;
    return linkKind::none;
}

int squadChemistry::linkChemistry(linkKind kind, int fit)
{
    static constexpr std::array<int, 4> strong = {6, 7, 9, 10};
    static constexpr std::array<int, 4> weak = {2, 6, 8, 10};
    // The clamp keeps the index inside the four-entry tables: a fit of 5 reads the entry for 3,
    // and a negative one the entry for 0.
    const std::size_t f = std::size_t(std::clamp(fit, 0, 3));
    switch (kind) {
    case linkKind::strong:
        return strong[f];
    case linkKind::weak:
        return weak[f];
    case linkKind::none:
        break;
    }
    return 0;
}

int squadChemistry::setChemistry(int chemOverride, const QList<chemPlayer> &players,
                                 const QList<formationLink> &lines, const QList<linkKind> &kinds,
                                 QList<chemCard> &cards, bool hasLines)
{
    if (chemOverride != 0)
        return chemOverride;

    // Slots beyond the shorter list are left out, and validSlot then drops the lines that lead to
    // them.
    const qsizetype slotCount = std::min(players.size(), cards.size());
    const auto validSlot = [&](int i) { return i >= 0 && i < slotCount; };

    // slots holding the same id share a key (the first slot with that id), so the walk over the
    // lines compares integers
    QVarLengthArray<int, 16> key(slotCount);
    // For the ids A, empty, B, empty the keys become 0, 1, 2, 1: empty slots share a key as well.
    for (qsizetype s = 0; s < slotCount; ++s) {
        key[s] = int(s);
        for (qsizetype t = 0; t < s; ++t) {
            if (players.at(t).playerId == players.at(s).playerId) {
                key[s] = int(t);
                break;
            }
        }
    }

    // Line order matters, because each line builds on the value left by the one before. With fit
    // 3, the lines strong, none, none to filled slots give 10, then 9 with the strong link used
    // up, then 9 with hasRed 3, so the card adds 6. With none, none, strong the same card goes 3,
    // 3, 10 and adds 10.
    for (qsizetype s = 0; s < slotCount; ++s) {
        chemCard &card = cards[s];
        card.playerMaxChem = 0;
        card.hasRed = 0;
        card.stringLinkNum = 0;
        if (!hasLines)
            continue;

        const int id = key[s];
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const formationLink &line = lines.at(i);
            if (!validSlot(line.object1) || !validSlot(line.object2))
                continue;
            // the end that holds this slot's player; the first end is looked at first
            int p = -1;
            int q = -1;
            if (key[line.object1] == id) {
                p = line.object1;
                q = line.object2;
            } else if (key[line.object2] == id) {
                p = line.object2;
                q = line.object1;
            } else {
                continue;
            }

            // With distinct ids this is the card of slot s itself; with a shared id it may be the
            // card of another slot that holds the same one.
            chemCard &end = cards[p];
            int m = end.playerMaxChem;
            const int f = end.playerChem;
            // A line without an entry in kinds counts as no link.
            const linkKind kind = i < kinds.size() ? kinds.at(i) : linkKind::none;
            if (kind == linkKind::strong)
                ++end.stringLinkNum;
            if (kind != linkKind::none) {
                // The maximum means that a later, weaker link does not lower the card: 10 from a
                // strong link stays 10 after a weak one worth 8.
                m = std::max(m, linkChemistry(kind, f));
            } else if (m < f) {
                // Without a good link so far, the card gets at least its bare position fit.
                m = f;
            } else if (m >= 6 && !players.at(q).playerId.isEmpty()) {
                // a broken link after good ones: it costs a strong link or brings the penalty
                m = 9;
                if (end.stringLinkNum < 1)
                    end.hasRed = 3;
                else
                    --end.stringLinkNum;
            }
            end.playerMaxChem = m;
        }
    }

    int chemistry = 0;
    for (qsizetype s = 0; s < slotCount; ++s) {
        chemistry += cards.at(s).playerMaxChem;
        // The penalty is assigned, not added up, so a card loses 3 at most however many broken
        // links follow.
        if (cards.at(s).hasRed > 0)
            chemistry -= cards.at(s).hasRed;
    }
    return chemistry;
}

int squadChemistry::shownChemistry(int chemistry)
{
    return chemistry > 100 ? 100 : chemistry;
}

chemistryResult squadChemistry::evaluate(const formationTemplate &formation, const QList<chemPlayer> &players)
{
    chemistryResult result;
    const qsizetype n = formation.playerSlots.size();
    QList<chemPlayer> inSlots = players;
    // Missing players become empty slots and surplus ones are dropped, so players, cards and slots
    // share one index.
    inSlots.resize(n);
    result.cards.resize(n);
    for (qsizetype i = 0; i < n; ++i)
        if (!inSlots.at(i).playerId.isEmpty())
            result.cards[i].playerChem = setChem(formation.playerSlots.at(i).position, inSlots.at(i).position);

    QList<linkKind> kinds;
    kinds.reserve(formation.links.size());
    for (const formationLink &line : formation.links) {
        const bool valid = line.object1 >= 0 && line.object1 < n && line.object2 >= 0 && line.object2 < n;
        // A line with an invalid end still gets an entry, because setChemistry finds the kind of
        // line i at kinds[i]; leaving it out would shift the kinds of the lines after it.
        kinds.append(valid ? getLinkKind(inSlots.at(line.object1), inSlots.at(line.object2)) : linkKind::none);
    }

    result.squadChemistry = setChemistry(0, inSlots, formation.links, kinds, result.cards);
    result.shown = shownChemistry(result.squadChemistry);
    result.colour = squadRules::gaugeColour(result.shown);
    return result;
}
