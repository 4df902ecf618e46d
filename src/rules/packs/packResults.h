#pragma once
// The rules of the results screen: the high score, saving the pack by name, and where "Next"
// leads.
#include <QString>
#include <QStringList>
#include <functional>

struct packSaveVerdict
{
    bool saved = false;
    QString notice; // the toast that says how it went
};

class packResults
{
public:
    static const QString invalidNameNotice;
    static const QString sameNameNotice;
    static const QString savedNotice;
    static const QString notSavedNotice; // the file could not be written

    // The high score after a pack that scored `score`: the pack's score only when it is strictly
    // greater than the stored one.
    [[nodiscard]] static int highScore(int stored, int score);
    // Reads "HighScore", keeps the new one when the pack beat it, and gives the high score now.
    static int keepHighScore(int score);

    // A name the save accepts: anything but blanks.
    [[nodiscard]] static bool nameAccepted(const QString &typedName);
    // Saves the pack's cards and score under the typed name, as typed; a blank name is refused,
    // and so is a name a saved pack already has. A write that fails says so, not that the name is
    // taken.
    static packSaveVerdict savePack(const QString &typedName, const QStringList &players, int score);

    // The picture a regular pack `packId` has in the store ("RegularPacks/pack" + id).
    [[nodiscard]] static QString regularPicture(const QString &packId);
    // Where "Next" leads after pack `packId`: another one of the same kind ("PackOpener") for a
    // regular pack other than 7 that has its picture, else the store ("SelectPack").
    // hasPicture answers for a picture path such as "RegularPacks/pack1".
    [[nodiscard]] static QString nextScreen(const QString &packId, bool fromInventory,
                                            const std::function<bool(const QString &)> &hasPicture);
};
