// The player search of the squad editor, tapped again and again over a collection of 400 strikers:
// the frame of the tap (from the press on SEARCH to the first frame after it), the frames that
// follow until the ten cards found all show their player and pictures, and that whole time.
// Prints p50, p90, p99, the worst and the frames over 33 and 50 ms. Run it on two cores, offscreen
// or in a real window:
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 bench/bench_playerSearch [searches]
//   QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=threaded taskset -c 0,1 bench/bench_playerSearch
#include "app/gameStartup.h"
#include "frameFigures.h"
#include "nextFrame.h"
#include "screenItems.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "rules/squad/formationTemplate.h"
#include "screens/squad/FillSquadPlayerScroll.h"
#include "screens/squad/playerChooserScript.h"
#include "screens/squad/squadBuilderCreate.h"
#include "ui/card/cardLoader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

namespace {

// The collection: the first `count` RARE strikers of the catalogue, one copy each.
void ownStrikers(int count)
{
    dbAccess players;
    players.OpenDB(dbAccess::playersFile());
    sqlStatement statement(players.connection(), QStringLiteral("SELECT id FROM 'RARE' WHERE position = 'ST' ORDER BY id LIMIT ?"));
    statement.bind(1, count);
    const queryResult ids = statement.all();
    players.CloseDB();
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    for (const dbRow &idRow : ids) {
        const QString id = QStringLiteral("r") + entryText(idRow, 0);
        const dbRow r = playerController::loadPlayer(id).front();
        saved.InsertIntoPlayerSave(id, entryText(r, 14), entryText(r, 2), entryText(r, 3), entryText(r, 13),
                                   entryText(r, 11), entryText(r, 10));
    }
    scope.commit();
}

// A press and a release in the middle of the item, as a finger's tap reaches the window.
void tap(QQuickWindow *window, QQuickItem *item)
{
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const int searches = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 40;
    QTemporaryDir user;
    platform::setPackagedDataDir(QStringLiteral(ZEMBRA_DATA_DIR));
    platform::setUserDataDir(user.path());
    platform::setAppVersion(QString());
    gameStartup::prepare(app, false);
    ownStrikers(400);

    QQmlApplicationEngine engine;
    if (!gameStartup::loadWindow(engine, QStringLiteral("CreateSquad")))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    window->show();
    QElapsedTimer clock;
    clock.start();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            untilNextFrame(window, clock);
    };
    frames(20);
    auto *loader = window->findChild<QObject *>(QStringLiteral("screenLoader"));
    auto *screen = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    auto *builder = screen ? screen->findChild<squadBuilderCreate *>() : nullptr;
    auto *chooser = screen ? screen->findChild<playerChooserScript *>() : nullptr;
    auto *fill = screen ? screen->findChild<FillSquadPlayerScroll *>() : nullptr;
    auto formation = formationTemplate::loadFormation(QStringLiteral("4-4-2"));
    if (!builder || !chooser || !fill || !formation || !builder->placeTemplate(*formation, QStringLiteral("4-4-2")))
        return 1;
    frames(60);
    chooser->setClickedSlot(builder->squad()->slotCount() - 1);
    builder->playerChooser()->show();
    frames(60);
    chooser->positionChangedReset();
    QQuickItem *button = findItem(window->contentItem(), QStringLiteral("searchButton"));
    if (!button)
        return 1;

    frameFigures tapWork, tapFrame, following, allTen;
    for (int search = 0; search < searches; ++search) {
        const double start = double(clock.nsecsElapsed()) / 1e6;
        tap(window, button);
        tapWork.add(double(clock.nsecsElapsed()) / 1e6 - start);
        double last = untilNextFrame(window, clock);
        tapFrame.add(last - start);
        for (int i = 0; i < 300 && resultCardsShown(window->contentItem()) < 10; ++i) {
            const double now = untilNextFrame(window, clock);
            following.add(now - last);
            last = now;
        }
        allTen.add(last - start);
        if (fill->count() != 10) {
            std::printf("the search found %d cards, not ten\n", fill->count());
            return 1;
        }
        frames(40); // the fades end before the next tap
    }
    std::printf("%d searches of ten cards\n", searches);
    tapWork.print("search: the tap's own work (press to release)");
    tapFrame.print("search: the frame of the tap");
    following.print("search: each frame after it, to ten shown");
    allTen.print("search: the tap to ten cards shown");
    return 0;
}
