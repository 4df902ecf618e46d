/*
 * Finds damage in the saved game's SQLite file and repairs it. atStart takes a quick look and
 * repairs before it returns; startFullCheck runs the integrity check on a worker thread and
 * repairs after that thread has finished. Both use repair, which first copies the file aside, then
 * either rebuilds the indexes in place or salvages the rows into a second file that is moved over
 * the first, and finally counts rows for the notice. A missing file, or an error that is not
 * damage, counts as no problem. Failures of the file steps are thrown as sqlError.
 */
#include "rules/data/savedFileCheck.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/savedFileSalvage.h"
#include "rules/data/sqliteDb.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>
#include <QThread>
#include <filesystem>
#include <memory>
#include <system_error>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The files SQLite may keep beside a database; a journal belongs to its file and goes with it.
const QStringList &companions()
{
    // "-shm" is left out because it holds no data of its own: SQLite can build it again from the
    // "-wal" file. moveIntoPlace adds it for removal only.
    static const QStringList suffixes{QStringLiteral("-journal"), QStringLiteral("-wal")};
    return suffixes;
}

void copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw sqlError(QStringLiteral("cannot read %1: %2").arg(from, in.errorString()));
    // Until commit succeeds, the target name stays untouched, so an exception on the way leaves no
    // half-written copy under it.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        throw sqlError(QStringLiteral("cannot write %1: %2").arg(to, out.errorString()));
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        // read gives a negative number on an error and 0 at the end of the file; the two must stay
        // apart, or a read error would pass for a complete copy.
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0)
            throw sqlError(QStringLiteral("cannot read %1: %2").arg(from, in.errorString()));
        if (got == 0)
            break;
        if (out.write(buffer.constData(), got) != got)
            throw sqlError(QStringLiteral("cannot write %1: %2").arg(to, out.errorString()));
    }
    if (!out.commit()) // written under a temporary name, flushed to disk, then renamed
        throw sqlError(QStringLiteral("cannot write %1: %2").arg(to, out.errorString()));
}

// Makes the names in a folder (a rename, a new file) last through a power cut.
void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    // On Unix a rename is sure to last only once its folder is synced as well. A folder that
    // cannot be opened is skipped without an error.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

std::filesystem::path fsPath(const QString &path)
{
    // Going through UTF-16 keeps names outside ASCII intact whatever the platform's narrow
    // encoding is.
    return std::filesystem::path(path.toStdU16String());
}

QString keepAside(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString kept = savedFileCheck::keptAsideName(folder, gameClock::today());
    // The companions take the copy's name plus their suffix, so SQLite would pair them with the
    // copy. The database itself is copied last: once it is there, its companions are there too.
    for (const QString &suffix : companions())
        if (QFileInfo::exists(path + suffix))
            copyFile(path + suffix, kept + suffix);
    copyFile(path, kept);
    syncFolder(folder);
    return kept;
}

void removeIfPresent(const QString &path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw sqlError(QStringLiteral("cannot remove %1").arg(path));
}

// Puts the fresh file in place of the damaged one in one step.
void moveIntoPlace(const QString &fresh, const QString &path)
{
    // a journal of the damaged file (kept beside its copy) would be played into the fresh one
    for (const QString &suffix : companions() + QStringList{QStringLiteral("-shm")})
        removeIfPresent(path + suffix);
    std::error_code error;
    // The fresh file lies in the same folder, so this is a plain rename that replaces the old
    // name; at no point does a half-copied file stand at path.
    std::filesystem::rename(fsPath(fresh), fsPath(path), error);
    if (error)
        throw sqlError(QStringLiteral("cannot move %1 to %2: %3").arg(fresh, path, QString::fromStdString(error.message())));
    syncFolder(QFileInfo(path).absolutePath());
}

// REINDEX builds the indexes anew from the table rows, so it helps only when the tables themselves
// can be read; repair checks that before it calls this.
bool mendIndexes(const QString &path)
{
    try {
        sqlConnection file(path, sqlConnection::mode::readWrite);
        file.exec(QStringLiteral("REINDEX"));
    } catch (const sqlError &e) {
        qCWarning(lcData) << "REINDEX did not mend" << path << e.text();
        return false;
    }
    // The writing connection is closed at the end of the try block, before the check opens the
    // file again.
    const QString left = savedFileCheck::fullProblem(path);
    if (!left.isEmpty())
        qCWarning(lcData) << "after REINDEX" << path << "still has:" << left;
    return left.isEmpty();
}

qint64 rowsOf(sqlConnection &file, const QString &table)
{
    // A table name cannot be bound as a parameter, so it is quoted into the statement.
    sqlStatement count(file, QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(table));
    return count.step() ? count.integer(0) : 0;
}

void countRows(savedFileReport &report, const QString &path)
{
    sqlConnection file(path, sqlConnection::mode::readOnly);
    report.settings = rowsOf(file, QStringLiteral("settings"));
    report.cards = rowsOf(file, QStringLiteral("savedPlayers"));
    report.packs = rowsOf(file, QStringLiteral("savedPacks"));
    report.squads = rowsOf(file, QStringLiteral("savedSquads"));
    report.challenges = rowsOf(file, QStringLiteral("savedSBC"));
    report.pending = rowsOf(file, QStringLiteral("pendingPacks"));
}

// Three parts give "a, b and c", two give "a and b", and one stands alone.
QString joinedList(const QStringList &parts)
{
    if (parts.size() <= 1)
        return parts.join(QString());
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + parts.last();
}

} // namespace

QString savedFileReport::notice() const
{
    if (result == outcome::whole)
        return {};
    if (result == outcome::mended)
        return QStringLiteral("Your saved game had a damaged index. It has been mended and nothing was lost.\n"
                              "A copy of the file as it was is kept as %1")
            .arg(keptAside);

    const QLocale english(QLocale::English);
    // The English locale groups digits, so 1234 cards read "1,234 cards"; only exactly 1 takes the
    // singular.
    const auto count = [&](qint64 value, const char *one, const char *many) {
        return english.toString(value) + QLatin1Char(' ') + QLatin1String(value == 1 ? one : many);
    };
    QStringList kept;
    if (cards > 0)
        kept << count(cards, "card", "cards");
    if (packs > 0)
        kept << count(packs, "saved pack", "saved packs");
    if (squads > 0)
        kept << count(squads, "squad", "squads");
    if (challenges > 0)
        kept << count(challenges, "solved challenge", "solved challenges");
    if (pending > 0)
        kept << count(pending, "pack being opened", "packs being opened");
    if (settings > 0)
        kept << count(settings, "setting", "settings");
    const QString where = QStringLiteral("The damaged file is kept as %1").arg(keptAside);
    // With every count at zero there is nothing to list, so this case comes before the two that
    // name what was kept.
    if (kept.isEmpty())
        return QStringLiteral("Your saved game was damaged and could not be read, so a new game has started.\n")
            + where;
    if (rowsLost)
        return QStringLiteral("Your saved game was damaged and has been rebuilt. Kept: %1; the rest could not be read.\n")
                   .arg(joinedList(kept))
            + where;
    return QStringLiteral("Your saved game was damaged and has been rebuilt. Everything was kept: %1.\n")
               .arg(joinedList(kept))
        + where;
}

// Reads the whole schema and every settings row, so that damage in those pages shows up as an
// sqlError. Damage in other tables or in an index can go unnoticed here; finding that is the job
// of fullProblem.
QString savedFileCheck::quickProblem(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    try {
        sqlConnection file(path, sqlConnection::mode::readOnly);
        bool hasSettings = false;
        sqlStatement schema(file, QStringLiteral("SELECT type, name, sql FROM sqlite_schema"));
        // The loop does not stop at the settings table, because reading the remaining schema rows
        // is part of the test.
        while (schema.step())
            hasSettings = hasSettings
                || (schema.text(0) == QLatin1String("table")
                    && schema.text(1).compare(QLatin1String("settings"), Qt::CaseInsensitive) == 0);
        if (hasSettings) {
            sqlStatement settings(file, QStringLiteral("SELECT key, value FROM settings"));
            // Nothing is done with the rows; stepping through them makes SQLite read their pages.
            while (settings.step()) {
            }
        }
        return {};
    } catch (const sqlError &e) {
        if (e.damagedFile())
            return e.text();
        // busy or unreadable for another reason: the file itself may be fine
        qCWarning(lcData) << "cannot look at" << path << e.text();
        return {};
    }
}

QString savedFileCheck::fullProblem(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    try {
        sqlConnection file(path, sqlConnection::mode::readOnly);
        sqlStatement check(file, QStringLiteral("PRAGMA integrity_check"));
        QStringList found;
        while (check.step())
            found << check.text(0);
        // A sound database answers with the single row "ok"; anything else is a list of findings.
        if (found == QStringList{QStringLiteral("ok")})
            return {};
        // Eight findings at most go into the report, as a badly damaged file can yield many more.
        return found.mid(0, 8).join(QLatin1Char('\n'));
    } catch (const sqlError &e) {
        if (e.damagedFile())
            return e.text();
        qCWarning(lcData) << "cannot check" << path << e.text();
        return {};
    }
}

savedFileReport savedFileCheck::repair(const QString &path, const QString &problem)
{
    savedFileReport report;
    report.problem = problem;
    // This must stay the first step that touches files: if the copy fails, the exception leaves
    // before the saved game is changed.
    report.keptAside = keepAside(path);
    qCWarning(lcData) << path << "is damaged:" << problem << "- the file as it was is kept as" << report.keptAside;

    // The order of the two calls matters: mendIndexes writes to the file and is tried only when
    // every table reads whole. If it does not help, the rebuild takes over.
    if (savedFileSalvage::tablesReadWhole(path) && mendIndexes(path)) {
        report.result = savedFileReport::outcome::mended;
    } else {
        const QString fresh = path + QStringLiteral(".rebuild");
        // a rebuild cut short by a kill left these; the player's file was never replaced by them
        removeIfPresent(fresh);
        // A leftover journal could be played into the new rebuild file, so it goes as well.
        removeIfPresent(fresh + QStringLiteral("-journal"));
        QStringList kept;
        for (const auto &table : savedFileSalvage::rebuild(path, fresh)) {
            // One incomplete table is enough to set rowsLost, which selects the wording of the
            // notice.
            report.rowsLost = report.rowsLost || !table.complete;
            kept << QStringLiteral("%1 %2%3").arg(table.table).arg(table.rows).arg(table.complete ? "" : " (part lost)");
        }
        qCInfo(lcData).noquote() << "rebuilt" << path << "keeping" << kept.join(QStringLiteral(", "));
        moveIntoPlace(fresh, path);
        report.result = savedFileReport::outcome::rebuilt;
    }
    // Counted from the file now in place, after either way of repair, so the figures describe what
    // the player has.
    countRows(report, path);
    return report;
}

// Repairs on the calling thread, so the file is dealt with by the time this returns. An sqlError
// from the repair is passed on to the caller, whereas startFullCheck only logs it.
savedFileReport savedFileCheck::atStart()
{
    const QString path = platform::userFile(dbAccess::savedFile());
    const QString problem = quickProblem(path);
    if (problem.isEmpty())
        return {};
    return repair(path, problem);
}

// The worker only reads. The repair and done run in the thread context lives in, once the worker
// has finished; if context is destroyed before that, neither happens.
void savedFileCheck::startFullCheck(QObject *context, std::function<void(const savedFileReport &)> done)
{
    const QString path = platform::userFile(dbAccess::savedFile());
    // Shared by both lambdas, so the result lives until the last of them is gone. The worker
    // writes it before finished is emitted and the receiver reads it afterwards, so no lock is
    // needed.
    auto found = std::make_shared<QString>();
    QThread *worker = QThread::create([path, found] { *found = fullProblem(path); });
    worker->setObjectName(QStringLiteral("savedFileCheck"));
    QObject::connect(worker, &QThread::finished, context, [path, found, done = std::move(done)] {
        if (found->isEmpty())
            return;
        try {
            const savedFileReport report = repair(path, *found);
            if (done)
                done(report);
        } catch (const sqlError &e) {
            qCWarning(lcData) << "cannot repair" << path << e.text();
        }
    });
    // The thread object has no parent and deletes itself through this connection.
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // the check reads a small file; a game that quits meanwhile waits for it
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, worker, [worker] { worker->wait(); });
    // Started last, because a short check could otherwise finish before the connections exist.
    worker->start(QThread::LowPriority);
}

QString savedFileCheck::keptAsideName(const QString &folder, const QDate &day)
{
    const QString base = folder + QStringLiteral("/saved19-damaged-") + day.toString(Qt::ISODate);
    QString name = base + QStringLiteral(".db");
    // The first name has no number, the next ones end in "-2", "-3" and so on. A journal without
    // its database also blocks a name, or it would be paired with the new copy.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-journal")); ++n)
        name = base + QStringLiteral("-%1.db").arg(n);
    return name;
}
