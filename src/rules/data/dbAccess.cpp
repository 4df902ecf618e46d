/*
 * Runs the SQL behind the game's cards, packs, squads and challenges over two kinds of file: the
 * delivered catalogue, opened read-only through OpenDB, and the player's saved file, opened
 * writable through OpenStaticDB. One of these must come first, since the query methods use the
 * connection it leaves in m_connection. Table and column names are checked against dbSchema and
 * quoted, while values are bound to marks. Catalogue reads pass through readCatalogue, which can
 * replace a damaged copy and read again; writes go straight to the connection. An open transaction
 * is listed by path in a process-wide map, so that other dbAccess objects opening the same file
 * work inside it.
 */
#include "rules/data/dbAccess.h"

#include "rules/data/catalogueCopy.h"
#include "rules/data/dbSchema.h"
#include "rules/data/devLog.h"
#include "rules/data/platform.h"
#include "rules/data/randomSource.h"

#include <QFileInfo>
#include <map>
#include <sqlite3.h>

namespace {

// Connections that have a transaction open, by file: a dbAccess that opens the same file while the
// transaction runs joins it instead of waiting for it.
std::map<QString, std::weak_ptr<sqlConnection>> &ambientConnections()
{
    // Weak pointers, so that an entry does not keep a connection open once its owners are gone;
    // openConnection drops an entry that has expired.
    static std::map<QString, std::weak_ptr<sqlConnection>> connections;
    return connections;
}

// SQLite's RANDOM() draws from the game's random source, so a seed reproduces every pick.
void sqlRandom(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3_result_int64(context, randomSource::instance().sqlRandom());
}

// Asks and records in one call: the first call for a path answers false, later ones true, so
// OpenStaticDB runs the schema step once per path in a run.
bool savedSchemaChecked(const QString &path)
{
    static QStringList checked;
    if (checked.contains(path))
        return true;
    checked << path;
    return false;
}

// Takes off one closing quote and leaves quotes inside the text alone: "O'Neil'" becomes "O'Neil",
// and a value without a closing quote comes back unchanged.
QString stripClosingQuote(const QString &value)
{
    return value.endsWith(QLatin1Char('\'')) ? value.left(value.size() - 1) : value;
}

} // namespace

dbAccess::~dbAccess()
{
    CloseDB();
}

// Turns a query made before an open, or after CloseDB, into an sqlError instead of a null
// dereference.
sqlConnection &dbAccess::connection()
{
    if (!m_connection)
        throw sqlError(QStringLiteral("no database is open"));
    return *m_connection;
}

// Connects to the path, or joins the connection whose transaction is running on that file. A
// joined connection keeps the mode it was opened with, so writable counts just for a new one. If
// opening fails, the object is left without a connection, because the old one is closed first.
void dbAccess::openConnection(const QString &path, bool writable)
{
    CloseDB();
    m_path = path;
    auto ambient = ambientConnections().find(path);
    if (ambient != ambientConnections().end()) {
        if (auto shared = ambient->second.lock()) {
            m_connection = shared;
            return;
        }
        ambientConnections().erase(ambient);
    }
    m_connection = std::make_shared<sqlConnection>(path, writable ? sqlConnection::mode::readWrite
                                                                  : sqlConnection::mode::readOnly);
    // SQL functions belong to a single connection, so each new one needs this registration.
    // Without it ORDER BY RANDOM() would use SQLite's own generator and a seed would no longer
    // repeat the picks. A joined connection got its registration when it was created here.
    sqlite3_create_function(m_connection->handle(), "random", 0, SQLITE_UTF8, nullptr, &sqlRandom, nullptr, nullptr);
}

void dbAccess::forgetCatalogueCheck()
{
    catalogueCopy::forget();
}

// Accepts the two catalogue file names and nothing else, so the player's file cannot come under
// the replacement rule of readCatalogue.
void dbAccess::OpenDB(const QString &p)
{
    if (p != playersFile() && p != infoFile())
        throw sqlError(QStringLiteral("OpenDB opens the delivered catalogue only, not %1").arg(p));
    const QString path = platform::userFile(p);
    if (!QFileInfo::exists(path))
        catalogueCopy::forget(); // a copy gone since the last look: look again
    // Must run before the connection is opened: it may write new working copies, and the
    // connection should see the finished file.
    catalogueCopy::ensureCurrent();
    openConnection(path, false);
    // Set after openConnection, whose CloseDB clears it. A name here is what allows readCatalogue
    // to replace the file.
    m_catalogueName = p;
}

// Opens the player's own file for writing and leaves m_catalogueName empty, so a damaged file is
// reported to the caller and not overwritten.
void dbAccess::OpenStaticDB(const QString &p)
{
    if (p != savedFile())
        throw sqlError(QStringLiteral("OpenStaticDB opens the saved file only, not %1").arg(p));
    const QString path = platform::userFile(p);
    // Copies the delivered file when none exists yet; an existing one holds the player's progress,
    // which a copy would wipe out.
    if (!QFileInfo::exists(path))
        catalogueCopy::copyDelivered(p);
    openConnection(path, true);
    if (!savedSchemaChecked(path))
        dbSchema::ensureSavedSchema(*m_connection);
}

// Gives up this object's share of the connection. A dbTransaction or another dbAccess that shares
// it keeps it open until it lets go as well.
void dbAccess::CloseDB()
{
    m_connection.reset();
    m_path.clear();
    m_catalogueName.clear();
    m_lastCommand.clear();
}

// A read of the catalogue that finds its working copy damaged copies the delivered file again and
// runs once more on the fresh copy; the player's own file is never replaced here.
template <typename Read>
auto dbAccess::readCatalogue(Read &&read)
{
    try {
        return read();
    } catch (const sqlError &e) {
        // Retries when both hold: a catalogue file is open and the error means a damaged file.
        // Anything else, such as an error in the SQL, goes on to the caller.
        if (m_catalogueName.isEmpty() || !e.damagedFile())
            throw;
        // Name and command are copied out because CloseDB clears both, and the reads that build
        // their statement from m_lastCommand need it again on the second run.
        const QString name = m_catalogueName;
        const QString command = m_lastCommand;
        qCWarning(lcData) << name << "answered" << e.text() << "- copying it again from the delivered file";
        CloseDB();
        catalogueCopy::replaceDamaged(name);
        OpenDB(name);
        m_lastCommand = command;
        // The second run is outside the try, so a fresh copy that fails too throws to the caller
        // and cannot loop. Each read must fetch connection() inside its lambda, since the
        // connection of the first run is gone by now.
        return read();
    }
}

// Starts a transaction on the open file and lists its connection for others to join. The scope is
// built before the map is touched, so a failure to start leaves no entry behind.
dbTransaction dbAccess::transaction()
{
    dbTransaction scope(m_connection ? m_connection : throw sqlError(QStringLiteral("no database is open")));
    auto &ambient = ambientConnections()[m_path];
    // The outermost transaction on a file registers it and is the one to unregister it. A nested
    // one finds a live entry and leaves it, so its end does not hide the connection while the
    // outer one still runs.
    if (!ambient.lock()) {
        ambient = m_connection;
        scope.m_registered = true;
    }
    return scope;
}

// ---- names and conditions -------------------------------------------------------------------

QString dbAccess::table(const QString &tableName)
{
    // SQLite cannot bind a table name to a mark, so the name is looked up in the schema's list and
    // the listed spelling goes into the statement, quoted.
    const auto known = dbSchema::knownTable(tableName.trimmed());
    if (!known)
        throw sqlError(QStringLiteral("no such table: %1").arg(tableName));
    return quoteIdentifier(*known);
}

// Accepts "*", "count(*)" in any case, or a comma-separated list of known columns. One unknown or
// empty part, as in "id,,rating", refuses the whole list.
QString dbAccess::selection(const QString &itemToSelect)
{
    const QString item = itemToSelect.trimmed();
    if (item == QLatin1String("*"))
        return item;
    if (item.compare(QLatin1String("count(*)"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("count(*)");
    QStringList columns;
    for (const QString &part : item.split(QLatin1Char(','))) {
        const auto known = dbSchema::knownColumn(part.trimmed());
        if (!known)
            throw sqlError(QStringLiteral("no such column: %1").arg(part));
        columns << quoteIdentifier(*known);
    }
    return columns.join(QStringLiteral(", "));
}

// Turns the three text pieces of a condition into SQL with a mark and a value to bind. Operator
// "='" with value "RARE'" gives the column followed by " = ?" and the value RARE; ">" with " 80 "
// gives " > ?" and 80. The column must be known and the operator listed, otherwise it throws.
dbAccess::condition dbAccess::parseCondition(const QString &wCol, const QString &wPar, const QString &wValue)
{
    const auto column = dbSchema::knownColumn(wCol.trimmed());
    if (!column)
        throw sqlError(QStringLiteral("no such column: %1").arg(wCol));
    const QString name = quoteIdentifier(*column);
    const QString op = wPar.trimmed();

    // "NOT" with "NULL" becomes IS NOT NULL, which has no mark; hasValue is false so that callers
    // bind nothing for it.
    if (op.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0
        && wValue.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return {name + QStringLiteral(" IS NOT NULL"), {}, false};

    static const QStringList operators{QStringLiteral("="), QStringLiteral("=="), QStringLiteral("!="),
                                       QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"),
                                       QStringLiteral("<="), QStringLiteral(">=")};
    if (op.endsWith(QLatin1Char('\''))) {
        // a comparison with quoted text: the value carries the closing quote
        const QString bare = op.left(op.size() - 1).trimmed();
        // Text from a quoted comparison keeps its blanks, as they may be part of the name; the
        // unquoted branch below trims its value.
        if (operators.contains(bare))
            return {name + QLatin1Char(' ') + bare + QStringLiteral(" ?"), stripClosingQuote(wValue), true};
    } else if (operators.contains(op)) {
        return {name + QLatin1Char(' ') + op + QStringLiteral(" ?"), wValue.trimmed(), true};
    }
    throw sqlError(QStringLiteral("unsupported condition: %1%2%3").arg(wCol, wPar, wValue));
}

// The shared body of the three select methods. Names and condition are checked before
// readCatalogue is entered, so a bad argument throws without a statement being run.
queryResult dbAccess::selectWhere(const QString &tableName, const QString &itemToSelect, const QString &wCol,
                                  const QString &wPar, const QString &wValue)
{
    const condition where = parseCondition(wCol, wPar, wValue);
    m_lastCommand = QStringLiteral("SELECT ") + selection(itemToSelect) + QStringLiteral(" FROM ") + table(tableName)
        + QStringLiteral(" WHERE ") + where.sql;
    return readCatalogue([&] {
        sqlStatement statement(connection(), m_lastCommand);
        if (where.hasValue) {
            // The quote that ended the operator decides the binding: quoted values go through bind
            // as text, bare ones through bindValue.
            if (wPar.trimmed().endsWith(QLatin1Char('\'')))
                statement.bind(1, where.value);
            else
                statement.bindValue(1, where.value);
        }
        return statement.all();
    });
}

// Returns all matching rows, as MultipleSelectWhereAll does; the statement has no LIMIT, so a
// caller that wants one row must take it from the result.
queryResult dbAccess::SingleSelectWhere(const QString &tableName, const QString &itemToSelect, const QString &wCol,
                                        const QString &wPar, const QString &wValue)
{
    return selectWhere(tableName, itemToSelect, wCol, wPar, wValue);
}

// Despite its name, row is the position of a column within each result row: with "id, rating"
// selected, 1 collects the ratings.
QStringList dbAccess::MultipleSelectWhere(const QString &tableName, const QString &itemToSelect, const QString &wCol,
                                          const QString &wPar, const QString &wValue, int row)
{
    QStringList values;
    for (const dbRow &r : selectWhere(tableName, itemToSelect, wCol, wPar, wValue))
        values << entryText(r, std::size_t(row));
    return values;
}

queryResult dbAccess::MultipleSelectWhereAll(const QString &tableName, const QString &itemToSelect,
                                             const QString &wCol, const QString &wPar, const QString &wValue)
{
    return selectWhere(tableName, itemToSelect, wCol, wPar, wValue);
}

// Fetches several cards in one query. Rows come back ordered by id, not in the order of ids; a
// repeated id gives one match and an unknown id gives none, so the result must not be paired with
// ids by index.
queryResult dbAccess::SelectIds(const QString &tableName, const QStringList &ids)
{
    // No ids means no rows, and no statement needs to run.
    if (ids.isEmpty())
        return {};
    QStringList marks;
    marks.fill(QStringLiteral("?"), ids.size());
    m_lastCommand = QStringLiteral("SELECT * FROM ") + table(tableName) + QStringLiteral(" WHERE id IN (")
        + marks.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY id");
    return readCatalogue([&] {
        sqlStatement statement(connection(), m_lastCommand);
        // SQLite numbers its marks from 1, hence i + 1.
        for (int i = 0; i < ids.size(); ++i)
            statement.bindValue(i + 1, ids[i]);
        return statement.all();
    });
}

// Reads the first column of the first row as an int; no row, or text that is not a number, gives
// 0. It serves both files: with the saved file open, readCatalogue passes errors straight on.
int dbAccess::scalar(const QString &sql, const QStringList &values)
{
    m_lastCommand = sql;
    return readCatalogue([&] {
        sqlStatement statement(connection(), sql);
        for (int i = 0; i < values.size(); ++i)
            statement.bind(i + 1, values[i]);
        return statement.step() ? statement.text(0).toInt() : 0;
    });
}

// Writes skip readCatalogue, so a failure reaches the caller and the statement is not repeated.
void dbAccess::runWrite(const QString &sql, const QStringList &values)
{
    m_lastCommand = sql;
    sqlStatement statement(connection(), sql);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 1, values[i]);
    statement.run();
}

// ---- collection -----------------------------------------------------------------------------

int dbAccess::doesPlayerExist(const QString &player)
{
    // The answer is reversed from what the name suggests: 0 when the card is in the collection, 1
    // when it is not. A failed query also gives 0.
    try {
        m_lastCommand = QStringLiteral("SELECT playerName FROM savedPlayers WHERE playerName = ?");
        sqlStatement statement(connection(), m_lastCommand);
        statement.bind(1, player);
        return statement.step() ? 0 : 1;
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return 0;
    }
}

// Adds one copy of a card. The first copy inserts a row with count 1 and returns 1; a further copy
// raises count and returns 0. A database error is logged and returns 0 too, so 0 alone does not
// prove that a copy was added.
int dbAccess::InsertIntoPlayerSave(const QString &player, const QString &classWorth, const QString &rating,
                                   const QString &position, const QString &leagueId, const QString &clubId,
                                   const QString &nationId)
{
    try {
        if (doesPlayerExist(player) == 1) {
            m_lastCommand = QStringLiteral(
                "INSERT INTO savedPlayers(playerName, CLASSWORTH, playerRating, count, playerPosition, leagueId, "
                "clubId, nationId) VALUES (?, ?, ?, 1, ?, ?, ?, ?)");
            sqlStatement statement(connection(), m_lastCommand);
            statement.bind(1, player);
            // A class worth that parses as a number is bound as a double, since the card list
            // sorts by CLASSWORTH and SQLite orders numbers and text differently.
            bool isNumber = false;
            const double worth = classWorth.toDouble(&isNumber);
            if (isNumber)
                statement.bind(2, worth);
            else
                statement.bind(2, classWorth);
            statement.bindValue(3, rating);
            statement.bind(4, position);
            statement.bindValue(5, leagueId);
            statement.bindValue(6, clubId);
            statement.bindValue(7, nationId);
            statement.run();
            return 1;
        }
        runWrite(QStringLiteral("UPDATE savedPlayers SET count = count + 1 WHERE playerName = ?"), {player});
        return 0;
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return 0;
    }
}

// Returns the count when it is above 1, otherwise 1, whether the player owns one copy or none. Use
// playerCopies to tell these apart.
int dbAccess::moreThanOnePlayer(const QString &player)
{
    try {
        m_lastCommand = QStringLiteral("SELECT count FROM savedPlayers WHERE playerName = ? AND count > 1");
        sqlStatement statement(connection(), m_lastCommand);
        statement.bind(1, player);
        return statement.step() ? int(statement.integer(0)) : 1;
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return 1;
    }
}

// Gives 0 for a card that is not owned, and lets a database error through instead of logging it.
qint64 dbAccess::playerCopies(const QString &player)
{
    m_lastCommand = QStringLiteral("SELECT count FROM savedPlayers WHERE playerName = ?");
    sqlStatement statement(connection(), m_lastCommand);
    statement.bind(1, player);
    return statement.step() ? statement.integer(0) : 0;
}

// Looks up many cards with one query. Cards not owned have no key in the hash, so value() gives 0
// for them.
QHash<QString, int> dbAccess::copiesOf(const QStringList &players)
{
    QHash<QString, int> copies;
    if (players.isEmpty())
        return copies;
    QStringList marks;
    marks.fill(QStringLiteral("?"), players.size());
    m_lastCommand = QStringLiteral("SELECT playerName, count FROM savedPlayers WHERE playerName IN (")
        + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    sqlStatement statement(connection(), m_lastCommand);
    for (int i = 0; i < players.size(); ++i)
        statement.bind(i + 1, players[i]);
    while (statement.step())
        copies.insert(statement.text(0), int(statement.integer(1)));
    return copies;
}

// Takes away one copy: a count of 3 becomes 2 and returns 0, while a last copy has its row deleted
// and returns 1. A card that is not owned also returns 1, its DELETE matching no row.
int dbAccess::DeleteSavedPlayer(const QString &player)
{
    try {
        if (moreThanOnePlayer(player) == 1) {
            runWrite(QStringLiteral("DELETE FROM savedPlayers WHERE playerName = ?"), {player});
            return 1;
        }
        runWrite(QStringLiteral("UPDATE savedPlayers SET count = count - 1 WHERE playerName = ?"), {player});
        return 0;
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return 0;
    }
}

void dbAccess::DeleteSavedPlayers()
{
    runWrite(QStringLiteral("DELETE FROM savedPlayers"), {});
}

// Takes the class letter that starts the card ids and counts rows, so a card owned three times
// counts once.
int dbAccess::getPlayerCount(const QString &playerClass)
{
    try {
        return scalar(QStringLiteral("SELECT count(playerName) FROM savedPlayers WHERE SUBSTR(playerName, 1, 1) = ?"),
                      {playerClass});
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return 0;
    }
}

// Here playerClass is the name of the class's table, not its letter, and the catalogue file
// holding it must be open.
int dbAccess::getPlayerCountFull(const QString &playerClass)
{
    try {
        return scalar(QStringLiteral("SELECT count(*) FROM ") + table(playerClass), {});
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return 0;
    }
}

// Returns one page of up to 22 card ids, best first. With mySort "r", the other filters "ANY" and
// DbPosition "22", it gives the second page of cards whose id starts with r.
QStringList dbAccess::SelectMyPlayersSort(const QString &tableName, const QString &itemToSelect, const QString &wCol,
                                          const QString &wPar, const QString &wValue, const QString &mySort,
                                          const QString &valuePosition, const QString &nationId,
                                          const QString &leagueId, const QString &clubId, const QString &DbPosition,
                                          bool isSBC)
{
    const condition where = parseCondition(wCol, wPar, wValue);
    // only the first column is returned: selecting just it lets the ordering index answer alone
    const QString selected = selection(itemToSelect);
    // "*" on savedPlayers narrows to playerName. On another table it stays as it is, and the first
    // column is still the one read.
    const bool collection = dbSchema::knownTable(tableName.trimmed()) == QStringLiteral("savedPlayers");
    const QString first = selected == QLatin1String("*") ? (collection ? quoteIdentifier(QStringLiteral("playerName")) : selected)
                                                         : selected.section(QLatin1Char(','), 0, 0);
    QString sql = QStringLiteral("SELECT ") + first + QStringLiteral(" FROM ") + table(tableName)
        + QStringLiteral(" WHERE ") + where.sql;
    QStringList values;
    if (where.hasValue)
        values << where.value;
    // Adds a clause and its value together, so marks and values stay in step. "ANY" in exactly
    // this spelling means no filter; an empty string is still compared.
    const auto filter = [&](const QString &value, const char *clause) {
        if (value != QLatin1String("ANY")) {
            sql += QLatin1String(clause);
            values << value;
        }
    };
    filter(mySort, " AND SUBSTR(playerName, 1, 1) = ?");
    filter(valuePosition, " AND playerPosition = ?");
    filter(leagueId, " AND leagueId = ?");
    filter(clubId, " AND clubId = ?");
    filter(nationId, " AND nationId = ?");
    if (isSBC)
        sql += QStringLiteral(" AND count > 1");
    // playerName last keeps the order total, so paging never shows a card twice or skips one
    sql += QStringLiteral(" ORDER BY CLASSWORTH DESC, playerRating DESC, playerName LIMIT 22 OFFSET ?");
    // DbPosition counts rows, not pages: the third page starts at 44. Text that is not a number,
    // or a negative offset, is refused before the query runs.
    bool isNumber = false;
    const qint64 offset = DbPosition.trimmed().toLongLong(&isNumber);
    if (!isNumber || offset < 0)
        throw sqlError(QStringLiteral("page offset is not a number: %1").arg(DbPosition));

    m_lastCommand = sql;
    return readCatalogue([&] {
        sqlStatement statement(connection(), sql);
        int index = 1;
        // Values follow the order of their marks: the condition's value if it has one, then the
        // filters as added, then the offset in the last mark.
        for (const QString &value : values)
            statement.bindValue(index++, value);
        statement.bind(index, offset);
        QStringList ids;
        while (statement.step())
            ids << statement.text(0);
        return ids;
    });
}

// ---- pack draw picks ------------------------------------------------------------------------

QString dbAccess::getOverridePlayer(int minRating, const QString &currentQuality)
{
    // The upper bound is exclusive: a minRating of 80 allows ratings 80 to 84.
    const int max = minRating + 5;
    // Drawn for all qualities, though just INFORM uses it. Moving it into that branch would shift
    // the random sequence and change what a seed produces.
    const int r = randomSource::instance().range(1, 100);
    const QString from = QStringLiteral("SELECT * FROM ") + table(currentQuality)
        + QStringLiteral(" WHERE rating >= ? AND rating < ?");
    const auto pick = [&](const QString &sql) -> QString {
        m_lastCommand = sql;
        return readCatalogue([&] {
            sqlStatement statement(connection(), sql);
            statement.bind(1, minRating).bind(2, max);
            return statement.step() ? statement.text(0) : QString();
        });
    };
    // A draw of 74 or less tries the cards marked ISNEWTOTW first. When none lies in the rating
    // range, the pick below falls back to the whole range.
    if (r <= 74 && currentQuality == QLatin1String("INFORM")) {
        const QString fresh = pick(from + QStringLiteral(" AND ISNEWTOTW = 1 ORDER BY RANDOM() LIMIT 1"));
        if (!fresh.isEmpty())
            return fresh;
    }
    return pick(from + QStringLiteral(" ORDER BY RANDOM() LIMIT 1"));
}

// A draw above 74 picks from the whole inform table, a lower one from the ISNEWTOTW cards. The
// result is an empty string when no row matches.
QString dbAccess::getInformPlayer()
{
    const int r = randomSource::instance().range(1, 100);
    m_lastCommand = r > 74 ? QStringLiteral("SELECT * FROM inform ORDER BY RANDOM() LIMIT 1")
                           : QStringLiteral("SELECT * FROM inform WHERE ISNEWTOTW = 1 ORDER BY RANDOM() LIMIT 1");
    return readCatalogue([&] {
        sqlStatement statement(connection(), m_lastCommand);
        return statement.step() ? statement.text(0) : QString();
    });
}

// ---- saved packs ----------------------------------------------------------------------------

int dbAccess::InsertIntoPackSave(const QString &PackName, const QStringList &selectedPlayers, const QString &score)
{
    try {
        // The statement names columns player0 to player15 at most; players beyond the sixteenth
        // are left out.
        const qsizetype count = std::min<qsizetype>(selectedPlayers.size(), 16);
        QString columns = QStringLiteral("packName");
        QString marks = QStringLiteral("?");
        for (qsizetype i = 0; i < count; ++i) {
            columns += QStringLiteral(", player%1").arg(i);
            marks += QStringLiteral(", ?");
        }
        m_lastCommand = QStringLiteral("INSERT INTO savedPacks (") + columns + QStringLiteral(", score) VALUES (")
            + marks + QStringLiteral(", ?)");
        sqlStatement statement(connection(), m_lastCommand);
        statement.bind(1, PackName);
        // Mark 1 is the pack name, so player i goes to mark i + 2 and the score to the one after:
        // with three players, marks 2 to 4 and then 5.
        for (qsizetype i = 0; i < count; ++i)
            statement.bind(int(i) + 2, selectedPlayers[i]);
        statement.bindValue(int(count) + 2, score);
        statement.run();
        return 1;
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return 0;
    }
}

// Takes the score from the last column of the row, so score has to stay the last column of
// savedPacks.
QString dbAccess::bestPack()
{
    m_lastCommand = QStringLiteral("SELECT * FROM savedPacks ORDER BY score DESC LIMIT 1");
    sqlStatement statement(connection(), m_lastCommand);
    if (!statement.step())
        return QStringLiteral("0");
    return statement.text(statement.columnCount() - 1);
}

void dbAccess::DeleteRowSavedPack(const QString &packName)
{
    runWrite(QStringLiteral("DELETE FROM savedPacks WHERE packName = ?"), {packName});
}

void dbAccess::DeleteAllSavedPacks()
{
    runWrite(QStringLiteral("DELETE FROM savedPacks"), {});
}

// ---- saved squads ---------------------------------------------------------------------------

int dbAccess::InsertIntoSquadSave(const QString &SquadName, const QString &formation, const QStringList &players,
                                  const QString &rating, const QString &chemistry)
{
    // the old squad of that name goes only when the new one is in: both in one transaction
    dbTransaction scope = transaction();
    // Stands outside the try: an error here goes to the caller, while a failed insert is logged
    // and returns 0. In both cases the scope ends without a commit and the old squad stays.
    runWrite(QStringLiteral("DELETE FROM savedSquads WHERE squadName = ?"), {SquadName});
    try {
        QString marks;
        QString columns;
        for (int i = 0; i < 11; ++i) {
            columns += QStringLiteral(", player%1").arg(i);
            marks += QStringLiteral(", ?");
        }
        m_lastCommand = QStringLiteral("INSERT INTO savedSquads (squadName, formation") + columns
            + QStringLiteral(", rating, chemistry) VALUES (?, ?") + marks + QStringLiteral(", ?, ?)");
        sqlStatement statement(connection(), m_lastCommand);
        statement.bind(1, SquadName).bind(2, formation);
        // Eleven slots are bound whatever the list holds: missing players become empty text and
        // extra ones are dropped. Marks 1 and 2 are name and formation, 3 to 13 the players, 14
        // and 15 rating and chemistry.
        for (int i = 0; i < 11; ++i)
            statement.bind(i + 3, i < players.size() ? players[i] : QString(QLatin1String("")));
        statement.bind(14, rating).bind(15, chemistry);
        statement.run();
        scope.commit();
        return 1;
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return 0;
    }
}

void dbAccess::DeleteRowSavedSquad(const QString &squadName)
{
    runWrite(QStringLiteral("DELETE FROM savedSquads WHERE squadName = ?"), {squadName});
}

void dbAccess::DeleteAllSavedSquads()
{
    runWrite(QStringLiteral("DELETE FROM savedSquads"), {});
}

// ---- challenges -----------------------------------------------------------------------------

queryResult dbAccess::SelectMainSBC()
{
    m_lastCommand = QStringLiteral("SELECT * FROM SBC WHERE Category IS NULL AND SubCategory IS NULL");
    return readCatalogue([&] {
        sqlStatement statement(connection(), m_lastCommand);
        return statement.all();
    });
}

void dbAccess::insertSBC(const QString &id, const QString &SubCategory)
{
    runWrite(QStringLiteral("INSERT INTO savedSBC (id, SubCategory) VALUES (?, ?)"), {id, SubCategory});
}

void dbAccess::insertSubCategorySBC(const QString &id, const QString &Category)
{
    runWrite(QStringLiteral("INSERT INTO savedSBC (id, Category) VALUES (?, ?)"), {id, Category});
}

// Works on the saved file; a challenge counts as done once at least one savedSBC row has its id.
bool dbAccess::sbcDone(const QString &id)
{
    m_lastCommand = QStringLiteral("SELECT count(*) FROM savedSBC WHERE id = ?");
    sqlStatement statement(connection(), m_lastCommand);
    statement.bind(1, id);
    return statement.step() && statement.text(0) != QLatin1String("0");
}

namespace {
// Returns one of two fixed names, since a column name cannot be bound to a mark and is joined into
// the statement text.
QString categoryColumn(const QString &column)
{
    const QString name = column.trimmed();
    if (name.compare(QLatin1String("Category"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Category");
    if (name.compare(QLatin1String("SubCategory"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SubCategory");
    throw sqlError(QStringLiteral("no such challenge column: %1").arg(column));
}
void refuseOverride(const QString &queryOverride)
{
    // statement text is never taken from a caller; the built statement runs instead
    if (!queryOverride.isEmpty())
        qCWarning(lcData) << "a statement text passed in was not run";
}
} // namespace

// Counts solved rows in savedSBC, so it needs the saved file open, whereas categoryAll counts the
// SBC table of the info catalogue. Comparing the two takes both files.
int dbAccess::categoryDone(const QString &column, const QString &id, const QString &queryOverride)
{
    refuseOverride(queryOverride);
    return scalar(QStringLiteral("SELECT count(*) FROM savedSBC WHERE ") + categoryColumn(column)
                      + QStringLiteral(" = ?"),
                  {id});
}

int dbAccess::categoryAll(const QString &column, const QString &id, const QString &queryOverride)
{
    refuseOverride(queryOverride);
    return scalar(QStringLiteral("SELECT count(*) FROM SBC WHERE ") + categoryColumn(column) + QStringLiteral(" = ?"),
                  {id});
}

// The id "all" is reserved and empties the table; any other value removes the rows with that id.
void dbAccess::DeleteRowSavedSBC(const QString &sbcId)
{
    if (sbcId == QLatin1String("all"))
        runWrite(QStringLiteral("DELETE FROM savedSBC"), {});
    else
        runWrite(QStringLiteral("DELETE FROM savedSBC WHERE id = ?"), {sbcId});
}

// ---- transactions ---------------------------------------------------------------------------

dbTransaction::dbTransaction(std::shared_ptr<sqlConnection> connection)
    : m_connection(std::move(connection)), m_transaction(std::make_unique<sqlTransaction>(*m_connection))
{
}

dbTransaction::dbTransaction(dbTransaction &&other) noexcept
    : m_connection(std::move(other.m_connection)), m_transaction(std::move(other.m_transaction)),
      m_registered(other.m_registered)
{
    // The registration moves with the scope; otherwise the end of the moved-from object could
    // remove the entry while the transaction is still running.
    other.m_registered = false;
}

dbTransaction::~dbTransaction()
{
    // The transaction ends before the entry is erased, so the file stays listed for as long as the
    // transaction is open.
    m_transaction.reset(); // rolls back unless committed
    if (m_registered && m_connection)
        ambientConnections().erase(m_connection->path());
}

// Leaves the registration in place: until the scope is destroyed, a dbAccess opening this file
// still joins the same connection.
void dbTransaction::commit()
{
    if (m_transaction)
        m_transaction->commit();
}
