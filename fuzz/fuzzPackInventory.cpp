// The pack inventory "myPacks" as it is read back from the settings: ids joined by ":".
#include "data/packInventory.h"
#include "fuzzSupport.h"

using fuzzSupport::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QString> in = fuzzSupport::fields(data, size, 2);
    const QString &inventory = in[0];
    const QString &packId = in[1];

    const QStringList entries = packInventory::entries(inventory);
    check(entries.join(QLatin1Char(':')) == inventory, "entries do not join back to the inventory", inventory);

    // every entry is counted once, under the id it first appeared with
    const auto counts = packInventory::counts(inventory);
    int total = 0;
    for (const auto &[id, n] : counts) {
        check(n > 0, "a counted id without packs", id);
        check(packInventory::count(inventory, id) == n, "count and counts disagree", id);
        total += n;
    }
    check(total == entries.size(), "counts lose or invent packs", inventory);

    // an id without ":" goes in and comes out again, the rest of the inventory untouched
    if (!packId.contains(QLatin1Char(':')) && !packId.isEmpty()) {
        const int before = packInventory::count(inventory, packId);
        const QString added = packInventory::add(inventory, packId, 2);
        check(packInventory::count(added, packId) == before + 2, "add did not add two packs", added);
        check(packInventory::entries(added).size() == entries.size() + 2 || inventory.isEmpty(),
              "add changed other entries", added);
        const QString once = packInventory::take(added, packId);
        check(packInventory::count(once, packId) == before + 1, "take did not take exactly one", once);
        check(packInventory::entries(once).size() == packInventory::entries(added).size() - 1,
              "take removed more than one entry", once);
    }
    const QString taken = packInventory::take(inventory, packId);
    if (!entries.contains(packId))
        check(taken == inventory, "take changed an inventory without the id", inventory);
    return 0;
}
