/*
 * Works through settings shared by the whole process, so two environments alive at once overwrite
 * each other's folders.
 */
#include "testEnvironment.h"

#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/randomSource.h"

testEnvironment::testEnvironment() : m_user(std::make_unique<QTemporaryDir>())
{
    platform::setPackagedDataDir(deliveredDir());
    platform::setUserDataDir(m_user->path());
    platform::setAppVersion(QString());
}

// m_user stays null here, which makes userDir() answer with m_userDir.
testEnvironment::testEnvironment(const QString &userDir) : m_userDir(userDir)
{
    platform::setPackagedDataDir(deliveredDir());
    platform::setUserDataDir(userDir);
    platform::setAppVersion(QString());
}

testEnvironment::~testEnvironment()
{
    // Runs before m_user is destroyed, so the platform has let go of the temporary folder before
    // it is deleted.
    platform::setUserDataDir(QString());
    platform::setAppVersion(QString());
    gameClock::setToday(QDate());
    randomSource::setInstance(nullptr);
}

QString testEnvironment::userFile(const QString &name) const
{
    return userDir() + QLatin1Char('/') + name;
}

QString testEnvironment::deliveredDir()
{
    return QStringLiteral(ZEMBRA_TEST_DATA_DIR);
}
