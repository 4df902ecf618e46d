#include "app/gameStartup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    gameStartup::prepare(app);
    QQmlApplicationEngine engine;
    if (!gameStartup::loadWindow(engine))
        return 1;
    // for the cold-start measurement: quit once the first frame is on screen
    if (qEnvironmentVariableIsSet("ZEMBRA_QUIT_AFTER_FIRST_FRAME"))
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)))
            QObject::connect(window, &QQuickWindow::frameSwapped, &app, &QGuiApplication::quit, Qt::QueuedConnection);
    return QGuiApplication::exec();
}
