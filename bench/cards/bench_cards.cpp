// Memory of the card views. Prints the resident set size while
//   1. one full card shows 2,000 players one after another, and
//   2. a list of 22 compact cards is refilled 100 times,
// each card loading its three pictures from the bundled folders, and waits for every picture
// and every frame before the next step. After a warm-up the figures should stay flat.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_cards [players] [refills]
#include "ui/card/LoadMyPlayerImages.h"
#include "ui/card/cardLoader.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

namespace {
double rssMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return double(fields.value(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void collect(QQuickItem *item, QList<cardLoader *> &loaders)
{
    if (item->objectName() == QLatin1String("card"))
        if (auto *l = item->property("loader").value<cardLoader *>())
            loaders << l;
    for (QQuickItem *child : item->childItems())
        collect(child, loaders);
}

// Runs the event loop until every card's pictures are in, then lets a frame or two render.
void settle(QQuickWindow &window, const QList<cardLoader *> &loaders)
{
    QElapsedTimer t;
    t.start();
    auto busy = [&] {
        for (cardLoader *l : loaders)
            if (l->images()->pendingLoads() > 0)
                return true;
        return false;
    };
    while (busy() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.requestUpdate();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    // objects let go with deleteLater (finished requests, fades, discarded cards) go now, as they
    // would when the game's own event loop comes round
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString idFor(int n, const QStringList &classes, const QList<int> &sizes)
{
    const int c = n % int(classes.size());
    return classes[c] + QString::number(1 + (n * 37) % sizes[c]);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv("ZEMBRA_TIME_SCALE", "0.01"); // fades end at once; the loads are what is measured
    QGuiApplication app(argc, argv);
    const int players = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int refills = argc > 2 ? std::atoi(argv[2]) : 100;

    QTemporaryDir user;
    platform::setUserDataDir(user.path());
    if (qEnvironmentVariableIsEmpty("ZEMBRA_PACKAGED_DIR"))
        platform::setPackagedDataDir(QStringLiteral(ZEMBRA_BENCH_DATA_DIR));

    const QStringList classes = playerController::getAllClasses();
    QList<int> sizes;
    for (const QString &c : classes)
        sizes << std::max(1, playerController::getClassMax(c));

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(540, 960);
    window.show();

    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Zembra\n"
                      "Item { width: 540; height: 960\n"
                      "  property var ids: []\n"
                      "  Card { objectName: \"single\"; width: 260 }\n"
                      "  Flow { y: 380; width: 540; spacing: 4\n"
                      "    Repeater { model: ids\n"
                      "      Card { required property string modelData; playerId: modelData; compact: true; width: 84 } } } }",
                      QUrl(QStringLiteral("qrc:/qt/qml/Zembra/BenchCards.qml")));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    auto *single = root->findChild<QQuickItem *>(QStringLiteral("single"));
    cardLoader *loader = single->property("loader").value<cardLoader *>();

    std::printf("one card, %d players in turn\n  players   RSS MB\n", players);
    std::printf("  %7d  %7.1f\n", 0, rssMb());
    QElapsedTimer clock;
    clock.start();
    double warm = 0;
    for (int n = 1; n <= players; ++n) {
        loader->setPlayerId(idFor(n, classes, sizes));
        settle(window, {loader});
        if (n == 200)
            warm = rssMb();
        if (n % 200 == 0)
            std::printf("  %7d  %7.1f\n", n, rssMb());
    }
    const double perCard = double(clock.elapsed()) / players;
    const double afterSingle = rssMb();
    std::printf("  growth after the first 200: %+.1f MB; %.2f ms per card\n\n", afterSingle - warm, perCard);

    std::printf("a list of 22 compact cards, refilled %d times\n  refills   RSS MB\n", refills);
    double warmList = 0;
    clock.restart();
    for (int r = 1; r <= refills; ++r) {
        QStringList ids;
        for (int i = 0; i < 22; ++i)
            ids << idFor(r * 22 + i + 5000, classes, sizes);
        root->setProperty("ids", ids);
        QList<cardLoader *> loaders;
        collect(root, loaders);
        settle(window, loaders);
        if (r == 10)
            warmList = rssMb();
        if (r % 10 == 0)
            std::printf("  %7d  %7.1f\n", r, rssMb());
    }
    std::printf("  growth after the first 10: %+.1f MB; %.1f ms per refill\n", rssMb() - warmList,
                double(clock.elapsed()) / refills);
    delete root;
    return 0;
}
