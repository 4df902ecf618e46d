// Figures for the reward rules on the real generated catalogue: reading a reward list (each card's
// row looked up), the daily gift list, and a whole grant in one transaction on the saved file.
#include "benchEnvironment.h"
#include "rules/rewards/rewardList.h"
#include "rules/data/dbAccess.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
void env()
{
    benchEnvironment(7);
}

// A sub-category's reward: three cards, coins and two pack entries.
const QString players = QStringLiteral("i3/r120/l4");
const QString coins = QStringLiteral("25000");
const QString packs = QStringLiteral("102:2/30:1");

void BM_parseReward(benchmark::State &state)
{
    env();
    for (auto _ : state)
        benchmark::DoNotOptimize(rewardList::parse(players, coins, packs));
}
BENCHMARK(BM_parseReward)->Unit(benchmark::kMicrosecond);

void BM_parseDaily(benchmark::State &state)
{
    env();
    const QString daily = QStringLiteral("250/r1/4:1/500/i3/3:2/1000");
    for (auto _ : state)
        benchmark::DoNotOptimize(rewardList::parseDaily(daily));
}
BENCHMARK(BM_parseDaily)->Unit(benchmark::kMicrosecond);

// Read, then granted and committed: the cards into the collection, the packs into the inventory.
void BM_grantReward(benchmark::State &state)
{
    env();
    for (auto _ : state) {
        state.PauseTiming();
        settingsStore::setString(keys::myPacks, QString()); // the same inventory every time
        state.ResumeTiming();
        const rewardList rewards = rewardList::parse(players, coins, packs);
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        dbTransaction scope = saved.transaction();
        benchmark::DoNotOptimize(rewardList::grant(saved, rewards));
        scope.commit();
    }
}
BENCHMARK(BM_grantReward)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
