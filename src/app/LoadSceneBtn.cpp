/*
 * Turns the results screen's button presses into a screen change or a shown or closed dialog.
 */
#include "app/LoadSceneBtn.h"

#include "data/devLog.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "shell/music.h"

LoadSceneBtn::LoadSceneBtn(QObject *parent) : QObject(parent), m_dialog(new panelControl(this)) {}

void LoadSceneBtn::NewGame()
{
    music::click();
    QString pack = QStringLiteral("0");
    try {
        pack = settingsStore::getString(keys::mySelectedPack, QStringLiteral("0"));
    } catch (const sqlError &e) {
        // When the settings cannot be read, pack keeps "0", so the player goes on to m_startagain
        // and not to "SelectPack".
        qCWarning(lcData) << e.text();
    }
    screenSwitcher::instance()->switchTo(pack == QLatin1String("7") ? QStringLiteral("SelectPack") : m_startagain);
}

void LoadSceneBtn::saveDialog()
{
    m_dialog->show();
}

void LoadSceneBtn::closeDialog()
{
    m_dialog->close();
}
