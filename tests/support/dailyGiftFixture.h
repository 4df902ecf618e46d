#pragma once
// A player's files prepared for the daily gift before the home screen opens, and what the gift
// left in them afterwards, read straight from saved19.db.
#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "testEnvironment.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <map>

namespace dailyGiftFixture {

// Runs `prepare` on the player's files in userDir (made when missing), as they stand before
// the home screen opens.
inline void prepare(const QString &userDir, const std::function<void()> &prepare)
{
    const QDate today = gameClock::today();
    {
        testEnvironment files(userDir);
        prepare();
    }
    gameClock::setToday(today); // the environment put the clock back
    platform::setPackagedDataDir(testEnvironment::deliveredDir());
    platform::setUserDataDir(userDir);
}

// A club that has been named: no first-start prompt.
inline void named()
{
    settingsStore::setString(keys::clubName, QStringLiteral("Gift Town FC"));
    settingsStore::setInt(keys::newClub, 1);
}

// The last gift: calendar day `day` on `date`, stored as the game stores it.
inline void lastGift(int day, const QDate &date)
{
    settingsStore::setInt(keys::giftDay, date.dayOfYear());
    settingsStore::setInt(keys::currentGiftDay, day);
    settingsStore::setString(keys::giftDate, date.toString(QStringLiteral("yyyy-MM-dd")));
}

// "id=copies ..." of the collection, in id order. Opening for writing rolls a killed write back.
inline QString collectionText()
{
    sqlConnection raw(platform::userFile(QStringLiteral("saved19.db")), sqlConnection::mode::readWrite);
    sqlStatement s(raw, QStringLiteral("SELECT playerName, count FROM savedPlayers ORDER BY playerName"));
    QStringList parts;
    while (s.step())
        parts << QStringLiteral("%1=%2").arg(s.text(0)).arg(s.integer(1));
    return parts.join(QLatin1Char(' '));
}

// "giftDay/currentGiftDay/giftDate".
inline QString keysText()
{
    return QStringLiteral("%1/%2/%3")
        .arg(settingsStore::getInt(keys::giftDay, keys::defaultGiftDay))
        .arg(settingsStore::getInt(keys::currentGiftDay, keys::defaultCurrentGiftDay))
        .arg(settingsStore::getString(keys::giftDate));
}

// Every write of the settings key fails inside SQLite (a full or damaged file), until mend().
inline void breakWritesOf(const QString &key)
{
    sqlConnection raw(platform::userFile(QStringLiteral("saved19.db")), sqlConnection::mode::readWrite);
    sqlStatement(raw, QStringLiteral("CREATE TABLE IF NOT EXISTS refusedKeys (key TEXT)")).run();
    sqlStatement(raw, QStringLiteral("INSERT INTO refusedKeys (key) VALUES (?)")).bind(1, key).run();
    for (const char *when : {"INSERT", "UPDATE"})
        sqlStatement(raw, QStringLiteral("CREATE TRIGGER IF NOT EXISTS refuse_%1 BEFORE %1 ON settings "
                                         "WHEN NEW.key IN (SELECT key FROM refusedKeys) "
                                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                              .arg(QLatin1String(when)))
            .run();
}

inline void mend()
{
    sqlConnection raw(platform::userFile(QStringLiteral("saved19.db")), sqlConnection::mode::readWrite);
    sqlStatement(raw, QStringLiteral("DROP TRIGGER IF EXISTS refuse_INSERT")).run();
    sqlStatement(raw, QStringLiteral("DROP TRIGGER IF EXISTS refuse_UPDATE")).run();
    sqlStatement(raw, QStringLiteral("DROP TABLE IF EXISTS refusedKeys")).run();
}

} // namespace dailyGiftFixture
