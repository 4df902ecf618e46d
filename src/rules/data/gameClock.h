#pragma once
// Today's date for the game's daily rules. Tests (or ZEMBRA_TODAY=YYYY-MM-DD) set it.
#include <QDate>
#include <QString>

class gameClock
{
public:
    [[nodiscard]] static QDate today();
    static void setToday(const QDate &date); // an invalid date returns to the real one
    [[nodiscard]] static int dayOfYear();
    [[nodiscard]] static int year();
    // English name of the weekday, Monday ... Sunday, whatever the locale.
    [[nodiscard]] static QString weekdayName();
    [[nodiscard]] static QString weekdayName(const QDate &date);
};
