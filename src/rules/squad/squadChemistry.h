#pragma once
// Chemistry: how well the eleven cards of a squad fit together.
//  - position fit (setChem): 0 to 3 by how close the slot's position is to the player's own;
//  - links: each template link between two slots is strong, weak or none by the two players'
//    club, league and nation;
//  - the chemistry pass (setChemistry): every card's chemistry 0 to 10 from its fit and its links
//    in link order, summed into the squad chemistry (shown capped at 100).
#include "rules/squad/formationTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The player in one slot, as the card hands it on: an empty slot has every text empty.
struct chemPlayer
{
    QString playerId;
    QString position;   // the player's own position (column 3 of the player row)
    QString clubId;
    QString leagueId;
    QString nationId;
};

// A card's chemistry fields. playerChem survives between passes (it changes only when a player
// is placed or cleared); the pass rebuilds the other three every time.
struct chemCard
{
    int playerChem = 0;      // position fit 0..3
    int playerMaxChem = 0;   // card chemistry 0..10
    int hasRed = 0;          // penalty, 0 or 3
    int stringLinkNum = 0;   // strong links met and not used up yet
};

enum class linkKind { none, weak, strong };

// A line colour (red, green, blue, alpha); the link kind travels as the colour of its line.
struct linkColour
{
    float r = 0, g = 0, b = 0, a = 0;
};

struct chemistryResult
{
    QList<chemCard> cards;   // one per slot, in slot order
    int squadChemistry = 0;  // C before the cap (0..110)
    int shown = 0;           // what the gauge shows (capped at 100)
    QString colour;          // the gauge colour of the shown value
};

class squadChemistry
{
public:
    // The club that links with every player who has a club.
    static inline const QString wildcardClub = QStringLiteral("112658");

    static constexpr linkColour green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr linkColour orange{1.0f, 0.6f, 0.0f, 1.0f};
    static constexpr linkColour red{1.0f, 0.0f, 0.0f, 1.0f};

    // Comma-joined groups of positions; both lists are scanned from first to last and a group
    // matches when both positions occur in it as substrings.
    [[nodiscard]] static const QStringList &verySimilarPositions();
    [[nodiscard]] static const QStringList &someSimilarPositions();

    // Position fit of a player whose own position is `position` in a slot labelled `playerPos`.
    [[nodiscard]] static int setChem(const QString &playerPos, const QString &position);

    // The link kind between the players of two slots.
    [[nodiscard]] static linkKind getLinkKind(const chemPlayer &a, const chemPlayer &b);

    // Colours: the colour a line of that kind is painted, whether two colours count as the same
    // (squared distance of the four components below 1e-10), and the kind a line's colour stands
    // for, recognising weak links by the given weak colour.
    [[nodiscard]] static linkColour colourOf(linkKind kind);
    [[nodiscard]] static bool sameColour(const linkColour &a, const linkColour &b);
    [[nodiscard]] static linkKind kindOfColour(const linkColour &colour, const linkColour &weakColour = orange);

    // The link table: what a strong or weak link lifts a card chemistry to for position fit f.
    [[nodiscard]] static int linkChemistry(linkKind kind, int fit);

    // The chemistry pass. `players` and `cards` run in slot order (cards[i].playerChem holds the
    // fit of slot i); `lines` are the template's link pairs and `kinds` the kind each line was
    // last given, in line order. When the template has no lines object (`hasLines` false) every
    // card keeps 0. Rewrites playerMaxChem, hasRed and stringLinkNum of the cards and returns the
    // squad chemistry C, or chemOverride unchanged when it is not 0 (the cards are then untouched).
    static int setChemistry(int chemOverride, const QList<chemPlayer> &players,
                            const QList<formationLink> &lines, const QList<linkKind> &kinds,
                            QList<chemCard> &cards, bool hasLines = true);

    // What the chemistry gauge shows for C: capped at 100.
    [[nodiscard]] static int shownChemistry(int chemistry);

    // The whole computation for a template and the players in its slots: each filled slot's fit
    // from the slot's position label, each line's kind from its two players, then the pass.
    [[nodiscard]] static chemistryResult evaluate(const formationTemplate &formation,
                                                  const QList<chemPlayer> &players);
};
