#pragma once
// The one class that opens the game's three database files and runs every statement on them.
// A caller opens the file it needs, runs one or a few operations and closes it again.
//
// Every value reaches SQLite as a bound parameter; table and column names are accepted only from
// the game's fixed lists and quoted as identifiers, so no text from data or input can change what
// a statement does.
#include "rules/data/sqliteDb.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class dbTransaction;

class dbAccess
{
public:
    dbAccess() = default;
    ~dbAccess();
    dbAccess(const dbAccess &) = delete;
    dbAccess &operator=(const dbAccess &) = delete;

    // Opening and closing -------------------------------------------------------------------
    // players19.db or info19.db: copies both delivered files into the per-user folder first when a
    // working copy is missing, the delivered files differ from the ones copied, or the game's version
    // differs from "lastDbUpdate" (catalogueCopy). A read that finds the working copy damaged
    // ("malformed", "not a database") copies that file again and runs once more.
    void OpenDB(const QString &p);
    // saved19.db: copies the delivered empty file only when the working copy is missing.
    void OpenStaticDB(const QString &p);
    void CloseDB();
    // The settings that tell whether the catalogue is current changed: check it again at the next open.
    static void forgetCatalogueCheck();
    [[nodiscard]] bool isOpen() const { return bool(m_connection); }
    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QString connectionText() const { return m_path.isEmpty() ? QString() : QStringLiteral("URI=file:") + m_path; }
    [[nodiscard]] sqlConnection &connection();

    // Starts a transaction on the open file. Until it ends, every dbAccess (and the settings
    // store) that opens the same file joins it, so an operation that takes a pack and gives cards
    // commits all of it or nothing.
    [[nodiscard]] dbTransaction transaction();

    // Generic selects -----------------------------------------------------------------------
    // "SELECT itemToSelect FROM 'tableName' WHERE wCol wPar wValue" with the game's three shapes of
    // condition: a numeric id (wPar "="), a quoted comparison (wPar "= '", " = '" or " != '" and
    // wValue ending in the closing quote) and the not-null test (wPar "NOT ", wValue "NULL").
    [[nodiscard]] queryResult SingleSelectWhere(const QString &tableName, const QString &itemToSelect,
                                                const QString &wCol, const QString &wPar, const QString &wValue);
    [[nodiscard]] QStringList MultipleSelectWhere(const QString &tableName, const QString &itemToSelect,
                                                  const QString &wCol, const QString &wPar, const QString &wValue,
                                                  int row);
    [[nodiscard]] queryResult MultipleSelectWhereAll(const QString &tableName, const QString &itemToSelect,
                                                     const QString &wCol, const QString &wPar, const QString &wValue);
    // Every row of tableName whose numeric id is one of ids, in one statement (rows in id order).
    [[nodiscard]] queryResult SelectIds(const QString &tableName, const QStringList &ids);

    // Collection ----------------------------------------------------------------------------
    [[nodiscard]] int doesPlayerExist(const QString &player);
    int InsertIntoPlayerSave(const QString &player, const QString &classWorth, const QString &rating,
                             const QString &position, const QString &leagueId, const QString &clubId,
                             const QString &nationId);
    [[nodiscard]] int moreThanOnePlayer(const QString &player);
    // The copies of a card the collection holds, 0 when it holds none. Unlike the reads above it
    // has no fallback: a failed read throws sqlError, because the callers compare the copies before
    // and after a write and must never take a failure for "none".
    [[nodiscard]] qint64 playerCopies(const QString &player);
    // The copies owned of each of players that the collection holds, in one statement.
    [[nodiscard]] QHash<QString, int> copiesOf(const QStringList &players);
    int DeleteSavedPlayer(const QString &player);
    void DeleteSavedPlayers();
    [[nodiscard]] int getPlayerCount(const QString &playerClass);
    [[nodiscard]] int getPlayerCountFull(const QString &playerClass);
    [[nodiscard]] QStringList SelectMyPlayersSort(const QString &tableName, const QString &itemToSelect,
                                                  const QString &wCol, const QString &wPar, const QString &wValue,
                                                  const QString &mySort, const QString &valuePosition,
                                                  const QString &nationId, const QString &leagueId,
                                                  const QString &clubId, const QString &DbPosition, bool isSBC);

    // Pack draw picks -----------------------------------------------------------------------
    [[nodiscard]] QString getOverridePlayer(int minRating, const QString &currentQuality);
    [[nodiscard]] QString getInformPlayer();

    // Saved packs ---------------------------------------------------------------------------
    int InsertIntoPackSave(const QString &PackName, const QStringList &selectedPlayers, const QString &score);
    [[nodiscard]] QString bestPack();
    // Deletes the saved packs of that name (even one named "all"); the club reset empties the
    // table with DeleteAllSavedPacks.
    void DeleteRowSavedPack(const QString &packName);
    void DeleteAllSavedPacks();

    // Saved squads --------------------------------------------------------------------------
    // players: the eleven slot ids in slot order (missing entries are stored as empty text).
    int InsertIntoSquadSave(const QString &SquadName, const QString &formation, const QStringList &players,
                            const QString &rating, const QString &chemistry);
    void DeleteRowSavedSquad(const QString &squadName); // that name only, even "all"
    void DeleteAllSavedSquads();

    // Challenges ----------------------------------------------------------------------------
    [[nodiscard]] queryResult SelectMainSBC();
    void insertSBC(const QString &id, const QString &SubCategory);
    void insertSubCategorySBC(const QString &id, const QString &Category);
    [[nodiscard]] bool sbcDone(const QString &id);
    [[nodiscard]] int categoryDone(const QString &column, const QString &id, const QString &queryOverride = {});
    [[nodiscard]] int categoryAll(const QString &column, const QString &id, const QString &queryOverride = {});
    void DeleteRowSavedSBC(const QString &sbcId); // "all" empties the table

    // The fixed file names.
    static QString playersFile() { return QStringLiteral("players19.db"); }
    static QString infoFile() { return QStringLiteral("info19.db"); }
    static QString savedFile() { return QStringLiteral("saved19.db"); }

private:
    struct condition
    {
        QString sql;   // e.g. "\"id\" = ?"
        QString value; // bound to the ? (unused for the not-null test)
        bool hasValue = false;
    };
    [[nodiscard]] static condition parseCondition(const QString &wCol, const QString &wPar, const QString &wValue);
    [[nodiscard]] static QString selection(const QString &itemToSelect);
    [[nodiscard]] static QString table(const QString &tableName);
    [[nodiscard]] queryResult selectWhere(const QString &tableName, const QString &itemToSelect,
                                          const QString &wCol, const QString &wPar, const QString &wValue);
    [[nodiscard]] int scalar(const QString &sql, const QStringList &values);
    void runWrite(const QString &sql, const QStringList &values);
    void openConnection(const QString &path, bool writable);
    template <typename Read>
    auto readCatalogue(Read &&read);

    std::shared_ptr<sqlConnection> m_connection;
    QString m_path;
    QString m_catalogueName; // the catalogue file opened with OpenDB, "" for the player's file
    QString m_lastCommand;
};

// A transaction on a dbAccess's file; rolls back unless commit() is called.
class dbTransaction
{
public:
    dbTransaction(dbTransaction &&other) noexcept;
    ~dbTransaction();
    dbTransaction(const dbTransaction &) = delete;
    dbTransaction &operator=(const dbTransaction &) = delete;
    dbTransaction &operator=(dbTransaction &&) = delete;
    void commit();

private:
    friend class dbAccess;
    explicit dbTransaction(std::shared_ptr<sqlConnection> connection);
    std::shared_ptr<sqlConnection> m_connection;
    std::unique_ptr<sqlTransaction> m_transaction;
    bool m_registered = false;
};
