/*
 * Draws a pack and plays its reveal. openScreen keeps the draw's result, passes the ids to the
 * carrier and lays out the best card once, so the card and walk-out loaders must be set before it
 * runs; setting them later lays nothing out. After that setRevealTime drives the opacities,
 * revealEnded unlocks the tap, and cardTapped leaves the screen a single time.
 */
#include "screens/packs/loadPlayerImage.h"

#include "rules/data/playerRow.h"

#include "rules/data/devLog.h"
#include "rules/packs/packDraw.h"
#include "ui/screenSwitcher.h"
#include "rules/data/sqliteDb.h"
#include "ui/transferObjectScript.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"

#include <algorithm>

loadPlayerImage::loadPlayerImage(QObject *parent) : QObject(parent) {}

void loadPlayerImage::openScreen()
{
    try {
        const openedPack pack = packDraw::openScreen();
        m_selectedPack = pack.packId;
        m_selectedPlayers = pack.players;
        m_bestPlayerId = pack.best.playerId;
        m_bestRating = pack.best.rating;
        m_bestClass = pack.best.classLetter;
        m_bestName = playerRow::fromRow(pack.best.row).name;
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << "the pack was not drawn:" << e.text();
        // the draw hands its best card over through the store: a disk that refuses it is told now
        if (screenWrites::diskRefused(e))
            windowShow::instance()->showToastOnUiThread(screenWrites::noticeFor(e, screenWrites::packNotOpenedHead));
    }
    // This runs after a failed draw too: on a first opening the carrier then gets an empty list
    // and the reveal card an empty id.
    transferObjectScript::Instance()->setSelectedPlayers(m_selectedPlayers);
    Q_EMIT drawn();
    layOut();
}

void loadPlayerImage::layOut()
{
    if (!m_revealCard)
        return;
    m_revealCard->setPlayerId(m_bestPlayerId);
    if (!m_bestPlayerId.isEmpty())
        m_revealCard->setPlayer(false);
    LoadMyPlayerImages *images = m_revealCard->images();
    // the phases give the pictures their opacity; nothing fades by itself
    images->startLoadingForced(true);
    if (m_walkImages) {
        // the walk-out shows the same flag and badge, larger
        m_walkImages->setDontFade(true);
        // The ids come from the reveal card's own loader, so they are copied after its setup above
        // and before the two loads below.
        m_walkImages->setPlayerNationId(images->playerNationId());
        m_walkImages->setPlayerClubId(images->playerClubId());
        m_walkImages->LoadNationImage();
        m_walkImages->LoadClubImage();
    }
}

double loadPlayerImage::phaseOpacity(int k, double revealTime)
{
    // At 2.3 seconds phase 2 is full (1.3 clamped to 1), phase 3 stands at 0.3 and phase 4 at 0
    // (-0.7 clamped).
    return std::clamp(revealTime - (k - 1), 0.0, 1.0);
}

QList<qreal> loadPlayerImage::phaseOpacities() const
{
    QList<qreal> opacities;
    for (int k = 1; k <= phases; ++k)
        opacities << phaseOpacity(k, m_revealTime);
    return opacities;
}

void loadPlayerImage::setRevealTime(double t)
{
    t = std::clamp(t, 0.0, double(phases));
    // qFuzzyCompare is relative and unreliable around zero; adding 1 keeps both operands between 1
    // and 6.
    if (qFuzzyCompare(t + 1, m_revealTime + 1))
        return;
    m_revealTime = t;
    if (m_walkOutName.isEmpty() && t > 2.0) // the name walks out with the third phase
        m_walkOutName = m_bestName;
    Q_EMIT revealChanged();
}

int loadPlayerImage::phase() const
{
    if (m_ended)
        return phases + 1;
    if (m_revealTime <= 0)
        return 0;
    // A time of 1.5 gives phase 2; exactly 5.0 would give 6, so min holds it at 5 until
    // revealEnded sets m_ended.
    return std::min(phases, int(m_revealTime) + 1);
}

void loadPlayerImage::revealEnded()
{
    if (m_ended)
        return;
    m_ended = true;
    m_walkOutName = m_bestName;
    m_revealTime = phases;
    m_tappable = true;
    Q_EMIT revealChanged();
}

bool loadPlayerImage::cardTapped(qint64 pendingId)
{
    if (!m_tappable || m_tapped)
        return false;
    // Set before the write, so a second tap cannot count the opening again; a failed write is told
    // and the switch still happens.
    m_tapped = true;
    try {
        packDraw::revealedCardTapped(m_selectedPack, pendingId);
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the opening of pack ") + m_selectedPack);
    }
    screenSwitcher::instance()->switchTo(QStringLiteral("ShowPlayers"));
    return true;
}

void loadPlayerImage::setRevealCard(cardLoader *card)
{
    if (m_revealCard == card)
        return;
    m_revealCard = card;
    Q_EMIT partsChanged();
}

void loadPlayerImage::setWalkImages(LoadMyPlayerImages *images)
{
    if (m_walkImages == images)
        return;
    m_walkImages = images;
    Q_EMIT partsChanged();
}
