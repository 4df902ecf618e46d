/*
 * Loads one saved pack and paces the appearance of its cards. The screen asks appearDelay for each
 * wait and reports back through cardAppearing, which unlocks touch at the last card.
 */
#include "screens/club/loadSelectedPack.h"

#include "rules/ads/adManager.h"
#include "rules/club/clubRules.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "ui/screenWrites.h"

loadSelectedPack::loadSelectedPack(QObject *parent) : QObject(parent) {}

void loadSelectedPack::componentComplete()
{
    try {
        m_selectedPackToLoad = settingsStore::getString(keys::choosenPack);
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
    // Runs even after a failed read, so that packChanged is still sent and the screen can unlock.
    loadPack();
}

void loadSelectedPack::loadPack()
{
    try {
        const clubRules::savedPack pack = clubRules::loadSavedPack(m_selectedPackToLoad);
        m_selectedPlayers = pack.players;
        if (pack.found)
            setScore(QStringLiteral("SCORE:\n") + pack.score);
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
        m_selectedPlayers.clear();
    }
    Q_EMIT packChanged();
    // Without cards there is no last card to unlock the screen, so it is done here.
    if (m_selectedPlayers.isEmpty() && !m_touchable) {
        m_touchable = true;
        Q_EMIT touchableChanged();
    }
}

int loadSelectedPack::appearDelay(int k) const
{
    // Card 0 waits 0.2 s, card 3 waits 0.5 * 3 + 0.2 = 1.7 s.
    return timeSource::ms(k > 0 ? 0.5 * k + 0.2 : 0.2);
}

void loadSelectedPack::cardAppearing(int k)
{
    // With five cards only k = 4 gets past this test.
    if (k != int(m_selectedPlayers.size()) - 1)
        return;
    try {
        adManager::showWhenDue();
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the count of openings since the last advertisement"));
    }
    if (!m_touchable) {
        m_touchable = true;
        Q_EMIT touchableChanged();
    }
}

void loadSelectedPack::openZoomPanel(const QString &playerId)
{
    Q_EMIT zoomRequested(playerId);
}

void loadSelectedPack::setScore(const QString &text)
{
    if (text == m_score)
        return;
    m_score = text;
    Q_EMIT scoreChanged();
}
