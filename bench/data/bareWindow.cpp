// The smallest Qt Quick window: one coloured window from QML, quitting after its first frame.
// Like the game under ZEMBRA_QUIT_AFTER_FIRST_FRAME, it prints the wall-clock time of that frame
// ("first frame <microseconds since the epoch>") for bench/coldStart.sh.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true; color: \"#0a1428\" }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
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
