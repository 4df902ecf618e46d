/*
 * Decides whether today's gift is due, grants it and opens the panel. Checks enter through
 * checkDailyReward and run in resume, which may stop to wait for the news panel and is called
 * again by setNewsShown. Every other path ends in decided, which reports the result through
 * checked. The calendar may arrive before or after the gift, so both setCalendar and showGift try
 * to fill it.
 */
#include "screens/home/dailyGiftPanel.h"

#include "ui/rewards/rewardsPanelScript.h"
#include "rules/data/devLog.h"
#include "rules/data/gameClock.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "rules/home/dailyGift.h"
#include "ui/windowShow.h"

#include <QTimer>

dailyGiftPanel::dailyGiftPanel(QObject *parent) : QObject(parent), m_giftPanel(new panelControl(this)) {}

void dailyGiftPanel::componentComplete()
{
    // once every part of the screen stands, so that a club-name prompt opening at the first start
    // is seen as shown
    if (m_checkAtStart)
        QTimer::singleShot(0, this, [this] { checkDailyReward(false); });
}

void dailyGiftPanel::checkDailyReward(bool forceShow)
{
    // A forced request is kept while the check waits for the news, so the later resume, which
    // takes no argument, still knows of it.
    m_forceShow = m_forceShow || forceShow;
    resume();
}

void dailyGiftPanel::resume()
{
    try {
        const dailyGift::step next = dailyGift::decide(giftState::load(), gameClock::today(), m_newsShown,
                                                       m_nameDialogShown, m_forceShow);
        setWaiting(next == dailyGift::step::waitForNews);
        switch (next) {
        case dailyGift::step::waitForNews:
            return; // setNewsShown(false) looks again
        case dailyGift::step::givenToday:
        case dailyGift::step::waitForNameDialog:
            m_forceShow = false;
            decided(0);
            return;
        case dailyGift::step::give:
            break;
        }
    } catch (const sqlError &e) {
        qCWarning(lcShell) << "the daily gift's state was not read:" << e.text();
        setWaiting(false);
        windowShow::instance()->showToastOnUiThread(failedNotice);
        decided(-1);
        return;
    }
    // Used up by this check; a later one has to ask for force again.
    m_forceShow = false;
    const dailyGift::outcome given = dailyGift::give(dailyGift::rewardDaily(), gameClock::today());
    switch (given.what) {
    case dailyGift::outcome::kind::given:
        showGift(given.day);
        return;
    case dailyGift::outcome::kind::givenToday:
        decided(0);
        return;
    case dailyGift::outcome::kind::failed:
        windowShow::instance()->showToastOnUiThread(failedNotice);
        decided(-1);
        return;
    }
}

void dailyGiftPanel::fillCalendar()
{
    // Called from two sides, this does its work only when both the calendar and a given day are
    // there.
    if (!m_calendar || m_day == 0)
        return;
    // granted already, with the keys: the calendar marks today and grants nothing
    m_calendar->setShowOnly(true);
    m_calendar->destroyReward();
    m_calendar->setRewardDaily(dailyGift::rewardDaily());
    m_calendar->fillDailyRewardScroll();
}

void dailyGiftPanel::showGift(int day)
{
    if (m_day != day) {
        m_day = day;
        Q_EMIT dayChanged();
    }
    fillCalendar();
    // The panel is the timer's context object, so the call is dropped if the panel is destroyed
    // within the delay. The decision below is reported before the panel shows.
    QTimer::singleShot(timeSource::ms(0.2), m_giftPanel, &panelControl::show);
    decided(day);
}

void dailyGiftPanel::closeGift()
{
    m_giftPanel->close();
}

void dailyGiftPanel::setCalendar(rewardsPanelScript *calendar)
{
    if (m_calendar == calendar)
        return;
    m_calendar = calendar;
    Q_EMIT calendarChanged();
    // a panel made after the gift was given shows it
    fillCalendar();
}

void dailyGiftPanel::setNewsShown(bool shown)
{
    if (m_newsShown == shown)
        return;
    m_newsShown = shown;
    Q_EMIT newsShownChanged();
    // Only a check that was held back is taken up again; hiding the news otherwise starts nothing.
    if (!shown && m_waiting)
        resume();
}

void dailyGiftPanel::setNameDialogShown(bool shown)
{
    if (m_nameDialogShown == shown)
        return;
    m_nameDialogShown = shown;
    // Unlike the news setter this does not resume: after the prompt, a new check must come through
    // checkDailyReward.
    Q_EMIT nameDialogShownChanged();
}

void dailyGiftPanel::setCheckAtStart(bool value)
{
    if (m_checkAtStart == value)
        return;
    m_checkAtStart = value;
    Q_EMIT checkAtStartChanged();
}

void dailyGiftPanel::setWaiting(bool value)
{
    if (m_waiting == value)
        return;
    m_waiting = value;
    Q_EMIT waitingChanged();
}

void dailyGiftPanel::decided(int day)
{
    // Both values are set before the signal, as the properties notified by it are read then. Day
    // -1 sets failed; 0 or 3 clears it.
    ++m_decisions;
    m_failed = day < 0;
    Q_EMIT checked(day);
}
