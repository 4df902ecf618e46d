// The smallest Qt Quick window: one coloured window from QML, quitting after its first frame.
// Like the game under ZEMBRA_QUIT_AFTER_FIRST_FRAME, it prints the wall-clock time of that frame
// ("first frame <microseconds since the epoch>", taken at the swap) for bench/coldStart.sh.
#include "ui/frameStamp.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true; color: \"#0a1428\" }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    // the time is taken at the swap, as the game takes it
    frameStamp::printFirstFrameAndQuit(window);
    return QGuiApplication::exec();
}
