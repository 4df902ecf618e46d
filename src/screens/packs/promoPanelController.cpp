/*
 * Shows at most one prompt when the store opens, and turns a tap on its button into a saved
 * reward, an opened page and a rebuilt pack list. componentComplete takes today's prompt and
 * showPrompt fills and shows the matching panel; later follow or rateGame grants, opens the
 * address and dismisses, in that order. The reward panels must be set before componentComplete,
 * because showPrompt does nothing without the one it needs. They and the store are held in
 * QPointers, which turn null when the object is destroyed, so they are tested before use.
 */
#include "screens/packs/promoPanelController.h"

#include "rules/home/homeRules.h"
#include "ui/rewards/rewardsPanelScript.h"
#include "rules/data/devLog.h"
#include "rules/data/gameClock.h"
#include "rules/data/sqliteDb.h"
#include "screens/packs/onSelectPack.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"

#include <QDesktopServices>

const QString promoPanelController::notSavedNotice =
    QStringLiteral("Your reward could not be saved.\nNothing was given. Please try again.");

promoPanelController::promoPanelController(QObject *parent)
    : QObject(parent), m_followPanel(new panelControl(this)), m_ratePanel(new panelControl(this))
{
}

void promoPanelController::setScrollPacks(onSelectPack *store)
{
    if (m_scrollPacks == store)
        return;
    m_scrollPacks = store;
    Q_EMIT scrollPacksChanged();
}

void promoPanelController::setFollowRewards(rewardsPanelScript *panel)
{
    if (m_followRewards == panel)
        return;
    m_followRewards = panel;
    Q_EMIT rewardsChanged();
}

void promoPanelController::setRateRewards(rewardsPanelScript *panel)
{
    if (m_rateRewards == panel)
        return;
    m_rateRewards = panel;
    Q_EMIT rewardsChanged();
}

QString promoPanelController::prompt() const
{
    switch (m_prompt) {
    case promoPrompt::follow:
        return QStringLiteral("follow");
    case promoPrompt::rate:
        return QStringLiteral("rate");
    case promoPrompt::none:
        break;
    }
    // Reached for no prompt. m_prompt is not reset on dismissal, so a prompt that was shown keeps
    // its name here after it closes.
    return QString();
}

void promoPanelController::componentComplete()
{
    promoPrompt which = promoPrompt::none;
    // If the rules cannot be read or updated, the error is reported and the store opens without a
    // prompt.
    try {
        which = promoRules::takeTodaysPrompt(gameClock::weekdayName());
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("today's promotion prompt"));
        return;
    }
    showPrompt(which);
}

void promoPanelController::showPrompt(promoPrompt which)
{
    // For none, both choices fall to the rate side; the test below returns before either is used.
    rewardsPanelScript *rewards = which == promoPrompt::follow ? m_followRewards.data() : m_rateRewards.data();
    panelControl *panel = which == promoPrompt::follow ? m_followPanel : m_ratePanel;
    if (which == promoPrompt::none || !rewards)
        return;
    m_prompt = which;
    Q_EMIT promptChanged();
    const promoRules::rewards texts = promoRules::rewardsOf(which);
    rewards->setRewardPlayer(texts.players);
    rewards->setRewardCoins(texts.coins);
    rewards->setRewardPack(texts.packs);
    // listed only: the reward is granted by a button of the prompt, with its flag
    rewards->fillRewardsScroll(false);
    panel->show();
}

QUrl promoPanelController::networkAddress(network which)
{
    switch (which) {
    case network::facebook:
        return homeRules::address(homeRules::page::facebook);
    case network::twitter:
        return homeRules::address(homeRules::page::twitter);
    case network::instagram:
        return homeRules::address(homeRules::page::instagram);
    }
    return QUrl();
}

QUrl promoPanelController::ratingAddress()
{
    // the same page as the settings' rating button
    return homeRules::address(homeRules::page::rating);
}

bool promoPanelController::grantReward(promoPrompt which)
{
    // Turns the exception into a result, so callers can stop before they open a page or close the
    // prompt.
    try {
        promoRules::grant(which);
        return true;
    } catch (const sqlError &e) {
        qCWarning(lcShell) << "the prompt's reward was not granted:" << e.text();
        windowShow::instance()->showToastOnUiThread(notSavedNotice);
        return false;
    }
}

void promoPanelController::follow(network which)
{
    // A panel that is closing may still take taps. Without this test a second tap during the
    // closing would grant the reward again.
    if (!m_followPanel->shown() || m_followPanel->closing())
        return;
    // the page opens only with the reward saved: a failed save keeps the prompt for another try
    if (!grantReward(promoPrompt::follow))
        return;
    // A page that does not open is only logged: the reward is already saved, so the prompt closes
    // all the same.
    if (!QDesktopServices::openUrl(networkAddress(which)))
        qCInfo(lcShell) << "no handler took" << networkAddress(which);
    followDismiss();
}

void promoPanelController::facebookClick()
{
    follow(network::facebook);
}

void promoPanelController::twitterClick()
{
    follow(network::twitter);
}

void promoPanelController::instagramClick()
{
    follow(network::instagram);
}

void promoPanelController::rateGame()
{
    // The same guard as in follow: one showing of the prompt gives at most one saved reward.
    if (!m_ratePanel->shown() || m_ratePanel->closing())
        return;
    if (!grantReward(promoPrompt::rate))
        return;
    if (!QDesktopServices::openUrl(ratingAddress()))
        qCInfo(lcShell) << "no handler took" << ratingAddress();
    rateDismiss();
}

void promoPanelController::dismiss(panelControl *panel, rewardsPanelScript *rewards)
{
    // The closed signal may come after this method has returned, so the handler holds a QPointer
    // and skips a reward panel destroyed in the meantime.
    QPointer<rewardsPanelScript> items(rewards);
    // The handler has to disconnect itself, but its connection exists only after connect returns;
    // the shared pointer lets it see the handle stored afterwards. Left connected, it would run
    // again at each later closing of the same panel.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(panel, &panelControl::closed, this, [items, once] {
        QObject::disconnect(*once);
        if (items)
            items->destroyReward();
    });
    // While the panel is closing its rewards stay listed; they are removed when closed arrives.
    panel->close();
    if (!panel->closing()) { // it was not on screen: nothing to wait for
        QObject::disconnect(*once);
        if (items)
            items->destroyReward();
    }
    // packs just granted show in the store's counts
    if (m_scrollPacks) {
        // Runs at once, without waiting for the panel to finish closing, and also when the prompt
        // was dismissed without a reward.
        m_scrollPacks->destoryChildren();
        m_scrollPacks->fillScrollArea();
    }
}

// Serves both the prompt's dismissal and the end of follow, so closing alone must not grant
// anything.
void promoPanelController::followDismiss()
{
    dismiss(m_followPanel, m_followRewards);
}

void promoPanelController::rateDismiss()
{
    dismiss(m_ratePanel, m_rateRewards);
}
