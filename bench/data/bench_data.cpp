// Figures for the data layer on the real generated catalogue, and for the checks of the files at start.
#include "benchEnvironment.h"
#include "rules/data/catalogueCopy.h"
#include "rules/data/dbAccess.h"
#include "rules/data/dbSchema.h"
#include "rules/data/playerController.h"
#include "rules/data/savedFileCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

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

// ---- the checks of the player's file and of the catalogue copies ----------------------------

// A player's file with n distinct cards, 40 saved packs and a few settings, made once per size.
QString clubFile(int cards)
{
    static QTemporaryDir folder;
    static std::map<int, QString> made;
    auto found = made.find(cards);
    if (found != made.end())
        return found->second;
    const QString path = folder.filePath(QStringLiteral("club%1/saved19.db").arg(cards));
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        sqlConnection file(path, sqlConnection::mode::readWriteCreate);
        dbSchema::ensureSavedSchema(file);
        sqlTransaction scope(file);
        sqlStatement card(file, QStringLiteral("INSERT INTO savedPlayers VALUES (?, ?, ?, 1, 'ST', ?, ?, ?)"));
        for (int i = 1; i <= cards; ++i) {
            card.reset();
            card.bind(1, QStringLiteral("r%1").arg(i)).bind(2, (i % 40) / 10.0).bind(3, 75 + i % 20).bind(4, i % 20)
                .bind(5, i % 300).bind(6, i % 50);
            card.run();
        }
        sqlStatement pack(file, QStringLiteral("INSERT INTO savedPacks (packName, player0, score) VALUES (?, 'r1', ?)"));
        for (int p = 0; p < 40; ++p) {
            pack.reset();
            pack.bind(1, QStringLiteral("pack %1").arg(p)).bind(2, 100 + p);
            pack.run();
        }
        file.exec(QStringLiteral("INSERT INTO settings VALUES ('clubName', 'NK Bench'), ('HighScore', 5000), "
                                 "('myPacks', '102:102:30'), ('newClub', 1)"));
        scope.commit();
    }
    made[cards] = path;
    return path;
}

// The look at every start: open, schema, settings.
void BM_savedQuickLook(benchmark::State &state)
{
    const QString path = clubFile(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(savedFileCheck::quickProblem(path));
    state.SetLabel(std::to_string(state.range(0)) + " cards; on the first frame's path");
}
BENCHMARK(BM_savedQuickLook)->Arg(3000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The full check (integrity_check) that runs on a worker thread after the first frame.
void BM_savedFullCheck(benchmark::State &state)
{
    const QString path = clubFile(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(savedFileCheck::fullProblem(path));
    state.SetLabel(std::to_string(state.range(0)) + " cards; worker thread");
}
BENCHMARK(BM_savedFullCheck)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);

// For comparison: PRAGMA quick_check, which does not compare the indexes with the tables.
void BM_savedQuickCheckPragma(benchmark::State &state)
{
    const QString path = clubFile(int(state.range(0)));
    for (auto _ : state) {
        sqlConnection file(path, sqlConnection::mode::readOnly);
        sqlStatement check(file, QStringLiteral("PRAGMA quick_check"));
        benchmark::DoNotOptimize(check.step());
    }
    state.SetLabel(std::to_string(state.range(0)) + " cards");
}
BENCHMARK(BM_savedQuickCheckPragma)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The hash of the delivered catalogue, read once per start.
void BM_catalogueVersion(benchmark::State &state)
{
    env();
    for (auto _ : state) {
        catalogueCopy::forget();
        benchmark::DoNotOptimize(catalogueCopy::deliveredVersion());
    }
    const qint64 bytes = QFileInfo(platform::packagedFile(dbAccess::playersFile())).size()
        + QFileInfo(platform::packagedFile(dbAccess::infoFile())).size();
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_catalogueVersion)->Unit(benchmark::kMicrosecond);

// What a start does for the catalogue when its copies are current: the hash, the version beside
// the copies, "lastDbUpdate", and a schema read of each copy.
void BM_catalogueStartCheck(benchmark::State &state)
{
    env();
    catalogueCopy::checkAtStart();
    for (auto _ : state) {
        catalogueCopy::forget();
        benchmark::DoNotOptimize(catalogueCopy::checkAtStart());
    }
}
BENCHMARK(BM_catalogueStartCheck)->Unit(benchmark::kMicrosecond);

// A repair of a file with one lost page of its collection: the kept copy, the rebuild, the move.
void BM_repairOneLostPage(benchmark::State &state)
{
    const QString whole = clubFile(int(state.range(0)));
    const QString folder = QFileInfo(whole).absolutePath() + QStringLiteral("/repair");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/saved19.db");
    QFile::remove(path);
    QFile::copy(whole, path);
    QByteArray damaged;
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        damaged = file.readAll();
    }
    damaged.replace(damaged.size() / 2 / 4096 * 4096, 4096, QByteArray(4096, '\x5a'));
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString &kept : QDir(folder).entryList({QStringLiteral("saved19-damaged-*")}, QDir::Files))
            QFile::remove(folder + QLatin1Char('/') + kept);
        QFile out(path);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(damaged);
        out.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(savedFileCheck::repair(path, QStringLiteral("bench")));
    }
    state.SetLabel(std::to_string(state.range(0)) + " cards");
}
BENCHMARK(BM_repairOneLostPage)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
