#pragma once
// Rewards as the game writes them, read into a list, and granted.
//
// A reward is three texts, an empty one meaning none of that kind:
//   players  card ids joined by "/"                      "r12/i3"
//   coins    a decimal amount, shown as written          "5000"
//   packs    pack id and count joined by ":", entries    "3:2/102:1" (two pack 3, one pack 102)
//            joined by "/"
// A daily gift list is one entry per calendar day joined by "/", day 1 first: an entry holding ":"
// is a pack entry, one whose first character is a digit a coin amount, anything else a card id.
//
// Coins are shown and never kept: the game holds no coin balance, so a grant writes nothing for them
// (the receipt still names them).
//
// parse() and parseDaily() read every kind through the same entry rules. An entry that cannot be
// granted goes to the developer log (category zembra.challenges) and is left out, while the rest of
// the list still counts: a card id that is not a class letter and a row id, or that has no row in
// its class table; a pack entry without ":", with a count that is not a whole number from 1 to
// maxPackCount, or with a pack outside the catalogue; a coin amount that is not a whole number.
//
// grant() writes a list inside the caller's open transaction on saved19.db: the cards go into the
// collection as an opened pack stores them (a new row, or one more copy), the packs are appended to
// the inventory "myPacks". It never commits; the caller commits what it takes and what it gives
// together, and keeps the record that says the grant was made in the same transaction, so that
// nothing is granted twice:
//
//     const rewardList rewards = rewardList::parse(players, coins, packs); // reads players19.db
//     dbAccess saved;
//     saved.OpenStaticDB(dbAccess::savedFile());
//     dbTransaction scope = saved.transaction();
//     if (saved.sbcDone(id))          // recorded by an earlier grant (also across restarts)
//         return;
//     saved.insertSBC(id, subCategory);
//     ...                             // what the operation takes
//     const rewardGrant receipt = rewardList::grant(saved, rewards);
//     scope.commit();                 // all of it, or (an exception, a kill) none of it
//
// grant() throws sqlError, and the caller's transaction then rolls back, when no transaction is open
// on saved19.db or when a write fails; it never reports a failed write as granted.
//
// A caller that keeps no record of its own beside the rewards (the reward panel when it is left to
// grant) uses grantNow(), which grants the list in a transaction of its own: all of it, or (when it
// throws sqlError) none of it.
#include "rules/data/playerRow.h"

#include <QList>
#include <QString>
#include <QStringList>

class dbAccess;

// A card of a reward with its row from the catalogue.
struct rewardPlayer
{
    QString id;
    playerRow row;
};

// count packs of one id.
struct rewardPack
{
    QString packId;
    int count = 0;
};

// What a grant wrote.
struct rewardGrant
{
    QStringList players;    // every card added, in order
    QStringList newPlayers; // those the collection did not hold before
    QString coins;          // shown only: kept nowhere
    QStringList packs;      // one entry per pack appended to "myPacks", in order
};

class rewardList
{
public:
    // The most packs one pack entry may give.
    static constexpr int maxPackCount = 100;

    QList<rewardPlayer> players;
    QString coins; // "" for none
    QList<rewardPack> packs;

    [[nodiscard]] bool isEmpty() const { return players.isEmpty() && coins.isEmpty() && packs.isEmpty(); }
    [[nodiscard]] QStringList playerIds() const;
    // The list written back in the game's texts ("r1/i3", "5000", "3:2/102:1").
    [[nodiscard]] QString playersText() const;
    [[nodiscard]] QString packsText() const;

    // The three texts of a reward (any may be empty). Reads the cards' rows from players19.db;
    // throws sqlError when the catalogue cannot be read.
    [[nodiscard]] static rewardList parse(const QString &players, const QString &coins, const QString &packs);
    // A daily gift list: one list per entry, day 1 first; an empty or malformed entry gives an empty
    // list in its place, so the days keep their numbers.
    [[nodiscard]] static QList<rewardList> parseDaily(const QString &daily);

    // Writes rewards inside the caller's open transaction on saved19.db (see the top of this file).
    static rewardGrant grant(dbAccess &saved, const rewardList &rewards);
    // Grants rewards in one transaction of its own on saved19.db (see the top of this file).
    static rewardGrant grantNow(const rewardList &rewards);

    // The picture of a reward pack by the length of its id: one character "RegularPacks/pack" + id,
    // two "SpecialPacks/pack" + id, three or more "SpecialPacks/pack" + the id without its last one.
    [[nodiscard]] static QString packPicture(const QString &packId);
    // The name printed on that picture: the pack's name without " Pack".
    [[nodiscard]] static QString packLabel(const QString &packId);
};
