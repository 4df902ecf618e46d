// Headless matches: 10,000 whole matches from kick-off to the final whistle, as a season of games
// would be simulated, and one match minute by minute as the match screen steps it.
#include "rules/data/randomSource.h"
#include "rules/match/matchEngine.h"
#include "rules/squad/formationTemplate.h"

#include <benchmark/benchmark.h>

namespace {
matchTeam side(const QString &name, int overall, const char *formationName, int firstId)
{
    const auto f = formationTemplate::loadFormation(formationName, ZEMBRA_CONTENT_DIR);
    if (!f)
        qFatal("no formation %s", formationName);
    QList<matchPlayer> players;
    for (int i = 0; i < formationTemplate::slotCount; ++i)
        players.append(matchPlayer{QStringLiteral("r%1").arg(firstId + i), QStringLiteral("Player %1 of %2").arg(i).arg(name)});
    matchTeam team;
    team.name = name;
    team.chemistry = overall / 2;
    team.rating = overall - overall / 2;
    team.squad = matchSquad::sortPlayerList(*f, players);
    return team;
}

void BM_tenThousandMatches(benchmark::State &state)
{
    const matchTeam home = side(QStringLiteral("Zembra FC"), 165, "4-4-2", 1);
    const matchTeam away = side(QStringLiteral("Vale Rovers"), 160, "4-3-3", 100);
    seededRandom random(2019);
    long rows = 0;
    long goals = 0;
    for (auto _ : state) {
        for (int match = 0; match < 10000; ++match) {
            matchEngine engine(home, away, random);
            const QList<matchEvent> events = engine.playToEnd(match % 11 - 5);   // every tactic from -5 to 5
            rows += events.size();
            goals += engine.goals(matchSide::team1) + engine.goals(matchSide::team2);
        }
    }
    state.counters["rows/match"] = benchmark::Counter(double(rows) / (10000.0 * double(state.iterations())));
    state.counters["goals/match"] = benchmark::Counter(double(goals) / (10000.0 * double(state.iterations())));
}
BENCHMARK(BM_tenThousandMatches)->Unit(benchmark::kMillisecond);

// One minute as the screen asks for it, over a whole match (91 calls).
void BM_oneMatchByMinute(benchmark::State &state)
{
    const matchTeam home = side(QStringLiteral("Zembra FC"), 160, "4-2-3-1", 1);
    const matchTeam away = side(QStringLiteral("Vale Rovers"), 160, "3-5-2", 100);
    seededRandom random(7);
    for (auto _ : state) {
        matchEngine engine(home, away, random);
        while (!engine.isOver()) {
            QList<matchEvent> events = engine.playMinute(engine.minute() < 45 ? 0 : 3);
            benchmark::DoNotOptimize(events);
        }
    }
}
BENCHMARK(BM_oneMatchByMinute)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
