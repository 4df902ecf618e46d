#include "shell/dailyGift.h"

#include "data/dbAccess.h"
#include "data/devLog.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"

namespace {
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

// The calendar day after `day`: day 1 again after the last day, and for a day that is not one of
// the calendar's (a damaged key).
int following(int day)
{
    return day >= 1 && day < dailyGift::calendarDays ? day + 1 : 1;
}
} // namespace

giftState giftState::load()
{
    giftState state;
    state.giftDay = settingsStore::getInt(keys::giftDay, keys::defaultGiftDay);
    state.currentGiftDay = settingsStore::getInt(keys::currentGiftDay, keys::defaultCurrentGiftDay);
    state.giftDate = QDate::fromString(settingsStore::getString(keys::giftDate), dateFormat);
    return state;
}

int dailyGift::nextDay(const giftState &state, const QDate &today)
{
    if (state.giftDay == -1)
        return 1;
    if (state.giftDate.isValid()) {
        const qint64 gap = state.giftDate.daysTo(today);
        if (gap == 0)
            return 0;
        // a day missed, or a clock set back before the last gift, starts the series again
        return gap == 1 ? following(state.currentGiftDay) : 1;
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
        const int day = nextDay(giftState::load(), today);
        if (day == 0) {
            result.what = outcome::kind::givenToday;
            return result;
        }
        if (day <= days.size())
            result.receipt = rewardList::grant(saved, days[day - 1]);
        settingsStore::setInt(keys::giftDay, today.dayOfYear());
        settingsStore::setInt(keys::currentGiftDay, day);
        settingsStore::setString(keys::giftDate, today.toString(dateFormat));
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
