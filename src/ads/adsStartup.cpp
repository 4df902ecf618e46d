/*
 * Builds and takes down the ad manager and keeps the survivors register in step with it: start()
 * adds it under the name "adObject", stop() removes it there before deleting it, then resets the
 * service.
 */
#include "ads/adsStartup.h"

#include "ads/adManager.h"
#include "ads/desktopAdsService.h"
#include "app/survivors.h"
#include "data/devLog.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"

namespace adsStartup {

bool start()
{
    try {
        if (settingsStore::getInt(keys::adsOff, 0) == 1) {
            qCInfo(lcAds) << "advertisements are turned off in the settings";
            return false;
        }
    } catch (const sqlError &e) {
        // An unreadable setting is only logged, and the advertisements start as if it were 0.
        qCWarning(lcAds) << "the advertisement setting could not be read:" << e.text();
    }
    auto *manager = new adManager(*desktopAdsService::instance());
    manager->setObjectName(QStringLiteral("adObject"));
    if (manager->awake())
        survivors::add(QStringLiteral("adObject"), manager);
    return true;
}

void stop()
{
    if (adManager *manager = adManager::instance()) {
        survivors::remove(QStringLiteral("adObject"), manager);
        delete manager;
    }
    desktopAdsService::instance()->reset();
}

} // namespace adsStartup
