#include "app/LoadSceneBtn.h"

#include "data/devLog.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "shell/music.h"

LoadSceneBtn::LoadSceneBtn(QObject *parent) : QObject(parent) {}

void LoadSceneBtn::setDialog(QObject *dialog)
{
    if (m_dialog == dialog)
        return;
    m_dialog = dialog;
    Q_EMIT dialogChanged();
}

void LoadSceneBtn::NewGame()
{
    music::click();
    QString pack = QStringLiteral("0");
    try {
        pack = settingsStore::getString(keys::mySelectedPack, QStringLiteral("0"));
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
    }
    screenSwitcher::instance()->switchTo(pack == QLatin1String("7") ? QStringLiteral("SelectPack") : m_startagain);
}

namespace {
// A dialog with the panel animation opens through it; a plain item just shows or hides.
void showDialog(QObject *dialog, bool show)
{
    if (!dialog)
        return;
    const char *method = show ? "showPanel" : "closePanel";
    if (dialog->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(method).append("(QVariant)")) >= 0)
        QMetaObject::invokeMethod(dialog, method, Q_ARG(QVariant, QVariant(0.0)));
    else if (dialog->metaObject()->indexOfMethod(QByteArray(method).append("(double)")) >= 0)
        QMetaObject::invokeMethod(dialog, method, Q_ARG(double, 0.0));
    else
        dialog->setProperty("visible", show);
}
} // namespace

void LoadSceneBtn::saveDialog()
{
    showDialog(m_dialog, true);
}

void LoadSceneBtn::closeDialog()
{
    showDialog(m_dialog, false);
}
