// A challenge layout read from its JSON file: slotTotal (some locked), links, objectives and rewards.
#include "challenges/challengeLayout.h"
#include "challenges/rewardList.h"
#include "fuzzSupport.h"

using fuzzSupport::check;

// Feeds each input to challengeLayout::fromJson and holds the result to its rules: a refusal must
// give a reason, while an accepted layout must have consistent slots and links before its reward
// fields go through rewardList::parse. libFuzzer calls the initializer once, ahead of the inputs.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json = fuzzSupport::bytes(data, size);
    QStringList errors;
    const auto layout = challengeLayout::fromJson(json, &errors);
    // Refusing malformed input is a normal outcome; only an empty error list fails here. Returning
    // also keeps the code below from dereferencing an empty layout.
    if (!layout) {
        check(!errors.isEmpty(), "a layout refused without a reason", QString::fromUtf8(json));
        return 0;
    }
    const formationTemplate &f = layout->formation;
    const qsizetype slotTotal = f.playerSlots.size();
    check(slotTotal <= formationTemplate::slotCount, "a layout with more than eleven slots", QString::fromUtf8(json));
    check(f.links.size() <= formationTemplate::maxLinks, "more links than the painter has lines", QString::fromUtf8(json));
    // Link ends are zero-based indexes into this layout's own slots: with 5 slots, only 0 to 4
    // pass.
    for (const formationLink &l : f.links)
        check(l.object1 >= 0 && l.object1 < slotTotal && l.object2 >= 0 && l.object2 < slotTotal,
              "a link to a slot that is not there", QString::fromUtf8(json));
    // Counted independently from the locked flags: 11 slots with 3 locked must make openSlots()
    // return 8.
    int open = 0;
    for (const formationSlot &s : f.playerSlots)
        open += s.locked ? 0 : 1;
    check(layout->openSlots() == open, "openSlots miscounts", QString::fromUtf8(json));

    // its rewards read as any reward does, against the delivered catalogue
    const rewardList rewards = rewardList::parse(layout->rewardPlayer, layout->rewardCoins, layout->rewardPack);
    // A layout without rewards passes, since both loops then check nothing.
    for (const rewardPack &p : rewards.packs)
        check(p.count >= 1 && p.count <= rewardList::maxPackCount, "a reward pack count out of range", p.packId);
    for (const rewardPlayer &p : rewards.players)
        check(!p.row.id.isEmpty(), "a reward card without its row", p.id);
    return 0;
}
