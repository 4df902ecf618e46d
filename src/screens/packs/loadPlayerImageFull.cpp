#include "screens/packs/loadPlayerImageFull.h"

#include "rules/ads/adManager.h"
#include "rules/cards/preloadedCards.h"
#include "rules/data/devLog.h"
#include "rules/data/nameRules.h"
#include "rules/packs/packDraw.h"
#include "rules/packs/packResults.h"
#include "rules/packs/packStore.h"
#include "rules/packs/pendingPack.h"
#include "rules/data/playerController.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/transferObjectScript.h"
#include "ui/music.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"

#include <QFile>

loadPlayerImageFull::loadPlayerImageFull(QObject *parent) : QObject(parent) {}

void loadPlayerImageFull::componentComplete()
{
    transferObjectScript *carrier = transferObjectScript::Instance();
    m_selectedPlayers = carrier->getSelectedPlayers();
    m_pendingId = carrier->pendingId();
    carrier->deleteSelectedPlayers();
    // the high score as it stood before this pack: the delivery counts the pack's score at once,
    // the label tells it when the last card is shown
    int high = 0;
    try {
        high = settingsStore::getInt(keys::HighScore, 0);
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << e.text();
    }
    deliverCards();
    try {
        preloadedCards::load(m_selectedPlayers, false); // the cards about to be made read their rows at once
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << e.text(); // each card reads its own
    }
    showHighScore(high);
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, [this] {
        if (m_buttonsEnabled)
            NewGame();
    });
    // no card will appear to end the sequence: the way out is open at once
    if (m_selectedPlayers.isEmpty())
        m_buttonsEnabled = true;
    Q_EMIT playersChanged();
    Q_EMIT scoreChanged();
    Q_EMIT buttonsEnabledChanged();
}

void loadPlayerImageFull::deliverCards()
{
    if (m_selectedPlayers.isEmpty())
        return;
    // the torn pack's record, by the id the carrier handed over: only a pack whose tear was
    // recorded gives its cards, and the record says which cards they are
    std::optional<pendingPackRecord> record;
    try {
        if (m_pendingId > 0)
            record = pendingPack::find(m_pendingId);
        if (!record) {
            qCWarning(lcPacks) << "no torn pack" << m_pendingId << "holds the cards" << m_selectedPlayers << "- none are given";
            clearCards();
            return;
        }
        m_selectedPlayers = record->players;
        m_packId = record->packId;
        m_fromInventory = record->fromInventory;
    } catch (const sqlError &e) {
        // the record cannot be read now: the cards wait for the next start, the player is told so
        qCWarning(lcPacks) << "the pack's cards were not delivered:" << e.text();
        windowShow::instance()->showToastOnUiThread(pendingPack::notDeliveredNotice);
    }

    m_newCards.clear();
    m_worths.clear();
    for (qsizetype k = 0; k < m_selectedPlayers.size(); ++k) {
        m_newCards << false;
        m_worths << 0;
        m_counted << false;
    }
    try {
        const std::vector<queryResult> rows = packDraw::loadPlayers(m_selectedPlayers);
        for (std::size_t k = 0; k < rows.size() && qsizetype(k) < m_worths.size(); ++k)
            m_worths[qsizetype(k)] = rows[k].empty() ? 0 : playerController::getCardWorth(rows[k]);
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << "the cards' worth was not read:" << e.text();
    }
    if (!record)
        return;

    try {
        const QList<deliveredCard> cards = pendingPack::deliver(record->id);
        for (qsizetype k = 0; k < cards.size() && k < m_newCards.size(); ++k)
            m_newCards[k] = cards[k].isNew;
    } catch (const sqlError &e) {
        // the torn pack stays pending and is delivered at the next start: the player is told so,
        // not left to look for the cards in the club
        qCWarning(lcPacks) << "the pack's cards were not delivered:" << e.text();
        windowShow::instance()->showToastOnUiThread(pendingPack::notDeliveredNotice);
    }
}

void loadPlayerImageFull::clearCards()
{
    m_selectedPlayers.clear();
    m_newCards.clear();
    m_worths.clear();
    m_counted.clear();
}

QString loadPlayerImageFull::scoreText() const
{
    return QStringLiteral("SCORE:\n") + QString::number(m_fullScore);
}

void loadPlayerImageFull::showHighScore(int value)
{
    m_highScoreText = QStringLiteral("HIGH SCORE:\n") + QString::number(value);
    Q_EMIT highScoreChanged();
}

void loadPlayerImageFull::cardAppearing(int k)
{
    if (k < 0 || k >= m_worths.size() || m_counted[k])
        return;
    m_counted[k] = true;
    m_fullScore += m_worths[k];
    ++m_cardsShown;
    Q_EMIT scoreChanged();
}

void loadPlayerImageFull::lastCardShown()
{
    if (m_finished)
        return;
    m_finished = true;
    try {
        adManager::showWhenDue();
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the count of openings since the last advertisement"));
    }
    m_buttonsEnabled = true;
    Q_EMIT buttonsEnabledChanged();
    checkHighScore();
}

void loadPlayerImageFull::checkHighScore()
{
    try {
        showHighScore(packResults::keepHighScore(m_fullScore));
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << "the high score was not kept:" << e.text();
    }
}

bool loadPlayerImageFull::ConsistsOfWhiteSpace(const QString &s)
{
    return nameRules::ConsistsOfWhiteSpace(s);
}

bool loadPlayerImageFull::savePackDialog(const QString &typedName)
{
    const packSaveVerdict verdict = packResults::savePack(typedName, m_selectedPlayers, m_fullScore);
    windowShow::instance()->showToastOnUiThread(verdict.notice);
    return verdict.saved;
}

QString loadPlayerImageFull::nextScreen(const QString &packId, bool fromInventory)
{
    // a picture bundled with the game, or one the art tool delivers
    return packResults::nextScreen(packId, fromInventory, [](const QString &picture) {
        return QFile::exists(QStringLiteral(":/") + picture + QStringLiteral(".png")) || packStore::deliveredPicture(picture);
    });
}

void loadPlayerImageFull::NewGame()
{
    music::click();
    // the pack these cards came from decides (a pack delivered at start-up may not be the selected
    // one); results without a torn pack lead to the store, where the player chooses
    const QString target = m_packId.isEmpty() ? QStringLiteral("SelectPack") : nextScreen(m_packId, m_fromInventory);
    if (target == QLatin1String("PackOpener")) {
        // another pack of the same regular kind, as if its tile were tapped again
        try {
            packStore::openingNow(m_packId, packOrigin::regular);
        } catch (const sqlError &e) {
            screenWrites::tell(e, QStringLiteral("the choice of pack ") + m_packId, screenWrites::packNotOpenedHead);
            return;
        }
    }
    // the store may not be part of every build yet: the home menu stands in for it
    if (!screenSwitcher::instance()->hasScreen(target))
        screenSwitcher::instance()->switchTo(QStringLiteral("StartScene"));
    else
        screenSwitcher::instance()->switchTo(target);
}
