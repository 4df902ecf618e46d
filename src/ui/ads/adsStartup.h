#pragma once
// The start of the game's advertisements: the ad manager on the desktop promotions service,
// registered as the survivor "adObject". The game starts it unless --no-ads is given or the
// setting "adsOff" is 1; without it no banner takes room and no interstitial ever shows.
namespace adsStartup {
// Makes the ad manager (once; a second one is discarded by the manager itself). False when the
// advertisements are turned off by the setting.
bool start();
// The manager goes, and with it the banner and the interstitial (a test's clean end).
void stop();
} // namespace adsStartup
