#pragma once
// The preset opponents of this build's info19.db as the tests read them, straight from the
// delivered file: their names and what beating them pays.
#include "rules/data/sqliteDb.h"
#include "testEnvironment.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>

struct presetOpponent
{
    QString name;
    QString rewardPack;
    QString rewardCoins;
};

inline QList<presetOpponent> presetOpponents()
{
    sqlConnection raw(testEnvironment::deliveredDir() + "/info19.db", sqlConnection::mode::readOnly);
    sqlStatement s(raw, "SELECT squadName, rewardPack, rewardCoins FROM preSavedSquads ORDER BY rowid");
    QList<presetOpponent> presets;
    while (s.step())
        presets.append({s.text(0), s.text(1), s.text(2)});
    return presets;
}

// "3:2/102:1" -> {3: 2, 102: 1}
inline std::map<QString, int> packsOf(const QString &reward)
{
    std::map<QString, int> packs;
    for (const QString &entry : reward.split('/', Qt::SkipEmptyParts))
        packs[entry.section(':', 0, 0)] += entry.section(':', 1).toInt();
    return packs;
}

// The packs of the inventory "myPacks" by id.
inline std::map<QString, int> packsIn(const QString &inventory)
{
    std::map<QString, int> packs;
    for (const QString &p : inventory.split(':', Qt::SkipEmptyParts))
        ++packs[p];
    return packs;
}
