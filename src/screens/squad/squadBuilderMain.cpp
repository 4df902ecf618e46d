/*
 * Fills two lists from the database, the player's saved squads and the preset opponents, and turns
 * a chosen pair into a match. componentComplete runs fillSquads, which keeps names and figures in
 * step so that one index serves both. Choosing an opponent, or attaching a reward panel after
 * completion, leads through updateReward to showReward, which rebuilds the preview. matchStart
 * checks both squads, stores their names and only then changes screen. Database errors are caught
 * and logged here, and a toast is added where the player has asked to start a match.
 */
#include "screens/squad/squadBuilderMain.h"

#include "ui/screenSwitcher.h"
#include "ui/rewards/rewardsPanelScript.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/sqliteDb.h"
#include "ui/music.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"
#include "rules/match/matchHandOver.h"
#include "rules/squad/squadList.h"

namespace {
const QString unreadableNotice = QStringLiteral("Squad '%1' could not be read!\nPlease try again.");
const QString startFailedNotice = QStringLiteral("The match could not be set up: the game could not be saved.\nPlease try again.");
}

squadBuilderMain::squadBuilderMain(QObject *parent) : QObject(parent), m_playPanel(new panelControl(this)) {}

void squadBuilderMain::componentComplete()
{
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &squadBuilderMain::back);
    // Until this is set, setRewardsPanel only stores its panel; the fillSquads call below then
    // draws the first preview, once the lists exist.
    m_complete = true;
    fillSquads();
}

void squadBuilderMain::fillSquads()
{
    // the opponents first, the first one's reward at once; then the player's squads
    m_squad1.clear();
    m_squad2.clear();
    m_squad1Figures.clear();
    m_squad2Figures.clear();
    try {
        for (const squadList::opponent &o : squadList::opponents()) {
            m_squad2 << o.name;
            // One pair goes in for each name, so an index into m_squad2 also fits m_squad2Figures.
            m_squad2Figures.append({o.rating, o.chemistry});
        }
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << e.text();
    }
    try {
        for (const squadList::saved &squad : squadList::savedSquads()) {
            m_squad1 << squad.name;
            m_squad1Figures.append({squad.rating, squad.chemistry});
        }
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << e.text();
        // Names and figures are emptied together, so after a failed read noSaved() is true and
        // matchSetup refuses; the opponents already listed stay.
        m_squad1.clear();
        m_squad1Figures.clear();
    }
    // The first option is preselected: three squads give 0, an empty list gives -1, for which the
    // figure getters return empty strings.
    m_squad1Index = m_squad1.isEmpty() ? -1 : 0;
    m_squad2Index = m_squad2.isEmpty() ? -1 : 0;
    // Signals go out only after both lists and both indexes are set, so a binding never reads an
    // index against an old list. The index signals are sent even if an index stays 0, because the
    // rating and chemistry properties notify through them.
    Q_EMIT squadsChanged();
    Q_EMIT squad1IndexChanged();
    Q_EMIT squad2IndexChanged();
    updateReward();
}

QString squadBuilderMain::chosen(const QStringList &options, int index) const
{
    return index >= 0 && index < options.size() ? options.at(index) : QString();
}

bool squadBuilderMain::showReward(const QString &opponentName)
{
    std::optional<squadList::opponent> found;
    try {
        found = squadList::findOpponent(opponentName);
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << e.text();
    }
    // A failed read is logged above and leaves this empty, so it ends like an unknown name.
    if (!found)
        return false; // the preview stays as it was
    const QString caption = squadList::rewardCaption(found->name);
    if (caption != m_rewardText) {
        m_rewardText = caption;
        Q_EMIT rewardTextChanged();
    }
    // The caption is updated even with no panel attached; setRewardsPanel fills a panel that
    // arrives later.
    if (m_rewardsPanel) {
        // the old items go first, so none are shown twice; a preview never grants
        m_rewardsPanel->destroyReward();
        m_rewardsPanel->setRewardPlayer(QString());
        m_rewardsPanel->setRewardCoins(found->rewardCoins);
        m_rewardsPanel->setRewardPack(found->rewardPack);
        // Filling comes last because the player, coins and pack have to be set first.
        m_rewardsPanel->fillRewardsScroll(false);
    }
    return true;
}

void squadBuilderMain::updateReward()
{
    if (m_squad2Index < 0)
        return;
    showReward(chosen(m_squad2, m_squad2Index));
}

void squadBuilderMain::setListPanel(panelControl *panel)
{
    if (m_listPanel == panel)
        return;
    m_listPanel = panel;
    Q_EMIT listPanelChanged();
}

void squadBuilderMain::setRewardsPanel(rewardsPanelScript *panel)
{
    if (m_rewardsPanel == panel)
        return;
    m_rewardsPanel = panel;
    Q_EMIT rewardsPanelChanged();
    // a preview panel handed over after the screen opened shows the chosen opponent too
    if (m_complete)
        updateReward();
}

void squadBuilderMain::setSquad1Index(int index)
{
    // With three squads -1 to 2 are accepted, -1 clearing the choice, and 3 is ignored. An
    // unchanged index emits nothing.
    if (index < -1 || index >= m_squad1.size() || index == m_squad1Index)
        return;
    m_squad1Index = index;
    Q_EMIT squad1IndexChanged();
}

void squadBuilderMain::setSquad2Index(int index)
{
    if (index < -1 || index >= m_squad2.size() || index == m_squad2Index)
        return;
    m_squad2Index = index;
    Q_EMIT squad2IndexChanged();
    // For -1 this returns early, so the last preview stays on show.
    updateReward();
}

bool squadBuilderMain::isLegitTeam(const QString &teamName, squadList::side whose)
{
    bool legit = true;
    try {
        legit = squadList::isLegitTeam(teamName, whose);
    } catch (const sqlError &e) {
        // a squad that cannot be read cannot be played
        qCWarning(lcSquad) << e.text();
        windowShow::instance()->showToastOnUiThread(unreadableNotice.arg(teamName));
        return false;
    }
    if (!legit)
        windowShow::instance()->showToastOnUiThread(squadList::notCompletedNotice(teamName));
    return legit;
}

void squadBuilderMain::matchSetup()
{
    if (noSaved()) {
        windowShow::instance()->showToastOnUiThread(squadList::noSquadNotice);
        return;
    }
    m_playPanel->show();
}

void squadBuilderMain::matchStart()
{
    music::click();
    if (m_squad1Index < 0 || m_squad2Index < 0)
        return;
    const QString team1 = chosen(m_squad1, m_squad1Index);
    const QString team2 = chosen(m_squad2, m_squad2Index);
    // The second check is skipped when the first fails, so only one toast appears.
    if (!isLegitTeam(team1, squadList::side::player) || !isLegitTeam(team2, squadList::side::opponent))
        return;
    try {
        // The names are stored before the switch; if that fails, the player stays on this screen
        // with a notice.
        matchHandOver::writeChosenSquads(team1, team2);
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << e.text();
        windowShow::instance()->showToastOnUiThread(startFailedNotice);
        return;
    }
    screenSwitcher::instance()->switchTo(QStringLiteral("PreMatch"));
}

void squadBuilderMain::matchCancel()
{
    m_playPanel->close();
}

void squadBuilderMain::backButton()
{
    music::click();
    screenSwitcher::instance()->switchTo(QStringLiteral("StartScene"));
}

void squadBuilderMain::createNew()
{
    music::click();
    // a new squad: the editor must not reopen the squad shown last
    if (!screenWrites::clear(keys::choosenSquad))
        return;
    screenSwitcher::instance()->switchTo(QStringLiteral("CreateSquad"));
}

void squadBuilderMain::back()
{
    music::click();
    // an open show/delete dialog is hidden at once and the screen stays
    if (m_listPanel && m_listPanel->shown()) {
        m_listPanel->hide();
        return;
    }
    screenSwitcher::instance()->switchTo(QStringLiteral("StartScene"));
}
