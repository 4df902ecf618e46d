/*
 * Checks table and column names against fixed lists and builds the SQL that creates the saved
 * file's tables. A lookup compares the caller's text with the listed names and hands back the
 * listed spelling, not the caller's own. The lists and the schema text are kept separately, so a
 * table or column added to the schema must be listed as well, or the lookups answer nothing for
 * it.
 */
#include "rules/data/dbSchema.h"

#include "rules/data/cardClasses.h"
#include "rules/data/sqliteDb.h"

#include <QStringList>

namespace {

// Built on the first call and shared afterwards; the class tables are absent because knownTable
// takes them from cardClassTable first.
const QStringList &otherTables()
{
    static const QStringList names{
        QStringLiteral("NATIONS"),     QStringLiteral("LEAGUES"),     QStringLiteral("CLUBS"),
        QStringLiteral("SBC"),         QStringLiteral("preSavedSquads"), QStringLiteral("savedPlayers"),
        QStringLiteral("savedPacks"),  QStringLiteral("savedSquads"), QStringLiteral("savedSBC"),
        QStringLiteral("settings"),    QStringLiteral("pendingPacks"),
    };
    return names;
}

QStringList buildColumns()
{
    QStringList names{
        // class tables
        QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("rating"), QStringLiteral("position"),
        QStringLiteral("stat1"), QStringLiteral("stat2"), QStringLiteral("stat3"), QStringLiteral("stat4"),
        QStringLiteral("stat5"), QStringLiteral("stat6"), QStringLiteral("nationId"), QStringLiteral("clubId"),
        QStringLiteral("pictureId"), QStringLiteral("leagueId"), QStringLiteral("classWorth"),
        QStringLiteral("ISNEWTOTW"),
        // nations, leagues, clubs
        QStringLiteral("SHORTNAME"), QStringLiteral("LEAGUEID"),
        // challenges
        QStringLiteral("description"), QStringLiteral("Category"), QStringLiteral("SubCategory"),
        QStringLiteral("rewardPlayers"), QStringLiteral("rewardCoins"), QStringLiteral("rewardPack"),
        // collection and saved packs
        QStringLiteral("playerName"), QStringLiteral("playerRating"), QStringLiteral("count"),
        QStringLiteral("playerPosition"), QStringLiteral("packName"), QStringLiteral("score"),
        // squads
        QStringLiteral("squadName"), QStringLiteral("formation"), QStringLiteral("chemistry"),
        // settings
        QStringLiteral("key"), QStringLiteral("value"),
        // packs torn open whose cards are not yet in the collection
        QStringLiteral("pendingId"), QStringLiteral("packId"), QStringLiteral("fromInventory"),
        QStringLiteral("counted"), QStringLiteral("openedOn"),
    };
    // player0 to player15 cover the widest rows, the saved and pending packs; squads use only
    // player0 to player10.
    for (int i = 0; i < 16; ++i)
        names << QStringLiteral("player%1").arg(i);
    return names;
}

const QStringList &columns()
{
    static const QStringList names = buildColumns();
    return names;
}

// The first match wins, so order matters where two entries differ only in case: "LEAGUEID" gives
// back "leagueId", which stands earlier in the column list. SQLite ignores case in names, so
// either spelling reaches the same column.
std::optional<QString> findIn(const QStringList &names, const QString &name)
{
    for (const QString &candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return std::nullopt;
}

} // namespace

namespace dbSchema {

std::optional<QString> knownTable(const QString &name)
{
    for (const cardClass &c : cardClassTable) {
        // The length is passed along so that the conversion does not depend on a terminating zero.
        const QString table = QString::fromLatin1(c.table.data(), qsizetype(c.table.size()));
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    }
    return findIn(otherTables(), name);
}

bool isClassTable(const QString &name)
{
    for (const cardClass &c : cardClassTable)
        if (QString::fromLatin1(c.table.data(), qsizetype(c.table.size())).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<QString> knownColumn(const QString &name)
{
    return findIn(columns(), name);
}

// Each generated fragment starts with its own comma, so "packName TEXT NOT NULL UNIQUE" runs
// straight on into ", player0 TEXT". savedPacks refuses a second pack of the same name, while
// savedSquads has no such constraint and can hold several rows of one name. The savedPlayers_class
// index helps a query only if it uses the same SUBSTR(playerName, 1, 1) expression.
QString savedSchemaSql()
{
    QString players;
    for (int i = 0; i < 16; ++i)
        players += QStringLiteral(", player%1 TEXT").arg(i);
    QString squadPlayers;
    for (int i = 0; i < 11; ++i)
        squadPlayers += QStringLiteral(", player%1 TEXT").arg(i);
    // The closing arg call fills both places marked %1, so savedPacks and pendingPacks get the
    // same sixteen player columns, and savedSquads gets its eleven through %2.
    return QStringLiteral(
               "CREATE TABLE IF NOT EXISTS savedPlayers (playerName TEXT NOT NULL PRIMARY KEY, CLASSWORTH REAL, "
               "playerRating INTEGER, count INTEGER NOT NULL DEFAULT 1, playerPosition TEXT, leagueId INTEGER, "
               "clubId INTEGER, nationId INTEGER);\n"
               "CREATE INDEX IF NOT EXISTS savedPlayers_order ON savedPlayers (CLASSWORTH DESC, playerRating DESC, playerName);\n"
               "CREATE INDEX IF NOT EXISTS savedPlayers_class ON savedPlayers "
               "(SUBSTR(playerName, 1, 1), CLASSWORTH DESC, playerRating DESC, playerName);\n"
               "CREATE TABLE IF NOT EXISTS savedPacks (packName TEXT NOT NULL UNIQUE%1, score INTEGER);\n"
               "CREATE INDEX IF NOT EXISTS savedPacks_score ON savedPacks (score DESC);\n"
               "CREATE TABLE IF NOT EXISTS savedSquads (squadName TEXT, formation TEXT%2, rating TEXT, chemistry TEXT);\n"
               "CREATE INDEX IF NOT EXISTS savedSquads_name ON savedSquads (squadName);\n"
               "CREATE TABLE IF NOT EXISTS savedSBC (id TEXT, Category TEXT, SubCategory TEXT);\n"
               "CREATE INDEX IF NOT EXISTS savedSBC_id ON savedSBC (id);\n"
               "CREATE INDEX IF NOT EXISTS savedSBC_category ON savedSBC (Category);\n"
               "CREATE INDEX IF NOT EXISTS savedSBC_subcategory ON savedSBC (SubCategory);\n"
               "CREATE TABLE IF NOT EXISTS settings (key TEXT NOT NULL PRIMARY KEY, value) WITHOUT ROWID;\n"
               "CREATE TABLE IF NOT EXISTS pendingPacks (pendingId INTEGER PRIMARY KEY, packId TEXT NOT NULL, "
               "fromInventory INTEGER NOT NULL DEFAULT 0, counted INTEGER NOT NULL DEFAULT 0, openedOn TEXT%1);\n")
        .arg(players, squadPlayers);
}

// Can be repeated, since each statement says IF NOT EXISTS; for the same reason a table already
// there keeps its old columns when the schema text changes.
void ensureSavedSchema(sqlConnection &connection)
{
    connection.exec(savedSchemaSql());
}

} // namespace dbSchema
