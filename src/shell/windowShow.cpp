/*
 * Records each notice in a history and then signals it, through one instance that C++ and QML
 * share.
 */
#include "shell/windowShow.h"

#include "data/devLog.h"

windowShow::windowShow(QObject *parent) : QObject(parent) {}

windowShow *windowShow::instance()
{
    static windowShow *shower = new windowShow;
    return shower;
}

windowShow *windowShow::create(QQmlEngine *, QJSEngine *)
{
    // C++ ownership keeps the QML engine from deleting the shared instance.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void windowShow::showToastOnUiThread(const QString &toastString)
{
    qCDebug(lcShell) << "notice" << toastString;
    m_history << toastString;
    Q_EMIT toastRequested(toastString);
}
