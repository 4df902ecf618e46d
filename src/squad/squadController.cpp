/*
 * Routes a tapped slot item to the player search or to the large card, reaching both panels
 * through their QML properties and their showPanel function. The panels are set from outside and
 * held weakly, so a destroyed one reads as null and its branch is skipped.
 */
#include "squad/squadController.h"

#include "cards/cardLoader.h"
#include "data/devLog.h"
#include "squad/playerChooserScript.h"
#include "data/sqliteDb.h"

squadController::squadController(QObject *parent) : QObject(parent) {}

void squadController::startPlayerChoosing(QQuickItem *clickedSlot)
{
    if (!clickedSlot)
        return;
    try {
        if (m_playerChooser && !m_playerChooser->isVisible()) {
            auto *script = m_playerChooser->property("script").value<playerChooserScript *>();
            if (script) {
                // The script learns the slot before the panel is shown, so the search opens for
                // the slot just tapped.
                script->setClickedObject(clickedSlot);
                script->setPositionDefault();
            }
            QMetaObject::invokeMethod(m_playerChooser, "showPanel", Q_ARG(QVariant, QVariant(0)));
            return;
        }
        if (m_zoomPanel) {
            auto *card = m_zoomPanel->property("card").value<QQuickItem *>();
            auto *zoomLoader = card ? card->property("loader").value<cardLoader *>() : nullptr;
            auto *slotLoader = clickedSlot->property("loader").value<cardLoader *>();
            if (!zoomLoader || !slotLoader)
                return;
            // The large card's old pictures go before the panel opens, so the player of an earlier
            // tap is not seen while the new id is being set.
            zoomLoader->images()->hideImages();
            QMetaObject::invokeMethod(m_zoomPanel, "showPanel", Q_ARG(QVariant, QVariant(0)));
            zoomLoader->setPlayerId(slotLoader->playerId());
            zoomLoader->setPlayer(false);
        }
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "slot tap failed:" << e.text();
    }
}

void squadController::setPlayerChooser(QQuickItem *item)
{
    if (m_playerChooser == item)
        return;
    m_playerChooser = item;
    Q_EMIT playerChooserChanged();
}

void squadController::setZoomPanel(QQuickItem *item)
{
    if (m_zoomPanel == item)
        return;
    m_zoomPanel = item;
    Q_EMIT zoomPanelChanged();
}
