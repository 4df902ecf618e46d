// Figures for the data layer on the real generated catalogue.
#include "benchEnvironment.h"
#include "data/dbAccess.h"
#include "data/playerController.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
void env()
{
    benchEnvironment(7);
}

void BM_loadPlayerById(benchmark::State &state)
{
    env();
    const int max = playerController::getClassMax(QStringLiteral("r"));
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(playerController::loadPlayer(QStringLiteral("r%1").arg(id)));
        id = id % max + 1;
    }
}
BENCHMARK(BM_loadPlayerById);

void BM_overridePlayerInBand(benchmark::State &state)
{
    env();
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    const QString table = state.range(0) == 0 ? QStringLiteral("RARE") : QStringLiteral("INFORM");
    for (auto _ : state)
        benchmark::DoNotOptimize(db.getOverridePlayer(86, table));
    state.SetLabel(table.toStdString() + " 86-90");
}
BENCHMARK(BM_overridePlayerInBand)->Arg(0)->Arg(1);

// A collection of 20,000 distinct cards, then one page at the given offset.
void BM_collectionPage(benchmark::State &state)
{
    env();
    static bool filled = false;
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    if (!filled) {
        dbTransaction scope = db.transaction();
        for (int i = 1; i <= 20000; ++i)
            db.InsertIntoPlayerSave(QStringLiteral("n%1").arg(i), QString::number((i % 40) / 10.0), QString::number(75 + i % 20),
                                    QStringLiteral("ST"), QString::number(i % 20), QString::number(i % 300),
                                    QString::number(i % 50));
        scope.commit();
        filled = true;
    }
    const QString offset = QString::number(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(db.SelectMyPlayersSort(QStringLiteral("savedPlayers"), QStringLiteral("*"),
                                                        QStringLiteral("playerName "), QStringLiteral("NOT "),
                                                        QStringLiteral("NULL"), QStringLiteral("ANY"),
                                                        QStringLiteral("ANY"), QStringLiteral("ANY"),
                                                        QStringLiteral("ANY"), QStringLiteral("ANY"), offset, false));
    state.SetLabel("20,000 owned cards");
}
BENCHMARK(BM_collectionPage)->Arg(0)->Arg(10000);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
