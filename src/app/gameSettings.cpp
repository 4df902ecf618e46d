#include "app/gameSettings.h"

#include "data/devLog.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "shell/screenWrites.h"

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
    if (screenWrites::setInt(key, value))
        Q_EMIT changed(key);
}

void gameSettings::setString(const QString &key, const QString &value)
{
    if (screenWrites::setString(key, value))
        Q_EMIT changed(key);
}
