#pragma once
// The home screen's daily gift: when the screen opens (and again, forced, when the club-name prompt
// closes) it asks the daily gift's rules whether a gift is due, waits while the news panel is
// shown, gives the gift (the gift and its settings keys in one transaction) and then opens the
// gift panel with the seven days, today's marked "TODAY". The calendar only shows: the gift has
// been granted before the panel opens. A gift that could not be written shows a notice and no
// panel; the next opening of the home screen tries again.
//
//     DailyGiftPanel {
//         id: gift
//         calendar: strip.script            // the DailyRewardStrip's RewardsPanelScript (may come later)
//         newsShown: ...                    // the news panel is on screen
//         nameDialogShown: ...              // the club-name prompt is on screen
//     }
//     PanelScript { control: gift.giftPanel; ... }
#include "ui/rewards/rewardsPanelScript.h"
#include "ui/panelControl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

class dailyGiftPanel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(DailyGiftPanel)
    // The gift panel.
    Q_PROPERTY(panelControl *giftPanel READ giftPanel CONSTANT)
    // The calendar the panel shows.
    Q_PROPERTY(rewardsPanelScript *calendar READ calendar WRITE setCalendar NOTIFY calendarChanged)
    Q_PROPERTY(bool newsShown READ newsShown WRITE setNewsShown NOTIFY newsShownChanged)
    Q_PROPERTY(bool nameDialogShown READ nameDialogShown WRITE setNameDialogShown NOTIFY nameDialogShownChanged)
    // The check starts by itself once the screen stands (false for a panel that a caller starts).
    Q_PROPERTY(bool checkAtStart READ checkAtStart WRITE setCheckAtStart NOTIFY checkAtStartChanged)
    // The calendar day given on this screen, 0 while none.
    Q_PROPERTY(int day READ day NOTIFY dayChanged)
    // A check waits for the news panel to go.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    // How many checks have come to a decision on this screen (a gift, none due, or a failure).
    Q_PROPERTY(int decisions READ decisions NOTIFY checked)
    // The last check could not read or write the gift.
    Q_PROPERTY(bool failed READ failed NOTIFY checked)

public:
    // The notice when the gift could not be written.
    static inline const QString failedNotice = QStringLiteral("The daily gift could not be saved. Open the game again to get it!");

    explicit dailyGiftPanel(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    // Gives the daily gift when it is due (see the top of this file). forceShow: the club-name
    // prompt that is still on screen (closing) does not hold it back.
    Q_INVOKABLE void checkDailyReward(bool forceShow);
    // The panel's close button.
    Q_INVOKABLE void closeGift();

    [[nodiscard]] panelControl *giftPanel() const { return m_giftPanel; }
    [[nodiscard]] rewardsPanelScript *calendar() const { return m_calendar; }
    void setCalendar(rewardsPanelScript *calendar);
    [[nodiscard]] bool newsShown() const { return m_newsShown; }
    void setNewsShown(bool shown);
    [[nodiscard]] bool nameDialogShown() const { return m_nameDialogShown; }
    void setNameDialogShown(bool shown);
    [[nodiscard]] bool checkAtStart() const { return m_checkAtStart; }
    void setCheckAtStart(bool value);
    [[nodiscard]] int day() const { return m_day; }
    [[nodiscard]] bool waiting() const { return m_waiting; }
    [[nodiscard]] int decisions() const { return m_decisions; }
    [[nodiscard]] bool failed() const { return m_failed; }

Q_SIGNALS:
    void calendarChanged();
    void newsShownChanged();
    void nameDialogShownChanged();
    void checkAtStartChanged();
    void dayChanged();
    void waitingChanged();
    // The check has decided: a gift given (day >= 1), none due (0), or a failure (-1).
    void checked(int day);

private:
    void resume();
    void setWaiting(bool value);
    void showGift(int day);
    // Marks the given day on the calendar, once there is one (the panel may be made after the gift).
    void fillCalendar();
    void decided(int day);

    panelControl *m_giftPanel;
    QPointer<rewardsPanelScript> m_calendar;
    bool m_newsShown = false;
    bool m_nameDialogShown = false;
    bool m_checkAtStart = true;
    bool m_forceShow = false;
    bool m_waiting = false;
    int m_day = 0;
    int m_decisions = 0;
    bool m_failed = false;
};
