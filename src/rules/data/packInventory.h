#pragma once
// The pack inventory as the game stores it: pack ids joined by ":", one entry per pack owned,
// e.g. "102:102:30"; the empty inventory is "".
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace packInventory {
[[nodiscard]] QStringList entries(const QString &inventory);
// Appends ":" + id count times (id alone when the inventory is empty).
[[nodiscard]] QString add(const QString &inventory, const QString &packId, int count);
// Removes the first entry equal to id; an inventory without it comes back unchanged.
[[nodiscard]] QString take(const QString &inventory, const QString &packId);
[[nodiscard]] int count(const QString &inventory, const QString &packId);
// Each distinct id with its number of packs, in the order the ids first appear.
[[nodiscard]] QList<QPair<QString, int>> counts(const QString &inventory);
} // namespace packInventory
