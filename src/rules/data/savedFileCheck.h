#pragma once
// Looks after the player's own file, saved19.db: a look at each start, a full check off the first
// frame's path, and the repair of a damaged file.
//
// A repair first keeps the file as it was found beside it, under a dated name, and never deletes or
// overwrites that copy. An index that is wrong while every table reads whole is mended in place
// (REINDEX); otherwise a fresh file is built under a temporary name with every row that can still
// be read and then moved into place in one step, so a kill at any moment leaves the player either
// the old file or the new one, and the kept copy in both cases.
#include <QDate>
#include <QString>
#include <functional>

class QObject;

struct savedFileReport
{
    enum class outcome { whole, mended, rebuilt };
    outcome result = outcome::whole;
    QString problem;    // what the check found (developer log)
    QString keptAside;  // full path of the file as it was found
    // rows in the file the player has now
    qint64 cards = 0;
    qint64 packs = 0;
    qint64 squads = 0;
    qint64 challenges = 0;
    qint64 settings = 0;
    qint64 pending = 0;
    bool rowsLost = false; // part of a table could not be read

    // What the player is told, once; "" for a whole file.
    [[nodiscard]] QString notice() const;
};

class savedFileCheck
{
public:
    // The look at start: opens the file and reads its schema and settings. "" when nothing is wrong
    // (or the file is missing: the delivered empty one is copied when it is opened).
    [[nodiscard]] static QString quickProblem(const QString &path);
    // The full check (PRAGMA integrity_check); safe on any thread. "" when the file is whole.
    [[nodiscard]] static QString fullProblem(const QString &path);

    // Keeps the damaged file aside and mends or rebuilds it. No connection to it may be open.
    static savedFileReport repair(const QString &path, const QString &problem);

    // What a start of the game does before its first screen: the quick look at the player's file,
    // and the repair when it is damaged.
    static savedFileReport atStart();

    // The full check of the player's file on a worker thread. When it finds damage, the repair runs
    // back on the thread of context (while context lives) and done gets its report.
    static void startFullCheck(QObject *context, std::function<void(const savedFileReport &)> done);

    // The name the damaged file is kept under: saved19-damaged-<date>.db, then -2, -3 ... when
    // that name is taken. The date comes from the game's clock.
    [[nodiscard]] static QString keptAsideName(const QString &folder, const QDate &day);
};
