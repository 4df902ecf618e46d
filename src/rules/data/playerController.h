#pragma once
// The rules on a single card: its class, loading it by id, its name and its worth. Its look is
// cardLooks, the packs are packCatalogue. Stateless; every method may be called on its own.
#include "rules/data/sqliteDb.h"

#include <QString>
#include <QStringList>

class playerController
{
public:
    // The 21 class letters in the order class lists are shown (n, r, i, ... l, e).
    [[nodiscard]] static QStringList getAllClasses();
    // The table and display name of a class letter ("i" -> "INFORM"); "" for anything else.
    [[nodiscard]] static QString getClassList(const QString &myClass);
    // The number of cards of that class in the catalogue (0 when it cannot be counted).
    [[nodiscard]] static int getClassMax(const QString &myClass);
    // The lowest row id a random card of the class is drawn from: a RARE draw that may skip the
    // rare stars starts at row 20 two times in three, every other draw at 1.
    [[nodiscard]] static int getClassStart(const QString &myClass, bool rOverride);
    // The player row of a card id ("r1234"), or no row when it does not exist.
    [[nodiscard]] static queryResult loadPlayer(const QString &playerId);
    [[nodiscard]] static QString getPlayerName(const QString &playerId);
    // The card worth of the first row of a result: rating and six stats, times the rating tier,
    // times (class worth + 1), capped at times five.
    [[nodiscard]] static int getCardWorth(const queryResult &result);
    [[nodiscard]] static int getCardWorth(const dbRow &row);
};
