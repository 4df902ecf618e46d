/*
 * Keeps settings as rows of one key-value table in the saved file, which each call opens for
 * itself. Reads pass through readKey, which hands the row to a callback that also sees the value's
 * SQLite type; setInt and setString end in one upsert. addPacks and takePack open a transaction
 * first and call getString and setString inside it, so reading the inventory and writing it back
 * count as one change.
 */
#include "rules/data/settingsStore.h"

#include "rules/data/dbAccess.h"
#include "rules/data/packInventory.h"
#include "rules/data/settingsKeys.h"


namespace {
struct savedFile
{
    dbAccess db;
    savedFile() { db.OpenStaticDB(dbAccess::savedFile()); }
};

// The stored value of a key with its SQLite type, or SQLITE_NULL when the key is missing.
template <typename Read>
auto readKey(const QString &key, Read read)
{
    savedFile file;
    sqlStatement statement(file.db.connection(), QStringLiteral("SELECT value, typeof(value) FROM settings WHERE key = ?"));
    statement.bind(1, key);
    const bool found = statement.step();
    // The callback has to run here, while the statement still stands on its row. For a missing key
    // there is no row, so it must test found before it touches a column.
    return read(found, statement);
}

// Value picks the bind overload: qint64 is bound as an integer and QString as text, the types
// getInt and getString later test for.
template <typename Value>
void writeKey(const QString &key, const Value &value)
{
    if (key == keys::lastDbUpdate)
        dbAccess::forgetCatalogueCheck();
    savedFile file;
    sqlStatement statement(file.db.connection(),
                           QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?) "
                                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
    statement.bind(1, key).bind(2, value);
    statement.run();
}
} // namespace

int settingsStore::getInt(const QString &key, int defaultValue)
{
    return readKey(key, [&](bool found, sqlStatement &s) {
        // The stored type decides, not the look of the value: a text "5" gives defaultValue, not
        // 5.
        return found && s.text(1) == QLatin1String("integer") ? int(s.integer(0)) : defaultValue;
    });
}

QString settingsStore::getString(const QString &key, const QString &defaultValue)
{
    return readKey(key, [&](bool found, sqlStatement &s) {
        return found && s.text(1) == QLatin1String("text") ? s.text(0) : defaultValue;
    });
}

void settingsStore::setInt(const QString &key, int value)
{
    writeKey(key, qint64(value));
}

void settingsStore::setString(const QString &key, const QString &value)
{
    // An empty string is still a stored text: hasKey then answers true, and getString returns it
    // instead of the default.
    writeKey(key, value.isNull() ? QString(QLatin1String("")) : value);
}

bool settingsStore::hasKey(const QString &key)
{
    return readKey(key, [](bool found, sqlStatement &) { return found; });
}

void settingsStore::deleteKey(const QString &key)
{
    if (key == keys::lastDbUpdate)
        dbAccess::forgetCatalogueCheck();
    savedFile file;
    sqlStatement statement(file.db.connection(), QStringLiteral("DELETE FROM settings WHERE key = ?"));
    statement.bind(1, key);
    statement.run();
}

void settingsStore::deleteAll()
{
    dbAccess::forgetCatalogueCheck();
    savedFile file;
    file.db.connection().exec(QStringLiteral("DELETE FROM settings"));
}

void settingsStore::addPacks(const QString &packId, int count)
{
    savedFile file;
    dbTransaction scope = file.db.transaction();
    setString(keys::myPacks, packInventory::add(getString(keys::myPacks), packId, count));
    scope.commit();
}

bool settingsStore::takePack(const QString &packId)
{
    savedFile file;
    dbTransaction scope = file.db.transaction();
    const QString before = getString(keys::myPacks);
    // Nothing has been written at this point, so leaving without a commit changes nothing.
    if (packInventory::count(before, packId) == 0)
        return false;
    setString(keys::myPacks, packInventory::take(before, packId));
    scope.commit();
    return true;
}
