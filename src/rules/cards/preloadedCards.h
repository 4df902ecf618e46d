#pragma once
// The rows of a page of cards read ahead in one go: a list that is about to make a page of cards
// reads their catalogue rows and their copies in the collection with one statement each, and each
// card, as it is made, takes its own from here instead of opening both files again. An entry is
// taken once; a new page replaces what the previous one left untaken.
#include "rules/data/sqliteDb.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace preloadedCards
{
// Reads the rows (and, with copies set, the owned copies) of these player ids ("n123"). Throws
// sqlError when a file cannot be read; what was read ahead before is dropped either way.
void load(const QStringList &playerIds, bool copies);
// The row read ahead for this id, once (an id without a row in the catalogue gives an empty result).
[[nodiscard]] std::optional<queryResult> takeRow(const QString &playerId);
// The copies read ahead for this id (at least 1), once.
[[nodiscard]] std::optional<int> takeCopies(const QString &playerId);
// Drops whatever was read ahead.
void forget();
} // namespace preloadedCards
