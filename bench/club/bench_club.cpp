// The collection browser "ShowMyPlayers" on a club that owns every card of the catalogue, 20,000
// copies in all: how long a page takes from the ask to the frame that shows its cards and the
// frames on the way (opening the screen, and a further page appended as a swipe reaches the end of
// the list), and the frame times while the list is scrolled at a steady speed through its pages.
// Offscreen unless QT_QPA_PLATFORM says otherwise; prints its figures.
#include "nextFrame.h"
#include "screenItems.h"
#include "rules/data/dbAccess.h"
#include "app/gameStartup.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "ui/screenSwitcher.h"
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

namespace {

// Every card of the catalogue once, then more copies of the first ones up to `copies` in all.
int seedCollection(int copies)
{
    dbAccess players;
    players.OpenDB(dbAccess::playersFile());
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    std::vector<std::pair<QString, dbRow>> cards;
    for (const QString &letter : playerController::getAllClasses())
        for (const dbRow &row : players.MultipleSelectWhereAll(playerController::getClassList(letter), "*", "id", "NOT ",
                                                              "NULL"))
            cards.emplace_back(letter + entryText(row, 0), row);
    int owned = 0;
    for (std::size_t i = 0; owned < copies; i = (i + 1) % cards.size(), ++owned) {
        const auto &[id, row] = cards[i];
        saved.InsertIntoPlayerSave(id, entryText(row, 14), entryText(row, 2), entryText(row, 3), entryText(row, 13),
                                   entryText(row, 11), entryText(row, 10));
    }
    scope.commit();
    return int(cards.size());
}

// The object of that name on the open screen (a screen being dropped may still be around).
QObject *findObject(QQuickWindow *window, const QString &name)
{
    auto *loader = window->findChild<QObject *>(QStringLiteral("screenLoader"));
    auto *screen = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    return screen ? screen->findChild<QObject *>(name) : nullptr;
}

QQuickItem *openScreen(QQuickWindow *window)
{
    auto *loader = window->findChild<QObject *>(QStringLiteral("screenLoader"));
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

// The owned cards made on the screen, each showing its player.
int cardsMade(QQuickItem *root)
{
    if (!root)
        return 0;
    int made = 0;
    if (root->objectName() == QLatin1String("ownedCard"))
        if (auto *loader = root->property("loader").value<QObject *>(); loader && loader->property("hasPlayer").toBool())
            ++made;
    for (QQuickItem *child : root->childItems())
        made += cardsMade(child);
    return made;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QTemporaryDir user;
    platform::setPackagedDataDir(QStringLiteral(ZEMBRA_BENCH_DATA_DIR));
    platform::setUserDataDir(user.path());
    platform::setAppVersion(QString());
    gameStartup::prepare(app, false);

    const int copies = 20000;
    QElapsedTimer seeding;
    seeding.start();
    const int distinct = seedCollection(copies);
    settingsStore::setInt(keys::newClub, 1);
    std::printf("collection: %d copies of %d distinct cards (COMMON %d), seeded in %lld ms\n", copies, distinct,
                playerController::getClassMax("n"), seeding.elapsed());

    QQmlApplicationEngine engine;
    if (!gameStartup::loadWindow(engine, QStringLiteral("StartScene")))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    window->show();
    QElapsedTimer clock;
    clock.start();
    untilNextFrame(window, clock);

    settingsStore::setString(keys::mySelectedPlayers, QStringLiteral("n"));
    settingsStore::setString(keys::mySelectedPercent, QStringLiteral("100%"));

    // opening the screen: from the switch to the frame that shows its ten cards, each with its
    // player, and every frame on the way (the cards are made a few a frame)
    frameFigures open;
    frameFigures openFrames;
    for (int run = 0; run < 15; ++run) {
        settingsStore::setInt(keys::maxPack, 0);
        const double start = double(clock.nsecsElapsed()) / 1e6;
        QQuickItem *previous = openScreen(window);
        screenSwitcher::instance()->switchNow(QStringLiteral("ShowMyPlayers"));
        double last = start;
        for (int i = 0; i < 300 && (openScreen(window) == previous || cardsMade(openScreen(window)) < 10); ++i) {
            const double now = untilNextFrame(window, clock);
            openFrames.add(now - last);
            last = now;
        }
        open.add(last - start);
    }

    // a page appended as a player's swipe reaches the end of the list: the list scrolled 25 px a
    // frame until a page is asked for; the frame that asked and the twenty frames after it, in
    // which its cards are made
    QObject *fill = findObject(window, QStringLiteral("fillPlayerScroll"));
    QQuickItem *list = findItem(openScreen(window), QStringLiteral("playerList"));
    frameFigures append;
    frameFigures appendFrames;
    for (int page = 0; page < 30; ++page) {
        const int before = fill->property("shownCount").toInt();
        double last = untilNextFrame(window, clock);
        int after = -1; // frames since the page came
        for (int step = 0; step < 2000 && after < 20; ++step) {
            list->setProperty("contentY", list->property("contentY").toDouble() + 25.0);
            const double now = untilNextFrame(window, clock);
            if (after >= 0)
                appendFrames.add(now - last);
            else if (fill->property("shownCount").toInt() != before)
                append.add(now - last);
            if (after >= 0 || fill->property("shownCount").toInt() != before)
                ++after;
            last = now;
        }
        if (after < 0)
            break;
    }

    // scrolling: back to the top of a fresh screen, then down at 1,500 pixels a second in 60 steps
    // a second; pages load by themselves near the end, as a player's swipe loads them
    settingsStore::setInt(keys::maxPack, 0);
    QQuickItem *previous = openScreen(window);
    screenSwitcher::instance()->switchNow(QStringLiteral("ShowMyPlayers"));
    if (!untilTrue([&] { return openScreen(window) != previous && findObject(window, QStringLiteral("fillPlayerScroll")); }))
        return 3;
    untilTrue([] { return false; }, 250); // the screen settles
    fill = findObject(window, QStringLiteral("fillPlayerScroll"));
    list = findItem(openScreen(window), QStringLiteral("playerList"));
    untilNextFrame(window, clock);
    frameFigures frames;
    frameFigures pagedFrames;
    double last = double(clock.nsecsElapsed()) / 1e6;
    for (int step = 0; step < 1800; ++step) {
        const int shown = fill->property("shownCount").toInt();
        const double y = list->property("contentY").toDouble() + 25.0;
        list->setProperty("contentY", y);
        const double now = untilNextFrame(window, clock);
        (fill->property("shownCount").toInt() != shown ? pagedFrames : frames).add(now - last);
        last = now;
    }
    std::printf("after scrolling: %d cards in the list\n", fill->property("shownCount").toInt());

    open.print("opening: the switch to ten cards made");
    openFrames.print("opening: each frame on the way");
    append.print("page appended: the frame of the swipe");
    appendFrames.print("page appended: the twenty frames after it");
    frames.print("scroll frame, no page loaded");
    pagedFrames.print("scroll frame that loaded a page");
    frameFigures all = frames;
    for (double v : pagedFrames.values)
        all.add(v);
    all.print("scroll frame, all");
    return 0;
}
