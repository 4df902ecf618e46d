#pragma once
// Squads for the match preparation tests: the preset opponents of this build's info19.db, a
// squad saved into the player's file, and a squad's figures worked out apart from the screen.
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"
#include "rules/squad/formationTemplate.h"
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadRules.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTest>

namespace preMatchFixture {
struct squadRecord
{
    QString name;
    QString formation;
    QStringList players;
    QString rating;
    QString chemistry;
};

// The preset opponents of this build's info19.db, in table order.
inline QList<squadRecord> presets()
{
    dbAccess db;
    db.OpenDB(dbAccess::infoFile());
    const queryResult rows = db.MultipleSelectWhereAll(QStringLiteral("preSavedSquads"), QStringLiteral("*"),
                                                       QStringLiteral("squadName "), QStringLiteral("NOT "),
                                                       QStringLiteral("NULL"));
    db.CloseDB();
    QList<squadRecord> found;
    for (const dbRow &row : rows) {
        squadRecord r;
        r.name = entryText(row, 0);
        r.formation = entryText(row, 1);
        for (std::size_t c = 2; c <= 12; ++c)
            r.players.append(entryText(row, c));
        r.rating = entryText(row, 13);
        r.chemistry = entryText(row, 14);
        found.append(r);
    }
    return found;
}

inline void saveSquad(const QString &name, const squadRecord &from, const QString &rating, const QString &chemistry)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    QCOMPARE(db.InsertIntoSquadSave(name, from.formation, from.players, rating, chemistry), 1);
    db.CloseDB();
}

// The figures of a squad worked out apart from the screen: the rating from its cards' ratings,
// the chemistry through the rules' own evaluation of the template, a stored non-zero value
// standing instead.
inline QPair<int, int> expectedFigures(const squadRecord &r, const QString &root = QStringLiteral(":/"))
{
    const auto formation = formationTemplate::loadFormation(r.formation, root);
    if (!formation)
        return {-1, -1};
    QList<int> ratings;
    QList<chemPlayer> players;
    for (const QString &id : r.players) {
        chemPlayer p;
        const queryResult row = playerController::loadPlayer(id);
        if (!id.isEmpty() && !row.empty()) {
            const playerRow pr = playerRow::fromRow(row.front());
            ratings.append(pr.rating.toInt());
            p.playerId = id;
            p.position = pr.position;
            p.clubId = pr.clubId;
            p.leagueId = pr.leagueId;
            p.nationId = pr.nationId;
        }
        players.append(p);
    }
    const int storedRating = r.rating.toInt();
    const int storedChem = r.chemistry.toInt();
    const int rating = storedRating != 0 ? storedRating : squadRules::squadRating(ratings);
    const int chemistry = storedChem != 0 ? squadChemistry::shownChemistry(storedChem)
                                          : squadChemistry::evaluate(*formation, players).shown;
    return {chemistry, rating};
}
} // namespace preMatchFixture
