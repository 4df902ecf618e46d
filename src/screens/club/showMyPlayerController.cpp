/*
 * Handles paging and the way back on the card list. The page limit lives in the settings, so it
 * outlasts the controller when the screen is opened anew.
 */
#include "screens/club/showMyPlayerController.h"

#include "screens/club/clubPanels.h"
#include "rules/data/devLog.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/screenWrites.h"

showMyPlayerController::showMyPlayerController(QObject *parent) : QObject(parent)
{
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &showMyPlayerController::goBack);
}

void showMyPlayerController::goBack()
{
    clubPanels::go(QStringLiteral("MyPlayers"));
}

void showMyPlayerController::UpdateNewLocation()
{
    int next = 0;
    try {
        next = settingsStore::getInt(keys::maxPack) + 10;
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
        return;
    }
    // The screen reopens only if the new limit was stored: 10 becomes 20, then the switch follows.
    if (screenWrites::setInt(keys::maxPack, next))
        screenSwitcher::instance()->switchTo(QStringLiteral("ShowMyPlayers"));
}
