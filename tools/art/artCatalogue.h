#pragma once
// What the pictures are drawn for: the picture ids used by the player catalogue, the nations and
// the clubs, read from the delivered databases so the art always matches the catalogue.
#include <QString>
#include <QStringList>
#include <vector>

struct artClub
{
    QString id, shortName, name;
};

struct artNation
{
    QString id, name;
};

struct artCatalogue
{
    QStringList pictureIds; // sorted, no repeats; plain numbers and "p" + number
    std::vector<artNation> nations;
    std::vector<artClub> clubs;
    QStringList skipped;    // ids that cannot name a file, left out with a warning

    // Reads players19.db and info19.db in dataDir; throws sqlError when a file or table is missing.
    static artCatalogue read(const QString &dataDir);

    // An id becomes part of a file name only when it is plain letters, digits and underscores.
    [[nodiscard]] static bool isSafePictureId(const QString &id);
    [[nodiscard]] static bool isSafeId(const QString &id);
};
