#include "screens/club/FillPlayerScroll.h"

#include "rules/cards/preloadedCards.h"
#include "screens/club/clubPanels.h"
#include "rules/club/clubRules.h"
#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/playerController.h"
#include "rules/data/richText.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "ui/screenWrites.h"

FillPlayerScroll::FillPlayerScroll(QObject *parent) : fadingList(parent) {}

void FillPlayerScroll::componentComplete()
{
    try {
        m_selectedCategory = settingsStore::getString(keys::mySelectedPlayers);
        m_percent = settingsStore::getString(keys::mySelectedPercent);
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
    UpdatePlayerScroll();
    m_youHaveMarkup = clubRules::summaryLine(m_percent, playerController::getClassList(m_selectedCategory));
    Q_EMIT summaryChanged();
}

QString FillPlayerScroll::youHave() const
{
    return richText::toHtml(m_youHaveMarkup);
}

void FillPlayerScroll::setFilling(bool value)
{
    if (value == m_isFilling)
        return;
    m_isFilling = value;
    Q_EMIT isFillingChanged();
}

void FillPlayerScroll::UpdatePlayerScroll()
{
    setFilling(true);
    QStringList ids;
    try {
        const QString category = settingsStore::getString(keys::mySelectedPlayers);
        const QString offset = QString::number(settingsStore::getInt(keys::maxPack));
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        const QString any = QStringLiteral("ANY");
        ids = db.SelectMyPlayersSort(QStringLiteral("savedPlayers"), QStringLiteral("*"), QStringLiteral("playerName "),
                                     QStringLiteral("NOT "), QStringLiteral("NULL"), category, any, any, any, any,
                                     offset, false);
        db.CloseDB();
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
        return;
    }
    if (ids.isEmpty()) {
        clubPanels::notice(QStringLiteral("No saved players here, yet!"));
        return;
    }
    // ten a page; more than ten found proves that another page follows
    const QStringList page = ids.mid(0, 10);
    try {
        // the cards about to be made take their rows and copies from one read of each file
        preloadedCards::load(page, true);
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text(); // each card reads its own
    }
    const int at = m_cards.rowCount();
    m_cards.insertRows(at, int(page.size()));
    for (int i = 0; i < page.size(); ++i)
        m_cards.setData(m_cards.index(at + i), page[i]);
    Q_EMIT shownChanged();
    if (ids.size() > 10)
        setFilling(false);
    if (listOpacity() < 1)
        fadeIn();
}

void FillPlayerScroll::onScroll(double normalizedPosition)
{
    if (normalizedPosition <= 0.2 && !m_isFilling)
        UpdateNewLocation();
}

void FillPlayerScroll::UpdateNewLocation()
{
    int next = 0;
    try {
        next = settingsStore::getInt(keys::maxPack) + 10;
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
        return;
    }
    if (screenWrites::setInt(keys::maxPack, next))
        UpdatePlayerScroll();
}

void FillPlayerScroll::openZoomPanel(const QString &playerId)
{
    Q_EMIT zoomRequested(playerId);
}
