#pragma once
// The daily gift: a seven-day calendar in which each day of play moves one day further.
//
// The state is four settings keys: "giftDay" (day of the year of the last gift, -1 before the
// first), "currentGiftDay" (its calendar day 1 to 7), "giftDate" (its date) and "giftPaidDates"
// (every date a gift was paid on). The series goes on with the next day after a gap of exactly one
// day, starts again at day 1 after a longer gap, after day 7, or when the date has gone back. A
// date pays at most once, even when the clock is set back and forward again; a clock that once
// stood ahead keeps only the dates it paid, so the dates in between still pay. A state written
// before "giftDate" existed is judged by the days of the year alone, as it was then: the same day
// of the year gives nothing, a difference of one or less (also across New Year) goes on.
//
// The home screen asks decide() what to do, in this order: wait while the news panel is shown;
// nothing when today's gift has been given; wait for the club-name prompt unless forced (the
// prompt asks again, forced, as it closes); otherwise give. give() then grants today's gift and
// writes the four keys in one transaction on saved19.db: all of it, or nothing.
#include "rules/rewards/rewardList.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

// A set of dates, kept as runs of consecutive dates, earliest first. As text: the runs joined by
// ",", each "yyyy-MM-dd" or "yyyy-MM-dd..yyyy-MM-dd" (a series of daily play is one run).
class giftDates
{
public:
    // What cannot be read (a hand-edited or damaged text) is left out.
    [[nodiscard]] static giftDates fromText(const QString &text);
    [[nodiscard]] QString toText() const;
    [[nodiscard]] bool contains(const QDate &date) const;
    // Adds every date from first to last (one date when they are the same).
    void add(const QDate &first, const QDate &last);
    void add(const QDate &date) { add(date, date); }

private:
    std::vector<std::pair<qint64, qint64>> m_runs; // first and last Julian day, apart and in order
};

struct giftState
{
    int giftDay = -1;        // day of the year of the last gift, -1 for none
    int currentGiftDay = -1; // calendar day of the last gift
    QDate giftDate;          // date of the last gift; invalid in a state from before it was kept
    giftDates paid;          // the dates kept in "giftPaidDates"; empty in a state from before it was kept

    // The dates that have paid: the kept ones, and the series that ends on the last gift (day n
    // of it on giftDate means the n dates up to giftDate paid, which covers a state from before
    // the dates were kept).
    [[nodiscard]] giftDates paidDates() const;

    // The keys as stored (inside a transaction on saved19.db they are read in it).
    [[nodiscard]] static giftState load();
};

class dailyGift
{
public:
    static constexpr int calendarDays = 7;

    enum class step {
        waitForNews,       // the news panel is shown: look again when it has gone
        givenToday,        // today's gift has been given: nothing to do
        waitForNameDialog, // the club-name prompt is open: it starts the check again as it closes
        give,              // give the gift of nextDay()
    };

    // The calendar day today's gift is, 1 to 7, or 0 when today's gift has been given.
    [[nodiscard]] static int nextDay(const giftState &state, const QDate &today);
    [[nodiscard]] static step decide(const giftState &state, const QDate &today, bool newsShown,
                                     bool nameDialogShown, bool forceShow);

    // The seven gifts of the calendar, growing through the week, as a daily gift list.
    [[nodiscard]] static QString rewardDaily();
    // The card of the last day.
    [[nodiscard]] static QString lastDayPlayer();

    struct outcome
    {
        enum class kind {
            given,      // the gift of `day` is granted and the keys say so
            givenToday, // nothing granted: today's gift had been given already
            failed,     // nothing kept: the gift or the keys could not be written
        };
        kind what = kind::failed;
        int day = 0;
        rewardGrant receipt;
    };
    // Grants today's gift of the daily gift list and writes "giftDay", "currentGiftDay",
    // "giftDate" and "giftPaidDates" in one transaction. The state is read again inside it, so a
    // second call on the same date grants nothing.
    [[nodiscard]] static outcome give(const QString &daily, const QDate &today);
};
