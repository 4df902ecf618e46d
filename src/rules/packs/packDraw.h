#pragma once
// Drawing the cards of a pack and finding its best card: what the pack-opening screen shows and
// hands on to the results screen. Every draw goes through randomSource in a fixed order, per
// card: the class (three draws), for RARE the start row, then the card itself.
#include "rules/data/sqliteDb.h"

#include <QString>
#include <QStringList>
#include <vector>

// The best card of a pack, as the reveal card shows it.
struct bestCard
{
    QString playerId;       // "" when no card of the pack has a row
    int rating = 0;
    double classWorth = 0.0;
    QString classLetter;    // first character of the id, "" when there is no best card
    dbRow row;              // the card's player row (empty when there is no best card)
    int index = -1;         // its place in the pack
};

// The cards of one pack and the slot that holds its guaranteed card (-1 when it has none).
struct drawnCards
{
    QStringList players;
    int guaranteedSlot = -1;
};

// What the pack-opening screen needs once it has opened.
struct openedPack
{
    QString packId;
    QStringList players;
    bestCard best;
};

class packDraw
{
public:
    // The whole draw when the pack-opening screen opens: one more "timesPlayed" (saved at once),
    // the cards of "mySelectedPack" (default "1"), the best card and its "bestPlayerRating" and
    // "bestPlayerQ".
    [[nodiscard]] static openedPack openScreen();

    // The player ids of one pack of selectedPack, in draw order and without duplicates. A pack
    // with a minimum rating has one guaranteed slot (drawn uniformly among the cards) holding a
    // card rated from the minimum up to four above it, of the slot's class (or the pack's forced
    // class), else of RARE.
    [[nodiscard]] static QStringList choosePlayers(const QString &selectedPack);
    [[nodiscard]] static drawnCards drawPack(const QString &selectedPack);

    // Finds the best card (loading every card's row) and stores "bestPlayerRating" and
    // "bestPlayerQ".
    [[nodiscard]] static bestCard selectPlayer(const QStringList &selectedPlayers);

    // True when `players` is a whole pack of `packId`: as many distinct cards as the pack holds
    // (none for a pack the catalogue does not know). Only a whole pack may be torn.
    [[nodiscard]] static bool wholePack(const QString &packId, const QStringList &players);
    // Told when a pack's cards could not be drawn: the pack was not opened and is still there.
    static const QString notDrawnNotice;

    // The player row of every card (an empty result for an id that loads none), read over one
    // connection to players19.db.
    [[nodiscard]] static std::vector<queryResult> loadPlayers(const QStringList &playerIds);

    // The best of the cards' load results (an empty result is a card with no row): the highest
    // class worth, then the highest rating; of equal cards the earliest. -1 when none qualifies.
    [[nodiscard]] static int bestIndex(const std::vector<queryResult> &cards);

    // The tap on the revealed card. For pack "7" the day's openings are counted ("PackDay",
    // "PackYear", "PackNumOpen" + 1) and, when pendingId names the torn pack's record, that record
    // is marked as counted, all in one transaction. Nothing happens for other packs.
    static void revealedCardTapped(const QString &packId, qint64 pendingId = 0);

    // Counts one opening of pack 7 today; the caller holds the transaction.
    static void countPackSevenOpening();

    // A slot whose card keeps coming out as one already in the pack is given up after this many
    // draws (only a catalogue with too few cards gets there); the pack then has fewer cards.
    static constexpr int maxRedraws = 10000;
};
