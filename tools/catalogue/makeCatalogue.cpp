// makeCatalogue <outdir> <contentdir>: writes the delivered databases players19.db, info19.db and the
// empty saved19.db into outdir, with the challenges written by hand under contentdir/Sbc, and the
// stamp of the catalogue's version beside them. The databases are the same at every run: every
// choice comes from fixed seeds.
#include "catalogueRandom.h"
#include "challengeCatalogue.h"
#include "rules/data/catalogueCopy.h"
#include "rules/data/dbSchema.h"
#include "nameMaker.h"
#include "opponentSquads.h"
#include "playerCatalogue.h"
#include "rules/data/sqliteDb.h"
#include "worldCatalogue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <cstdio>
#include <exception>
#include <functional>

namespace {

// One seed per part, so that a change to one part leaves the others as they were.
constexpr std::uint64_t worldSeed = 0x5a454d4252413139ULL;
constexpr std::uint64_t playerSeed = 0x706c617965727331ULL;
constexpr std::uint64_t opponentSeed = 0x6f70706f6e656e74ULL;

void removeIfPresent(const QString &path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        throw sqlError(QStringLiteral("cannot remove %1").arg(path));
}

// Builds a database under a temporary name in one transaction, then puts it in place of any older file.
void writeDatabase(const QString &folder, const QString &fileName, const std::function<void(sqlConnection &)> &fill)
{
    const QString target = folder + QLatin1Char('/') + fileName;
    const QString temporary = target + QStringLiteral(".part");
    removeIfPresent(temporary);
    removeIfPresent(temporary + QStringLiteral("-journal"));
    try {
        {
            sqlConnection db(temporary, sqlConnection::mode::readWriteCreate);
            db.exec(QStringLiteral("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;"));
            sqlTransaction transaction(db);
            fill(db);
            transaction.commit();
        }
        removeIfPresent(target);
        if (!QFile::rename(temporary, target))
            throw sqlError(QStringLiteral("cannot rename %1 to %2").arg(temporary, target));
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeCatalogue <outdir> <contentdir>\n");
        return 2;
    }
    const QString folder = QDir::cleanPath(QString::fromLocal8Bit(argv[1]));
    const QString content = QDir::cleanPath(QString::fromLocal8Bit(argv[2]));
    try {
        QElapsedTimer timer;
        timer.start();
        if (!QDir().mkpath(folder))
            throw sqlError(QStringLiteral("cannot create %1").arg(folder));

        nameMaker names;
        catalogueRandom worldRandom(worldSeed);
        const worldCatalogue world(worldRandom);
        catalogueRandom playerRandom(playerSeed);
        const playerCatalogue players(world, names, playerRandom);
        const challengeCatalogue challenges(content, players);
        catalogueRandom opponentRandom(opponentSeed);
        const opponentSquads opponents(world, players, content, opponentRandom);

        writeDatabase(folder, QStringLiteral("players19.db"), [&](sqlConnection &db) { players.write(db); });
        writeDatabase(folder, QStringLiteral("info19.db"), [&](sqlConnection &db) {
            world.write(db);
            challenges.write(db);
            opponents.write(db);
        });
        writeDatabase(folder, QStringLiteral("saved19.db"),
                      [](sqlConnection &db) { db.exec(dbSchema::savedSchemaSql()); });
        // the catalogue's version, so that the game's start need not read the files for it
        catalogueCopy::writeStamp(folder);

        int cards = 0;
        for (const catalogueClass &c : players.classes())
            cards += int(c.cards.size());
        std::printf("makeCatalogue: %d cards in %d classes, %d clubs, %d challenges, %d opponents in %lld ms\n",
                    cards, int(players.classes().size()), int(world.clubs().size()), int(challenges.rows().size()),
                    int(opponents.squads().size()), static_cast<long long>(timer.elapsed()));
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "makeCatalogue: %s\n", error.what());
        return 1;
    }
}
