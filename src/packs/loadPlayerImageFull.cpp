/*
 * Shows the results of an opened pack: it delivers the cards into the collection, adds up the
 * score as they appear and keeps the high score. componentComplete() takes the ids from the
 * carrier and delivers at once, so the cards are not lost if the player leaves during the show.
 * cardAppearing() then adds each card's worth, and lastCardShown() enables the buttons and settles
 * the high score. savePackDialog() stores the pack under a typed name, and NewGame() picks the
 * next screen from the pack's origin.
 */
#include "packs/loadPlayerImageFull.h"

#include "data/nameRules.h"

#include "data/dbAccess.h"
#include "data/devLog.h"
#include "packs/packDraw.h"
#include "packs/packStore.h"
#include "packs/pendingPack.h"
#include "data/playerController.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "app/survivors.h"
#include "app/transferObjectScript.h"
#include "shell/windowShow.h"

#include <QFile>

const QString loadPlayerImageFull::invalidNameNotice = QStringLiteral("FAILED: Invalid name!");
const QString loadPlayerImageFull::sameNameNotice = QStringLiteral("FAILED: There is pack with same name!");
const QString loadPlayerImageFull::savedNotice = QStringLiteral("Pack saved!");

loadPlayerImageFull::loadPlayerImageFull(QObject *parent) : QObject(parent) {}

void loadPlayerImageFull::componentComplete()
{
    transferObjectScript *carrier = transferObjectScript::Instance();
    m_selectedPlayers = carrier->getSelectedPlayers();
    // The list was copied just before, so the carrier can be emptied and a later screen does not
    // pick up the same cards.
    carrier->deleteSelectedPlayers();
    deliverCards();
    int high = 0;
    try {
        high = settingsStore::getInt(keys::HighScore, 0);
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << e.text();
    }
    showHighScore(high);
    // Back works like the new game button, but is ignored until the last card is shown and the
    // buttons are enabled.
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, [this] {
        if (m_buttonsEnabled)
            NewGame();
    });
    Q_EMIT playersChanged();
    Q_EMIT scoreChanged();
}

void loadPlayerImageFull::deliverCards()
{
    m_newCards.clear();
    m_worths.clear();
    // These lists hold one entry per card in the same order. cardAppearing() checks its index
    // against m_worths alone and relies on the others being as long.
    for (qsizetype k = 0; k < m_selectedPlayers.size(); ++k) {
        m_newCards << false;
        m_worths << 0;
        m_counted << false;
    }
    if (m_selectedPlayers.isEmpty())
        return;
    try {
        const std::vector<queryResult> rows = packDraw::loadPlayers(m_selectedPlayers);
        // A card with an empty row is worth 0, and cards beyond the rows returned keep their 0.
        for (std::size_t k = 0; k < rows.size() && qsizetype(k) < m_worths.size(); ++k)
            m_worths[qsizetype(k)] = rows[k].empty() ? 0 : playerController::getCardWorth(rows[k]);
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << "the cards' worth was not read:" << e.text();
    }

    // Kept apart from the worth lookup, so a failure there costs only the score and the cards are
    // still delivered.
    try {
        // the torn pack's record; a pack that was never recorded is recorded now, so that its
        // cards go into the collection the same single way
        qint64 id = 0;
        // A record belongs to this pack when its ids are the same in the same order; the first
        // such record is taken, and id 0 means none was found.
        for (const pendingPackRecord &record : pendingPack::all())
            if (record.players == m_selectedPlayers) {
                id = record.id;
                m_packId = record.packId;
                m_fromInventory = record.fromInventory;
                break;
            }
        if (id == 0) {
            m_packId = settingsStore::getString(keys::mySelectedPack, QStringLiteral("1"));
            id = pendingPack::tear(m_packId, m_selectedPlayers, packOrigin::regular);
        }
        const QList<deliveredCard> cards = pendingPack::deliver(id);
        // Only the new-card flags are taken from the result; the bounds check covers a delivery of
        // another length.
        for (qsizetype k = 0; k < cards.size() && k < m_newCards.size(); ++k)
            m_newCards[k] = cards[k].isNew;
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << "the pack's cards were not delivered:" << e.text();
    }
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
    // A card counts once, however often its animation reports it. With worths 120 and 80 the score
    // goes to 120, then 200, and a repeated call changes nothing.
    if (k < 0 || k >= m_worths.size() || m_counted[k])
        return;
    m_counted[k] = true;
    m_fullScore += m_worths[k];
    ++m_cardsShown;
    Q_EMIT scoreChanged();
}

void loadPlayerImageFull::lastCardShown()
{
    // The guard keeps a repeated call from showing a second ad or signalling the buttons again.
    if (m_finished)
        return;
    m_finished = true;
    try {
        // The ad is due once the counter has reached 6. The counter goes back to 0 only if the ad
        // object exists; otherwise it keeps its value and the test passes again next time.
        if (settingsStore::getInt(keys::timesPlayed, 0) > 5) {
            if (QObject *ads = survivors::find(QStringLiteral("adObject"))) {
                QMetaObject::invokeMethod(ads, "ShowInterstitial");
                settingsStore::setInt(keys::timesPlayed, 0);
            }
        }
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << e.text();
    }
    // Outside the try block, so a settings error cannot leave the player with locked buttons.
    m_buttonsEnabled = true;
    Q_EMIT buttonsEnabledChanged();
    checkHighScore();
}

void loadPlayerImageFull::checkHighScore()
{
    try {
        int stored = settingsStore::getInt(keys::HighScore, 0);
        // Only a strictly higher score is written: with 500 stored, 620 replaces it and 480 leaves
        // it. The label shows the stored value in both cases.
        if (stored < m_fullScore) {
            settingsStore::setInt(keys::HighScore, m_fullScore);
            stored = m_fullScore;
        }
        showHighScore(stored);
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
    // Rejected before the database is opened; the empty text counts as blank too.
    if (ConsistsOfWhiteSpace(typedName)) {
        windowShow::instance()->showToastOnUiThread(invalidNameNotice);
        return false;
    }
    int stored = 0;
    try {
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        stored = saved.InsertIntoPackSave(typedName, m_selectedPlayers, QString::number(m_fullScore));
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << "the pack was not saved:" << e.text();
    }
    // Only a result of exactly 1 counts as saved; the value stays 0 when opening or inserting
    // throws.
    if (stored != 1) {
        windowShow::instance()->showToastOnUiThread(sameNameNotice);
        return false;
    }
    windowShow::instance()->showToastOnUiThread(savedNotice);
    return true;
}

QString loadPlayerImageFull::nextScreen(const QString &packId, bool fromInventory)
{
    const QString regular = QStringLiteral("RegularPacks/pack") + packId;
    // The opener needs a picture of the pack, either built into the resources or delivered through
    // packStore.
    const bool hasPicture = QFile::exists(QStringLiteral(":/") + regular + QStringLiteral(".png"))
        || packStore::deliveredPicture(regular);
    // Pack 3 with a picture goes back to the opener, ready for another; the same pack from the
    // inventory, or pack 7 from anywhere, leads to the selection.
    if (packId != QLatin1String("7") && !fromInventory && hasPicture)
        return QStringLiteral("PackOpener");
    return QStringLiteral("SelectPack");
}

void loadPlayerImageFull::NewGame()
{
    survivors::buttonClick();
    // the pack these cards came from (a pack delivered at start-up may not be the selected one)
    QString pack = m_packId;
    // m_packId is still empty when there were no cards or the pending records could not be read;
    // the selected pack then stands in, and pack 1 if that read fails too.
    if (pack.isEmpty()) {
        try {
            pack = settingsStore::getString(keys::mySelectedPack, QStringLiteral("1"));
        } catch (const sqlError &e) {
            qCWarning(lcPacks) << e.text();
            pack = QStringLiteral("1");
        }
    }
    const QString target = nextScreen(pack, m_fromInventory);
    // the store may not be part of every build yet: the home menu stands in for it
    if (!screenSwitcher::instance()->hasScreen(target))
        screenSwitcher::instance()->switchTo(QStringLiteral("StartScene"));
    else
        screenSwitcher::instance()->switchTo(target);
}
