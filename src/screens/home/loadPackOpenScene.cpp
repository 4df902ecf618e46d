/*
 * Resets the stored pack counter when the screen is built, and sends each menu button to its
 * screen.
 */
#include "screens/home/loadPackOpenScene.h"

#include "rules/data/devLog.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/music.h"
#include "ui/screenWrites.h"

loadPackOpenScene::loadPackOpenScene(QObject *parent) : QObject(parent) {}

void loadPackOpenScene::componentComplete()
{
    screenWrites::setInt(keys::timesPlayed, 0);
}

namespace {
// Shared by all the menu buttons, so that each one sounds the click before the screen changes.
void go(const QString &screen)
{
    music::click();
    screenSwitcher::instance()->switchTo(screen);
}
} // namespace

void loadPackOpenScene::StartOpening()
{
    // Read at the moment of the tap, so a target changed from QML counts.
    go(m_packOpenScene);
}

void loadPackOpenScene::SquadBuilder()
{
    go(QStringLiteral("SquadBuilderMain"));
}

void loadPackOpenScene::SquadBuilderChallenge()
{
    go(QStringLiteral("SelectSBC"));
}

void loadPackOpenScene::MyClub()
{
    go(m_myClub);
}
