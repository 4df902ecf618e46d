#pragma once
// Seeds a club through the data layer: owned cards taken from the real catalogue, saved packs,
// saved squads, solved challenges; and reads back what the club holds.
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "rules/data/sqliteDb.h"

#include <QStringList>
#include <map>

namespace clubFixture {

// The first n card ids of a class in the catalogue ("r1", "r2", ...), in row order.
inline QStringList catalogueIds(const QString &letter, int n)
{
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    const queryResult rows = db.MultipleSelectWhereAll(playerController::getClassList(letter), "*", "id", "<=",
                                                       QString::number(n));
    db.CloseDB();
    QStringList ids;
    for (const dbRow &row : rows)
        ids << letter + entryText(row, 0);
    return ids;
}

// Adds the cards to the collection, each `copies` times, the way a pack's results save them.
inline void own(const QStringList &ids, int copies = 1)
{
    dbAccess players;
    players.OpenDB(dbAccess::playersFile());
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    for (const QString &id : ids) {
        const queryResult rows = players.SingleSelectWhere(playerController::getClassList(id.left(1)), "*", "id", "=",
                                                           id.mid(1));
        if (rows.empty())
            throw sqlError("no card " + id);
        const dbRow &row = rows.front();
        for (int c = 0; c < copies; ++c)
            saved.InsertIntoPlayerSave(id, entryText(row, 14), entryText(row, 2), entryText(row, 3), entryText(row, 13),
                                       entryText(row, 11), entryText(row, 10));
    }
    scope.commit();
}

inline void ownFirst(const QString &letter, int n, int copies = 1)
{
    own(catalogueIds(letter, n), copies);
}

inline void savePack(const QString &name, const QStringList &ids, int score)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    if (db.InsertIntoPackSave(name, ids, QString::number(score)) != 1)
        throw sqlError("pack not saved: " + name);
}

inline void saveSquad(const QString &name, const QString &formation, const QStringList &ids)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    if (db.InsertIntoSquadSave(name, formation, ids, "80", "90") != 1)
        throw sqlError("squad not saved: " + name);
}

inline void solveChallenge(const QString &id, const QString &subCategory)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    db.insertSBC(id, subCategory);
}

inline qint64 rowsOf(const QString &table)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    sqlStatement s(db.connection(), "SELECT count(*) FROM " + table);
    return s.step() ? s.integer(0) : -1;
}

// The collection as card -> copies.
inline std::map<QString, qint64> collection()
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    sqlStatement s(db.connection(), "SELECT playerName, count FROM savedPlayers");
    std::map<QString, qint64> cards;
    while (s.step())
        cards[s.text(0)] = s.integer(1);
    return cards;
}

} // namespace clubFixture
