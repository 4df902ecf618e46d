// The child of the kill harness: performs one of the actions that change the player's data, step
// after step, until it is killed (or a round or the given number of steps is done).
//
//     killChild <action> <user folder> <first step> <seed> <steps, -1 for no end>
//
// It starts as the game does (killActions::startUp) and writes to its standard output, each line
// as soon as it is true:
//     ready                    the start is done
//     begin <step> <data>      the step is about to write (data: what it drew)
//     done <step> <us>         the step is committed, that many microseconds after "ready"
//     steps <us>               the steps asked for are done, that many microseconds after "ready"
#include "killActions.h"
#include "testEnvironment.h"

#include "rules/data/gameClock.h"
#include "rules/data/randomSource.h"
#include "rules/data/sqliteDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <cstdio>

namespace {
void say(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // a line per grant would drown the test's own
    QLoggingCategory::setFilterRules(QStringLiteral("zembra.*.debug=false\nzembra.*.info=false"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        std::fputs("usage: killChild <action> <user folder> <first step> <seed> <steps>\n", stderr);
        return 64;
    }
    const killAction *action = nullptr;
    testEnvironment env(args.at(2));
    action = killActions::find(args.at(1));
    if (!action) {
        qWarning("no action named %s", qPrintable(args.at(1)));
        return 64;
    }
    const int first = args.at(3).toInt();
    randomSource::seed(args.at(4).toULongLong());
    gameClock::setToday(killActions::today());
    const int steps = args.at(5).toInt();
    try {
        (void)killActions::startUp(*action);
        say(QStringLiteral("ready"));
        QElapsedTimer clock;
        clock.start();
        for (int step = first; steps < 0 || step < first + steps; ++step) {
            const bool done = action->perform(step, [step](const QString &data) {
                say(QStringLiteral("begin %1 %2").arg(step).arg(data));
            });
            if (!done) {
                qWarning("step %d of the %s was refused", step, qPrintable(action->name));
                return 3;
            }
            say(QStringLiteral("done %1 %2").arg(step).arg(clock.nsecsElapsed() / 1000));
            if (action->roundLength > 0 && (step + 1) % action->roundLength == 0)
                break;
        }
        say(QStringLiteral("steps %1").arg(clock.nsecsElapsed() / 1000));
    } catch (const sqlError &e) {
        qWarning("%s", qPrintable(e.text()));
        return 2;
    }
    return 0;
}
