#pragma once
// The reward panel: shows a reward list as a row of items, grants it, and builds the seven-day
// gift calendar. The panel's QML (RewardsPanel) draws one item per entry of `items`.
//
//     RewardsPanel { id: rewards }                        // its controller is rewards.script
//     rewards.script.rewardPlayer = "r12/i3"              // the three texts of rewardList.h
//     rewards.script.rewardCoins = "5000"
//     rewards.script.rewardPack = "3:2"
//     rewards.script.fillRewardsScroll(false)             // shows them; true grants them too
//
// A caller that grants in a transaction of its own (a challenge submission, a completed
// sub-category: rewardList::grant beside its own record) shows the rewards with
// fillRewardsScroll(false) and never calls dropRewards. The other callers (a won match, the
// promotion prompts) let the panel grant: dropRewards grants the three texts in one transaction of
// its own, once; a second call grants nothing until a reward text is set again or destroyReward
// empties the panel.
//
// The calendar: set rewardDaily (the daily gift list) and call fillDailyRewardScroll. Day
// "currentGiftDay" of the settings reads "TODAY" and is granted while it is added (that entry
// alone, in one transaction, once per panel and day); the others read "DAY n". A day whose entry
// is missing or cannot be granted keeps its place with an empty item, so the strip lines up:
// lay the items out 260 apart and place the strip at stripX (135 - 260 x that day).
//
// A caller that has granted today's gift in a transaction of its own (the home screen's daily gift,
// with its settings keys) sets showOnly: the calendar then marks "TODAY" and grants nothing.
#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

class rewardList;

class rewardsPanelScript : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RewardsPanelScript)

    Q_PROPERTY(QString rewardCoins READ rewardCoins WRITE setRewardCoins NOTIFY rewardCoinsChanged)
    Q_PROPERTY(QString rewardPlayer READ rewardPlayer WRITE setRewardPlayer NOTIFY rewardPlayerChanged)
    Q_PROPERTY(QString rewardPack READ rewardPack WRITE setRewardPack NOTIFY rewardPackChanged)
    Q_PROPERTY(QString rewardDaily READ rewardDaily WRITE setRewardDaily NOTIFY rewardDailyChanged)
    // One map per item, in order. kind: "coins", "pack", "player" or "none" (a calendar day without
    // a gift); amount (coins as written); playerId; packId, picture (an address), packName and
    // labelColor (the name printed on the picture), countText ("x2"); day (0 outside the calendar), dayText ("DAY 3", "TODAY" or ""), today.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    // The calendar strip's horizontal position once fillDailyRewardScroll has run: 135 - 260 x
    // "currentGiftDay" (default -1).
    Q_PROPERTY(qreal stripX READ stripX NOTIFY stripXChanged)
    // True once dropRewards has granted the current texts.
    Q_PROPERTY(bool dropped READ dropped NOTIFY droppedChanged)
    // The colour of "TODAY".
    Q_PROPERTY(QColor todayColor READ todayColor CONSTANT)
    // The calendar shows today's gift without granting it (see the top of this file).
    Q_PROPERTY(bool showOnly READ showOnly WRITE setShowOnly NOTIFY showOnlyChanged)

public:
    static constexpr qreal stripStart = 135;
    static constexpr qreal dayWidth = 260;

    explicit rewardsPanelScript(QObject *parent = nullptr);

    // Shows the three texts (coins, then cards, then packs); grants them too when dropImmediate.
    Q_INVOKABLE void fillRewardsScroll(bool dropImmediate);
    // The items of one text. day 0: a plain reward; day n >= 1: calendar day n, which is granted
    // when it is today.
    Q_INVOKABLE void addRewardCoins(const QString &rewardCoinsSet, int day);
    Q_INVOKABLE void addRewardPlayer(const QString &rewardPlayerSet, int day);
    Q_INVOKABLE void addRewardPack(const QString &rewardPackSet, int day);
    // Grants rewardPlayer and rewardPack (coins are kept nowhere), once; see the top of this file.
    Q_INVOKABLE void dropRewards();
    // The calendar from rewardDaily, granting today's gift.
    Q_INVOKABLE void fillDailyRewardScroll();
    // Removes every item (the panel's close action, and before a refill).
    Q_INVOKABLE void destroyReward();

    [[nodiscard]] QString rewardCoins() const { return m_rewardCoins; }
    [[nodiscard]] QString rewardPlayer() const { return m_rewardPlayer; }
    [[nodiscard]] QString rewardPack() const { return m_rewardPack; }
    [[nodiscard]] QString rewardDaily() const { return m_rewardDaily; }
    void setRewardCoins(const QString &value);
    void setRewardPlayer(const QString &value);
    void setRewardPack(const QString &value);
    void setRewardDaily(const QString &value);
    [[nodiscard]] QVariantList items() const { return m_items; }
    [[nodiscard]] qreal stripX() const { return m_stripX; }
    [[nodiscard]] bool dropped() const { return m_dropped; }
    [[nodiscard]] bool showOnly() const { return m_showOnly; }
    void setShowOnly(bool value);
    [[nodiscard]] static QColor todayColor() { return QColor::fromRgbF(1.0f, 0.92156863f, 0.015686275f, 1.0f); }

Q_SIGNALS:
    void rewardCoinsChanged();
    void rewardPlayerChanged();
    void rewardPackChanged();
    void rewardDailyChanged();
    void itemsChanged();
    void stripXChanged();
    void droppedChanged();
    void showOnlyChanged();
    // A grant could not be written: nothing of it was kept.
    void grantFailed();

private:
    [[nodiscard]] static bool isToday(int day);
    void addItems(const rewardList &list, int day, bool today);
    void addItem(QVariantMap item, int day, bool today);
    // Grants one list in a transaction of its own; false (and nothing kept) when it fails.
    bool grantNow(const rewardList &list);
    void grantToday(const rewardList &list, int day);
    void rearm();

    QString m_rewardCoins;
    QString m_rewardPlayer;
    QString m_rewardPack;
    QString m_rewardDaily;
    QVariantList m_items;
    qreal m_stripX = 0;
    bool m_dropped = false;
    bool m_showOnly = false;
    int m_grantedDay = 0; // the calendar day this panel has granted, 0 for none
};
