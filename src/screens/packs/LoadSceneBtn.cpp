/*
 * Routes the buttons by the stored pack id, read afresh at each NewGame press, and passes the
 * dialog calls to a panel owned through its QObject parent.
 */
#include "screens/packs/LoadSceneBtn.h"

#include "rules/data/devLog.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/music.h"

LoadSceneBtn::LoadSceneBtn(QObject *parent) : QObject(parent), m_dialog(new panelControl(this)) {}

void LoadSceneBtn::NewGame()
{
    music::click();
    QString pack = QStringLiteral("0");
    try {
        pack = settingsStore::getString(keys::mySelectedPack, QStringLiteral("0"));
    } catch (const sqlError &e) {
        // The failed read leaves pack at "0", so the player still moves on, to m_startagain.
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
