// The squad rules: one chemistry pass over a full squad, the whole evaluation (fits, link kinds
// and the pass) and the squad rating, as the editor runs them after every change of a slot.
#include "rules/squad/formationTemplate.h"
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadModel.h"
#include "rules/squad/squadRules.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
formationTemplate formation(const char *name)
{
    const auto f = formationTemplate::loadFormation(name, ZEMBRA_CONTENT_DIR);
    if (!f)
        qFatal("no formation %s", name);
    return *f;
}

// A realistic mix: a few clubs, two leagues, three nations, some players out of position.
QList<chemPlayer> squadFor(const formationTemplate &f)
{
    static const char *own[] = {"GK", "RB", "CB", "CB", "LWB", "RM", "CDM", "CM", "LM", "CF", "ST"};
    QList<chemPlayer> players;
    for (int i = 0; i < f.playerSlots.size(); ++i)
        players.append(chemPlayer{QString("r%1").arg(100 + i), own[i % 11], QString::number(240 + i % 4),
                                  QString::number(13 + i % 2), QString::number(i % 3), });
    players[4].clubId = squadChemistry::wildcardClub;
    return players;
}

void BM_chemistryPass(benchmark::State &state)
{
    const formationTemplate f = formation("4-4-2");
    const chemistryResult setup = squadChemistry::evaluate(f, squadFor(f));
    const QList<chemPlayer> players = squadFor(f);
    QList<linkKind> kinds;
    for (const formationLink &l : f.links)
        kinds.append(squadChemistry::getLinkKind(players.at(l.object1), players.at(l.object2)));
    QList<chemCard> cards = setup.cards;
    for (auto _ : state) {
        const int c = squadChemistry::setChemistry(0, players, f.links, kinds, cards);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_chemistryPass);

void BM_chemistryEvaluate(benchmark::State &state)
{
    const formationTemplate f = formation("3-5-2");   // the most links of the shipped ones
    const QList<chemPlayer> players = squadFor(f);
    for (auto _ : state) {
        chemistryResult r = squadChemistry::evaluate(f, players);
        benchmark::DoNotOptimize(r.squadChemistry);
    }
}
BENCHMARK(BM_chemistryEvaluate);

// The squad model as the editor runs it: a slot changes player (its fit and every line's kind
// are worked out again), then the chemistry pass over the model's slots and kinds.
squadModel *filledModel(const char *name)
{
    auto *model = new squadModel;
    const formationTemplate f = formation(name);
    model->setFormation(f, QString::fromLatin1(name));
    model->setLinesActive(true);
    const QList<chemPlayer> players = squadFor(f);
    for (int i = 0; i < players.size(); ++i)
        model->setPlayer(i, squadPlayer{players.at(i).playerId, true, QStringLiteral("84"), players.at(i).position,
                                        players.at(i).clubId, players.at(i).leagueId, players.at(i).nationId,
                                        QStringLiteral("1")});
    return model;
}

void BM_modelSlotChange(benchmark::State &state)
{
    std::unique_ptr<squadModel> model(filledModel("3-5-2"));
    const squadPlayer a = model->player(0);
    squadPlayer b = a;
    b.playerId = QStringLiteral("r999");
    b.clubId = QStringLiteral("1");
    int k = 0;
    for (auto _ : state)
        model->setPlayer(0, (k++ & 1) ? a : b);
}
BENCHMARK(BM_modelSlotChange);

void BM_modelChemistryPass(benchmark::State &state)
{
    std::unique_ptr<squadModel> model(filledModel("4-4-2"));
    for (auto _ : state)
        benchmark::DoNotOptimize(model->chemistryPass());
}
BENCHMARK(BM_modelChemistryPass);

void BM_squadRating(benchmark::State &state)
{
    const QStringList ratings = {"88", "84", "83", "85", "79", "90", "86", "82", "81", "91", "87"};
    for (auto _ : state) {
        const int r = squadRules::setRating(0, ratings);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_squadRating);

void BM_loadFormation(benchmark::State &state)
{
    for (auto _ : state) {
        auto f = formationTemplate::loadFormation("4-2-3-1", ZEMBRA_CONTENT_DIR);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_loadFormation);
} // namespace

BENCHMARK_MAIN();
