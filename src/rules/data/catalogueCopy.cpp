#include "rules/data/catalogueCopy.h"

#include "rules/data/cardClasses.h"
#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

struct runState
{
    QString checked;          // user folder, delivered folder and version string last found current
    QString deliveredFolder;  // the folder deliveredHash belongs to
    QString deliveredHash;
};

runState &state()
{
    static runState s;
    return s;
}

QStringList catalogueFiles()
{
    return {dbAccess::playersFile(), dbAccess::infoFile()};
}

QStringList requiredTables(const QString &name)
{
    if (name == dbAccess::infoFile())
        return {QStringLiteral("NATIONS"), QStringLiteral("LEAGUES"), QStringLiteral("CLUBS"), QStringLiteral("SBC"),
                QStringLiteral("preSavedSquads")};
    QStringList tables;
    for (const cardClass &c : cardClassTable)
        tables << QString::fromLatin1(c.table.data(), qsizetype(c.table.size()));
    return tables;
}

// What is wrong with a working copy, read from its schema alone; "" when it looks whole.
QString schemaProblem(const QString &path, const QString &name)
{
    QStringList present;
    try {
        sqlConnection copy(path, sqlConnection::mode::readOnly);
        sqlStatement tables(copy, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"));
        while (tables.step())
            present << tables.text(0).toLower();
    } catch (const sqlError &e) {
        if (e.damagedFile())
            return e.text();
        // busy, or a folder that cannot be read: not the copy's fault, and a new copy would not help
        qCWarning(lcData) << "cannot look at" << path << e.text();
        return {};
    }
    QStringList missing;
    for (const QString &table : requiredTables(name))
        if (!present.contains(table.toLower()))
            missing << table;
    return missing.isEmpty() ? QString() : QStringLiteral("lacks the tables ") + missing.join(QStringLiteral(", "));
}

// Something that is not a file where a working copy belongs (a folder, say) cannot be written
// over: it is moved aside under a new name, with whatever it holds, so that the copy can be made.
void moveAsideIfNotAFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile() || (!info.exists() && !info.isSymLink()))
        return;
    QString aside = path + QStringLiteral(".notAFile");
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".notAFile-") + QString::number(n);
    if (!QDir().rename(path, aside))
        throw sqlError(QStringLiteral("cannot write %1: something that is not a file stands there").arg(path));
    qCWarning(lcData) << path << "was not a file: moved to" << aside;
}

void writeVersion(const QString &version)
{
    QSaveFile out(platform::userFile(catalogueCopy::versionFile()));
    const QByteArray content = version.toLatin1() + '\n';
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        throw sqlError(QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString()));
}

// What the stamp holds of one file: its name, size and time, as the build left it.
QByteArray fileMark(const QString &path, const QString &name)
{
    const QFileInfo info(path);
    const QDateTime time = info.lastModified();
    return name.toLatin1() + ' ' + QByteArray::number(info.size()) + ' '
        + QByteArray::number(time.isValid() ? time.toMSecsSinceEpoch() : -1);
}

// The version in the folder's stamp when every catalogue file there is as stamped; "" when there is
// no stamp, it cannot be read or a file is not (then only the files' bytes can tell).
QString stampedVersion(const QString &folder)
{
    QFile in(folder + QLatin1Char('/') + catalogueCopy::stampFile());
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = in.read(4096).split('\n');
    const QStringList files = catalogueFiles();
    if (lines.size() < files.size() + 1 || lines.front().trimmed().isEmpty())
        return {};
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = folder + QLatin1Char('/') + files[i];
        // a file without a time (an asset in a package) is always read
        const QFileInfo info(path);
        if (!info.isFile() || !info.lastModified().isValid() || lines[i + 1].trimmed() != fileMark(path, files[i]))
            return {};
    }
    return QString::fromLatin1(lines.front().trimmed());
}

} // namespace

QString catalogueCopy::hashOf(const QString &folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &name : catalogueFiles()) {
        QFile in(folder + QLatin1Char('/') + name);
        if (!in.open(QIODevice::ReadOnly))
            throw sqlError(QStringLiteral("cannot read the delivered file %1: %2").arg(in.fileName(), in.errorString()));
        hash.addData(name.toLatin1());
        hash.addData(QByteArray::number(in.size()));
        if (!hash.addData(&in))
            throw sqlError(QStringLiteral("cannot read the delivered file %1: %2").arg(in.fileName(), in.errorString()));
    }
    return QString::fromLatin1(hash.result().toHex());
}

void catalogueCopy::writeStamp(const QString &folder)
{
    QByteArray content = hashOf(folder).toLatin1() + '\n';
    for (const QString &name : catalogueFiles())
        content += fileMark(folder + QLatin1Char('/') + name, name) + '\n';
    QSaveFile out(folder + QLatin1Char('/') + stampFile());
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        throw sqlError(QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString()));
}

QString catalogueCopy::deliveredVersion()
{
    runState &s = state();
    const QString folder = platform::packagedDataDir();
    if (s.deliveredFolder == folder && !s.deliveredHash.isEmpty())
        return s.deliveredHash;
    QString version = stampedVersion(folder);
    if (version.isEmpty())
        version = hashOf(folder);
    s.deliveredFolder = folder;
    s.deliveredHash = version;
    return version;
}

QString catalogueCopy::copiedVersion()
{
    QFile in(platform::userFile(versionFile()));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(in.read(256)).trimmed();
}

void catalogueCopy::ensureCurrent()
{
    runState &s = state();
    const QString key = platform::userDataDir() + QLatin1Char('\n') + platform::packagedDataDir() + QLatin1Char('\n')
        + platform::appVersion();
    if (s.checked == key)
        return;
    bool missing = false;
    for (const QString &name : catalogueFiles())
        missing = missing || !QFileInfo(platform::userFile(name)).isFile(); // a folder in its place is no copy
    QString delivered;
    try {
        delivered = deliveredVersion();
    } catch (const sqlError &e) {
        if (missing)
            throw;
        // nothing to copy from: the copies in place go on serving
        qCWarning(lcData) << e.text() << "- the working copies stay as they are";
        s.checked = key;
        return;
    }
    bool needed = missing || copiedVersion() != delivered;
    if (!needed) {
        // the settings live in the player's file: when it cannot be read, the copies' own version decides
        try {
            needed = settingsStore::getString(keys::lastDbUpdate, QString()) != platform::appVersion();
        } catch (const sqlError &e) {
            qCWarning(lcData) << "cannot read when the catalogue was last copied:" << e.text();
        }
    }
    if (needed) {
        // the version is written last: a copy cut short is made again at the next start
        for (const QString &name : catalogueFiles())
            copyDelivered(name);
        writeVersion(delivered);
        try {
            settingsStore::setString(keys::lastDbUpdate, platform::appVersion());
        } catch (const sqlError &e) {
            qCWarning(lcData) << "cannot record the catalogue copy:" << e.text();
        }
    }
    s.checked = key;
}

QStringList catalogueCopy::checkAtStart()
{
    ensureCurrent();
    QStringList replaced;
    for (const QString &name : catalogueFiles()) {
        const QString problem = schemaProblem(platform::userFile(name), name);
        if (problem.isEmpty())
            continue;
        qCWarning(lcData) << "the working copy of" << name << "is damaged (" << problem << "): copying it again";
        replaceDamaged(name);
        replaced << name;
    }
    return replaced;
}

void catalogueCopy::replaceDamaged(const QString &name)
{
    if (!catalogueFiles().contains(name))
        throw sqlError(QStringLiteral("%1 is not a catalogue file").arg(name));
    copyDelivered(name);
}

void catalogueCopy::copyDelivered(const QString &name)
{
    const QString source = platform::packagedFile(name);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw sqlError(QStringLiteral("cannot read the delivered file %1: %2").arg(source, in.errorString()));
    const QByteArray content = in.readAll();
    moveAsideIfNotAFile(platform::userFile(name));
    // the old copy stays in place until the new one is whole
    QSaveFile out(platform::userFile(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        throw sqlError(QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString()));
    qCDebug(lcData) << "copied" << source << "to" << platform::userFile(name);
}

QStringList catalogueCopy::missingCopies()
{
    QStringList missing;
    for (const QString &name : catalogueFiles())
        if (!QFileInfo(platform::userFile(name)).isFile())
            missing << name;
    return missing;
}

void catalogueCopy::forget()
{
    state() = runState{};
}
