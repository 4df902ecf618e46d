/*
 * Turns the saved packs or saved squads into a list of tile maps for a QML view. All reading
 * happens in fill(), which runs first when the component is complete and again when isSquad
 * changes afterwards, so properties set during creation cause one read instead of several. A
 * database error is logged, and the view is still told that the tiles changed.
 */
#include "club/FillScrollArea.h"

#include "club/clubPanels.h"
#include "club/clubRules.h"
#include "data/devLog.h"
#include "data/sqliteDb.h"

#include <QVariantMap>

FillScrollArea::FillScrollArea(QObject *parent) : QObject(parent) {}

void FillScrollArea::componentComplete()
{
    m_complete = true;
    fill();
}

void FillScrollArea::fill()
{
    // Cleared before the read, so a read that throws leaves an empty list and not the tiles of the
    // other kind.
    m_tiles.clear();
    try {
        for (const clubRules::savedTile &tile : clubRules::savedList(m_isSquad))
            m_tiles << QVariantMap{{QStringLiteral("name"), tile.name},
                                   {QStringLiteral("caption"), tile.caption},
                                   {QStringLiteral("detail"), tile.detail}};
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
    Q_EMIT tilesChanged();
    if (m_tiles.isEmpty() && m_noSaved)
        m_noSaved->setVisible(true);
    clubPanels::fadeIn(m_list);
}

void FillScrollArea::tweenOnUpdateCallBack(double newValue)
{
    // m_list is a QPointer and turns null when its item is destroyed, so a late tween step does
    // nothing.
    if (m_list)
        m_list->setOpacity(newValue);
}

void FillScrollArea::setIsSquad(bool value)
{
    if (value == m_isSquad)
        return;
    m_isSquad = value;
    Q_EMIT isSquadChanged();
    // Before completion the value is only stored; componentComplete() does the first read with it.
    if (m_complete)
        fill();
}

void FillScrollArea::setList(QQuickItem *item)
{
    m_list = item;
    Q_EMIT objectsChanged();
}

void FillScrollArea::setPanel(QObject *panel)
{
    m_panel = panel;
    Q_EMIT objectsChanged();
}

void FillScrollArea::setMyCanvas(QObject *canvas)
{
    m_myCanvas = canvas;
    Q_EMIT objectsChanged();
}

void FillScrollArea::setNoSaved(QQuickItem *item)
{
    m_noSaved = item;
    Q_EMIT objectsChanged();
}
