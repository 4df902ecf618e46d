#pragma once
// The working copies of the delivered catalogue (players19.db, info19.db) in the per-user folder.
//
// Whether the copies are current is decided by what the delivered files hold, not by the game's
// version: the delivered version is a hash of the delivered files' bytes, and the version of the
// copies is written beside them (catalogue.version) once both are in place. The build writes the
// hash into a stamp beside the delivered files (catalogue.stamp) with each file's size and time, so
// a start reads it instead of reading the files; a delivered file that no longer has the size and
// time stamped is hashed again. A catalogue rebuilt
// without a new version number therefore still reaches every user folder, and a copy that matches
// is left alone. An update of the game ("lastDbUpdate" differs from the version string) copies
// them again as well. Something that is not a file where a copy belongs (a folder) is moved aside
// under a new name and the copy made.
#include <QString>
#include <QStringList>

class catalogueCopy
{
public:
    // The version of the delivered catalogue (the one a club carries that leaves this game): the
    // stamp's when the files are as stamped, their hash otherwise. Read once per run (and again
    // after forget()).
    [[nodiscard]] static QString deliveredVersion();
    // The hash of the catalogue's files in the folder, read from their bytes.
    [[nodiscard]] static QString hashOf(const QString &folder);
    // Writes the stamp of the catalogue's files in the folder (the build, once it has made them).
    static void writeStamp(const QString &folder);
    // The version recorded beside the working copies; "" when there is none.
    [[nodiscard]] static QString copiedVersion();

    // Copies both delivered files into the user folder when a working copy is missing, the copies'
    // version differs from the delivered one, or the game was updated. After the first call in a run
    // this costs nothing until forget().
    static void ensureCurrent();

    // What a start of the game does: ensureCurrent(), then a look at each working copy's schema
    // (no full check). A copy that is not a database or lacks one of its tables is copied again.
    // Returns the names of the files copied again because they were damaged.
    static QStringList checkAtStart();

    // Copies one delivered file again over its working copy (players19.db or info19.db).
    static void replaceDamaged(const QString &name);
    // Copies a delivered file (any of the three) over its working copy, which stays in place until
    // the new one is whole.
    static void copyDelivered(const QString &name);

    // The catalogue files that have no working copy in place as a file (players19.db, info19.db):
    // the screens that read them cannot work until a start can make them.
    [[nodiscard]] static QStringList missingCopies();

    // Forgets what this run knows about the copies (the next ensureCurrent() looks again).
    static void forget();

    // The name of the file beside the working copies that holds their version.
    [[nodiscard]] static QString versionFile() { return QStringLiteral("catalogue.version"); }
    // The name of the stamp beside the delivered files.
    [[nodiscard]] static QString stampFile() { return QStringLiteral("catalogue.stamp"); }
};
