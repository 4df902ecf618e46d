#include "screens/club/FillScrollArea.h"

#include "rules/club/clubRules.h"
#include "rules/data/devLog.h"
#include "rules/data/sqliteDb.h"

#include <QVariantMap>

FillScrollArea::FillScrollArea(QObject *parent) : fadingList(parent) {}

void FillScrollArea::componentComplete()
{
    m_complete = true;
    fill();
}

void FillScrollArea::fill()
{
    m_tiles.clear();
    try {
        for (const clubRules::savedTile &tile : clubRules::savedList(m_isSquad))
            m_tiles << QVariantMap{{QStringLiteral("name"), tile.name},
                                   {QStringLiteral("caption"), tile.caption},
                                   {QStringLiteral("detail"), tile.detail},
                                   {QStringLiteral("rating"), tile.rating},
                                   {QStringLiteral("chemistry"), tile.chemistry}};
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
    m_filled = true;
    Q_EMIT tilesChanged();
    fadeIn();
}

void FillScrollArea::setIsSquad(bool value)
{
    if (value == m_isSquad)
        return;
    m_isSquad = value;
    Q_EMIT isSquadChanged();
    if (m_complete)
        fill();
}

void FillScrollArea::setMyCanvas(ShowOrDelete *canvas)
{
    m_myCanvas = canvas;
    Q_EMIT objectsChanged();
}
