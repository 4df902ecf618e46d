// Figures for the pack rules on the real generated catalogue: the draw of a pack, its best card,
// and a whole opening as the game runs it (draw, tear, results).
#include "benchEnvironment.h"
#include "rules/packs/packDraw.h"
#include "rules/packs/pendingPack.h"
#include "rules/data/settingsStore.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
void env()
{
    benchEnvironment(101);
}

// The cards of one pack: 101 is the largest (16 cards), 102 and 301 have a guaranteed slot.
void BM_drawPack(benchmark::State &state)
{
    env();
    const QString pack = QString::number(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(packDraw::choosePlayers(pack));
    state.SetLabel("pack " + pack.toStdString());
}
BENCHMARK(BM_drawPack)->Arg(101)->Arg(1)->Arg(102)->Arg(301)->Unit(benchmark::kMillisecond);

void BM_bestOfMegaPack(benchmark::State &state)
{
    env();
    const QStringList cards = packDraw::choosePlayers(QStringLiteral("101"));
    for (auto _ : state)
        benchmark::DoNotOptimize(packDraw::selectPlayer(cards));
}
BENCHMARK(BM_bestOfMegaPack)->Unit(benchmark::kMillisecond);

// Draw, tear (inventory and pending record in one transaction) and results (16 cards saved and
// the record cleared in one transaction) of an inventory pack 101.
void BM_openInventoryMegaPack(benchmark::State &state)
{
    env();
    for (auto _ : state) {
        state.PauseTiming();
        settingsStore::addPacks(QStringLiteral("101"), 1);
        state.ResumeTiming();
        const QStringList cards = packDraw::choosePlayers(QStringLiteral("101"));
        const qint64 id = pendingPack::tear(QStringLiteral("101"), cards, packOrigin::inventory);
        benchmark::DoNotOptimize(pendingPack::deliver(id));
    }
}
BENCHMARK(BM_openInventoryMegaPack)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
