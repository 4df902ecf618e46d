#pragma once
// A small RAII layer over SQLite's C API: a connection, a prepared statement and a transaction scope.
// Errors are thrown as sqlError so that callers choose between a fallback and stopping the operation.

#include <QString>
#include <QByteArray>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class sqlError : public std::runtime_error
{
public:
    explicit sqlError(const QString &message, int code = 0);
    [[nodiscard]] int code() const { return m_code; }
    [[nodiscard]] QString text() const { return QString::fromUtf8(what()); }
    // The statement failed because its file is damaged: "malformed" or "not a database".
    [[nodiscard]] bool damagedFile() const;

private:
    int m_code;
};

// One value read from a result column: NULL stays absent, which is not the same as empty text.
using dbEntry = std::optional<QString>;
using dbRow = std::vector<dbEntry>;
using queryResult = std::vector<dbRow>;

// The text of an entry, "" for an absent one.
[[nodiscard]] inline QString entryText(const dbRow &row, std::size_t index)
{
    return index < row.size() && row[index] ? *row[index] : QString();
}

class sqlConnection
{
public:
    enum class mode { readOnly, readWrite, readWriteCreate };

    sqlConnection(const QString &path, mode openMode);
    ~sqlConnection();
    sqlConnection(const sqlConnection &) = delete;
    sqlConnection &operator=(const sqlConnection &) = delete;

    [[nodiscard]] sqlite3 *handle() const { return m_db; }
    [[nodiscard]] const QString &path() const { return m_path; }

    // Runs statements without results (schema, pragmas); throws on failure.
    void exec(const QString &sql);
    [[nodiscard]] bool inTransaction() const;
    [[nodiscard]] qint64 changes() const;
    [[nodiscard]] QString lastError() const;

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
};

class sqlStatement
{
public:
    sqlStatement(sqlConnection &connection, const QString &sql);
    ~sqlStatement();
    sqlStatement(const sqlStatement &) = delete;
    sqlStatement &operator=(const sqlStatement &) = delete;

    // Parameters are numbered from 1, as in SQLite.
    sqlStatement &bind(int index, const QString &value);
    sqlStatement &bind(int index, qint64 value);
    sqlStatement &bind(int index, int value) { return bind(index, static_cast<qint64>(value)); }
    sqlStatement &bind(int index, double value);
    sqlStatement &bindNull(int index);
    // Binds the value of a column of another statement's current row exactly as it is stored
    // (its type included), so a row can be copied from one file to another.
    sqlStatement &bindColumn(int index, const sqlStatement &from, int column);
    // Binds a text that looks like a number as that number (so integer columns compare numerically),
    // anything else as text.
    sqlStatement &bindValue(int index, const QString &value);

    // Advances to the next row; false when done. Throws on failure.
    bool step();
    void reset();
    // Runs a statement that returns no rows.
    void run();

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] dbEntry column(int index) const;
    [[nodiscard]] QString text(int index) const;
    [[nodiscard]] qint64 integer(int index) const;
    [[nodiscard]] dbRow row() const;
    // Steps to the end and copies every row.
    [[nodiscard]] queryResult all();

private:
    sqlConnection &m_connection;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
};

// A transaction that rolls back unless commit() is called. Nested scopes on the same connection
// join the outer one (only the outermost scope commits).
class sqlTransaction
{
public:
    explicit sqlTransaction(sqlConnection &connection);
    ~sqlTransaction();
    sqlTransaction(const sqlTransaction &) = delete;
    sqlTransaction &operator=(const sqlTransaction &) = delete;

    void commit();

private:
    sqlConnection &m_connection;
    bool m_owner = false;
    bool m_done = false;
};

// Quotes a name as an SQL identifier ("ICON - MOMENT").
[[nodiscard]] QString quoteIdentifier(const QString &name);
