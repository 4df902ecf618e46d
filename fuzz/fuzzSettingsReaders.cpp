// The texts one screen leaves in the settings for the next: "choosenSquad" (a saved squad's
// name, looked up in savedSquads) and "clickedSBC" (a challenge id, loaded as a layout).
#include "challenges/challengeLayout.h"
#include "data/dbAccess.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "fuzzSupport.h"

using fuzzSupport::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzSupport::text(data, size);

    // choosenSquad: the name comes back as it was stored, and finds its squad and only that one
    settingsStore::setString(keys::choosenSquad, text);
    const QString squadName = settingsStore::getString(keys::choosenSquad);
    check(squadName == text, "choosenSquad does not read back", text);
    {
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        saved.DeleteAllSavedSquads();
        saved.InsertIntoSquadSave(QStringLiteral("other"), QStringLiteral("4-4-2"), QStringList(), QStringLiteral("0"),
                                  QStringLiteral("0"));
        saved.InsertIntoSquadSave(squadName, QStringLiteral("4-4-2"), QStringList(), QStringLiteral("80"),
                                  QStringLiteral("90"));
        const queryResult rows = saved.SingleSelectWhere(QStringLiteral("savedSquads"), QStringLiteral("*"),
                                                         QStringLiteral("squadName"), QStringLiteral("= '"),
                                                         squadName + QLatin1Char('\''));
        // saving under a name that is taken replaces that squad
        check(rows.size() == 1, "the chosen squad is not found once", squadName);
        check(entryText(rows.front(), 0) == squadName, "another squad came back", squadName);
        check(entryText(rows.front(), 2 + formationTemplate::slotCount) == QLatin1String("80"),
              "the chosen squad came back with another squad's figures", squadName);
        saved.DeleteRowSavedSquad(squadName);
        const queryResult left = saved.SingleSelectWhere(QStringLiteral("savedSquads"), QStringLiteral("*"),
                                                         QStringLiteral("squadName"), QStringLiteral("= '"),
                                                         QStringLiteral("other'"));
        check(left.size() == (squadName == QLatin1String("other") ? 0u : 1u), "deleting a squad took another",
              squadName);
    }

    // clickedSBC: only a safe id is ever loaded, and only from the challenge folder
    settingsStore::setString(keys::clickedSBC, text);
    const QString challengeId = settingsStore::getString(keys::clickedSBC);
    check(challengeId == text, "clickedSBC does not read back", text);
    QStringList errors;
    const auto layout = challengeLayout::load(challengeId, QStringLiteral(ZEMBRA_FUZZ_CONTENT_DIR "/"), &errors);
    if (layout)
        check(challengeLayout::isSafeId(challengeId), "a layout loaded for an unsafe id", challengeId);
    return 0;
}
