// Frame times of the squad editor: a full squad on a template with 23 link lines (repainted, and
// recoloured every frame), and the player search strip scrolling through a large collection.
// Prints p50, p90, p99, the worst frame in milliseconds and the frames over 33 and 50 ms. Run offscreen, e.g.
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 bench/bench_createSquadFrames
#include "screens/squad/FillSquadPlayerScroll.h"
#include "screens/squad/LineRendererScript.h"
#include "ui/card/cardLoader.h"
#include "rules/data/dbAccess.h"
#include "rules/squad/formationTemplate.h"
#include "app/gameStartup.h"
#include "rules/data/platform.h"
#include "screens/squad/playerChooserScript.h"
#include "rules/data/playerController.h"
#include "ui/screenSwitcher.h"
#include "screens/squad/squadBuilderCreate.h"
#include "frameFigures.h"
#include "screenItems.h"

#include <QElapsedTimer>
#include <QEventLoop>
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
void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Applies one change, asks for a frame and waits until it is on screen; returns the milliseconds.
double frame(QQuickWindow *window, const std::function<void()> &change)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    change();
    window->update();
    loop.exec();
    return double(clock.nsecsElapsed()) / 1e6;
}

void report(const char *what, const QList<double> &times)
{
    frameFigures figures;
    figures.values.assign(times.begin(), times.end());
    figures.print(what);
}

QStringList catalogueIds(const QString &position, int limit)
{
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    sqlStatement statement(db.connection(), QStringLiteral("SELECT id FROM 'RARE' WHERE position = ? ORDER BY id LIMIT ?"));
    statement.bind(1, position).bind(2, limit);
    QStringList ids;
    for (const dbRow &r : statement.all())
        ids << QStringLiteral("r") + entryText(r, 0);
    db.CloseDB();
    return ids;
}

void own(const QStringList &ids)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    for (const QString &id : ids) {
        const queryResult row = playerController::loadPlayer(id);
        const dbRow &r = row.front();
        db.InsertIntoPlayerSave(id, entryText(r, 14), entryText(r, 2), entryText(r, 3), entryText(r, 13), entryText(r, 11),
                                entryText(r, 10));
    }
    db.CloseDB();
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir user;
    platform::setPackagedDataDir(QStringLiteral(ZEMBRA_DATA_DIR));
    platform::setUserDataDir(user.path());
    gameStartup::prepare(app, false);
    QQmlApplicationEngine engine;
    if (!gameStartup::loadWindow(engine, QStringLiteral("CreateSquad")))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    window->show();
    pump(300);
    auto *loader = window->findChild<QObject *>(QStringLiteral("screenLoader"));
    auto *screen = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    auto *builder = screen ? screen->findChild<squadBuilderCreate *>() : nullptr;
    auto *chooser = screen ? screen->findChild<playerChooserScript *>() : nullptr;
    auto *fill = screen ? screen->findChild<FillSquadPlayerScroll *>() : nullptr;
    if (!builder || !chooser || !fill)
        return 1;

    // 3-5-2 with two more links makes the most lines a template may have
    auto formation = formationTemplate::loadFormation(QStringLiteral("3-5-2"));
    if (!formation)
        return 1;
    for (int a = 0; a < formation->playerSlots.size() && formation->links.size() < formationTemplate::maxLinks; ++a)
        for (int b = a + 1; b < formation->playerSlots.size() && formation->links.size() < formationTemplate::maxLinks; ++b)
            if (!formation->linked(a, b))
                formation->links.append({a, b});
    builder->placeTemplate(*formation, QStringLiteral("3-5-2"));
    pump(1500);
    squadModel *model = builder->squad();
    QStringList squad;
    for (int s = 0; s < model->slotCount(); ++s) {
        const QString position = model->slotPosition(s);
        const QStringList ids = catalogueIds(position, 30);
        QString id;
        for (const QString &candidate : ids)
            if (!squad.contains(candidate)) {
                id = candidate;
                break;
            }
        squad << id;
        model->setPlayer(s, id);
    }
    pump(500);
    std::printf("lines drawn: %d\n", builder->lines()->lineCount());

    QList<double> still, recolour;
    for (int i = 0; i < 300; ++i)
        still << frame(window, [] {});
    report("editor, 23 lines, repaint", still);
    // one slot changes player every frame: the painter recolours its lines and they redraw
    const QStringList swaps = catalogueIds(model->slotPosition(0), 40);
    for (int i = 0; i < 300; ++i)
        recolour << frame(window, [&] {
            model->setPlayer(0, swaps.at(i % swaps.size()));
        });
    report("editor, 23 lines, a slot changes each frame", recolour);

    // the search strip over 400 owned cards, scrolled 14 px a frame, loading ten more near the end
    own(catalogueIds(QStringLiteral("ST"), 400));
    chooser->setClickedSlot(model->slotCount() - 1);
    builder->playerChooser()->show();
    pump(800);
    chooser->positionChangedReset();
    // the search itself: the frames from the tap until the batch's ten cards all show their pictures
    QList<double> searching;
    searching << frame(window, [&] { fill->SearchPlayers(); });
    for (int i = 0; i < 200 && resultCardsShown(window->contentItem()) < 10; ++i)
        searching << frame(window, [] {});
    report("search: ten cards made", searching);
    pump(300);
    auto *strip = window->findChild<QQuickItem *>(QStringLiteral("resultStrip"));
    if (!strip)
        return 1;
    QList<double> scrolling;
    for (int i = 0; i < 600; ++i)
        scrolling << frame(window, [&] { strip->setProperty("contentX", strip->property("contentX").toDouble() + 14); });
    report("search strip scrolling", scrolling);
    for (qsizetype i = 0; i < scrolling.size(); ++i)
        if (scrolling.at(i) > 50)
            std::printf("  slow frame %lld: %.1f ms\n", static_cast<long long>(i), scrolling.at(i));
    std::printf("cards in the strip after scrolling: %d\n", fill->count());
    return 0;
}
