#pragma once
// The result panel's controller (WinPanel.qml): the final score, what the opponent gives for a win,
// and the payment of a win, once.
//
// open() reads "endGame" and shows
//   scoreText  "<color=#ffff00ff>" + team 1 + "</color> - <color=#ffff00ff>" + team 2 + "</color> "
//              + goals + ":" + goals, the names made safe so that they are never markup (show it
//              through RichText.toHtml);
//   rewardPack, rewardCoins  the opponent's reward (preSavedSquads), "" for a squad that is no
//              preset opponent;
//   won, caption, imageColor, rewardsOpacity  "REWARDS FOR YOUR WIN:" with the image white and the
//              rewards at full opacity after a win; "NO REWARDS, BETTER LUCK NEXT GAME" with the
//              rewards at half opacity after a draw or a loss.
// After a win it pays what the final whistle left unpaid (matchResult::payUnpaid). The payment is
// kept with the win in the player's file, so opening the panel again, or tapping its buttons twice,
// pays nothing more. A payment that fails tells the player and leaves the win for the next start.
// Then it asks its dialog to show (panel) and tells the rewards list to fill (rewardsReady).
#include "rules/match/matchResult.h"
#include "ui/panelControl.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

class matchResultPanel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MatchResultPanel)

    Q_PROPERTY(QString scoreText READ scoreText NOTIFY resultChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY resultChanged)
    Q_PROPERTY(bool won READ won NOTIFY resultChanged)
    Q_PROPERTY(QColor imageColor READ imageColor NOTIFY resultChanged)
    Q_PROPERTY(qreal rewardsOpacity READ rewardsOpacity NOTIFY resultChanged)
    Q_PROPERTY(QString rewardPack READ rewardPack NOTIFY resultChanged)
    Q_PROPERTY(QString rewardCoins READ rewardCoins NOTIFY resultChanged)
    // True once this panel has paid the win it shows.
    Q_PROPERTY(bool paid READ paid NOTIFY paidChanged)
    Q_PROPERTY(panelControl *panel READ panel CONSTANT)

public:
    static const QString winCaption;
    static const QString noWinCaption;
    // The image's colour before a win colours it white.
    static const QColor restingColor;

    explicit matchResultPanel(QObject *parent = nullptr);

    // CONTINUE on the final row: shows the result (see the top of this file).
    Q_INVOKABLE void open();
    // The panel's own button: the player leaves the match (finished).
    Q_INVOKABLE void finish();

    [[nodiscard]] QString scoreText() const { return m_scoreText; }
    [[nodiscard]] QString caption() const { return m_caption; }
    [[nodiscard]] bool won() const { return m_won; }
    [[nodiscard]] QColor imageColor() const { return m_won ? QColor(Qt::white) : restingColor; }
    [[nodiscard]] qreal rewardsOpacity() const { return m_won ? 1.0 : 0.5; }
    [[nodiscard]] QString rewardPack() const { return m_rewardPack; }
    [[nodiscard]] QString rewardCoins() const { return m_rewardCoins; }
    [[nodiscard]] bool paid() const { return m_paid; }
    [[nodiscard]] panelControl *panel() { return &m_panel; }

Q_SIGNALS:
    void resultChanged();
    void paidChanged();
    // The reward texts are set: the list shows them (fillRewardsScroll(false)); the panel pays.
    void rewardsReady();
    void finished();

private:
    void pay();

    panelControl m_panel;
    QString m_scoreText;
    QString m_caption;
    QString m_rewardPack;
    QString m_rewardCoins;
    bool m_won = false;
    bool m_paid = false;
    bool m_finished = false;
};
