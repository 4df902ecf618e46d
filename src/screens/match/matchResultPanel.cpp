#include "screens/match/matchResultPanel.h"

#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/match/matchCommentary.h"
#include "rules/match/matchHandOver.h"
#include "ui/windowShow.h"

const QString matchResultPanel::winCaption = QStringLiteral("REWARDS FOR YOUR WIN:");
const QString matchResultPanel::noWinCaption = QStringLiteral("NO REWARDS, BETTER LUCK NEXT GAME");
const QColor matchResultPanel::restingColor = QColor(QStringLiteral("#6f7fa6"));

matchResultPanel::matchResultPanel(QObject *parent) : QObject(parent) {}

void matchResultPanel::open()
{
    std::optional<endGameHandOver> result;
    try {
        result = matchHandOver::parseEndGame(settingsStore::getString(keys::endGame));
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "the result could not be read:" << e.text();
    }
    if (!result)
        qCWarning(lcMatch) << "no result to show";
    const endGameHandOver shown = result.value_or(endGameHandOver{});

    // the names are the player's text: highlighted so that they can never open a tag of their own
    m_scoreText = result ? matchCommentary::highlight(shown.team1Name) + QStringLiteral(" - ") +
                               matchCommentary::highlight(shown.team2Name) + QLatin1Char(' ') +
                               QString::number(shown.team1Goals) + QLatin1Char(':') + QString::number(shown.team2Goals)
                         : QString();
    m_won = result && shown.team1Goals > shown.team2Goals;
    m_caption = m_won ? winCaption : noWinCaption;

    // what the opponent gives for a win; a squad that is no preset opponent gives nothing
    m_rewardPack.clear();
    m_rewardCoins.clear();
    if (result) {
        try {
            if (const auto reward = matchResult::rewardOf(shown.team2Name)) {
                m_rewardPack = reward->rewardPack;
                m_rewardCoins = reward->rewardCoins;
            }
        } catch (const sqlError &e) {
            qCWarning(lcMatch) << "the opponent's reward could not be read:" << e.text();
            // the win recorded at the final whistle still names it
            for (const matchWin &win : matchResult::unpaidWins())
                if (win.opponent == shown.team2Name) {
                    m_rewardPack = win.rewardPack;
                    m_rewardCoins = win.rewardCoins;
                }
        }
    }
    Q_EMIT resultChanged();
    Q_EMIT rewardsReady();
    if (m_won)
        pay();
    m_panel.show();
}

void matchResultPanel::pay()
{
    if (m_paid)
        return;
    if (matchResult::unpaidWins().isEmpty()) {
        // paid already (by this panel opened before, or by a start after a kill)
        qCInfo(lcMatch) << "the win has no reward left to pay";
        return;
    }
    QList<matchWin> paid;
    if (!matchResult::payUnpaid(&paid)) {
        windowShow::instance()->showToastOnUiThread(matchResult::payFailedNotice);
        return;
    }
    m_paid = true;
    Q_EMIT paidChanged();
}

void matchResultPanel::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT finished();
}
