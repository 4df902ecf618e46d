/*
 * Keeps the club's name and first-start prompt in the settings, reads and clears what the club has
 * saved, and formats progress figures. The database methods open the saved file, read or write,
 * and close it again, so no connection is shared between calls. The two prompt methods do share
 * state: both test and set the newClub setting. The completion methods are plain arithmetic on a
 * count and a maximum.
 */
#include "rules/club/clubRules.h"

#include "rules/data/nameRules.h"

#include "rules/data/dbAccess.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <cmath>

namespace {
// The default the home screen's first-start test reads the name with: a name never written.
const QString neverNamed = QStringLiteral("My Club FC");

// The count is the size of the result, so the matching rows are fetched just to be counted.
int countNamed(const QString &table, const QString &column)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    const int count = int(db.MultipleSelectWhere(table, column, column, QStringLiteral("NOT "), QStringLiteral("NULL"), 0).size());
    db.CloseDB();
    return count;
}
} // namespace

QString clubRules::clubName()
{
    return settingsStore::getString(keys::clubName, keys::defaultClubName);
}

// A name of nothing but white space is refused and the stored one stays; any other is stored
// exactly as typed, outer blanks included.
bool clubRules::storeClubName(const QString &typed)
{
    if (nameRules::ConsistsOfWhiteSpace(typed))
        return false;
    settingsStore::setString(keys::clubName, typed);
    return true;
}

// Asks and marks in one step: newClub is set before true is returned, so the next call answers
// false while that setting stays. neverNamed is both the fallback and the value compared with, so
// a missing name passes the test.
bool clubRules::takeFirstStartPrompt()
{
    if (settingsStore::getInt(keys::newClub, 0) != 0 || settingsStore::getString(keys::clubName, neverNamed) != neverNamed)
        return false;
    settingsStore::setInt(keys::newClub, 1);
    return true;
}

// Compares with the name clubName falls back to, so a club still bearing that default is asked. As
// newClub is shared with takeFirstStartPrompt, whichever method returns true first silences the
// other.
bool clubRules::takePromptAfterUpdate()
{
    if (settingsStore::getInt(keys::newClub, 0) != 0
        || settingsStore::getString(keys::clubName, keys::defaultClubName) != keys::defaultClubName)
        return false;
    settingsStore::setInt(keys::newClub, 1);
    return true;
}

QString clubRules::bestPackText()
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    const QString best = db.bestPack();
    db.CloseDB();
    return QStringLiteral("BEST PACK: ") + (best.isEmpty() ? QStringLiteral("0") : best);
}

int clubRules::savedPackCount()
{
    return countNamed(QStringLiteral("savedPacks"), QStringLiteral("packName "));
}

int clubRules::savedSquadCount()
{
    return countNamed(QStringLiteral("savedSquads"), QStringLiteral("squadName "));
}

void clubRules::resetClub()
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = db.transaction();
    db.DeleteSavedPlayers();
    db.DeleteAllSavedPacks();
    db.DeleteAllSavedSquads();
    db.DeleteRowSavedSBC(QStringLiteral("all"));
    settingsStore::deleteAll(); // the settings table joins the transaction
    // Reached only when every delete above went through; an exception on the way skips the commit.
    scope.commit();
    db.CloseDB();
}

std::vector<clubRules::savedTile> clubRules::savedList(bool isSquad)
{
    const QString table = isSquad ? QStringLiteral("savedSquads") : QStringLiteral("savedPacks");
    const QString nameColumn = isSquad ? QStringLiteral("squadName ") : QStringLiteral("packName ");
    // Counted from 0: the formation is in column 1 of a squad, the score in column 17 of a pack,
    // where loadSavedPack reads it too.
    const int detailColumn = isSquad ? 1 : 17;
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    // one read gives the names and their details from the same rows, in table order
    const queryResult rows = db.MultipleSelectWhereAll(table, QStringLiteral("*"), nameColumn, QStringLiteral("NOT "),
                                                       QStringLiteral("NULL"));
    db.CloseDB();
    std::vector<savedTile> tiles;
    tiles.reserve(rows.size());
    for (const dbRow &row : rows)
        tiles.push_back({entryText(row, 0), isSquad ? QStringLiteral("FORMATION:") : QStringLiteral("SCORE:"),
                         entryText(row, std::size_t(detailColumn)), isSquad ? entryText(row, 13) : QString(),
                         isSquad ? entryText(row, 14) : QString()});
    return tiles;
}

clubRules::savedPack clubRules::loadSavedPack(const QString &packName)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    const queryResult rows = db.SingleSelectWhere(QStringLiteral("savedPacks"), QStringLiteral("*"), QStringLiteral("packName"),
                                                  QStringLiteral("= '"), packName + QLatin1Char('\''));
    db.CloseDB();
    savedPack pack;
    if (rows.empty())
        return pack;
    const dbRow &row = rows.front();
    pack.found = true;
    // The players lie between the name in column 0 and the score in column 17. Null entries are
    // left out, so the list can be shorter than 16 and a position in it need not match its column.
    for (std::size_t column = 1; column <= 16 && column < row.size(); ++column)
        if (row[column])
            pack.players << *row[column];
    pack.score = entryText(row, 17);
    return pack;
}

// Rounding down keeps 100 from showing early: 199 of 200 is 99.5 and gives 99. The test on max
// avoids a division by zero.
int clubRules::completionPercent(int count, int max)
{
    if (max <= 0)
        return 0;
    return int(std::floor(float(count) / float(max) * 100.0f));
}

QString clubRules::completionText(int count, int max)
{
    return QString::number(completionPercent(count, max)) + QLatin1Char('%');
}

// Not rounded, unlike the percentage: 1 of 8 gives 0.125 here but 12 there.
double clubRules::fillAmount(int count, int max)
{
    return max <= 0 ? 0.0 : double(count) / double(max);
}

QString clubRules::summaryLine(const QString &percent, const QString &className)
{
    return QStringLiteral("<color=yellow>") + percent + QStringLiteral("</color> of <color=yellow>") + className
        + QStringLiteral("</color> players.");
}
