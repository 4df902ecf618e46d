/*
 * Treats the colon-joined list as a bag of ids: the readers split it through entries, and add and
 * take hand back a new string that the caller has to store.
 */
#include "rules/data/packInventory.h"

namespace packInventory {

QStringList entries(const QString &inventory)
{
    // Splitting an empty string would give one empty entry, so the empty inventory gets its own
    // answer.
    return inventory.isEmpty() ? QStringList() : inventory.split(QLatin1Char(':'));
}

QString add(const QString &inventory, const QString &packId, int count)
{
    QString result = inventory;
    for (int i = 0; i < count; ++i)
        result = result.isEmpty() ? packId : result + QLatin1Char(':') + packId;
    return result;
}

QString take(const QString &inventory, const QString &packId)
{
    QStringList list = entries(inventory);
    // Whole entries are compared, so taking "10" leaves "102" alone.
    const qsizetype at = list.indexOf(packId);
    if (at < 0)
        return inventory;
    list.removeAt(at);
    return list.join(QLatin1Char(':'));
}

int count(const QString &inventory, const QString &packId)
{
    return int(entries(inventory).count(packId));
}

QList<QPair<QString, int>> counts(const QString &inventory)
{
    QList<QPair<QString, int>> result;
    for (const QString &id : entries(inventory)) {
        // The linear search keeps first-seen order: "102:102:30" gives (102, 2), (30, 1).
        auto it = std::find_if(result.begin(), result.end(), [&](const auto &p) { return p.first == id; });
        if (it == result.end())
            result.append({id, 1});
        else
            ++it->second;
    }
    return result;
}

} // namespace packInventory
