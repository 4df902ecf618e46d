/*
 * Keeps one shared batch of catalogue rows and copy counts, filled in bulk and then emptied entry
 * by entry. load drops the old batch, builds the new one in a local value and publishes it only at
 * the end, so an exception on the way leaves the store empty rather than half filled. The take
 * functions remove what they return. No lock guards the batch, so these calls must not overlap on
 * different threads.
 */
#include "rules/cards/preloadedCards.h"

#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"

#include <QHash>
#include <algorithm>

namespace {
struct pages
{
    QHash<QString, queryResult> rows;
    QHash<QString, int> copies;
};

pages &ahead()
{
    static pages value;
    return value;
}
} // namespace

void preloadedCards::load(const QStringList &playerIds, bool copies)
{
    forget();
    // the ids of each class go to that class's table together
    QHash<QString, QStringList> byClass;
    for (const QString &id : playerIds) {
        // only ids written as the catalogue writes them ("n12", not "n012") are read ahead; any
        // other is left to the card's own look-up
        bool numeric = false;
        const QString number = id.mid(1);
        // toLongLong fills numeric inside the comparison, so numeric has to be tested after it.
        // "012" converts to 12 and prints as "12", which differs.
        if (id.size() > 1 && !playerController::getClassList(id.left(1)).isEmpty()
            && QString::number(number.toLongLong(&numeric)) == number && numeric)
            byClass[id.left(1)] << number;
    }

    pages read;
    {
        dbAccess db;
        db.OpenDB(dbAccess::playersFile());
        for (auto it = byClass.cbegin(); it != byClass.cend(); ++it) {
            for (const QString &number : it.value())
                read.rows.insert(it.key() + number, {}); // an id without a row shows a blank card
            // Class letter plus first column rebuilds the key, such as "n" + "12".
            for (dbRow &row : db.SelectIds(playerController::getClassList(it.key()), it.value()))
                if (auto found = read.rows.find(it.key() + entryText(row, 0)); found != read.rows.end())
                    found.value() = queryResult{std::move(row)};
        }
        db.CloseDB();
    }
    if (copies) {
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        const QHash<QString, int> owned = db.copiesOf(playerIds);
        db.CloseDB();
        // Covers the whole request, also the ids skipped above; a missing or zero count becomes 1.
        for (const QString &id : playerIds)
            read.copies.insert(id, std::max(1, owned.value(id, 1)));
    }
    ahead() = std::move(read);
}

std::optional<queryResult> preloadedCards::takeRow(const QString &playerId)
{
    auto it = ahead().rows.find(playerId);
    if (it == ahead().rows.end())
        return std::nullopt;
    queryResult row = std::move(it.value());
    ahead().rows.erase(it);
    return row;
}

std::optional<int> preloadedCards::takeCopies(const QString &playerId)
{
    auto it = ahead().copies.find(playerId);
    if (it == ahead().copies.end())
        return std::nullopt;
    const int n = it.value();
    ahead().copies.erase(it);
    return n;
}

void preloadedCards::forget()
{
    ahead() = pages{};
}
