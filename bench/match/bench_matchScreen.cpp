// Frame times of the match screen on the real window while the commentary grows: a whole match
// played at a quarter of its pace (rows appearing, the list gliding to the newest ones, the score
// jumping), and then the full list of rows scrolled back to the top and down again a few pixels a
// frame. A frame is asked for after the previous one is on screen, so the figures are the time
// each frame takes to be made and put out: p50, p99, max and the frames over 33 and 50 ms.
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 bench/bench_matchScreen
#include "app/gameStartup.h"
#include "ui/screenSwitcher.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "screens/match/MatchMain.h"
#include "rules/match/matchHandOver.h"
#include "frameFigures.h"
#include "nextFrame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

namespace {
void report(const char *what, const QList<double> &frames)
{
    frameFigures figures;
    figures.values.assign(frames.begin(), frames.end());
    figures.print(what);
}

// The player's squad (a copy of the first preset) against the second preset.
bool setUpMatch()
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    const queryResult rows = info.MultipleSelectWhereAll("preSavedSquads", "*", "squadName ", "NOT ", "NULL");
    info.CloseDB();
    if (rows.size() < 2)
        return false;
    QStringList ids;
    for (std::size_t column = 2; column <= 12; ++column)
        ids << entryText(rows.at(0), column);
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    saved.InsertIntoSquadSave(QStringLiteral("Bench Eleven"), entryText(rows.at(0), 1), ids, "80", "70");
    saved.CloseDB();
    settingsStore::setString(keys::team1, matchHandOver::formatTeam(QStringLiteral("Bench Eleven"), 80, 80));
    settingsStore::setString(keys::team2, matchHandOver::formatTeam(entryText(rows.at(1), 0), 80, 78));
    settingsStore::setInt(keys::t1Tactic, 5);
    return true;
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
    randomSource::seed(3);
    timeSource::setScale(0.25);
    if (!setUpMatch())
        return 1;

    QQmlApplicationEngine engine;
    if (!gameStartup::loadWindow(engine, QStringLiteral("Match")))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    window->show();
    QElapsedTimer clock;
    clock.start();
    untilNextFrame(window, clock);
    auto *loader = window->findChild<QObject *>(QStringLiteral("screenLoader"));
    auto *screen = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    auto *match = screen ? screen->findChild<MatchMain *>() : nullptr;
    auto *list = screen ? screen->findChild<QQuickItem *>(QStringLiteral("commentary")) : nullptr;
    if (!match || !match->ready() || !list)
        return 2;
    std::printf("platform %s, time scale %.2f\n", qPrintable(QGuiApplication::platformName()), timeSource::scale());

    // the match: rows coming and the list following them; half time is resumed at once
    QList<double> playing;
    double last = untilNextFrame(window, clock);
    while (!match->matchOver() && clock.elapsed() < 120000) {
        if (match->waitingForResume()) {
            const auto &rows = match->rows()->rows();
            for (int i = int(rows.size()) - 1; i >= 0; --i)
                if (rows.at(i).caption == QLatin1String("RESUME")) {
                    match->resumeGame(i);
                    break;
                }
        }
        const double now = untilNextFrame(window, clock);
        playing << now - last;
        last = now;
    }
    std::printf("a match of %d rows, %s:%s\n", match->rows()->count(), qPrintable(match->t1Score()),
                qPrintable(match->t2Score()));
    report("match played, rows added and followed", playing);

    // the whole commentary scrolled up and down again, 12 px a frame
    QList<double> scrolling;
    const double bottom = list->property("contentY").toDouble();
    const double top = list->property("originY").toDouble();
    last = untilNextFrame(window, clock);
    for (int pass = 0; pass < 2; ++pass) {
        const double from = pass == 0 ? bottom : top;
        const double to = pass == 0 ? top : bottom;
        const double step = from < to ? 12 : -12;
        for (double y = from; step > 0 ? y < to : y > to; y += step) {
            list->setProperty("contentY", y);
            const double now = untilNextFrame(window, clock);
            scrolling << now - last;
            last = now;
        }
    }
    report("the commentary scrolled through", scrolling);
    if (loader)
        loader->setProperty("source", QUrl());
    return 0;
}
