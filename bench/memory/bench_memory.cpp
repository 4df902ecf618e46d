// Memory over a long session, played through the real screens by taps on the window: does the game
// give back what a pack opening, a match or a scroll through the collection took? Prints the
// resident memory (/proc/self/statm) and the heap in use (mallinfo2) early and at the end of each
// run, and their ratio (goal: at most 1.1).
//
//   packs N        N pack openings: the store, the tear, the walk-out, the results, NEXT, back home
//                  and to the store again
//   matches N      N matches at full speed: the squad list, the preparation, the match, the result panel
//   collection N   N times the whole collection (20,000 cards, every class) scrolled down and up again
//
//   bench/bench_memory                        all three: packs 200, matches 50, collection 3
//   bench/bench_memory packs 200              one of them
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_memory   OpenGL (llvmpipe)
//   heaptrack bench/bench_memory packs 200    what was allocated and never given back
//
// The early figure is taken after the first 10 openings (matches: 5; collection: the first pass),
// so the one-off costs (QML types compiled, the art's textures, the font caches) are in both.
// Before each figure the QML garbage collector runs and deleted objects go: the game's own idle
// time does the same, and without it the figures wander with the collector's timing.
#include "ui/screenSwitcher.h"
#include "screens/club/FillPlayerScroll.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "screens/packs/loadPlayerImage.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "screenTest.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <unistd.h>

namespace {

struct memory
{
    double residentMb = 0;
    double heapMb = 0;
};

memory measure(screenHarness &game)
{
    game.engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    memory m;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0, resident = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &resident) == 2)
            m.residentMb = double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
        std::fclose(statm);
    }
    const struct mallinfo2 heap = ::mallinfo2();
    m.heapMb = double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    return m;
}

// The scene graph the window draws with: software offscreen, OpenGL in a real window.
const char *rendererOf(screenHarness &game)
{
    QSGRendererInterface *renderer = game.window() ? game.window()->rendererInterface() : nullptr;
    if (!renderer)
        return "unknown";
    switch (renderer->graphicsApi()) {
    case QSGRendererInterface::Software:
        return "software";
    case QSGRendererInterface::OpenGL:
        return "OpenGL";
    default:
        return "another";
    }
}

void report(screenHarness &game, const char *what, int earlyAt, const memory &early, int endAt, const memory &end, double seconds)
{
    std::printf("%-12s resident after %4d: %7.1f MB, after %4d: %7.1f MB, ratio %.3f | heap in use %6.1f -> %6.1f MB, "
                "ratio %.3f | %.0f s, %s scene graph\n",
                what, earlyAt, early.residentMb, endAt, end.residentMb, end.residentMb / early.residentMb, early.heapMb,
                end.heapMb, end.heapMb / early.heapMb, seconds, rendererOf(game));
    std::fflush(stdout);
}

void progress(const char *what, int done, const memory &m)
{
    std::printf("  %-10s %4d: resident %7.1f MB, heap %6.1f MB\n", what, done, m.residentMb, m.heapMb);
    std::fflush(stdout);
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 30000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// A visible, enabled item of that name wholly inside the window, tapped in its middle.
bool tapWhenShown(screenHarness &game, const QString &name, int timeoutMs = 30000)
{
    QQuickItem *target = nullptr;
    const bool shown = waitFor(
        [&] {
            target = game.item(name);
            if (!target || !target->isVisible() || !target->isEnabled() || target->width() <= 0 || target->opacity() <= 0)
                return false;
            const QRectF r = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
            return r.top() >= 0 && r.bottom() <= game.window()->height() && r.left() >= 0 && r.right() <= game.window()->width();
        },
        timeoutMs);
    return shown && game.tapAt(target);
}

// Taps until the tap has done its work (a first tap may come while the button still glides in), closing
// an advertisement that stands over the screen first.
bool tapUntil(screenHarness &game, const QString &name, const std::function<bool()> &done, int timeoutMs = 60000)
{
    return waitFor(
        [&] {
            if (done())
                return true;
            QQuickItem *advert = game.item(QStringLiteral("adInterstitial"));
            if (advert && advert->isVisible() && advert->opacity() > 0) {
                if (QQuickItem *close = game.item(QStringLiteral("interstitialClose")); close && close->isVisible())
                    game.tapAt(close);
                return false;
            }
            QQuickItem *target = game.item(name);
            if (target && target->isVisible() && target->isEnabled() && target->opacity() >= 1) {
                const QRectF r = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
                if (r.top() >= 0 && r.bottom() <= game.window()->height())
                    game.tapAt(target);
            }
            game.wait(0.25);
            return done();
        },
        timeoutMs);
}

bool fail(const char *what, int at)
{
    std::fprintf(stderr, "bench_memory: %s (at %d)\n", what, at);
    return false;
}

// ---- pack openings ------------------------------------------------------------------------------

QQuickItem *storeTile(screenHarness &game, const QString &packId)
{
    QQuickItem *list = game.item(QStringLiteral("packList"));
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content || list->opacity() < 0.99)
        return nullptr;
    for (QQuickItem *child : content->childItems())
        if (child->objectName() == packId && child->isVisible())
            return child;
    return nullptr;
}

// From the home screen: the first visit's prompts put away as a player does, then PACKS.
bool toTheStore(screenHarness &game)
{
    if (QQuickItem *cancel = game.item(QStringLiteral("clubNameCancel")); cancel && cancel->isVisible()) {
        game.tapAt(cancel);
        if (!waitFor([&] { return !game.item(QStringLiteral("clubNameDialogPanel"))->isVisible(); }))
            return false;
    }
    if (!homeScreen::putAwayNews(game) || !homeGift::putAway(game))
        return false;
    return tapWhenShown(game, QStringLiteral("packsButton")) && game.waitForScreen(QStringLiteral("SelectPack"), 30000);
}

bool openOnePack(screenHarness &game, int at)
{
    QQuickItem *tile = nullptr;
    if (!waitFor([&] { return (tile = storeTile(game, QStringLiteral("1"))) != nullptr; }))
        return fail("the store shows no regular pack", at);
    game.tapAt(tile);
    if (!game.waitForScreen(QStringLiteral("PackOpener"), 30000))
        return fail("the tile did not open the pack", at);
    auto *draw = game.screen()->findChild<loadPlayerImage *>();
    if (!draw || !tapWhenShown(game, QStringLiteral("fullPack")))
        return fail("no pack to tear", at);
    if (!waitFor([&] { return draw->tappable(); }))
        return fail("the walk-out never ended", at);
    if (!tapWhenShown(game, QStringLiteral("revealTap")) || !game.waitForScreen(QStringLiteral("ShowPlayers"), 30000))
        return fail("the revealed card did not lead to the results", at);
    auto *results = game.screen()->findChild<loadPlayerImageFull *>();
    if (!results || !waitFor([&] { return results->buttonsEnabled(); }))
        return fail("the results never finished", at);
    if (!tapWhenShown(game, QStringLiteral("buttonNext")) || !game.waitForScreen(QStringLiteral("PackOpener"), 30000))
        return fail("NEXT did not open another pack", at);
    // the next pack stays closed: back home, and from there to the store
    if (!tapWhenShown(game, QStringLiteral("backButton")) || !game.waitForScreen(QStringLiteral("StartScene"), 30000))
        return fail("the back button did not lead home", at);
    if (!toTheStore(game))
        return fail("the home screen did not lead to the store", at);
    return true;
}

bool packs(int count)
{
    screenHarness game(QStringLiteral("StartScene"));
    if (!game.loaded() || !waitFor([&] {
            QQuickItem *cancel = game.item(QStringLiteral("clubNameCancel"));
            return cancel && cancel->isVisible();
        }) || !toTheStore(game))
        return fail("no way from the home screen to the store", 0);
    QElapsedTimer clock;
    clock.start();
    memory early;
    for (int i = 1; i <= count; ++i) {
        if (!openOnePack(game, i))
            return false;
        if (i == 10)
            progress("packs", i, early = measure(game));
        else if (i % 50 == 0)
            progress("packs", i, measure(game));
    }
    report(game, "packs", 10, early, count, measure(game), double(clock.elapsed()) / 1000.0);
    return true;
}

// ---- matches ------------------------------------------------------------------------------------

// The strongest preset's eleven as the player's only squad.
bool saveStrongestSquad()
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    const queryResult rows = info.MultipleSelectWhereAll("preSavedSquads", "*", "squadName ", "NOT ", "NULL");
    info.CloseDB();
    if (rows.empty())
        return false;
    const dbRow &strongest = rows.back();
    QStringList players;
    for (std::size_t column = 2; column <= 12; ++column)
        players << entryText(strongest, column);
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    const bool stored = saved.InsertIntoSquadSave(QStringLiteral("Zembra:Legends"), entryText(strongest, 1), players,
                                                  entryText(strongest, 13), entryText(strongest, 14)) == 1;
    saved.CloseDB();
    return stored;
}

bool playOneMatch(screenHarness &game, int at)
{
    if (!tapWhenShown(game, QStringLiteral("playMatchButton")) || !tapWhenShown(game, QStringLiteral("matchStartButton"))
        || !game.waitForScreen(QStringLiteral("PreMatch"), 30000))
        return fail("the squad list did not start a match", at);
    if (!tapWhenShown(game, QStringLiteral("playButton"))
        || !waitFor([&] {
               if (game.item(QStringLiteral("playButton"))->property("text").toString() == QLatin1String("PLAY"))
                   return true;
               game.wait(0.5);
               game.tapAt(game.item(QStringLiteral("playButton")));
               return false;
           })
        || !tapWhenShown(game, QStringLiteral("playButton")) || !game.waitForScreen(QStringLiteral("Match"), 30000))
        return fail("the preparation did not lead to the match", at);
    if (!tapWhenShown(game, QStringLiteral("fastForward")))
        return fail("no fast forward", at);
    if (!tapUntil(game, QStringLiteral("resumeButton"), [&] {
            QQuickItem *resume = game.item(QStringLiteral("resumeButton"));
            return resume && !resume->isEnabled();
        }))
        return fail("the match did not go on after half time", at);
    if (!tapUntil(game, QStringLiteral("continueButton"), [&] {
            QQuickItem *panel = game.item(QStringLiteral("winPanel"));
            return panel && panel->isVisible();
        }))
        return fail("the final whistle did not open the result", at);
    if (!tapWhenShown(game, QStringLiteral("winContinue")) || !game.waitForScreen(QStringLiteral("SquadBuilderMain"), 30000))
        return fail("the result panel did not lead back to the squad list", at);
    return true;
}

bool matches(int count)
{
    screenHarness game(QStringLiteral("SquadBuilderMain"));
    if (!game.loaded() || !saveStrongestSquad())
        return fail("no window or no squad", 0);
    settingsStore::setString(keys::myPacks, QString());
    if (!game.switchTo(QStringLiteral("SquadBuilderMain")))
        return fail("no squad list", 0);
    QElapsedTimer clock;
    clock.start();
    memory early;
    for (int i = 1; i <= count; ++i) {
        if (!playOneMatch(game, i))
            return false;
        if (i == 5)
            progress("matches", i, early = measure(game));
        else if (i % 10 == 0)
            progress("matches", i, measure(game));
    }
    report(game, "matches", 5, early, count, measure(game), double(clock.elapsed()) / 1000.0);
    return true;
}

// ---- the collection -----------------------------------------------------------------------------

// Every card of the catalogue once, then more copies of the first ones up to `copies` in all, in
// one statement per class. Returns the cards per class letter.
std::vector<std::pair<QString, int>> seedCollection(int copies)
{
    sqlConnection saved(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readWrite);
    sqlStatement(saved, QStringLiteral("ATTACH DATABASE ?1 AS catalogue")).bind(1, platform::userFile(dbAccess::playersFile())).run();
    std::vector<std::pair<QString, int>> classes;
    {
        sqlTransaction scope(saved);
        for (const QString &letter : playerController::getAllClasses()) {
            const QString table = quoteIdentifier(playerController::getClassList(letter));
            sqlStatement(saved, QStringLiteral("INSERT OR REPLACE INTO savedPlayers (playerName, CLASSWORTH, playerRating, count, "
                                               "playerPosition, leagueId, clubId, nationId) SELECT ?1 || id, classWorth, rating, 1, "
                                               "position, leagueId, clubId, nationId FROM catalogue.%1")
                                    .arg(table))
                .bind(1, letter)
                .run();
            classes.emplace_back(letter, int(saved.changes()));
        }
        sqlStatement total(saved, QStringLiteral("SELECT count(*) FROM savedPlayers"));
        const qint64 distinct = total.step() ? total.integer(0) : 0;
        sqlStatement(saved, QStringLiteral("UPDATE savedPlayers SET count = count + 1 WHERE rowid IN "
                                           "(SELECT rowid FROM savedPlayers ORDER BY rowid LIMIT ?1)"))
            .bind(1, qint64(copies) - distinct)
            .run();
        scope.commit();
    }
    sqlStatement(saved, QStringLiteral("DETACH DATABASE catalogue")).run();
    return classes;
}

// Runs the event loop until the window has put out one more frame. Deleted objects go on the way,
// as in the game's own event loop (a bare processEvents() from main() would keep them: the views
// let their delegates go with deleteLater()).
void nextFrame(QQuickWindow *window)
{
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window->update();
    (void)QTest::qWaitFor([&] { return swapped; }, 5000);
    QObject::disconnect(connection);
}

// One class's cards: the browser opened on it, scrolled down until every card is in the list and
// the last row is on screen, then back up to the top, a few rows a frame.
bool scrollClass(screenHarness &game, const QString &letter, int cards, QElapsedTimer &clock)
{
    settingsStore::setString(keys::mySelectedPlayers, letter);
    settingsStore::setString(keys::mySelectedPercent, QStringLiteral("100%"));
    settingsStore::setInt(keys::maxPack, 0);
    QQuickItem *previous = game.screen();
    screenSwitcher::instance()->switchNow(QStringLiteral("ShowMyPlayers"));
    QObject *fill = nullptr;
    QQuickItem *list = nullptr;
    // the list of the screen just opened (the one left may not be gone yet)
    if (!waitFor([&] {
            QQuickItem *screen = game.screen();
            if (!screen || screen == previous)
                return false;
            fill = screen->findChild<QObject *>(QStringLiteral("fillPlayerScroll"));
            list = screen->findChild<QQuickItem *>(QStringLiteral("playerList"));
            return fill && list && fill->property("shownCount").toInt() >= std::min(cards, 10);
        }))
        return fail("the collection browser did not show its first page", cards);
    const double step = 4 * list->property("cellHeight").toDouble();
    auto end = [&] { return list->property("contentHeight").toDouble() - list->height(); };
    // down: pages load by themselves near the end of the list, as a swipe loads them
    int stalled = 0;
    int frames = 0;
    const qint64 started = clock.elapsed();
    while (fill->property("shownCount").toInt() < cards || list->property("contentY").toDouble() < end() - 1) {
        const double before = list->property("contentY").toDouble();
        list->setProperty("contentY", std::min(before + step, std::max(0.0, end())));
        nextFrame(game.window());
        ++frames;
        stalled = list->property("contentY").toDouble() == before ? stalled + 1 : 0;
        if (stalled > 100)
            return fail("the list stopped growing before its last card", fill->property("shownCount").toInt());
    }
    // and up again
    while (list->property("contentY").toDouble() > 0) {
        list->setProperty("contentY", std::max(0.0, list->property("contentY").toDouble() - step));
        nextFrame(game.window());
        ++frames;
    }
    if (qEnvironmentVariableIsSet("ZEMBRA_BENCH_VERBOSE"))
        std::printf("    class %s: %d cards, %d frames, %.1f s\n", qPrintable(letter), cards, frames,
                    double(clock.elapsed() - started) / 1000.0);
    return true;
}

bool collection(int passes)
{
    screenHarness game(QStringLiteral("MyClub"));
    if (!game.loaded())
        return fail("no window", 0);
    const int copies = 20000;
    const auto classes = seedCollection(copies);
    int distinct = 0;
    for (const auto &[letter, cards] : classes)
        distinct += cards;
    std::printf("collection: %d copies of %d distinct cards in %zu classes\n", copies, distinct, classes.size());
    QElapsedTimer clock;
    clock.start();
    memory early;
    for (int pass = 1; pass <= passes; ++pass) {
        for (const auto &[letter, cards] : classes)
            if (cards > 0 && !scrollClass(game, letter, cards, clock))
                return false;
        progress("collection", pass, pass == 1 ? early = measure(game) : measure(game));
    }
    report(game, "collection", 1, early, passes, measure(game), double(clock.elapsed()) / 1000.0);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // every wait and animation at 2 % of its time: a pack opening takes a fraction of a second
    timeSource::setScale(qEnvironmentVariableIsSet("ZEMBRA_TIME_SCALE") ? qEnvironmentVariable("ZEMBRA_TIME_SCALE").toDouble() : 0.02);
    randomSource::seed(2026);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    const QStringList args = app.arguments().mid(1);
    const auto countOf = [&](const QString &what, int fallback) {
        const qsizetype at = args.indexOf(what);
        return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
    };
    const bool all = args.isEmpty();
    bool ok = true;
    if (ok && (all || args.contains(QStringLiteral("packs"))))
        ok = packs(countOf(QStringLiteral("packs"), 200));
    if (ok && (all || args.contains(QStringLiteral("matches"))))
        ok = matches(countOf(QStringLiteral("matches"), 50));
    if (ok && (all || args.contains(QStringLiteral("collection"))))
        ok = collection(countOf(QStringLiteral("collection"), 3));
    return ok ? 0 : 1;
}
