#pragma once
// A pack that has been torn open but whose cards are not yet in the collection.
//
// The tear takes the pack out of the inventory and records it here with its drawn cards, in one
// transaction; the results screen puts all its cards into the collection, counts the pack's score
// for the high score and clears the record, in one transaction. A game that dies in between finds the record on its next start and delivers
// it to the results screen, so a pack is never lost and never granted twice, and delivering a
// record a second time does nothing.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class dbAccess;

// Where the opened pack came from: an inventory tile (the pack is taken out of "myPacks" when it
// is held there) or a regular tile (the inventory is left alone).
enum class packOrigin { inventory, regular };

struct pendingPackRecord
{
    qint64 id = 0;
    QString packId;
    QStringList players;
    bool fromInventory = false; // the tear took it out of the inventory
    bool counted = false;       // a pack 7 opening already counted for the day's limit
    QDate openedOn;
};

// What a start did with the packs left waiting.
struct waitingDelivery
{
    bool besideShown = false; // the results screen shows another waiting pack meanwhile
    int delivered = 0;        // packs with cards delivered by the start itself
    int notDelivered = 0;     // packs the start could not deliver: they wait for the next one
};

// One card of a delivered pack.
struct deliveredCard
{
    QString playerId;
    bool saved = false; // false for an id that loads no player row
    bool isNew = false; // the collection did not hold the card before
};

class pendingPack
{
public:
    // Told when a tear could not be recorded: nothing was taken and nothing given.
    static const QString notRecordedNotice;
    // Told when the results could not put the cards into the collection: they come at the next start.
    static const QString notDeliveredNotice;

    // The largest pack a record holds.
    static constexpr int maxCards = 16;

    // The tear: takes the pack out of the inventory (when origin is inventory and the pack is held)
    // and records it with its cards, all in one transaction. Returns the record's id. The opening
    // screen passes the origin of the tile the player tapped, so that a regular pack 1 never eats a
    // pack 1 won as a reward. Throws, with nothing taken, when the transaction cannot be committed.
    static qint64 tear(const QString &packId, const QStringList &players, packOrigin origin);

    // The results: adds every card of the record to the collection (a new row or one more copy),
    // keeps the pack's score (the sum of its cards' worth) as the high score when it beats it, and
    // clears the record, in one transaction. A record no longer pending delivers nothing and
    // gives an empty list. A pack 7 opening not yet counted is counted when it was torn today.
    // A record without cards that took its pack out of the inventory puts the pack back.
    static QList<deliveredCard> deliver(qint64 id);

    // Every pending pack, oldest first; the first one is what the next start shows.
    [[nodiscard]] static QList<pendingPackRecord> all();
    [[nodiscard]] static std::optional<pendingPackRecord> next();
    [[nodiscard]] static std::optional<pendingPackRecord> find(qint64 id);

    // Recovery without a screen: delivers every pending pack; returns how many were delivered.
    static int deliverAll();

    // The waiting pack the start shows on the results screen: the oldest one with cards.
    [[nodiscard]] static std::optional<pendingPackRecord> firstToShow();
    // The start: delivers every waiting pack but the one the results screen shows (`shownId`, 0
    // for none), oldest first, each in a transaction of its own, so that nothing waits for a later
    // start. Run once the results screen has delivered its own pack, so that its cards are told new
    // as they were when it was opened. A pack that cannot be delivered now (a full disk) stays for
    // the next start; the others still come.
    static waitingDelivery deliverWaiting(qint64 shownId);
    // What the start tells of the packs it delivered ("" for none), and of those it could not.
    [[nodiscard]] static QString waitingNotice(const waitingDelivery &done);

    // Marks a pack 7 record as counted inside the caller's transaction on saved19.db; false when
    // the record is gone or was counted already.
    static bool markCounted(dbAccess &saved, qint64 id);
};
