// Frame times of the pack screens, measured on the real window: the tear-and-reveal of a pack
// whose best card is celebrated (fireworks and all three confetti), and the results of a 16-card
// pack. Every frame's swap is timestamped (QQuickWindow::frameSwapped); the figures are the
// intervals between swaps and the work of each frame (from the end of its animation step to its
// swap), and how long the main thread was kept from its event loop, each as p50, p99, max and
// the counts over 33 and 50 ms.
// Offscreen there is no vertical sync: a frame is drawn only when something changed, so the
// intervals also hold the idle gaps between two card appearances.
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 ./bench_packScreens
#include "app/gameStartup.h"
#include "screens/packs/loadPlayerImage.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "screens/packs/packScript.h"
#include "rules/packs/packStore.h"
#include "rules/packs/pendingPack.h"
#include "rules/data/platform.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "ui/transferObjectScript.h"
#include "frameFigures.h"
#include "nextFrame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

namespace {

struct frameLog
{
    QElapsedTimer clock;
    qint64 animatedAt = -1;
    QList<double> intervals; // ms between swaps
    QList<double> work;      // ms from the animation step to the swap
    QList<double> blocked;   // ms the main thread did not get back to its event loop
    qint64 lastBeat = -1;
    qint64 lastSwap = -1;
    bool recording = false;
    qint64 startedAt = 0;
    bool listSlow = false; // --slow: every frame over 20 ms, with its time since the start
};

void report(const char *what, const frameLog &log)
{
    const auto line = [what](const char *figure, const QList<double> &values) {
        frameFigures figures;
        figures.values.assign(values.begin(), values.end());
        figures.print((QByteArray(what) + ", " + figure).constData());
    };
    line("swap to swap", log.intervals);
    line("work to swap", log.work);
    line("main thread held", log.blocked);
}

QQuickItem *openScreen(QQuickWindow *window, const QString &name)
{
    screenSwitcher::instance()->switchTo(name);
    QQuickItem *found = nullptr;
    untilTrue([&] {
        auto *loader = window->findChild<QObject *>(QStringLiteral("screenLoader"));
        found = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
        return found && found->objectName() == name;
    }, 10000);
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QTemporaryDir user;
    platform::setPackagedDataDir(QStringLiteral(ZEMBRA_BENCH_DATA_DIR));
    platform::setUserDataDir(user.path());
    gameStartup::prepare(app, false);

    QQmlApplicationEngine engine;
    if (!gameStartup::loadWindow(engine))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    window->show();

    frameLog log;
    log.clock.start();
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] { log.animatedAt = log.clock.nsecsElapsed(); },
                     Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = log.clock.nsecsElapsed();
        if (log.recording) {
            if (log.lastSwap >= 0)
                log.intervals << double(now - log.lastSwap) / 1e6;
            if (log.listSlow && log.lastSwap >= 0 && now - log.lastSwap > 20000000)
                std::printf("  slow frame at %7.1f ms: interval %6.2f, work %6.2f ms\n", double(now - log.startedAt) / 1e6,
                            double(now - log.lastSwap) / 1e6, double(now - log.animatedAt) / 1e6);
            if (log.animatedAt >= 0)
                log.work << double(now - log.animatedAt) / 1e6;
        }
        log.lastSwap = now;
    }, Qt::DirectConnection);
    log.listSlow = QCoreApplication::arguments().contains(QStringLiteral("--slow"));
    // a heartbeat on the event loop: a gap between two beats is time the main thread was busy
    // (animation steps, bindings, picture decoding, rendering), whether or not a frame was due
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = log.clock.nsecsElapsed();
        if (log.recording && log.lastBeat >= 0)
            log.blocked << double(now - log.lastBeat) / 1e6;
        log.lastBeat = now;
    });
    heartbeat.start();
    const auto start = [&] {
        log.intervals.clear();
        log.work.clear();
        log.blocked.clear();
        log.lastSwap = -1;
        log.lastBeat = -1;
        log.startedAt = log.clock.nsecsElapsed();
        log.recording = true;
    };

    std::printf("platform %s, %s\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default scene graph")
                                                                        : QQuickWindow::sceneGraphBackend()));

    // In a real window the reveal's looks are drawn once behind the home screen, once it stands
    // still after the first frame, as a player's start does long before a pack is torn; the
    // software scene graph has nothing to prepare and makes no warm-up.
    auto *warmUp = window->findChild<QObject *>(QStringLiteral("revealWarmUpLoader"));
    QElapsedTimer warming;
    warming.start();
    untilTrue([&] { return !warmUp || warmUp->property("warmed").toBool(); }, 10000);
    std::printf("reveal warm-up: %s after %lld ms\n",
                !warmUp ? "none" : warmUp->property("warmed").toBool() ? "done" : "NOT done", warming.elapsed());

    for (int run = 0; run < 3; ++run) {
        // the tear and the reveal, with the whole celebration
        packStore::openingNow(QStringLiteral("1"), packOrigin::regular);
        QQuickItem *opener = openScreen(window, QStringLiteral("PackOpener"));
        auto *script = opener ? opener->findChild<packScript *>() : nullptr;
        auto *draw = opener ? opener->findChild<loadPlayerImage *>() : nullptr;
        if (!script || !draw)
            return 2;
        untilTrue([] { return false; }, 300);
        settingsStore::setInt(keys::bestPlayerRating, 90);
        settingsStore::setString(keys::bestPlayerQ, QStringLiteral("y"));
        start();
        script->open();
        untilTrue([&] { return draw->tappable(); }, 15000);
        log.recording = false;
        report(run == 0 ? "tear and reveal (pack 1, TOTY 90), first" : "tear and reveal (pack 1, TOTY 90), again", log);

        // the results of a 16-card pack
        QStringList sixteen;
        for (int k = 0; k < 16; ++k)
            sixteen << (k % 4 == 1 ? QStringLiteral("i%1").arg(k + 1) : QStringLiteral("r%1").arg(100 + 7 * k + run));
        settingsStore::setString(keys::mySelectedPack, QStringLiteral("101"));
        transferObjectScript::Instance()->setSelectedPlayers(sixteen);
        transferObjectScript::Instance()->setPendingId(pendingPack::tear(QStringLiteral("101"), sixteen, packOrigin::regular));
        start();
        QQuickItem *results = openScreen(window, QStringLiteral("ShowPlayers"));
        auto *full = results ? results->findChild<loadPlayerImageFull *>() : nullptr;
        if (!full)
            return 3;
        untilTrue([&] { return full->buttonsEnabled(); }, 20000);
        untilTrue([] { return false; }, 500);
        log.recording = false;
        report(run == 0 ? "results of 16 cards (pack 101), first" : "results of 16 cards (pack 101), again", log);
    }
    if (auto *loader = window->findChild<QObject *>(QStringLiteral("screenLoader")))
        loader->setProperty("source", QUrl());
    return 0;
}
