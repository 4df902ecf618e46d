/*
 * Shows the player's squad and the opponent's in turn before a match, then hands both over to the
 * match screen. open reads the two stored texts, builds both sides and draws the opponent's
 * tactic. showSquad puts one side on the shared squad model: name, figures and formation at once,
 * the players after a short delay. The play button first writes the player's side and moves to the
 * opponent's view; a press once the caption offers play writes both sides and switches screen.
 */
#include "screens/match/preMatchMain.h"

#include "ui/screenSwitcher.h"
#include "rules/data/devLog.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "rules/match/matchHandOver.h"
#include "rules/match/matchTactic.h"
#include "ui/music.h"
#include "ui/windowShow.h"
#include "rules/squad/formationTemplate.h"

#include <QTimer>

preMatchMain::preMatchMain(QObject *parent)
    : squadGauges(parent),
      m_squad(new squadModel(this)),
      m_lines(new LineRendererScript(m_squad, this))
{
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &preMatchMain::backKey);
    // the cards' own chemistry follows the lines once the template has faded in
    connect(m_squad, &squadModel::linesActiveChanged, this, [this] {
        if (m_squad->linesActive())
            m_squad->chemistryPass();
    });
}

preMatchMain::~preMatchMain() = default;

void preMatchMain::componentComplete()
{
    // the screen's other items are complete only once the whole file is: start on the next turn
    QTimer::singleShot(0, this, &preMatchMain::open);
}

void preMatchMain::open()
{
    // the squad list writes the bare names; a text that already carries figures reads the same
    QString team1Text;
    QString team2Text;
    try {
        team1Text = settingsStore::getString(keys::team1);
        team2Text = settingsStore::getString(keys::team2);
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "cannot read the squads chosen for the match:" << e.text();
    }
    // Drawn here and not in showSquad, so coming back to the opponent's view shows the same
    // tactic.
    m_t2Tactic = matchTactic::drawOpponent(randomSource::instance());
    m_t1Tactic = 0;
    Q_EMIT t1TacticChanged();

    m_mine = preMatchSquad::fromHandOver(team1Text, false);
    m_opponent = preMatchSquad::fromHandOver(team2Text, true);
    // A side that could not be built still shows the name found in its text.
    m_team1 = m_mine ? m_mine->name : matchHandOver::parseTeam(team1Text).name;
    m_team2 = m_opponent ? m_opponent->name : matchHandOver::parseTeam(team2Text).name;
    Q_EMIT readyChanged();
    if (!ready())
        windowShow::instance()->showToastOnUiThread(missingSquadNotice);
    showSquad(false);
}

void preMatchMain::showSquad(bool opponent)
{
    m_showingOpponent = opponent;
    m_t1Text = opponent ? m_team2 : m_team1;
    Q_EMIT viewChanged();
    const std::optional<preMatchSquad> &side = opponent ? m_opponent : m_mine;
    // A missing side shows 0 for both figures and an empty player list, which makes the delayed
    // fill in setValues do nothing.
    putRating(side ? side->rating : 0);
    putChemistry(side ? side->chemistry : 0);
    m_loadPlayers = side ? side->players : QStringList();
    if (side)
        loadFormation(*side);
    setValues();
}

void preMatchMain::loadFormation(const preMatchSquad &side)
{
    const auto formation = formationTemplate::loadFormation(side.formation);
    // Without a template the model keeps the formation it had, and formationPlaced is not emitted.
    if (!formation) {
        qCWarning(lcMatch) << "cannot place the formation" << side.formation;
        return;
    }
    m_squad->setFormation(*formation, side.formation);
    ++m_placement;
    Q_EMIT formationPlaced();
}

void preMatchMain::setValues()
{
    // a view switched again before its slots were filled fills only the squad now on screen
    const int round = ++m_fillRound;
    QTimer::singleShot(timeSource::ms(0.2), this, [this, round] {
        // Two switches within the delay might take rounds 4 and 5: the first timer then holds 4
        // against 5 and returns, and the second one fills.
        if (round != m_fillRound || m_loadPlayers.isEmpty())
            return;
        try {
            m_squad->fill(m_loadPlayers);
            // With the lines already active, linesActiveChanged may not come again, so the pass
            // runs here; otherwise the handler connected in the constructor runs it later.
            if (m_squad->linesActive())
                m_squad->chemistryPass();
        } catch (const sqlError &e) {
            qCWarning(lcMatch) << "filling the slots failed:" << e.text();
        }
        m_loadPlayers.clear();
        Q_EMIT valuesSet();
    });
}

void preMatchMain::sliderChange(double value)
{
    // The opponent's tactic is not the player's to change, and m_t1Tactic must survive a drag in
    // this view.
    if (m_showingOpponent)
        return;
    const int tactic = matchTactic::fromSlider(value);
    if (tactic != m_t1Tactic) {
        m_t1Tactic = tactic;
        Q_EMIT t1TacticChanged();
    }
    sliderChangeManual(tactic);
}

void preMatchMain::sliderChangeManual(int setter)
{
    // the slider always lands on a whole tactic, and is put back there after a drag between two
    m_sliderValue = setter;
    // Emitted without comparing: a drag that ends on the same tactic leaves the value unchanged,
    // yet the slider still has to be moved back.
    Q_EMIT sliderChanged();
}

void preMatchMain::squadOneClick()
{
    music::click();
    showSquad(false);
    sliderChangeManual(m_t1Tactic);
    // Once the play button has led to the opponent, the play caption stays, so the next press
    // starts the match from either view.
    if (!m_shouldPlay)
        setCaption(firstCaption);
}

void preMatchMain::squadTwoClick()
{
    music::click();
    showSquad(true);
    sliderChangeManual(m_t2Tactic);
    // The result is not needed here: playButtonFunction writes both sides again before it switches
    // screen.
    handOver(false, true);
    setCaption(playCaptionText);
}

void preMatchMain::playButtonFunction()
{
    if (!ready())
        return;
    // First press: it waits for the lines to be active, and is skipped if the opponent's view has
    // already set the play caption.
    if (m_playCaption != playCaptionText && !m_shouldPlay && m_squad->linesActive()) {
        music::click();
        // A failed write leaves view and caption as they were, so the player can press again.
        if (!handOver(true, false))
            return;
        squadTwoClick();
        m_shouldPlay = true;
        Q_EMIT shouldPlayChanged();
        return;
    }
    if (m_playCaption == playCaptionText) {
        music::click();
        // both texts and the player's own tactic, however the views were visited
        if (handOver(true, true))
            screenSwitcher::instance()->switchTo(QStringLiteral("Match"));
    }
    // a press while the squad is still fading in does nothing
}

// Writes the sides asked for, passing nullopt for the other; the player's tactic goes along each
// time. A side asked for but not built gives false without a notice, while a database error also
// shows one.
bool preMatchMain::handOver(bool withTeam1, bool withTeam2)
{
    if ((withTeam1 && !m_mine) || (withTeam2 && !m_opponent))
        return false;
    try {
        matchHandOver::writePrepared(withTeam1 ? std::optional(team1HandOver()) : std::nullopt, m_t1Tactic,
                                     withTeam2 ? std::optional(team2HandOver()) : std::nullopt);
        return true;
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "cannot hand the squads over to the match:" << e.text();
        windowShow::instance()->showToastOnUiThread(handOverFailedNotice);
        return false;
    }
}

QString preMatchMain::team1HandOver() const
{
    return m_mine ? matchHandOver::formatTeam(m_mine->name, m_mine->chemistry, m_mine->rating) : QString();
}

QString preMatchMain::team2HandOver() const
{
    return m_opponent ? matchHandOver::formatTeam(m_opponent->name, m_opponent->chemistry, m_opponent->rating) : QString();
}

void preMatchMain::setCaption(const QString &caption)
{
    if (caption == m_playCaption)
        return;
    m_playCaption = caption;
    Q_EMIT playCaptionChanged();
}

void preMatchMain::backButton()
{
    music::click();
    screenSwitcher::instance()->switchTo(QStringLiteral("SquadBuilderMain"));
}

void preMatchMain::backKey()
{
    backButton();
}

// Follows the slider and not m_t1Tactic, so the opponent's view names the drawn tactic.
QString preMatchMain::strategyText() const
{
    return matchTactic::label(m_sliderValue);
}

int preMatchMain::tacticMin()
{
    return matchTactic::min;
}

int preMatchMain::tacticMax()
{
    return matchTactic::max;
}

