/*
 * Reads squads from two databases, the saved file for the player's own and the info file for the
 * preset opponents, and words the notices about them. Each reading method opens its own
 * connection, selects through allRows or rowsNamed, copies the columns it needs into texts and
 * closes again, so no state passes from one call to the next.
 */
#include "rules/squad/squadList.h"

#include "rules/data/dbAccess.h"

namespace {

const QString savedTable = QStringLiteral("savedSquads");
const QString presetTable = QStringLiteral("preSavedSquads");
constexpr std::size_t lastRequiredColumn = 12; // name, formation and the eleven player ids

// The pieces form the condition squadName NOT NULL; the blanks at the end of the first two keep
// the words apart.
queryResult allRows(dbAccess &db, const QString &table)
{
    return db.MultipleSelectWhereAll(table, QStringLiteral("*"), QStringLiteral("squadName "), QStringLiteral("NOT "),
                                     QStringLiteral("NULL"));
}

queryResult rowsNamed(dbAccess &db, const QString &table, const QString &name)
{
    // the name travels as a bound parameter; the closing quote only marks the text comparison
    return db.SingleSelectWhere(table, QStringLiteral("*"), QStringLiteral("squadName"), QStringLiteral("= '"),
                                name + QLatin1Char('\''));
}

// The values are matched to the fields of opponent by position, which is why columns 15 and 16
// come before 13 and 14. All the fields are texts, so a changed field order would still compile
// and swap the values.
squadList::opponent opponentOf(const dbRow &row)
{
    return {entryText(row, 0), entryText(row, 15), entryText(row, 16), entryText(row, 13), entryText(row, 14)};
}

// Closes the file however the read ends.
struct closing
{
    dbAccess &db;
    ~closing() { db.CloseDB(); }
};

} // namespace

std::vector<squadList::saved> squadList::savedSquads()
{
    dbAccess db;
    // Declared after db, so it is destroyed first, while db still exists, and before the opening,
    // so a throw while opening or reading also ends in CloseDB.
    closing close{db};
    db.OpenStaticDB(dbAccess::savedFile());
    std::vector<saved> squads;
    for (const dbRow &row : allRows(db, savedTable))
        squads.push_back({entryText(row, 0), entryText(row, 13), entryText(row, 14)});
    return squads;
}

QStringList squadList::savedSquadNames()
{
    QStringList names;
    for (const saved &squad : savedSquads())
        names << squad.name;
    return names;
}

std::vector<squadList::opponent> squadList::opponents()
{
    dbAccess db;
    closing close{db};
    db.OpenDB(dbAccess::infoFile());
    std::vector<opponent> list;
    for (const dbRow &row : allRows(db, presetTable))
        list.push_back(opponentOf(row));
    return list;
}

std::optional<squadList::opponent> squadList::findOpponent(const QString &name)
{
    dbAccess db;
    closing close{db};
    db.OpenDB(dbAccess::infoFile());
    const queryResult rows = rowsNamed(db, presetTable, name);
    if (rows.empty())
        return std::nullopt;
    // If several rows carry the name, the first one returned is used.
    return opponentOf(rows.front());
}

bool squadList::isComplete(const dbRow &row)
{
    // Columns from 13 on, such as rating and chemistry, are not looked at, so a squad lacking only
    // those still counts as complete.
    for (std::size_t column = 0; column <= lastRequiredColumn; ++column)
        if (entryText(row, column).isEmpty())
            return false;
    return true;
}

bool squadList::isLegitTeam(const QString &teamName, side whose)
{
    dbAccess db;
    closing close{db};
    // The file opened here and the table named below must belong to the same side, since each
    // table is read from its own file.
    if (whose == side::player)
        db.OpenStaticDB(dbAccess::savedFile());
    else
        db.OpenDB(dbAccess::infoFile());
    const queryResult rows = rowsNamed(db, whose == side::player ? savedTable : presetTable, teamName);
    // The test for an empty result comes first, so front() is reached only when there is a row.
    return rows.empty() || isComplete(rows.front());
}

QString squadList::notCompletedNotice(const QString &teamName)
{
    return QStringLiteral("Squad '") + teamName + QStringLiteral("' is not completed!\nMake sure player is set to every position!");
}

QString squadList::rewardCaption(const QString &opponentName)
{
    // Only the name is put in upper case; the colour tags keep their spelling.
    return QStringLiteral("REWARD FOR WIN AGAINST: <color=yellow>") + opponentName.toUpper() + QStringLiteral("</color>");
}
