/*
 * Passes reads and writes to settingsStore and catches sqlError here, logging it, so that a failed
 * database call does not leave these methods as an exception.
 */
#include "app/gameSettings.h"

#include "rules/data/devLog.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"

int gameSettings::getInt(const QString &key, int defaultValue) const
{
    try {
        return settingsStore::getInt(key, defaultValue);
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return defaultValue;
    }
}

QString gameSettings::getString(const QString &key, const QString &defaultValue) const
{
    try {
        return settingsStore::getString(key, defaultValue);
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
        return defaultValue;
    }
}

void gameSettings::setInt(const QString &key, int value)
{
    try {
        settingsStore::setInt(key, value);
        // Reached only when the store has not thrown, so a failed write is logged and announces no
        // change; writing the value already held still emits.
        Q_EMIT changed(key);
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
    }
}

void gameSettings::setString(const QString &key, const QString &value)
{
    try {
        settingsStore::setString(key, value);
        Q_EMIT changed(key);
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
    }
}
