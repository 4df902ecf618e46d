/*
 * Works out the version and the data folders by trying sources in a fixed order, where the first
 * non-empty answer wins. Values set through the setters come first, then the environment variables
 * for the folders, then what Qt and the platform report. The overrides are process-wide statics
 * read afresh on each call, so a setter takes effect from the next lookup on, and setting an empty
 * string brings the normal lookup back.
 */
#include "rules/data/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString &versionOverride()
{
    static QString value;
    return value;
}
QString &packagedOverride()
{
    static QString value;
    return value;
}
QString &userOverride()
{
    static QString value;
    return value;
}
} // namespace

platform::kind platform::platformKind()
{
#if defined(Q_OS_ANDROID)
    return kind::android;
#elif defined(Q_OS_IOS)
    return kind::ios;
#else
    return kind::other;
#endif
}

QString platform::appVersion()
{
    if (!versionOverride().isEmpty())
        return versionOverride();
    const QString fromApp = QCoreApplication::applicationVersion();
    return fromApp.isEmpty() ? QStringLiteral(ZEMBRA_VERSION) : fromApp;
}

void platform::setAppVersion(const QString &version)
{
    versionOverride() = version;
}

QString platform::packagedDataDir()
{
    if (!packagedOverride().isEmpty())
        return packagedOverride();
    const QString fromEnv = qEnvironmentVariable("ZEMBRA_PACKAGED_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    if (platformKind() == kind::android)
        return QStringLiteral("assets:");
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString beside = appDir + QStringLiteral("/data");
    // The catalogue file is tested, not the folder, so a data folder without it falls through to
    // the share path.
    if (QFileInfo::exists(beside + QStringLiteral("/players19.db")))
        return beside;
    // From "/opt/z/bin" this gives "/opt/z/share/zembra"; cleanPath resolves the "..".
    return QDir::cleanPath(appDir + QStringLiteral("/../share/zembra"));
}

void platform::setPackagedDataDir(const QString &dir)
{
    packagedOverride() = dir;
}

QString platform::packagedFile(const QString &name)
{
    return packagedDataDir() + QLatin1Char('/') + name;
}

QString platform::userDataDir()
{
    QString dir = userOverride();
    if (dir.isEmpty())
        dir = qEnvironmentVariable("ZEMBRA_USER_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.zembra");
    // mkpath also succeeds when the folder is already there, so it can run on every call.
    QDir().mkpath(dir);
    return dir;
}

void platform::setUserDataDir(const QString &dir)
{
    userOverride() = dir;
}

QString platform::userFile(const QString &name)
{
    return userDataDir() + QLatin1Char('/') + name;
}
