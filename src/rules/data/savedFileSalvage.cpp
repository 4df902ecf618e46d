#include "rules/data/savedFileSalvage.h"

#include "rules/data/dbSchema.h"
#include "rules/data/devLog.h"
#include "rules/data/sqliteDb.h"

#include <QStringList>
#include <limits>
#include <optional>

namespace {

constexpr qint64 lastRowid = std::numeric_limits<qint64>::max();

QStringList columnsOf(sqlConnection &connection, const QString &table, bool keyOnly = false)
{
    sqlStatement columns(connection, keyOnly ? QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk")
                                             : QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    columns.bind(1, table);
    QStringList names;
    while (columns.step())
        names << columns.text(0);
    return names;
}

QString quotedList(const QStringList &names, const QString &suffix = {})
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << quoteIdentifier(name) + suffix;
    return quoted.join(QStringLiteral(", "));
}

bool hasRowid(sqlConnection &connection, const QString &table)
{
    try {
        sqlStatement probe(connection, QStringLiteral("SELECT rowid FROM ") + quoteIdentifier(table) + QStringLiteral(" LIMIT 0"));
        return true;
    } catch (const sqlError &) {
        return false; // a WITHOUT ROWID table
    }
}

// Copies one table's readable rows. Failures of the damaged file end a read; failures of the fresh
// file are thrown, since then nothing can be promised.
class tableCopy
{
public:
    tableCopy(sqlConnection &from, sqlConnection &to, const QString &table, const QStringList &columns)
        : m_from(from), m_table(quoteIdentifier(table)), m_columns(quotedList(columns)),
          m_count(int(columns.size())),
          m_insert(to, QStringLiteral("INSERT OR IGNORE INTO ") + m_table + QStringLiteral(" (") + m_columns
                           + QStringLiteral(") VALUES (") + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                           + QLatin1Char(')'))
    {
    }

    // Rowid tables: in rowid order; past a damaged place, from the next row that can be read.
    bool byRowid()
    {
        const QString select = QStringLiteral("SELECT rowid, ") + m_columns + QStringLiteral(" FROM ") + m_table
            + QStringLiteral(" WHERE rowid >= ? ORDER BY rowid");
        qint64 from = std::numeric_limits<qint64>::min();
        bool complete = true;
        for (;;) {
            std::optional<qint64> last;
            if (readFrom(select, from, 1, last))
                return complete;
            complete = false;
            // rowids the game writes start at 1; a read that gave nothing moves on by one at least
            qint64 failedAt = last ? *last : std::max<qint64>(from, 0);
            if (failedAt == lastRowid)
                return false;
            ++failedAt;
            const std::optional<qint64> next = firstReadableFrom(select + QStringLiteral(" LIMIT 1"), failedAt);
            if (!next)
                return false;
            from = *next;
        }
    }

    // Tables without rowid: in key order, then from the other end back to the damaged place.
    bool byKey(const QStringList &key)
    {
        const QString select = QStringLiteral("SELECT ") + m_columns + QStringLiteral(" FROM ") + m_table;
        std::optional<qint64> unused;
        if (readFrom(select + QStringLiteral(" ORDER BY ") + quotedList(key), std::nullopt, 0, unused))
            return true;
        readFrom(select + QStringLiteral(" ORDER BY ") + quotedList(key, QStringLiteral(" DESC")), std::nullopt, 0, unused);
        return false;
    }

private:
    // Reads rows until the end (true) or a failure (false); last is the last rowid read.
    bool readFrom(const QString &sql, std::optional<qint64> from, int firstColumn, std::optional<qint64> &last)
    {
        std::optional<sqlStatement> scan;
        try {
            scan.emplace(m_from, sql);
            if (from)
                scan->bind(1, *from);
        } catch (const sqlError &e) {
            qCWarning(lcData) << "cannot read" << m_table << e.text();
            return false;
        }
        for (;;) {
            bool row = false;
            try {
                row = scan->step();
            } catch (const sqlError &e) {
                qCWarning(lcData) << "reading" << m_table << "stopped:" << e.text();
                return false;
            }
            if (!row)
                return true;
            if (firstColumn > 0)
                last = scan->integer(0);
            m_insert.reset();
            for (int i = 0; i < m_count; ++i)
                m_insert.bindColumn(i + 1, *scan, firstColumn + i);
            m_insert.run();
        }
    }

    enum class probe { row, end, failed };

    probe probeAt(const QString &sql, qint64 at, qint64 &rowid)
    {
        try {
            sqlStatement one(m_from, sql);
            one.bind(1, at);
            if (!one.step())
                return probe::end;
            rowid = one.integer(0);
            return probe::row;
        } catch (const sqlError &) {
            return probe::failed;
        }
    }

    // The rowid of the first row at or after `at` that can be read, skipping what cannot: probes
    // one by one for a while, then in growing steps, then narrows back to the first place that
    // reads. Nothing when no readable row follows.
    std::optional<qint64> firstReadableFrom(const QString &sql, qint64 at)
    {
        qint64 lastFailed = at - 1;
        qint64 step = 1;
        for (int tries = 0;; ++tries) {
            qint64 rowid = 0;
            probe found = probeAt(sql, at, rowid);
            if (found != probe::failed) {
                qint64 low = lastFailed;
                qint64 high = at;
                while (high - low > 1) {
                    const qint64 middle = low + (high - low) / 2;
                    qint64 middleRow = 0;
                    const probe there = probeAt(sql, middle, middleRow);
                    if (there == probe::failed) {
                        low = middle;
                    } else {
                        high = middle;
                        found = there;
                        rowid = middleRow;
                    }
                }
                if (found == probe::end)
                    return std::nullopt;
                return rowid;
            }
            lastFailed = at;
            if (at == lastRowid)
                return std::nullopt;
            if (tries >= 16)
                step = step > lastRowid / 2 ? lastRowid : step * 2;
            at = at > lastRowid - step ? lastRowid : at + step;
        }
    }

    sqlConnection &m_from;
    QString m_table;
    QString m_columns;
    int m_count;
    sqlStatement m_insert;
};

} // namespace

const std::vector<QString> &savedFileSalvage::tables()
{
    static const std::vector<QString> names{
        QStringLiteral("settings"),   QStringLiteral("savedPlayers"), QStringLiteral("savedPacks"),
        QStringLiteral("savedSquads"), QStringLiteral("savedSBC"),    QStringLiteral("pendingPacks"),
    };
    return names;
}

std::vector<savedFileSalvage::tableResult> savedFileSalvage::rebuild(const QString &source, const QString &target)
{
    std::vector<tableResult> results;
    sqlConnection to(target, sqlConnection::mode::readWriteCreate);
    dbSchema::ensureSavedSchema(to);
    sqlTransaction transaction(to);

    std::optional<sqlConnection> from;
    try {
        from.emplace(source, sqlConnection::mode::readOnly);
        // also reads a file shorter than its header says (cut off by a full disk or a kill while
        // it was copied), up to where it ends; the connection reads only
        from->exec(QStringLiteral("PRAGMA writable_schema = ON"));
    } catch (const sqlError &e) {
        qCWarning(lcData) << "cannot open" << source << e.text();
    }
    for (const QString &table : tables()) {
        tableResult result{table, 0, true};
        const QStringList wanted = columnsOf(to, table);
        QStringList present;
        bool schemaRead = false;
        if (from) {
            try {
                present = columnsOf(*from, table);
                schemaRead = true;
            } catch (const sqlError &e) {
                qCDebug(lcData) << "cannot read the columns of" << table << e.text();
            }
        }
        QStringList columns;
        for (const QString &column : wanted)
            if (present.contains(column, Qt::CaseInsensitive))
                columns << column;
        if (!schemaRead) {
            result.complete = false;
        } else if (!present.isEmpty() && !columns.isEmpty()) {
            tableCopy copy(*from, to, table, columns);
            result.complete = hasRowid(to, table) ? copy.byRowid() : copy.byKey(columnsOf(to, table, true));
        } // a table the old file never had: nothing to bring over
        results.push_back(result);
    }
    transaction.commit();

    for (tableResult &result : results) {
        sqlStatement count(to, QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(result.table));
        result.rows = count.step() ? count.integer(0) : 0;
    }
    return results;
}

bool savedFileSalvage::tablesReadWhole(const QString &source)
{
    try {
        sqlConnection from(source, sqlConnection::mode::readOnly);
        for (const QString &table : tables()) {
            if (columnsOf(from, table).isEmpty())
                continue; // not in this file
            sqlStatement all(from, QStringLiteral("SELECT * FROM ") + quoteIdentifier(table) + QStringLiteral(" NOT INDEXED"));
            while (all.step()) {
            }
        }
        return true;
    } catch (const sqlError &e) {
        qCDebug(lcData) << "a table of" << source << "does not read whole:" << e.text();
        return false;
    }
}
