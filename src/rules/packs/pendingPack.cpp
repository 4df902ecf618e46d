/*
 * Keeps each torn pack as a row of pendingPacks until its cards are in the collection. tear writes
 * the row and deliver turns it into cards and deletes it; the row's presence is what says that the
 * pack is still owed. At a start, firstToShow picks the pack for the results screen,
 * deliverWaiting hands the others to deliver, and waitingNotice puts the outcome into words. The
 * methods that read records share one SELECT and readRecord, so the column order of the two must
 * stay in step.
 */
#include "rules/packs/pendingPack.h"

#include "rules/data/playerRow.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/gameClock.h"
#include "rules/packs/packDraw.h"
#include "rules/packs/packResults.h"
#include "rules/data/playerController.h"
#include "rules/data/settingsStore.h"

namespace {

// Gives ", player0" to ", player15", each with its leading comma so that the list can follow the
// fixed columns directly.
QString playerColumns()
{
    QString columns;
    for (int i = 0; i < pendingPack::maxCards; ++i)
        columns += QStringLiteral(", player%1").arg(i);
    return columns;
}

const QString selectRecords = QStringLiteral("SELECT pendingId, packId, fromInventory, counted, openedOn")
    + playerColumns() + QStringLiteral(" FROM pendingPacks");

// Reads by position: 0 to 4 are the fixed columns in the order of selectRecords, and card i is
// column 5 + i. A new fixed column there shifts the cards here.
pendingPackRecord readRecord(const sqlStatement &statement)
{
    pendingPackRecord record;
    record.id = statement.integer(0);
    record.packId = statement.text(1);
    record.fromInventory = statement.integer(2) != 0;
    record.counted = statement.integer(3) != 0;
    record.openedOn = QDate::fromString(statement.text(4), Qt::ISODate);
    for (int i = 0; i < pendingPack::maxCards; ++i) {
        const dbEntry entry = statement.column(5 + i);
        // A pack of three cards uses player0 to player2; the slots without a value are skipped, so
        // players holds just the drawn cards.
        if (entry)
            record.players << *entry;
    }
    return record;
}

// Works on the caller's connection, which lets deliver look again inside its own transaction.
std::optional<pendingPackRecord> findIn(dbAccess &saved, qint64 id)
{
    sqlStatement statement(saved.connection(), selectRecords + QStringLiteral(" WHERE pendingId = ?"));
    statement.bind(1, id);
    if (!statement.step())
        return std::nullopt;
    return readRecord(statement);
}

} // namespace

const QString pendingPack::notDeliveredNotice =
    QStringLiteral("Your cards could not be saved yet.\nThey will be added at the next start.");

const QString pendingPack::notRecordedNotice =
    QStringLiteral("The pack could not be opened: the game could not be saved.\nNothing was taken. Please try again.");

qint64 pendingPack::tear(const QString &packId, const QStringList &players, packOrigin origin)
{
    // Refused before the transaction begins, so an oversized pack takes nothing from the
    // inventory.
    if (players.size() > maxCards)
        throw sqlError(QStringLiteral("a pack of %1 cards cannot be recorded").arg(players.size()));

    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    // The origin is tested first, so a regular pack never reaches takePack. The result goes into
    // fromInventory, and deliver gives back only a pack that was really taken.
    const bool taken = origin == packOrigin::inventory && settingsStore::takePack(packId);

    QString marks;
    QString columns;
    // Names just the slots in use: two cards add ", player0, player1" and ", ?, ?". The ids
    // themselves are bound as values and never become part of the SQL text.
    for (qsizetype i = 0; i < players.size(); ++i) {
        columns += QStringLiteral(", player%1").arg(i);
        marks += QStringLiteral(", ?");
    }
    sqlStatement insert(saved.connection(),
                        QStringLiteral("INSERT INTO pendingPacks (packId, fromInventory, counted, openedOn") + columns
                            + QStringLiteral(") VALUES (?, ?, 0, ?") + marks + QStringLiteral(") RETURNING pendingId"));
    insert.bind(1, packId).bind(2, taken ? 1 : 0).bind(3, gameClock::today().toString(Qt::ISODate));
    // Parameters count from 1 and the first three are the pack id, the inventory flag and the
    // date, so card 0 is parameter 4.
    for (qsizetype i = 0; i < players.size(); ++i)
        insert.bind(int(i) + 4, players[i]);
    if (!insert.step())
        throw sqlError(QStringLiteral("the torn pack %1 was not recorded").arg(packId));
    const qint64 id = insert.integer(0);
    // SQLite refuses to commit while a writing statement is still in progress, and this one has
    // stopped at its RETURNING row. The id is read first because the reset discards that row.
    insert.reset();
    scope.commit();
    return id;
}

// Either the whole record is delivered or nothing changes: cards, high score, pack 7's count, a
// returned pack and the deletion share one commit. A sqlError on the way leaves the record
// pending.
QList<deliveredCard> pendingPack::deliver(qint64 id)
{
    const std::optional<pendingPackRecord> record = find(id);
    if (!record)
        return {};

    // the cards' rows come from the catalogue before the collection is touched
    const std::vector<queryResult> rows = packDraw::loadPlayers(record->players);

    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    // checked again inside the transaction: a record delivered meanwhile gives nothing twice
    const std::optional<pendingPackRecord> current = findIn(saved, id);
    if (!current)
        return {};

    QList<deliveredCard> cards;
    int score = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        deliveredCard card;
        card.playerId = record->players.at(qsizetype(k));
        // An id without a player row does not stop the pack: its card is still listed, with saved
        // false, and adds nothing to the score.
        if (!rows[k].empty()) {
            const playerRow row = playerRow::fromRow(rows[k].front());
            // Taken before the insert, since the check below expects exactly one copy more: 2 must
            // become 3.
            const qint64 before = saved.playerCopies(card.playerId);
            card.isNew = saved.InsertIntoPlayerSave(card.playerId, row.classWorth, row.rating, row.position,
                                                    row.leagueId, row.clubId, row.nationId)
                == 1;
            // the insert reports a failure only in the log: a card that did not arrive keeps the
            // whole pack pending
            if (saved.playerCopies(card.playerId) != before + 1)
                throw sqlError(QStringLiteral("the card %1 of pack %2 was not saved").arg(card.playerId, record->packId));
            card.saved = true;
            score += playerController::getCardWorth(rows[k]);
        }
        cards << card;
    }
    // the pack's score counts with its cards: a game that dies before the results have shown
    // the last card loses neither
    packResults::keepHighScore(score);

    // A pack torn yesterday and delivered today does not use up one of today's openings. The flag
    // is read from current, the copy fetched inside the transaction, because the first copy may be
    // out of date.
    if (current->packId == QLatin1String("7") && !current->counted && current->openedOn == gameClock::today())
        packDraw::countPackSevenOpening();
    // nothing was drawn for it: the pack it took is the player's again
    if (current->players.isEmpty() && current->fromInventory)
        settingsStore::addPacks(current->packId, 1);

    sqlStatement clear(saved.connection(), QStringLiteral("DELETE FROM pendingPacks WHERE pendingId = ?"));
    clear.bind(1, id);
    clear.run();
    scope.commit();
    return cards;
}

// Returns a finished list and not an open query, so callers can delete records through deliver
// while they go through it.
QList<pendingPackRecord> pendingPack::all()
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    sqlStatement statement(saved.connection(), selectRecords + QStringLiteral(" ORDER BY pendingId"));
    QList<pendingPackRecord> records;
    while (statement.step())
        records << readRecord(statement);
    return records;
}

// Can return a record without cards, which firstToShow passes over.
std::optional<pendingPackRecord> pendingPack::next()
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    sqlStatement statement(saved.connection(), selectRecords + QStringLiteral(" ORDER BY pendingId LIMIT 1"));
    if (!statement.step())
        return std::nullopt;
    return readRecord(statement);
}

std::optional<pendingPackRecord> pendingPack::find(qint64 id)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    return findIn(saved, id);
}

// A sqlError from deliver ends the run here: packs already delivered stay delivered and the later
// ones stay pending. The count includes records without cards.
int pendingPack::deliverAll()
{
    int delivered = 0;
    for (const pendingPackRecord &record : all()) {
        deliver(record.id);
        ++delivered;
    }
    return delivered;
}

std::optional<pendingPackRecord> pendingPack::firstToShow()
{
    for (const pendingPackRecord &record : all())
        if (!record.players.isEmpty())
            return record;
    return std::nullopt;
}

waitingDelivery pendingPack::deliverWaiting(qint64 shownId)
{
    waitingDelivery done;
    done.besideShown = shownId > 0;
    for (const pendingPackRecord &record : all()) {
        if (record.id == shownId)
            continue;
        // Caught for each pack, so one failure is counted and the loop goes on.
        try {
            deliver(record.id);
            // A record without cards is settled too, but not counted, as the notice speaks only of
            // cards added.
            if (!record.players.isEmpty())
                ++done.delivered;
        } catch (const sqlError &e) {
            qCWarning(lcPacks) << "the waiting pack" << record.packId << "was not delivered:" << e.text();
            ++done.notDelivered;
        }
    }
    return done;
}

// For two packs delivered beside a shown one and one failure, the text is "The cards of 2 more
// packs were added to your club." followed by notDeliveredNotice on a new line.
QString pendingPack::waitingNotice(const waitingDelivery &done)
{
    QStringList lines;
    if (done.delivered == 1)
        lines << (done.besideShown ? QStringLiteral("The cards of 1 more pack were added to your club.")
                             : QStringLiteral("The cards of 1 pack were added to your club."));
    else if (done.delivered > 1)
        lines << (done.besideShown ? QStringLiteral("The cards of %1 more packs were added to your club.")
                             : QStringLiteral("The cards of %1 packs were added to your club."))
                     .arg(done.delivered);
    if (done.notDelivered > 0)
        lines << notDeliveredNotice;
    return lines.join(QLatin1Char('\n'));
}

// The condition counted = 0 makes a second call change no row, so it returns false. changes()
// tells of the latest write on the connection, so nothing else may be written between run and the
// return.
bool pendingPack::markCounted(dbAccess &saved, qint64 id)
{
    sqlStatement statement(saved.connection(),
                           QStringLiteral("UPDATE pendingPacks SET counted = 1 WHERE pendingId = ? AND counted = 0"));
    statement.bind(1, id);
    statement.run();
    return saved.connection().changes() > 0;
}
