#include "gameStartup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    gameStartup::prepare(app);
    QQmlApplicationEngine engine;
    if (!gameStartup::loadWindow(engine))
        return 1;
    return QGuiApplication::exec();
}
