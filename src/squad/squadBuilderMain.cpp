/*
 * Leads from the squads hub to the start screen or the squad editor, and decides what the back key
 * does. QML constructs the controller and the screen hands it the list's panel. From
 * componentComplete() on, the switcher's backPressed signal ends in back(), which closes an open
 * panel before it thinks of leaving.
 */
#include "squad/squadBuilderMain.h"

#include "data/devLog.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "shell/music.h"

squadBuilderMain::squadBuilderMain(QObject *parent) : QObject(parent) {}

void squadBuilderMain::componentComplete()
{
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &squadBuilderMain::back);
}

void squadBuilderMain::setListPanel(panelControl *panel)
{
    if (m_listPanel == panel)
        return;
    m_listPanel = panel;
    Q_EMIT listPanelChanged();
}

void squadBuilderMain::backButton()
{
    music::click();
    screenSwitcher::instance()->switchTo(QStringLiteral("StartScene"));
}

void squadBuilderMain::createNew()
{
    music::click();
    // The choice is cleared before the switch, so that the editor finds it empty when it opens. A
    // database error is logged and does not keep the player on this screen.
    try {
        // a new squad: the editor must not reopen the squad shown last
        settingsStore::setString(keys::choosenSquad, QString());
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << e.text();
    }
    screenSwitcher::instance()->switchTo(QStringLiteral("CreateSquad"));
}

void squadBuilderMain::back()
{
    music::click();
    // an open show/delete dialog is hidden at once and the screen stays
    if (m_listPanel && m_listPanel->shown()) {
        m_listPanel->hide();
        return;
    }
    screenSwitcher::instance()->switchTo(QStringLiteral("StartScene"));
}
