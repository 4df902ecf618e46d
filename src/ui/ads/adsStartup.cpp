/*
 * Creates and removes the ad manager and keeps the survivors in step with it. The manager works on
 * the shared desktop service, which outlives it and is therefore reset separately in stop().
 */
#include "ui/ads/adsStartup.h"

#include "rules/ads/adManager.h"
#include "ui/ads/desktopAdsService.h"
#include "ui/survivors.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"

namespace adsStartup {

bool start()
{
    // An unreadable setting does not count as turned off: the error is logged and the start goes
    // on.
    try {
        if (settingsStore::getInt(keys::adsOff, 0) == 1) {
            qCInfo(lcAds) << "advertisements are turned off in the settings";
            return false;
        }
    } catch (const sqlError &e) {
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
    if (adManager *manager = adManager::Instance()) {
        // Unregistered before the delete, so the survivors never hold a dangling pointer.
        survivors::remove(QStringLiteral("adObject"), manager);
        delete manager;
    }
    desktopAdsService::instance()->reset();
}

} // namespace adsStartup
