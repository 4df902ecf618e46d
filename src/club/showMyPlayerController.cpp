/*
 * Sends the switcher's back signal to the class tiles, and turns the page by raising a stored
 * number and switching to the same screen again.
 */
#include "club/showMyPlayerController.h"

#include "club/clubPanels.h"
#include "data/devLog.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"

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
    try {
        // Stored before the switch, so the new screen finds the raised value; if storing throws,
        // no switch happens.
        settingsStore::setInt(keys::maxPack, settingsStore::getInt(keys::maxPack) + 10);
        screenSwitcher::instance()->switchTo(QStringLiteral("ShowMyPlayers"));
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
}
