#include "app/gameStartup.h"
#include "ui/frameStamp.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

int main(int argc, char *argv[])
{
    gameStartup::mark("main");
    QGuiApplication app(argc, argv);
    gameStartup::mark("application");
    // the engine first: it compiles the window's QML on its loader thread while the start checks the files
    QQmlApplicationEngine engine;
    gameStartup::mark("engine");
    gameStartup::prepare(app, true, &engine);
    if (!gameStartup::loadWindow(engine))
        return 1;
    // for the cold-start measurement (bench/coldStart.sh): tell the wall-clock time of the first
    // frame on screen, taken at its swap, in microseconds since the epoch, and quit
    if (qEnvironmentVariableIsSet("ZEMBRA_QUIT_AFTER_FIRST_FRAME"))
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)))
            frameStamp::printFirstFrameAndQuit(window);
    return QGuiApplication::exec();
}
