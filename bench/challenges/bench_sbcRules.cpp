// Judging a challenge: every one of the fifteen objectives against a full squad of eleven, as the
// challenge screen runs it after each chemistry pass (from the squad model, or from players the
// caller already has), the objectives list, and reading a layout.
#include "rules/challenges/challengeLayout.h"
#include "rules/challenges/sbcRules.h"
#include "rules/squad/squadModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {
// Every objective set, the groups bound to ids the squad below partly meets.
sbcObjectives everyObjective()
{
    const QByteArray json = R"({
        "playerNum": 11, "minRating": 80, "exactRating": 84, "maxRating": 88, "maxChemistry": 100, "minChemistry": 60,
        "playerCard": "son", "sameClubNum": 3, "sameClubId": 241, "differentClubNum": 4,
        "sameLeagueNum": 5, "sameLeagueId": 13, "differentLeagueNum": 2, "differentLeagueNumMin": 2,
        "sameNationNum": 4, "differentNationNum": 3, "differentNationNumMin": 3})";
    const auto o = sbcObjectives::fromJson(QJsonDocument::fromJson(json).object());
    // An object that does not read aborts the run here, so the dereference below has a value to
    // work on.
    if (!o)
        qFatal("the benchmark's objectives do not read");
    return *o;
}

// Eleven players: four clubs, two leagues, three nations, the card asked for last.
QList<sbcPlayer> fullSquad()
{
    QList<sbcPlayer> players;
    // The remainders fix the counts: club 241 falls on players 1, 5 and 9 (three, as sameClubNum
    // asks), league 13 on the six even ones (five asked), and nation 0 on 0, 3, 6 and 9 (four
    // asked).
    for (int i = 0; i < 11; ++i)
        players.append({QStringLiteral("Player %1").arg(i), QString::number(240 + i % 4), QString::number(13 + i % 2),
                        QString::number(i % 3)});
    // The one name here that contains the "son" of playerCard; the others are "Player 0" to
    // "Player 9".
    players.last().name = QStringLiteral("Jonas Hansson");
    return players;
}

formationTemplate elevenSlots()
{
    QStringList errors;
    const auto f = formationTemplate::loadFormation(QStringLiteral("4-4-2"), ZEMBRA_CONTENT_DIR, &errors);
    // Stops with the loader's own messages, so a wrong content folder shows up before a benchmark
    // is timed.
    if (!f)
        qFatal("no 4-4-2: %s", qPrintable(errors.join(' ')));
    return *f;
}

void BM_judgeFullSquad(benchmark::State &state)
{
    // Objectives and squad are built once, outside the loop, so the time is that of judging alone.
    const sbcObjectives o = everyObjective();
    const QList<sbcPlayer> players = fullSquad();
    for (auto _ : state) {
        // 84 equals exactRating and lies between 80 and 88; 90 lies between the chemistry limits
        // 60 and 100.
        const sbcJudgement j = sbcRules::checkAllObjectives(o, players, 84, 90);
        benchmark::DoNotOptimize(j.done);
    }
}
BENCHMARK(BM_judgeFullSquad);

void BM_judgeFromSquadModel(benchmark::State &state)
{
    const sbcObjectives o = everyObjective();
    squadModel squad;
    // Set before the players, whose positions are read back from the squad's slots below.
    squad.setFormation(elevenSlots(), QStringLiteral("4-4-2"));
    const QList<sbcPlayer> players = fullSquad();
    for (int i = 0; i < 11; ++i) {
        squadPlayer p;
        p.playerId = QStringLiteral("r%1").arg(100 + i);
        p.hasRow = true;
        p.name = players.at(i).name;
        p.rating = QStringLiteral("84");
        p.position = squad.slotPosition(i);
        p.clubId = players.at(i).clubId;
        p.leagueId = players.at(i).leagueId;
        p.nationId = players.at(i).nationId;
        squad.setPlayer(i, p);
    }
    for (auto _ : state) {
        // countedPlayers runs inside the loop, so this figure less that of BM_judgeFullSquad is
        // roughly the cost of getting the players out of the model.
        const sbcJudgement j = sbcRules::checkAllObjectives(o, sbcRules::countedPlayers(squad), 84, 90);
        benchmark::DoNotOptimize(j.done);
    }
}
BENCHMARK(BM_judgeFromSquadModel);

void BM_objectiveRows(benchmark::State &state)
{
    const sbcObjectives o = everyObjective();
    const sbcJudgement j = sbcRules::checkAllObjectives(o, fullSquad(), 84, 90);
    // Joins its two arguments instead of looking a name up, which keeps database reads out of the
    // figure.
    const sbcRules::nameLookup names = [](const QString &list, const QString &id) { return list + id; };
    for (auto _ : state) {
        const QList<sbcObjectiveRow> rows = sbcRules::objectiveRows(o, j, names);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_objectiveRows);

void BM_readLayout(benchmark::State &state)
{
    QFile file(QStringLiteral(ZEMBRA_CONTENT_DIR) + QStringLiteral("/Formations/4-4-2.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no 4-4-2");
    QJsonObject layout = QJsonDocument::fromJson(file.readAll()).object();
    // Added in memory only; the formation file on disk stays as it is.
    layout.insert(QStringLiteral("objectives"), QJsonObject{{"playerNum", 11}, {"minRating", 80}, {"sameLeagueNum", 5}});
    layout.insert(QStringLiteral("rewards"), QJsonObject{{"players", "r12/r40"}, {"coins", "5000"}, {"packs", "3:1"}});
    // Back to bytes, so each pass parses the JSON text as well as reading the layout, with no disk
    // access.
    const QByteArray json = QJsonDocument(layout).toJson();
    for (auto _ : state) {
        const auto l = challengeLayout::fromJson(json);
        benchmark::DoNotOptimize(l.has_value());
    }
}
BENCHMARK(BM_readLayout);
} // namespace

// The main this supplies makes no QCoreApplication, so whatever is timed here has to work without
// one.
BENCHMARK_MAIN();
