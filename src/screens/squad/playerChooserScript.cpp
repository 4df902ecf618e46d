/*
 * Connects the five search filters with the slot being edited. Quality and position get their
 * options in the constructor, nations and leagues in componentComplete, and clubs in addClubs once
 * a league is chosen. Choosing or clearing a card changes the squad through the canvas first and
 * then has rating and chemistry worked out again. Slot actions do nothing while there is no canvas
 * or the slot is negative.
 */
#include "screens/squad/playerChooserScript.h"

#include "rules/data/devLog.h"
#include "rules/squad/formationTemplate.h"
#include "rules/squad/playerSearch.h"
#include "rules/data/sqliteDb.h"
#include "screens/squad/squadBuilderCreate.h"
#include "ui/windowShow.h"
#include "ui/music.h"

// The filters are children of this object and are deleted with it.
playerChooserScript::playerChooserScript(QObject *parent)
    : QObject(parent),
      m_quality(new searchFilter(this)),
      m_position(new searchFilter(this)),
      m_nations(new searchFilter(this)),
      m_league(new searchFilter(this)),
      m_club(new searchFilter(this))
{
    m_quality->setOptions(qualityOptions());
    m_position->setOptions(QStringList{searchFilter::any} + formationTemplate::positionCodes());
}

const QStringList &playerChooserScript::qualityOptions()
{
    static const QStringList options{QStringLiteral("ANY"), QStringLiteral("NON-RARE"), QStringLiteral("RARE"),
                                     QStringLiteral("INFORM"), QStringLiteral("ICON")};
    return options;
}

QString playerChooserScript::qualityLetter(const QString &option)
{
    if (option == QLatin1String("NON-RARE"))
        return QStringLiteral("n");
    if (option == QLatin1String("RARE"))
        return QStringLiteral("r");
    if (option == QLatin1String("INFORM"))
        return QStringLiteral("i");
    if (option == QLatin1String("ICON"))
        return QStringLiteral("l");
    if (option == searchFilter::any)
        return searchFilter::any;
    // An empty result differs from "ANY": FillSquadPlayerScroll keeps its previous class on empty,
    // but takes "ANY" as a new choice.
    return QString();
}

void playerChooserScript::componentComplete()
{
    try {
        m_nations->setOptions(QStringList{searchFilter::any} + playerSearch::nationNames());
        m_league->setOptions(QStringList{searchFilter::any} + playerSearch::leagueNames());
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "cannot read the filter options:" << e.text();
    }
    // Runs after a failed read too, so the filters still start at option 0 and inactive. With the
    // league there, addClubs only resets league and club.
    m_nations->reset();
    m_league->reset();
    addClubs();
}

void playerChooserScript::setPositionDefault()
{
    if (!m_canvas || m_clickedSlot < 0)
        return;
    // selectText moves the choice but not the active state, so positionChanged has to follow. A
    // position missing from the options leaves the filter as it was.
    if (m_position->selectText(m_canvas->squad()->slotPosition(m_clickedSlot)))
        positionChanged();
}

void playerChooserScript::onPlayerChosen(const QString &playerId)
{
    try {
        if (!m_canvas || m_clickedSlot < 0 || playerId.isEmpty())
            return;
        // the slot's card, its position fit and its lines follow the squad
        m_canvas->squad()->setPlayer(m_clickedSlot, playerId);
        // Zero means no override: the rating is taken from the squad, so the card must be placed
        // before this call. Chemistry follows on a short timer.
        m_canvas->setRating(0);
        m_canvas->setChemistry(0);
        m_canvas->closeChooser();
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "placing" << playerId << "failed:" << e.text();
    }
}

void playerChooserScript::ClearPlayer()
{
    try {
        if (!m_canvas || m_clickedSlot < 0)
            return;
        // Checked before the click sound and the recalculation, so an empty slot gets only the
        // notice.
        if (m_canvas->squad()->playerId(m_clickedSlot).isEmpty()) {
            windowShow::instance()->showToastOnUiThread(QStringLiteral("Selected postion is already clear!"));
            return;
        }
        music::click();
        // the slot's card empties and its position label shows again
        m_canvas->squad()->clearPlayer(m_clickedSlot);
        m_canvas->setRating(0);
        m_canvas->setChemistry(0);
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "clearing the slot failed:" << e.text();
    }
}

void playerChooserScript::addClubs()
{
    try {
        // Index 0 is "ANY", which names no league to read clubs for.
        if (m_league->currentIndex() == 0) {
            m_league->reset();
            m_club->reset();
            return;
        }
        const QStringList clubs = playerSearch::clubNames(m_league->currentText());
        // With no clubs found, the club filter keeps its old options and choice, while the league
        // still becomes active.
        if (!clubs.isEmpty()) {
            m_club->setOptions(QStringList{searchFilter::any} + clubs);
            m_club->reset();
        }
        m_league->activate();
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "cannot read the clubs:" << e.text();
    }
}

// These handlers show the caption for a real choice and the hint for "ANY". The league has none
// here, because its choice goes through addClubs.
void playerChooserScript::qualityChanged() { m_quality->follow(); }
void playerChooserScript::positionChanged() { m_position->follow(); }
void playerChooserScript::nationalityChanged() { m_nations->follow(); }
void playerChooserScript::clubsChanged() { m_club->follow(); }
void playerChooserScript::qualityChangedReset() { m_quality->reset(); }
void playerChooserScript::positionChangedReset() { m_position->reset(); }
void playerChooserScript::nationalityChangedReset() { m_nations->reset(); }
void playerChooserScript::clubsChangedReset() { m_club->reset(); }

void playerChooserScript::leagueChangedReset()
{
    // Drops the old league's clubs, leaving "ANY" as the one option.
    m_club->setOptions({searchFilter::any});
    m_club->reset();
    m_league->reset();
}

bool playerChooserScript::onClubClick()
{
    if (m_league->currentIndex() != 0)
        return true;
    windowShow::instance()->showToastOnUiThread(QStringLiteral("Choose league first!"));
    return false;
}

void playerChooserScript::setClickedSlot(int slot)
{
    if (m_clickedSlot == slot)
        return;
    m_clickedSlot = slot;
    // Also refreshes the slot's name and position, which are computed from this index.
    Q_EMIT clickedObjectChanged();
}

void playerChooserScript::setCanvas(squadBuilderCreate *canvas)
{
    if (m_canvas == canvas)
        return;
    m_canvas = canvas;
    Q_EMIT canvasChanged();
}
