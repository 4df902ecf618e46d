/*
 * Turns four actions into screen switches: each passes a screen name, held in a member or fixed
 * here, to the shared helper go(). Completion of the component also resets a stored counter.
 */
#include "loadPackOpenScene.h"

#include "devLog.h"
#include "screenSwitcher.h"
#include "settingsKeys.h"
#include "settingsStore.h"
#include "sqliteDb.h"
#include "survivors.h"

loadPackOpenScene::loadPackOpenScene(QObject *parent) : QObject(parent) {}

void loadPackOpenScene::componentComplete()
{
    try {
        settingsStore::setInt(keys::timesPlayed, 0);
    } catch (const sqlError &e) {
        // A failed write is logged and goes no further, so it cannot leave componentComplete() as
        // an exception.
        qCWarning(lcData) << e.text();
    }
}

namespace {
void go(const QString &screen)
{
    survivors::buttonClick();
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
