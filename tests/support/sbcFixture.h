#pragma once
// What the challenge tests set up and read back: cards owned in the collection, challenge rows in
// the working copy of the catalogue (for the test layouts, which the delivered catalogue does not
// list), and the solved challenges.
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"
#include "savedCollection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTest>

#include <map>

namespace sbcFixture {
// A card of the catalogue with the fields the judging reads.
struct card
{
    QString id;
    QString name;
    QString position;
    QString club;
    QString league;
    QString nation;
};

// Cards of the RARE table picked by a condition on its columns (test-only SQL).
inline QList<card> pick(const QString &where, int limit)
{
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    sqlStatement statement(db.connection(), QStringLiteral("SELECT id, name, position, clubId, leagueId, nationId FROM 'RARE' WHERE ")
                                                + where + QStringLiteral(" ORDER BY id LIMIT ") + QString::number(limit));
    const queryResult rows = statement.all();
    db.CloseDB();
    QList<card> cards;
    for (const dbRow &row : rows)
        cards.append({QStringLiteral("r") + entryText(row, 0), entryText(row, 1), entryText(row, 2), entryText(row, 3),
                      entryText(row, 4), entryText(row, 5)});
    return cards;
}

// Puts copies of a catalogue card into the collection, with the values a pack stores.
inline void own(const QString &id, int copies)
{
    const queryResult rows = playerController::loadPlayer(id);
    QVERIFY2(!rows.empty(), qPrintable(id));
    const playerRow r = playerRow::fromRow(rows.front());
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    for (int i = 0; i < copies; ++i)
        db.InsertIntoPlayerSave(id, r.classWorth, r.rating, r.position, r.leagueId, r.clubId, r.nationId);
    db.CloseDB();
}

// The collection as card id -> copies, read straight from the file.
using savedFiles::collection;

inline qint64 copies(const QString &id)
{
    const auto cards = collection();
    const auto it = cards.find(id);
    return it == cards.end() ? 0 : it->second;
}

// The rows of savedSBC as "id:Category:SubCategory" (NULL as "-").
inline QStringList solved()
{
    sqlConnection raw(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readOnly);
    sqlStatement s(raw, QStringLiteral("SELECT id, Category, SubCategory FROM savedSBC ORDER BY rowid"));
    QStringList rows;
    while (s.step()) {
        const auto text = [&](int column) { return s.column(column).value_or(QStringLiteral("-")); };
        rows << text(0) + QLatin1Char(':') + text(1) + QLatin1Char(':') + text(2);
    }
    return rows;
}

// Adds a challenge row to the working copy of info19.db (after the copy is in place).
inline void addChallenge(const QString &id, const QString &subCategory, const QString &players = QString(),
                         const QString &coins = QString(), const QString &packs = QString())
{
    {
        dbAccess db; // puts the working copy in place first
        db.OpenDB(dbAccess::infoFile());
        db.CloseDB();
    }
    sqlConnection raw(platform::userFile(dbAccess::infoFile()), sqlConnection::mode::readWrite);
    sqlStatement insert(raw, QStringLiteral("INSERT INTO SBC (id, name, description, Category, SubCategory, rewardPlayers, "
                                            "rewardCoins, rewardPack) VALUES (?, ?, ?, NULL, ?, ?, ?, ?)"));
    insert.bind(1, id).bind(2, QStringLiteral("Test ") + id).bind(3, QStringLiteral("A challenge of the tests"));
    insert.bind(4, subCategory);
    const QStringList rewards{players, coins, packs};
    for (int i = 0; i < 3; ++i)
        rewards.at(i).isEmpty() ? insert.bindNull(5 + i) : insert.bind(5 + i, rewards.at(i));
    insert.run();
}
// The first challenge of the first sub-category ready to be solved: its siblings solved before, and
// a card for each of its eleven slots (slot, card id) owned twice, since a challenge takes only the
// copies a club owns more than once. Empty when the catalogue has too few cards of a position.
inline QList<QPair<QString, QString>> firstChallengePlan()
{
    {
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        for (const QString &id : {QStringLiteral("sbc2"), QStringLiteral("sbc3"), QStringLiteral("sbc4")})
            db.insertSBC(id, QStringLiteral("sub1"));
        db.CloseDB();
    }
    const QList<QPair<QString, QString>> positions{
        {"RB", "RB"}, {"CB-1", "CB"}, {"CB-2", "CB"}, {"LB", "LB"}, {"GK", "GK"}, {"RM", "RM"},
        {"CM-1", "CM"}, {"CM-2", "CM"}, {"LM", "LM"}, {"ST-1", "ST"}, {"ST-2", "ST"},
    };
    QList<QPair<QString, QString>> plan;
    QStringList cards;
    for (const auto &[slot, position] : positions) {
        const QList<card> found = pick(QStringLiteral("position = '%1'").arg(position), 2);
        if (found.size() < 2)
            return {};
        cards << (cards.contains(found.first().id) ? found.last().id : found.first().id);
        own(cards.last(), 2);
        plan.append({slot, cards.last()});
    }
    return plan;
}
} // namespace sbcFixture
