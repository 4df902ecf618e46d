/*
 * Settles what follows a pack's last card: whether its score becomes the stored high score,
 * whether the pack can be kept under a typed name, and which screen comes next. savePack turns a
 * sqlError into a verdict with a notice, and goes back to the saved file after a failed insert to
 * choose between the two failure notices. The high score is a setting, while kept packs are rows
 * of savedPacks.
 */
#include "rules/packs/packResults.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/nameRules.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"

const QString packResults::invalidNameNotice = QStringLiteral("FAILED: Invalid name!");
const QString packResults::sameNameNotice = QStringLiteral("FAILED: There is pack with same name!");
const QString packResults::savedNotice = QStringLiteral("Pack saved!");
const QString packResults::notSavedNotice = QStringLiteral("FAILED: Pack could not be saved!");

namespace {
// Whether a saved pack has that name (false when the file cannot be read either).
bool nameTaken(const QString &name)
{
    try {
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        return !saved.SingleSelectWhere(QStringLiteral("savedPacks"), QStringLiteral("packName"), QStringLiteral("packName"),
                                        QStringLiteral(" = '"), name + QLatin1Char('\''))
                    .empty();
    } catch (const sqlError &e) {
        // An unreadable file answers no, so savePack then blames the write and not the name.
        qCWarning(lcPacks) << "the saved packs could not be read:" << e.text();
        return false;
    }
}
} // namespace

int packResults::highScore(int stored, int score)
{
    return score > stored ? score : stored;
}

int packResults::keepHighScore(int score)
{
    const int stored = settingsStore::getInt(keys::HighScore, 0);
    const int now = highScore(stored, score);
    // A tie writes nothing: with 500 stored, a score of 500 leaves the setting alone and 501
    // replaces it.
    if (now != stored)
        settingsStore::setInt(keys::HighScore, now);
    return now;
}

bool packResults::nameAccepted(const QString &typedName)
{
    return !nameRules::ConsistsOfWhiteSpace(typedName);
}

packSaveVerdict packResults::savePack(const QString &typedName, const QStringList &players, int score)
{
    if (!nameAccepted(typedName))
        return {false, invalidNameNotice};
    // Stays 0 when the insert throws, so an exception and a refused insert end in the same branch
    // below.
    int stored = 0;
    try {
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        stored = saved.InsertIntoPackSave(typedName, players, QString::number(score));
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << "the pack was not saved:" << e.text();
    }
    // the insert answers 0 for a name in use and for a file it could not write alike
    if (stored != 1)
        return {false, nameTaken(typedName) ? sameNameNotice : notSavedNotice};
    return {true, savedNotice};
}

QString packResults::regularPicture(const QString &packId)
{
    return QStringLiteral("RegularPacks/pack") + packId;
}

QString packResults::nextScreen(const QString &packId, bool fromInventory,
                                const std::function<bool(const QString &)> &hasPicture)
{
    // Pack 7 goes back to the store, where startOpening applies its daily limit. hasPicture is
    // tested before it is called because calling an empty std::function throws.
    if (packId != QLatin1String("7") && !fromInventory && hasPicture && hasPicture(regularPicture(packId)))
        return QStringLiteral("PackOpener");
    return QStringLiteral("SelectPack");
}
