// A formation template read from its JSON file, with the formation's and the challenge's rules.
#include "fuzzSupport.h"
#include "squad/formationTemplate.h"

using fuzzSupport::check;

namespace {
// Aborts through check at the first broken rule. The two kinds differ in two places: a formation
// must fill all its slots and have one keeper, while a challenge may hold fewer slots and is not
// held to a number of keepers.
void checkTemplate(const formationTemplate &t, formationTemplate::kind rules, const QString &input)
{
    const qsizetype slotTotal = t.playerSlots.size();
    if (rules == formationTemplate::kind::formation)
        check(slotTotal == formationTemplate::slotCount, "a formation without eleven slots", input);
    else
        check(slotTotal <= formationTemplate::slotCount, "a challenge with more than eleven slots", input);
    check(t.links.size() <= formationTemplate::maxLinks, "more links than the painter has lines", input);
    // Indices are held against the slots this template really has, not against slotCount: a
    // challenge with 7 slots may link 0 to 6, and a link to 7 must have been refused.
    for (const formationLink &l : t.links)
        check(l.object1 >= 0 && l.object1 < slotTotal && l.object2 >= 0 && l.object2 < slotTotal,
              "a link to a slot that is not there", input);
    int keepers = 0;
    for (const formationSlot &s : t.playerSlots) {
        check(s.position == formationTemplate::positionOf(s.name), "a slot's position is not its name's", s.name);
        check(qIsFinite(s.x) && qIsFinite(s.y), "a slot off any pitch", s.name);
        if (s.position == QLatin1String("GK"))
            ++keepers;
    }
    if (rules == formationTemplate::kind::formation)
        check(keepers == 1, "a formation without exactly one keeper", input);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The parser gets the raw bytes, broken UTF-8 included; the converted text serves the failure
    // messages only.
    const QByteArray json = fuzzSupport::bytes(data, size);
    for (const auto rules : {formationTemplate::kind::formation, formationTemplate::kind::challenge}) {
        // A fresh list for each pass, so that a reason given under the formation rules cannot
        // stand in for a missing one under the challenge rules.
        QStringList errors;
        const auto t = formationTemplate::fromJson(json, &errors, rules);
        if (t)
            checkTemplate(*t, rules, QString::fromUtf8(json));
        else
            check(!errors.isEmpty(), "a template refused without a reason", QString::fromUtf8(json));
    }
    // a formation name typed by the player never leaves the Formations folder
    const QString name = fuzzSupport::text(data, size);
    // Checked in one direction only: a refused name passes without a look at why.
    if (formationTemplate::isSafeName(name))
        check(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String("..")
                  && !name.contains(QLatin1String("..")),
              "a formation name that leaves its folder", name);
    return 0;
}
