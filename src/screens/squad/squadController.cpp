#include "screens/squad/squadController.h"

#include "rules/data/devLog.h"
#include "rules/data/sqliteDb.h"
#include "screens/squad/playerChooserScript.h"

squadController::squadController(QObject *parent) : QObject(parent) {}

void squadController::startPlayerChoosing(int slot)
{
    // a locked slot of a challenge takes no player and shows nothing large
    if (!m_squad || slot < 0 || slot >= m_squad->slotCount() || m_squad->isLocked(slot))
        return;
    try {
        if (m_playerChooser && !m_playerChooser->shown()) {
            if (m_chooserScript) {
                m_chooserScript->setClickedSlot(slot);
                m_chooserScript->setPositionDefault();
            }
            m_playerChooser->show();
            return;
        }
        // with the search open a tap shows that slot's card large; an empty slot has none to show
        const QString playerId = m_squad->playerId(slot);
        if (!playerId.isEmpty())
            Q_EMIT zoomRequested(playerId);
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "slot tap failed:" << e.text();
    }
}

void squadController::setPlayerChooser(panelControl *panel)
{
    if (m_playerChooser == panel)
        return;
    m_playerChooser = panel;
    Q_EMIT playerChooserChanged();
}

void squadController::setChooserScript(playerChooserScript *script)
{
    if (m_chooserScript == script)
        return;
    m_chooserScript = script;
    Q_EMIT playerChooserChanged();
}

void squadController::setSquad(squadModel *squad)
{
    if (m_squad == squad)
        return;
    m_squad = squad;
    Q_EMIT squadChanged();
}
