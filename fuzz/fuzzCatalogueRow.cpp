// A whole catalogue row read through loadPlayer: the row's fields come from the input and are
// written with bound parameters into the working copy of players19.db, then read as a card.
#include "data/dbAccess.h"
#include "data/playerController.h"
#include "data/playerRow.h"
#include "data/sqliteDb.h"
#include "fuzzSupport.h"

using fuzzSupport::check;

namespace {
const QString table = QStringLiteral("RARE");
const QString cardId = QStringLiteral("r987654");   // a row id far beyond the catalogue's own
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzSupport::start(argc, argv);
    // the first open copies the delivered catalogue into the per-user folder
    (void)playerController::loadPlayer(QStringLiteral("r1"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QString> in = fuzzSupport::fields(data, size, 14);
    {
        sqlConnection db(platform::userFile(dbAccess::playersFile()), sqlConnection::mode::readWrite);
        db.exec(QStringLiteral("PRAGMA synchronous = OFF")); // a throw-away copy: no need to wait for the disk
        sqlStatement del(db, QStringLiteral("DELETE FROM \"RARE\" WHERE id = ?"));
        del.bind(1, qint64(987654));
        del.step();
        sqlStatement ins(db, QStringLiteral("INSERT INTO \"RARE\" VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        ins.bind(1, qint64(987654));
        for (int i = 0; i < 14; ++i)
            ins.bind(i + 2, in[i]);
        ins.step();
    }
    const queryResult rows = playerController::loadPlayer(cardId);
    check(rows.size() == 1, "the row written is not the one row read");
    const playerRow row = playerRow::fromRow(rows.front());
    check(row.id == QLatin1String("987654"), "the card's id changed", row.id);

    // every field as SQLite holds it, in its column
    sqlConnection db(platform::userFile(dbAccess::playersFile()), sqlConnection::mode::readOnly);
    sqlStatement sel(db, QStringLiteral("SELECT * FROM \"RARE\" WHERE id = ?"));
    sel.bind(1, qint64(987654));
    check(sel.step(), "the row is gone");
    const QStringList got{row.name, row.rating, row.position, row.stats[0], row.stats[1], row.stats[2], row.stats[3],
                          row.stats[4], row.stats[5], row.nationId, row.clubId, row.pictureId, row.leagueId,
                          row.classWorth};
    for (int i = 0; i < 14; ++i)
        check(got[i] == sel.text(i + 1), "a field read into the wrong place", QString::number(i + 1));

    (void)playerController::getCardWorth(rows);
    check(playerController::getPlayerName(cardId) == row.name, "the card's name differs from its row");
    return 0;
}
