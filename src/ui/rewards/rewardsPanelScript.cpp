/*
 * Turns reward texts into rows for the panel and grants their contents. Texts are parsed into a
 * rewardList, which addItems spreads into m_items, one map per row. Rewards are granted in two
 * ways: dropRewards grants the stored player and pack texts, and grantToday grants the gift of the
 * current calendar day as its rows are added. Both meet in m_dropped, which blocks a second drop
 * until a reward setter or destroyReward clears it through rearm.
 */
#include "ui/rewards/rewardsPanelScript.h"

#include "rules/rewards/rewardList.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/packs/packCatalogue.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"

#include <QVariantMap>

namespace {
QString addressOf(const QString &path)
{
    return QStringLiteral("qrc:/") + path + QStringLiteral(".png");
}

QColor colorOf(const packColor &c)
{
    return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
}

const QString kindKey = QStringLiteral("kind");
} // namespace

rewardsPanelScript::rewardsPanelScript(QObject *parent) : QObject(parent) {}

void rewardsPanelScript::setRewardCoins(const QString &value)
{
    // Runs before the equality test, because setting the same text again must also clear
    // m_dropped.
    rearm();
    if (m_rewardCoins == value)
        return;
    m_rewardCoins = value;
    Q_EMIT rewardCoinsChanged();
}

void rewardsPanelScript::setRewardPlayer(const QString &value)
{
    rearm();
    if (m_rewardPlayer == value)
        return;
    m_rewardPlayer = value;
    Q_EMIT rewardPlayerChanged();
}

void rewardsPanelScript::setRewardPack(const QString &value)
{
    rearm();
    if (m_rewardPack == value)
        return;
    m_rewardPack = value;
    Q_EMIT rewardPackChanged();
}

// Does not rearm: dropRewards never reads the calendar text, so changing it must not reopen a
// finished drop.
void rewardsPanelScript::setRewardDaily(const QString &value)
{
    if (m_rewardDaily == value)
        return;
    m_rewardDaily = value;
    Q_EMIT rewardDailyChanged();
}

// Rewards set again (even to the same texts) may be granted again.
void rewardsPanelScript::rearm()
{
    if (!m_dropped)
        return;
    m_dropped = false;
    Q_EMIT droppedChanged();
}

void rewardsPanelScript::fillRewardsScroll(bool dropImmediate)
{
    // Day 0 stands for no calendar day: isToday is false for it, so these calls only add rows and
    // grant nothing. The grant is left to dropRewards.
    addRewardCoins(m_rewardCoins, 0);
    addRewardPlayer(m_rewardPlayer, 0);
    addRewardPack(m_rewardPack, 0);
    if (dropImmediate)
        dropRewards();
}

void rewardsPanelScript::addRewardCoins(const QString &rewardCoinsSet, int day)
{
    if (rewardCoinsSet.isEmpty())
        return;
    try {
        // Parsing and the day lookup come before addItems, so an sqlError from either leaves the
        // rows as they were.
        const rewardList list = rewardList::parse(QString(), rewardCoinsSet, QString());
        const bool today = isToday(day);
        addItems(list, day, today);
        if (today) {
            // The setter must come before grantToday. It clears m_dropped and grantToday sets it
            // again; the other way round, the drop would stay open after the gift was granted.
            setRewardCoins(rewardCoinsSet);
            grantToday(list, day);
        }
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "reward coins" << rewardCoinsSet << e.text();
    }
}

void rewardsPanelScript::addRewardPlayer(const QString &rewardPlayerSet, int day)
{
    if (rewardPlayerSet.isEmpty())
        return;
    try {
        const rewardList list = rewardList::parse(rewardPlayerSet, QString(), QString());
        const bool today = isToday(day);
        addItems(list, day, today);
        if (today) {
            // Stores the text written back from the parsed list, the same list that is shown and
            // granted, rather than the caller's text.
            setRewardPlayer(list.playersText());
            grantToday(list, day);
        }
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "reward cards" << rewardPlayerSet << e.text();
    }
}

void rewardsPanelScript::addRewardPack(const QString &rewardPackSet, int day)
{
    if (rewardPackSet.isEmpty())
        return;
    try {
        const rewardList list = rewardList::parse(QString(), QString(), rewardPackSet);
        const bool today = isToday(day);
        addItems(list, day, today);
        if (today) {
            setRewardPack(rewardPackSet);
            grantToday(list, day);
        }
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "reward packs" << rewardPackSet << e.text();
    }
}

bool rewardsPanelScript::isToday(int day)
{
    // Day 0 is answered without reading the settings.
    return day != 0 && settingsStore::getInt(keys::currentGiftDay, keys::defaultCurrentGiftDay) == day;
}

void rewardsPanelScript::addItems(const rewardList &list, int day, bool today)
{
    if (!list.coins.isEmpty())
        addItem({{kindKey, QStringLiteral("coins")}, {QStringLiteral("amount"), list.coins}}, day, today);
    for (const ::rewardPlayer &card : list.players)
        addItem({{kindKey, QStringLiteral("player")}, {QStringLiteral("playerId"), card.id}}, day, today);
    // One row for each pack entry, not for each pack: a count of 3 gives a single row with the
    // text x3.
    for (const ::rewardPack &pack : list.packs)
        addItem({{kindKey, QStringLiteral("pack")},
                 {QStringLiteral("packId"), pack.packId},
                 {QStringLiteral("picture"), addressOf(rewardList::packPicture(pack.packId))},
                 {QStringLiteral("packName"), rewardList::packLabel(pack.packId)},
                 {QStringLiteral("labelColor"), colorOf(packCatalogue::getPackTextColor(pack.packId.toInt()))},
                 {QStringLiteral("countText"), QStringLiteral("x") + QString::number(pack.count)}},
                day, today);
    // a calendar day keeps its place when its entry gives nothing
    if (day != 0 && list.isEmpty())
        addItem({{kindKey, QStringLiteral("none")}}, day, today);
}

void rewardsPanelScript::addItem(QVariantMap item, int day, bool today)
{
    item.insert(QStringLiteral("day"), day);
    item.insert(QStringLiteral("today"), today);
    // For day 3 the text is TODAY when the current day is 3 and DAY 3 otherwise; day 0 has no
    // text.
    item.insert(QStringLiteral("dayText"),
                day == 0 ? QString() : today ? QStringLiteral("TODAY") : QStringLiteral("DAY ") + QString::number(day));
    m_items << item;
    Q_EMIT itemsChanged();
}

// Reports a failure itself, with a log line, a toast and grantFailed, and returns false. Callers
// must then leave their own granted state unset, so that the grant can be tried again.
bool rewardsPanelScript::grantNow(const rewardList &list)
{
    try {
        const rewardGrant receipt = rewardList::grantNow(list);
        qCInfo(lcChallenges).noquote() << "granted cards" << receipt.players.join(QLatin1Char('/')) << "packs"
                                       << receipt.packs.join(QLatin1Char(':')) << "coins (shown only)" << receipt.coins;
        return true;
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "the rewards were not granted:" << e.text();
        windowShow::instance()->showToastOnUiThread(screenWrites::noticeFor(e));
        Q_EMIT grantFailed();
        return false;
    }
}

void rewardsPanelScript::setShowOnly(bool value)
{
    if (m_showOnly == value)
        return;
    m_showOnly = value;
    Q_EMIT showOnlyChanged();
}

// Marks the panel as dropped when the gift is granted now, was granted before for this day, or is
// left to the caller by m_showOnly. Only a failed grant returns early, which keeps the drop open.
void rewardsPanelScript::grantToday(const rewardList &list, int day)
{
    if (m_showOnly) {
        // granted by the caller, with its own record
    } else if (m_grantedDay == day) {
        qCInfo(lcChallenges) << "the gift of day" << day << "was granted already";
    } else if (grantNow(list)) {
        // Remembered only after success. Filling the rows again for the same day then finds the
        // day here and does not grant it twice, even though the setters have cleared m_dropped.
        m_grantedDay = day;
    } else {
        return;
    }
    // today's gift stands for the panel's drop: a later dropRewards grants nothing more
    if (!m_dropped) {
        m_dropped = true;
        Q_EMIT droppedChanged();
    }
}

void rewardsPanelScript::dropRewards()
{
    if (m_dropped) {
        qCInfo(lcChallenges) << "these rewards were granted already: nothing is granted twice";
        return;
    }
    try {
        // coins are shown and kept nowhere
        const rewardList list = rewardList::parse(m_rewardPlayer, QString(), m_rewardPack);
        // grantNow catches its own sqlError and has already emitted grantFailed, so the handler
        // below serves the parsing and the signal goes out once for a failure.
        if (!grantNow(list))
            return;
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "the rewards were not read:" << e.text();
        Q_EMIT grantFailed();
        return;
    }
    m_dropped = true;
    Q_EMIT droppedChanged();
}

void rewardsPanelScript::fillDailyRewardScroll()
{
    // Declared outside the try block with the default day, so the strip still gets a position when
    // the calendar or the setting cannot be read.
    int today = keys::defaultCurrentGiftDay;
    try {
        const QList<rewardList> days = rewardList::parseDaily(m_rewardDaily);
        today = settingsStore::getInt(keys::currentGiftDay, keys::defaultCurrentGiftDay);
        for (qsizetype i = 0; i < days.size(); ++i) {
            // Days count from 1: the first entry of the list is day 1.
            const int day = int(i) + 1;
            const rewardList &list = days[i];
            addItems(list, day, day == today);
            if (day == today) {
                // Only the first kind present is stored, packs before coins before players, while
                // grantToday receives the whole list. As above, the setter has to run before the
                // grant.
                if (!list.packs.isEmpty())
                    setRewardPack(list.packsText());
                else if (!list.coins.isEmpty())
                    setRewardCoins(list.coins);
                else if (!list.players.isEmpty())
                    setRewardPlayer(list.playersText());
                grantToday(list, today);
            }
        }
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "the gift calendar:" << e.text();
    }
    // Each day moves the strip one dayWidth further left: day 1 gives stripStart - dayWidth, day 3
    // gives stripStart - 3 * dayWidth.
    const qreal x = stripStart - dayWidth * today;
    if (m_stripX != x) {
        m_stripX = x;
        Q_EMIT stripXChanged();
    }
}

void rewardsPanelScript::destroyReward()
{
    // Rearms even when there are no rows to clear. m_grantedDay stays, so grantToday still
    // recognises a day it has granted.
    rearm();
    if (m_items.isEmpty())
        return;
    m_items.clear();
    Q_EMIT itemsChanged();
}
