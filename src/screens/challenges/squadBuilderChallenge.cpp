#include "screens/challenges/squadBuilderChallenge.h"

#include "ui/screenSwitcher.h"
#include "rules/challenges/challengeLayout.h"
#include "rules/challenges/sbcSubmit.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/music.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"

#include <QTimer>

namespace {
const QString notAvailable = QStringLiteral("This challenge is not available!");

void notice(const QString &text)
{
    windowShow::instance()->showToastOnUiThread(text);
}
} // namespace

squadBuilderChallenge::squadBuilderChallenge(QObject *parent)
    : squadBuilderCreate(parent), m_sbc(new SBC(this)), m_rewardPanel(new panelControl(this))
{
    // every chemistry pass ends with a check of the objectives, on the numbers it has just shown
    connect(this, &squadBuilderCreate::chemistryShown, this, &squadBuilderChallenge::checkAllObjectives);
    // a change of a slot makes the last check stale until its pass has run
    connect(squad(), &squadModel::playersChanged, this, [this] {
        m_judgePending = true;
        Q_EMIT canSubmitChanged();
    });
    connect(m_sbc, &SBC::checked, this, &squadBuilderChallenge::canSubmitChanged);
    // the objectives list is discarded once its panel has closed
    connect(objectivesPanel(), &panelControl::closed, m_sbc, &SBC::destroyObjectives);
}

void squadBuilderChallenge::componentComplete()
{
    // the screen's other items are complete only once the whole file is: start on the next turn
    QTimer::singleShot(0, this, &squadBuilderChallenge::openChallenge);
}

void squadBuilderChallenge::openChallenge()
{
    QString challengeId;
    try {
        challengeId = settingsStore::getString(keys::clickedSBC);
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "cannot read the chosen challenge:" << e.text();
    }
    // a later visit starts fresh
    if (!challengeId.isEmpty())
        screenWrites::clear(keys::clickedSBC);
    loadChallenge(challengeId);
}

bool squadBuilderChallenge::loadChallenge(const QString &challengeId)
{
    QStringList errors;
    const std::optional<challengeLayout> layout = challengeLayout::load(challengeId, QStringLiteral(":/"), &errors);
    if (!layout) {
        qCWarning(lcChallenges) << "the challenge" << challengeId << "has no layout to play:" << errors;
        notice(notAvailable);
        leave();
        return false;
    }
    try {
        m_sbcToLoad = challengeId;
        Q_EMIT sbcToLoadChanged();
        m_sbc->setChallenge(*layout);
        placeTemplate(layout->formation, challengeId);
        // the squad starts empty: both gauges from the slots, the first check after the pass
        setRating(0);
        setChemistry(0);
        setValues();
        Q_EMIT canSubmitChanged();
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "placing the challenge" << challengeId << "failed:" << e.text();
    }
    return true;
}

void squadBuilderChallenge::checkAllObjectives()
{
    if (m_sbcToLoad.isEmpty())
        return;
    m_judgePending = false;
    m_sbc->checkAllObjectives(sbcRules::countedPlayers(*squad()), rating(), chemistry());
}

bool squadBuilderChallenge::canSubmit() const
{
    return !m_sbcToLoad.isEmpty() && !m_judgePending && !m_submitted && !m_submitting && m_sbc->submitAllowed();
}

void squadBuilderChallenge::objectivesPanelShow()
{
    m_sbc->fillObjectivesScroll();
    objectivesPanel()->show();
}

void squadBuilderChallenge::objectivesPanelHide()
{
    objectivesPanel()->close();
}

void squadBuilderChallenge::rewardsPanelShow()
{
    if (!canSubmit())
        return;
    closeChooser();
    m_rewardPanel->show();
    Q_EMIT fillRewards();
}

void squadBuilderChallenge::rewardsPanelHide()
{
    m_rewardPanel->close();
}

void squadBuilderChallenge::rewardsPanelSubmit()
{
    // one completion per screen: a second tap while or after it runs does nothing
    if (m_submitting || m_submitted)
        return;
    if (!canSubmit()) {
        rewardsPanelHide();
        return;
    }
    music::click();
    m_submitting = true;
    Q_EMIT canSubmitChanged();

    QStringList cards;
    for (int slot = 0; slot < squad()->slotCount(); ++slot)
        if (!squad()->isLocked(slot) && !squad()->playerId(slot).isEmpty())
            cards << squad()->playerId(slot);
    try {
        const sbcSubmitResult result =
            sbcSubmit::submit(m_sbcToLoad, cards, m_sbc->rewardPlayer(), m_sbc->rewardCoins(), m_sbc->rewardPack());
        switch (result.result) {
        case sbcSubmitResult::outcome::solved:
            m_submitted = true;
            Q_EMIT submittedChanged();
            notice(QStringLiteral("SBC successfully done!"));
            leave();
            break;
        case sbcSubmitResult::outcome::alreadySolved:
            m_submitted = true;
            Q_EMIT submittedChanged();
            notice(QStringLiteral("SBC already solved!"));
            leave();
            break;
        case sbcSubmitResult::outcome::notAChallenge:
            notice(notAvailable);
            leave();
            break;
        case sbcSubmitResult::outcome::cardMissing:
            notice(QStringLiteral("FAILED: A card of the squad is no longer in your club!"));
            rewardsPanelHide();
            break;
        }
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "submitting the challenge" << m_sbcToLoad << "failed:" << e.text();
        notice(QStringLiteral("FAILED: The challenge could not be saved!"));
        rewardsPanelHide();
    }
    m_submitting = false;
    Q_EMIT canSubmitChanged();
}

void squadBuilderChallenge::backButtonSBC()
{
    music::click();
    leave();
}

void squadBuilderChallenge::backKey()
{
    // a completed challenge is already on its way back to the list
    if (m_submitting || m_submitted)
        return;
    leave();
}

void squadBuilderChallenge::leave()
{
    // the challenge list is the way back; a build without it goes home
    screenSwitcher *switcher = screenSwitcher::instance();
    switcher->switchTo(switcher->hasScreen(listScreen()) ? listScreen() : QStringLiteral("StartScene"));
}
