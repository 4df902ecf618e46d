/*
 * Switches to the screen held in m_packOpenScene, on a call or the switcher's back signal.
 */
#include "app/loadStartScene.h"

#include "app/screenSwitcher.h"
#include "shell/music.h"

loadStartScene::loadStartScene(QObject *parent) : QObject(parent) {}

void loadStartScene::componentComplete()
{
    m_canSwitch = true;
    Q_EMIT canSwitchChanged();
    // Connected only now, so backPressed cannot act before QML has completed this object.
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &loadStartScene::StartOpening);
}

void loadStartScene::StartOpening()
{
    if (!m_canSwitch)
        return;
    music::click();
    screenSwitcher::instance()->switchTo(m_packOpenScene);
}
