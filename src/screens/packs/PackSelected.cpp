/*
 * Takes a tapped tile to the opening screen: startOpening gets a verdict from packStore, pack 7
 * passes through ShowRewardAd, and both ways meet in openingNow, which stores the choice before it
 * switches screens. A refusal or a database error ends the path early and leaves the player where
 * he is.
 */
#include "screens/packs/PackSelected.h"

#include "rules/ads/adManager.h"
#include "rules/data/devLog.h"
#include "screens/packs/onSelectPack.h"
#include "rules/packs/packStore.h"
#include "ui/screenSwitcher.h"
#include "rules/data/sqliteDb.h"
#include "ui/music.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"

PackSelected::PackSelected(QObject *parent) : QObject(parent) {}

void PackSelected::componentComplete()
{
    m_notices = windowShow::instance();
}

void PackSelected::startOpening()
{
    music::click();
    openingVerdict verdict;
    try {
        verdict = packStore::startOpening(m_packId);
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the new year's count of pack ") + m_packId, screenWrites::packNotOpenedHead);
        return;
    }
    if (!verdict.allowed) {
        // m_notices is empty until componentComplete has run, and turns null if the notice object
        // is destroyed; the refusal then ends the tap without a message.
        if (m_notices)
            m_notices->showToastOnUiThread(verdict.notice);
        return;
    }
    if (m_packId == QLatin1String("7"))
        ShowRewardAd();
    else
        openingNow();
}

void PackSelected::ShowRewardAd()
{
    if (m_store)
        m_store->oddsPanel()->close();
    // the advertisement is optional: without an ad manager the pack simply opens
    if (adManager *ads = adManager::Instance())
        ads->ShowInterstitial();
    openingNow();
}

void PackSelected::openingNow()
{
    try {
        packStore::openingNow(m_packId, m_inventory ? packOrigin::inventory : packOrigin::regular);
    } catch (const sqlError &e) {
        // the opening screen learns the pack only from the store: the player stays and is told
        screenWrites::tell(e, QStringLiteral("the choice of pack ") + m_packId, screenWrites::packNotOpenedHead);
        return;
    }
    screenSwitcher::instance()->switchTo(QStringLiteral("PackOpener"));
}
