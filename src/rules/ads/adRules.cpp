/*
 * Decides from a stored count whether an interstitial is due: 5 gives false, 6 gives true and
 * stores 0.
 */
#include "rules/ads/adRules.h"

#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

bool adRules::interstitialDue(int timesPlayed)
{
    return timesPlayed > openingsBeforeInterstitial;
}

bool adRules::takeDueInterstitial()
{
    if (!interstitialDue(settingsStore::getInt(keys::timesPlayed, 0)))
        return false;
    settingsStore::setInt(keys::timesPlayed, 0);
    return true;
}
