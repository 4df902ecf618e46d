#pragma once
// The game's key-value settings: a table inside saved19.db. Every write is durable when it
// returns; inside a transaction on saved19.db (dbAccess::transaction) reads and writes join it.
#include <QString>

class settingsStore
{
public:
    // A key never written (or written with the other type) reads as the default.
    [[nodiscard]] static int getInt(const QString &key, int defaultValue = 0);
    [[nodiscard]] static QString getString(const QString &key, const QString &defaultValue = QString());
    static void setInt(const QString &key, int value);
    static void setString(const QString &key, const QString &value);
    [[nodiscard]] static bool hasKey(const QString &key);
    static void deleteKey(const QString &key);
    static void deleteAll();

    // The pack inventory "myPacks".
    static void addPacks(const QString &packId, int count);
    // Takes one pack of that id; false (and nothing changed) when there is none.
    static bool takePack(const QString &packId);
};
