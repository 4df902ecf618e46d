/*
 * Answers date questions from one replaceable date, falling back to the system's while that date
 * is invalid.
 */
#include "rules/data/gameClock.h"

namespace {
// The variable is read once, at first use; unset, it gives an invalid date.
QDate &fixedDate()
{
    static QDate date = QDate::fromString(qEnvironmentVariable("ZEMBRA_TODAY"), Qt::ISODate);
    return date;
}
} // namespace

QDate gameClock::today()
{
    return fixedDate().isValid() ? fixedDate() : QDate::currentDate();
}

void gameClock::setToday(const QDate &date)
{
    fixedDate() = date;
}

int gameClock::dayOfYear()
{
    return today().dayOfYear();
}

int gameClock::year()
{
    return today().year();
}

QString gameClock::weekdayName()
{
    return weekdayName(today());
}

QString gameClock::weekdayName(const QDate &date)
{
    static const char *const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // An invalid date gives 0 here and so an empty name.
    const int day = date.dayOfWeek();
    return day >= 1 && day <= 7 ? QString::fromLatin1(names[day - 1]) : QString();
}
