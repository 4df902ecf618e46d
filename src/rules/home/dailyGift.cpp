#include "rules/home/dailyGift.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

// The calendar day after `day`: day 1 again after the last day, and for a day that is not one of
// the calendar's (a damaged key).
int following(int day)
{
    return day >= 1 && day < dailyGift::calendarDays ? day + 1 : 1;
}
} // namespace

giftDates giftDates::fromText(const QString &text)
{
    giftDates dates;
    for (const QString &entry : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = entry.trimmed().split(QStringLiteral(".."));
        if (ends.size() > 2)
            continue;
        const QDate first = QDate::fromString(ends.front(), dateFormat);
        const QDate last = QDate::fromString(ends.back(), dateFormat);
        if (first.isValid() && last.isValid() && first <= last)
            dates.add(first, last);
    }
    return dates;
}

QString giftDates::toText() const
{
    QStringList runs;
    for (const auto &[first, last] : m_runs) {
        const QString start = QDate::fromJulianDay(first).toString(dateFormat);
        runs << (first == last ? start : start + QStringLiteral("..") + QDate::fromJulianDay(last).toString(dateFormat));
    }
    return runs.join(QLatin1Char(','));
}

bool giftDates::contains(const QDate &date) const
{
    if (!date.isValid())
        return false;
    const qint64 day = date.toJulianDay();
    // the last run that starts on or before the day
    const auto after = std::upper_bound(m_runs.cbegin(), m_runs.cend(), day,
                                        [](qint64 d, const std::pair<qint64, qint64> &run) { return d < run.first; });
    return after != m_runs.cbegin() && day <= std::prev(after)->second;
}

void giftDates::add(const QDate &first, const QDate &last)
{
    if (!first.isValid() || !last.isValid())
        return;
    qint64 from = std::min(first.toJulianDay(), last.toJulianDay());
    qint64 to = std::max(first.toJulianDay(), last.toJulianDay());
    // runs that overlap or touch the new one become one with it
    std::vector<std::pair<qint64, qint64>> runs;
    bool placed = false;
    for (const auto &run : m_runs) {
        if (run.second < from - 1) {
            runs.push_back(run);
        } else if (run.first > to + 1) {
            if (!placed)
                runs.emplace_back(from, to);
            placed = true;
            runs.push_back(run);
        } else {
            from = std::min(from, run.first);
            to = std::max(to, run.second);
        }
    }
    if (!placed)
        runs.emplace_back(from, to);
    m_runs = std::move(runs);
}

giftDates giftState::paidDates() const
{
    giftDates dates = paid;
    if (giftDate.isValid()) {
        const int series = currentGiftDay >= 1 && currentGiftDay <= dailyGift::calendarDays ? currentGiftDay : 1;
        dates.add(giftDate.addDays(1 - series), giftDate);
    }
    return dates;
}

giftState giftState::load()
{
    giftState state;
    state.giftDay = settingsStore::getInt(keys::giftDay, keys::defaultGiftDay);
    state.currentGiftDay = settingsStore::getInt(keys::currentGiftDay, keys::defaultCurrentGiftDay);
    state.giftDate = QDate::fromString(settingsStore::getString(keys::giftDate), dateFormat);
    state.paid = giftDates::fromText(settingsStore::getString(keys::giftPaidDates));
    return state;
}

int dailyGift::nextDay(const giftState &state, const QDate &today)
{
    // a date pays at most once, even when the clock has been set back and forward again
    if (state.paidDates().contains(today))
        return 0;
    if (state.giftDay == -1)
        return 1;
    if (state.giftDate.isValid()) {
        // a day missed, or a clock set back before the last gift, starts the series again
        return state.giftDate.daysTo(today) == 1 ? following(state.currentGiftDay) : 1;
    }
    // a state from before the date was kept: days of the year only, the year unknown
    const int day = today.dayOfYear();
    if (state.giftDay == day)
        return 0;
    return day - state.giftDay <= 1 ? following(state.currentGiftDay) : 1;
}

dailyGift::step dailyGift::decide(const giftState &state, const QDate &today, bool newsShown, bool nameDialogShown,
                                  bool forceShow)
{
    if (newsShown)
        return step::waitForNews;
    if (nextDay(state, today) == 0)
        return step::givenToday;
    if (nameDialogShown && !forceShow)
        return step::waitForNameDialog;
    return step::give;
}

QString dailyGift::lastDayPlayer()
{
    // an ICON striker rated 90
    return QStringLiteral("l59");
}

QString dailyGift::rewardDaily()
{
    // coins, a gold pack, more coins, a TOTW pack, a jumbo pack, two 83+ packs and an ICON
    return QStringLiteral("1000/1:1/2500/3:1/10:1/102:2/") + lastDayPlayer();
}

dailyGift::outcome dailyGift::give(const QString &daily, const QDate &today)
{
    outcome result;
    try {
        // the catalogue is read before the transaction: cards are checked against players19.db
        const QList<rewardList> days = rewardList::parseDaily(daily);
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        dbTransaction scope = saved.transaction();
        const giftState before = giftState::load();
        const int day = nextDay(before, today);
        if (day == 0) {
            result.what = outcome::kind::givenToday;
            return result;
        }
        if (day <= days.size())
            result.receipt = rewardList::grant(saved, days[day - 1]);
        settingsStore::setInt(keys::giftDay, today.dayOfYear());
        settingsStore::setInt(keys::currentGiftDay, day);
        settingsStore::setString(keys::giftDate, today.toString(dateFormat));
        giftDates paid = before.paidDates();
        paid.add(today);
        settingsStore::setString(keys::giftPaidDates, paid.toText());
        scope.commit();
        result.what = outcome::kind::given;
        result.day = day;
        qCInfo(lcShell).noquote() << "daily gift of day" << day << "on" << today.toString(dateFormat) << "cards"
                                  << result.receipt.players.join(QLatin1Char('/')) << "packs"
                                  << result.receipt.packs.join(QLatin1Char(':')) << "coins (shown only)"
                                  << result.receipt.coins;
    } catch (const sqlError &e) {
        qCWarning(lcShell) << "the daily gift was not given:" << e.text();
        result = outcome{};
    }
    return result;
}
