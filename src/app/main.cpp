#include "app/gameStartup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <chrono>
#include <cstdio>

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
    // frame on screen, in microseconds since the epoch, and quit
    if (qEnvironmentVariableIsSet("ZEMBRA_QUIT_AFTER_FIRST_FRAME"))
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)))
            QObject::connect(
                window, &QQuickWindow::frameSwapped, &app,
                [] {
                    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch());
                    std::printf("first frame %lld\n", static_cast<long long>(now.count()));
                    std::fflush(stdout);
                    QGuiApplication::quit();
                },
                Qt::QueuedConnection);
    return QGuiApplication::exec();
}
