/*
 * Draws a pack, lays its best card out and uncovers it as revealTime advances. openScreen() does
 * the draw and the layout, setRevealTime() then moves the opacities, revealEnded() fixes the final
 * state and unlocks the card, and cardTapped() leads to the results screen. The opacities are
 * worked out afresh from m_revealTime at each step, so the time can jump or run backwards without
 * leaving a part half shown.
 */
#include "packs/loadPlayerImage.h"

#include "data/playerRow.h"

#include "cards/LoadMyPlayerImages.h"
#include "cards/cardLoader.h"
#include "data/devLog.h"
#include "packs/packDraw.h"
#include "app/screenSwitcher.h"
#include "data/sqliteDb.h"
#include "app/transferObjectScript.h"

#include <algorithm>

namespace {
// Depth-first search through the visual children, the item itself first, so the first match in
// child order wins. A null root gives null, which lets part() work without a reveal card.
QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findNamed(child, name))
            return found;
    return nullptr;
}
} // namespace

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
        // If the draw throws, the fields keep their earlier values, empty on a fresh object, and
        // the steps below still run with them.
        qCWarning(lcPacks) << "the pack was not drawn:" << e.text();
    }
    // The ids must be with the carrier before the switch to the results screen, which fetches them
    // from there.
    transferObjectScript::Instance()->setSelectedPlayers(m_selectedPlayers);
    Q_EMIT drawn();
    layOut();
}

void loadPlayerImage::layOut()
{
    if (!m_revealCard)
        return;
    auto *loader = m_revealCard->property("loader").value<cardLoader *>();
    // value() gives null when the item has no loader property or one of another type, and the card
    // is then left alone.
    if (!loader)
        return;
    loader->setPlayerId(m_bestPlayerId);
    if (!m_bestPlayerId.isEmpty())
        loader->setPlayer(false);
    if (LoadMyPlayerImages *images = loader->images()) {
        // the phases give the pictures their opacity; nothing fades by itself
        images->startLoadingForced(true);
        if (m_walkFlag)
            images->LoadNationImage(m_walkFlag);
        if (m_walkBadge)
            images->LoadClubImage(m_walkBadge);
    }
    // At time 0 this hides the parts just filled, so the best card is not given away before the
    // reveal.
    applyReveal();
}

QQuickItem *loadPlayerImage::part(const QString &objectName) const
{
    return findNamed(m_revealCard, objectName);
}

double loadPlayerImage::phaseOpacity(int k, double revealTime)
{
    // Phase 3 begins at second 2: at 1.9 the raw value is -0.1 and becomes 0, at 2.4 it is 0.4,
    // and from 3.0 on it stays 1.
    return std::clamp(revealTime - (k - 1), 0.0, 1.0);
}

QStringList loadPlayerImage::phaseParts(int k)
{
    switch (k) {
    case 1:
        return {QStringLiteral("cardBackground"), QStringLiteral("playerPicture")};
    case 2:
        return {QStringLiteral("nationFlag")};
    case 3:
        return {QStringLiteral("playerName")};
    case 4:
        return {QStringLiteral("clubBadge")};
    case 5:
        return {QStringLiteral("playerRating"), QStringLiteral("playerPosition"), QStringLiteral("cardLines"),
                QStringLiteral("cardStats")};
    default:
        return {};
    }
}

void loadPlayerImage::applyReveal()
{
    for (int k = 1; k <= phases; ++k) {
        const double opacity = phaseOpacity(k, m_revealTime);
        // Names are looked up again at each step, so parts created late are still found and absent
        // ones are skipped.
        for (const QString &name : phaseParts(k))
            if (QQuickItem *item = part(name))
                item->setOpacity(opacity);
    }
    // The walk-out pictures and name share phases 2, 3 and 4 with the same elements on the card.
    if (m_walkFlag)
        m_walkFlag->setOpacity(phaseOpacity(2, m_revealTime));
    if (m_walkName)
        m_walkName->setOpacity(phaseOpacity(3, m_revealTime));
    if (m_walkBadge)
        m_walkBadge->setOpacity(phaseOpacity(4, m_revealTime));
}

void loadPlayerImage::setRevealTime(double t)
{
    t = std::clamp(t, 0.0, double(phases));
    // qFuzzyCompare is useless against zero, so both sides are shifted by 1.
    if (qFuzzyCompare(t + 1, m_revealTime + 1))
        return;
    m_revealTime = t;
    if (m_walkOutName.isEmpty() && t > 2.0) // the name walks out with the third phase
        m_walkOutName = m_bestName;
    applyReveal();
    Q_EMIT revealChanged();
}

int loadPlayerImage::phase() const
{
    if (m_ended)
        return phases + 1;
    if (m_revealTime <= 0)
        return 0;
    // At 2.4 seconds this gives 2 + 1 = 3; at exactly 5.0 the sum would be 6, which is kept for
    // the ended state, so min holds it at 5.
    return std::min(phases, int(m_revealTime) + 1);
}

void loadPlayerImage::revealEnded()
{
    if (m_ended)
        return;
    m_ended = true;
    // Set here too, because the reveal may end without the time ever having passed second 2.
    m_walkOutName = m_bestName;
    m_revealTime = phases;
    applyReveal();
    m_tappable = true;
    Q_EMIT revealChanged();
}

bool loadPlayerImage::cardTapped(qint64 pendingId)
{
    if (!m_tappable || m_tapped)
        return false;
    // Set before the work, so a second tap cannot count the opening twice.
    m_tapped = true;
    try {
        packDraw::revealedCardTapped(m_selectedPack, pendingId);
    } catch (const sqlError &e) {
        // A failed count is only logged; the player still gets to the results.
        qCWarning(lcPacks) << "the opening was not counted:" << e.text();
    }
    screenSwitcher::instance()->switchTo(QStringLiteral("ShowPlayers"));
    return true;
}

void loadPlayerImage::setRevealCard(QQuickItem *item)
{
    if (m_revealCard == item)
        return;
    // Setters only store the item; layOut() runs from openScreen() alone, so the parts must be set
    // before that call.
    m_revealCard = item;
    Q_EMIT partsChanged();
}

void loadPlayerImage::setWalkFlag(QQuickItem *item)
{
    if (m_walkFlag == item)
        return;
    m_walkFlag = item;
    Q_EMIT partsChanged();
}

void loadPlayerImage::setWalkName(QQuickItem *item)
{
    if (m_walkName == item)
        return;
    m_walkName = item;
    Q_EMIT partsChanged();
}

void loadPlayerImage::setWalkBadge(QQuickItem *item)
{
    if (m_walkBadge == item)
        return;
    m_walkBadge = item;
    Q_EMIT partsChanged();
}
