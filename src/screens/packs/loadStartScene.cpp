/*
 * Sends the switcher's back signal and direct calls alike through StartOpening, so one canSwitch
 * check guards both.
 */
#include "screens/packs/loadStartScene.h"

#include "ui/screenSwitcher.h"
#include "ui/music.h"

loadStartScene::loadStartScene(QObject *parent) : QObject(parent) {}

void loadStartScene::componentComplete()
{
    m_open = true;
    Q_EMIT canSwitchChanged();
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &loadStartScene::StartOpening);
}

void loadStartScene::StartOpening()
{
    // The back connection stays in place while locked, so this test alone holds the player here.
    if (!canSwitch())
        return;
    music::click();
    screenSwitcher::instance()->switchTo(m_packOpenScene);
}

void loadStartScene::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    Q_EMIT canSwitchChanged();
}
