/*
 * Plays a click and asks the shared screen switcher for the next screen on each of the four menu
 * actions, which all go through go(); two targets are held in members, two are fixed names.
 */
#include "app/loadPackOpenScene.h"

#include "data/devLog.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "shell/music.h"
#include "shell/screenWrites.h"

loadPackOpenScene::loadPackOpenScene(QObject *parent) : QObject(parent) {}

void loadPackOpenScene::componentComplete()
{
    // Back to 0 whenever this object completes, not just at the game's start.
    screenWrites::setInt(keys::timesPlayed, 0);
}

namespace {
void go(const QString &screen)
{
    music::click();
    screenSwitcher::instance()->switchTo(screen);
}
} // namespace

void loadPackOpenScene::StartOpening()
{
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
