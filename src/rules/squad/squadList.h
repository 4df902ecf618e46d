#pragma once
// The squads a match is set up from: the player's saved squads and the preset opponents of
// info19.db (in table order, which the catalogue writes from the easiest side to the hardest),
// each opponent with the reward a win against it pays, and the check that a squad is complete.
#include "rules/data/sqliteDb.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class squadList
{
public:
    // One preset opponent as the match set-up lists it.
    struct opponent
    {
        QString name;        // column 0
        QString rewardPack;  // column 15, a pack reward list ("3:2/102:1")
        QString rewardCoins; // column 16, a coin amount
        QString rating;      // column 13, as stored
        QString chemistry;   // column 14
    };
    // One of the player's saved squads with its stored figures.
    struct saved
    {
        QString name;
        QString rating;
        QString chemistry;
    };

    // The player's saved squads, in table order.
    [[nodiscard]] static std::vector<saved> savedSquads();
    [[nodiscard]] static QStringList savedSquadNames();
    // Every preset opponent whose name is not NULL, in table order.
    [[nodiscard]] static std::vector<opponent> opponents();
    // The opponent of that name (compared as a whole text), or nothing.
    [[nodiscard]] static std::optional<opponent> findOpponent(const QString &name);

    // A squad record is complete when its name, formation and all eleven player ids (columns 0 to
    // 12) are there and not empty; NULL and empty text both count as missing.
    [[nodiscard]] static bool isComplete(const dbRow &row);
    // Whose squad a name stands for: the player's are looked up among the saved squads only, an
    // opponent among the presets only, so a squad of the player's named like an opponent leaves
    // that opponent as it is.
    enum class side { player, opponent };
    // Whether the squad of that name may play, judged by its row in its side's table. A name not
    // found there counts as complete.
    [[nodiscard]] static bool isLegitTeam(const QString &teamName, side whose);

    // "Squad 'NAME' is not completed!\nMake sure player is set to every position!"
    [[nodiscard]] static QString notCompletedNotice(const QString &teamName);
    // "REWARD FOR WIN AGAINST: <color=yellow>NAME</color>", the name in upper case.
    [[nodiscard]] static QString rewardCaption(const QString &opponentName);

    static inline const QString noSquadNotice = QStringLiteral("Create squad before you try to play match!");
};
