// The home screen "StartScene" at the game's own pace while the pack showcase loops (a round of
// 4.5 seconds: grow and fade in, shrink and fade out, the next pack): the time between frames, each
// asked for as soon as the last is out, over three rounds. Offscreen; prints its figures.
#include "nextFrame.h"
#include "app/gameStartup.h"
#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "frameFigures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QTemporaryDir user;
    platform::setPackagedDataDir(QStringLiteral(ZEMBRA_BENCH_DATA_DIR));
    platform::setUserDataDir(user.path());
    platform::setAppVersion(QString());
    gameStartup::prepare(app, false);
    // today's visit was made: the showcase alone on the screen
    settingsStore::setInt(keys::newClub, 1);
    settingsStore::setString(keys::newApp, gameClock::weekdayName());
    settingsStore::setInt(keys::giftDay, gameClock::dayOfYear());
    settingsStore::setInt(keys::currentGiftDay, 1);

    QQmlApplicationEngine engine;
    if (!gameStartup::loadWindow(engine, QStringLiteral("StartScene")))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    window->show();
    QElapsedTimer clock;
    clock.start();
    untilNextFrame(window, clock);

    QObject *home = window->findChild<QObject *>(QStringLiteral("homeButtons"));
    if (!home) {
        std::printf("no home screen\n");
        return 1;
    }
    int packsShown = 0;

    frameFigures between;
    double last = untilNextFrame(window, clock);
    const double end = last + 3 * 4500.0;
    const QMetaObject *meta = home->metaObject();
    const int shownIndex = meta->indexOfProperty("shownPack");
    int lastPack = meta->property(shownIndex).read(home).toInt();
    while (last < end) {
        const double now = untilNextFrame(window, clock);
        between.add(now - last);
        last = now;
        const int pack = meta->property(shownIndex).read(home).toInt();
        if (pack != lastPack) {
            ++packsShown;
            lastPack = pack;
        }
    }
    std::printf("showcase: %d packs shown in %.1f s\n", packsShown, 3 * 4.5);
    between.print("time between frames");
    return 0;
}
