#include "showMyPlayerController.h"

#include "clubPanels.h"
#include "devLog.h"
#include "screenSwitcher.h"
#include "settingsKeys.h"
#include "settingsStore.h"
#include "sqliteDb.h"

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
        settingsStore::setInt(keys::maxPack, settingsStore::getInt(keys::maxPack) + 10);
        screenSwitcher::instance()->switchTo(QStringLiteral("ShowMyPlayers"));
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
}
