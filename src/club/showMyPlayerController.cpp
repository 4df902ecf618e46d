/*
 * Pages through the player's cards by raising the stored maxPack value and opening the
 * ShowMyPlayers screen anew.
 */
#include "club/showMyPlayerController.h"

#include "club/clubPanels.h"
#include "data/devLog.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "shell/screenWrites.h"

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
        // Each call moves the value on by ten, so 20 becomes 30.
        next = settingsStore::getInt(keys::maxPack) + 10;
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
        // Without this return a failed read would store a plain 0.
        return;
    }
    // The screen is reopened only once the new value is stored.
    if (screenWrites::setInt(keys::maxPack, next))
        screenSwitcher::instance()->switchTo(QStringLiteral("ShowMyPlayers"));
}
