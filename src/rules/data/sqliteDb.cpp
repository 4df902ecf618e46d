/*
 * Wraps SQLite connections, prepared statements and transactions in objects that release their
 * handles when they go out of scope. A statement is compiled in its constructor, given its
 * parameters, then stepped; the column readers look at the row the last step reached. Result codes
 * that mean failure are thrown as sqlError with SQLite's message and code, except in destructors
 * and reset. A statement keeps a reference to its connection for error texts, so the connection
 * object must outlive it.
 */
#include "rules/data/sqliteDb.h"

#include <sqlite3.h>

sqlError::sqlError(const QString &message, int code)
    : std::runtime_error(message.toStdString()), m_code(code)
{
}

bool sqlError::damagedFile() const
{
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = m_code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

sqlConnection::sqlConnection(const QString &path, mode openMode) : m_path(path)
{
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (openMode) {
    case mode::readOnly: flags |= SQLITE_OPEN_READONLY; break;
    case mode::readWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case mode::readWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    const QByteArray encoded = path.toUtf8();
    const int rc = sqlite3_open_v2(encoded.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        // A failed open usually still yields a handle, and the destructor does not run after a
        // throwing constructor, so it is closed here, after its message was copied. Closing a null
        // handle does nothing.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw sqlError(QStringLiteral("cannot open %1: %2").arg(path, message), rc);
    }
    sqlite3_extended_result_codes(m_db, 1);
    // A call that meets another connection's lock retries for up to 5000 ms before it fails as
    // busy.
    sqlite3_busy_timeout(m_db, 5000);
}

sqlConnection::~sqlConnection()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

void sqlConnection::exec(const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : lastError();
        // SQLite allocated this text, so it is copied first and then given back; freeing null is
        // harmless.
        sqlite3_free(error);
        throw sqlError(message + QStringLiteral(" in: ") + sql, rc);
    }
}

bool sqlConnection::inTransaction() const
{
    // Autocommit is off exactly while a BEGIN is open.
    return sqlite3_get_autocommit(m_db) == 0;
}

qint64 sqlConnection::changes() const
{
    return sqlite3_changes64(m_db);
}

QString sqlConnection::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

sqlStatement::sqlStatement(sqlConnection &connection, const QString &sql) : m_connection(connection), m_sql(sql)
{
    const QByteArray encoded = sql.toUtf8();
    // Only the first statement in sql is compiled, as the tail pointer is not asked for; exec is
    // the one that runs several.
    const int rc = sqlite3_prepare_v2(connection.handle(), encoded.constData(), int(encoded.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = connection.lastError();
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw sqlError(message + QStringLiteral(" in: ") + sql, rc);
    }
}

sqlStatement::~sqlStatement()
{
    sqlite3_finalize(m_stmt);
}

namespace {
void checkBind(int rc, sqlConnection &connection, const QString &sql)
{
    if (rc != SQLITE_OK)
        throw sqlError(connection.lastError() + QStringLiteral(" binding in: ") + sql, rc);
}
} // namespace

sqlStatement &sqlStatement::bind(int index, const QString &value)
{
    const QByteArray encoded = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because encoded is gone when this
    // returns.
    checkBind(sqlite3_bind_text(m_stmt, index, encoded.constData(), int(encoded.size()), SQLITE_TRANSIENT),
              m_connection, m_sql);
    return *this;
}

sqlStatement &sqlStatement::bind(int index, qint64 value)
{
    checkBind(sqlite3_bind_int64(m_stmt, index, value), m_connection, m_sql);
    return *this;
}

sqlStatement &sqlStatement::bind(int index, double value)
{
    checkBind(sqlite3_bind_double(m_stmt, index, value), m_connection, m_sql);
    return *this;
}

sqlStatement &sqlStatement::bindNull(int index)
{
    checkBind(sqlite3_bind_null(m_stmt, index), m_connection, m_sql);
    return *this;
}

sqlStatement &sqlStatement::bindColumn(int index, const sqlStatement &from, int column)
{
    // The other statement must be standing on a row. SQLite copies the value, so that statement
    // may step on afterwards.
    checkBind(sqlite3_bind_value(m_stmt, index, sqlite3_column_value(from.m_stmt, column)), m_connection, m_sql);
    return *this;
}

sqlStatement &sqlStatement::bindValue(int index, const QString &value)
{
    bool isInteger = false;
    const qint64 asInteger = value.toLongLong(&isInteger);
    // Only a text that survives the round trip becomes a number: "42" binds as 42, while "007"
    // would come back as "7" and so stays text.
    if (isInteger && QString::number(asInteger) == value)
        return bind(index, asInteger);
    return bind(index, value);
}

bool sqlStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw sqlError(m_connection.lastError() + QStringLiteral(" in: ") + m_sql, rc);
}

void sqlStatement::reset()
{
    // The result is ignored because it only repeats a failure of the last step, which step has
    // already thrown. Clearing the bindings turns parameters to NULL, so no value of the previous
    // row lingers.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

void sqlStatement::run()
{
    while (step()) {
    }
}

int sqlStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

dbEntry sqlStatement::column(int index) const
{
    // The type is asked first, since reading the column as text may convert it and leave the type
    // undefined.
    if (sqlite3_column_type(m_stmt, index) == SQLITE_NULL)
        return std::nullopt;
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, index));
    // The size is read after the text, so it counts the bytes of the UTF-8 form.
    const int size = sqlite3_column_bytes(m_stmt, index);
    QString value = QString::fromUtf8(data, size);
    if (value.isNull())
        value = QLatin1String(""); // an empty text is present, never absent
    return value;
}

QString sqlStatement::text(int index) const
{
    return column(index).value_or(QString());
}

qint64 sqlStatement::integer(int index) const
{
    // SQLite converts here: NULL reads as 0, so a caller that must tell them apart needs column.
    return sqlite3_column_int64(m_stmt, index);
}

dbRow sqlStatement::row() const
{
    const int count = columnCount();
    dbRow result;
    result.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        result.push_back(column(i));
    return result;
}

queryResult sqlStatement::all()
{
    queryResult rows;
    while (step())
        rows.push_back(row());
    return rows;
}

sqlTransaction::sqlTransaction(sqlConnection &connection) : m_connection(connection)
{
    if (!connection.inTransaction()) {
        // IMMEDIATE takes the write lock at the start, so a scope that reads and then writes
        // cannot find another writer in between. When a transaction is already open, m_owner stays
        // false and both commit and rollback are left to the outer scope.
        connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
        m_owner = true;
    }
}

sqlTransaction::~sqlTransaction()
{
    // Some errors, such as a full disk, make SQLite roll back by itself; a ROLLBACK without an
    // open transaction would fail.
    if (m_owner && !m_done && m_connection.inTransaction()) {
        try {
            m_connection.exec(QStringLiteral("ROLLBACK"));
        } catch (const sqlError &) {
            // nothing more can be done from a destructor; SQLite rolls back on close anyway
        }
    }
}

void sqlTransaction::commit()
{
    if (m_done)
        return;
    // a COMMIT that fails (a lock it cannot get) may leave the transaction open: it is done only
    // once it went through, else the scope still rolls it back
    if (m_owner)
        m_connection.exec(QStringLiteral("COMMIT"));
    m_done = true;
}

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    // Doubling the inner quotes keeps the name one identifier: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
