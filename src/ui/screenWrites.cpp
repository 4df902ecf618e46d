/*
 * Writes settings on behalf of screens and turns a thrown sqlError into a log line, a notice and a
 * false result. setString and setInt go through the store template, which compares before it
 * writes; clear makes its own check and then uses setString. The notice's wording follows the
 * SQLite result code, and tell hands it to windowShow.
 */
#include "ui/screenWrites.h"

#include "rules/data/devLog.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/windowShow.h"

#include <limits>
#include <sqlite3.h>

const QString screenWrites::notSavedHead = QStringLiteral("The game could not be saved");
const QString screenWrites::packNotOpenedHead = QStringLiteral("The pack could not be opened");

QString screenWrites::noticeFor(int sqliteCode, const QString &head)
{
    // The low byte of an extended SQLite code is its primary code: SQLITE_READONLY_DBMOVED is
    // 1032, and 1032 & 0xff is 8, SQLITE_READONLY.
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
        return head + QStringLiteral(": the disk is full.\nFree some space, then try again.");
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return head + QStringLiteral(": the game's folder is read-only.\nLet the game write to it, then try again.");
    default:
        return head + QStringLiteral(".\nPlease try again.");
    }
}

bool screenWrites::diskRefused(const sqlError &e)
{
    // Covers more codes than noticeFor words separately: I/O errors and locks count as refusals
    // here but get the general notice there.
    switch (e.code() & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return true;
    default:
        return false;
    }
}

QString screenWrites::noticeFor(const sqlError &e, const QString &head)
{
    return noticeFor(e.code(), head);
}

void screenWrites::tell(const sqlError &e, const QString &what, const QString &head)
{
    qCWarning(lcData).noquote() << what << "was not saved:" << e.text();
    windowShow::instance()->showToastOnUiThread(noticeFor(e, head));
}

namespace {
// The reads sit inside the try as well, so an sqlError thrown while comparing is told and answered
// with false just like a failed write.
template <typename Value, typename Read, typename Write>
bool store(const QString &key, const Value &value, Read read, Write write)
{
    try {
        if (settingsStore::hasKey(key) && read(key) == value)
            return true;
        write(key, value);
        return true;
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the setting ") + key);
        return false;
    }
}
} // namespace

bool screenWrites::setString(const QString &key, const QString &value)
{
    // a text stored under the key reads back as itself; any other value reads as the sentinel
    const QString unlikely = QStringLiteral("\x01");
    return store(key, value, [&](const QString &k) { return settingsStore::getString(k, unlikely); },
                 [](const QString &k, const QString &v) { settingsStore::setString(k, v); });
}

bool screenWrites::setInt(const QString &key, int value)
{
    // Reads twice with different defaults to tell a stored integer from a fallback. For value 5
    // the defaults are 5 and 6: a stored 5 gives 5 both times and is not rewritten, while a
    // fallback gives 5 and 6, so 6 is returned, differs from 5 and the write goes ahead. At the
    // largest int the other default is one lower, because adding one would overflow.
    return store(
        key, value,
        [value](const QString &k) {
            // an integer stored under the key reads back as itself whatever the default
            const int other = value == std::numeric_limits<int>::max() ? value - 1 : value + 1;
            const int a = settingsStore::getInt(k, value);
            return a == settingsStore::getInt(k, other) ? a : other;
        },
        [](const QString &k, int v) { settingsStore::setInt(k, v); });
}

bool screenWrites::clear(const QString &key)
{
    try {
        // a text stored as "" reads back empty whatever the default; anything else does not
        if (!settingsStore::hasKey(key) || settingsStore::getString(key, QStringLiteral("?")).isEmpty())
            return true;
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the setting ") + key);
        return false;
    }
    // Reached only when there is something to empty; setString reports its own failure.
    return setString(key, QString());
}
