#pragma once
// Gives every test a fresh per-user folder and the delivered databases of this build, and puts
// the clock and the random source back afterwards.
#include <QString>
#include <QTemporaryDir>
#include <memory>

class testEnvironment
{
public:
    testEnvironment();
    // Uses a per-user folder that is already there (one a child process shares with its parent);
    // the folder is left in place afterwards.
    explicit testEnvironment(const QString &userDir);
    ~testEnvironment();
    testEnvironment(const testEnvironment &) = delete;
    testEnvironment &operator=(const testEnvironment &) = delete;

    [[nodiscard]] QString userDir() const { return m_user ? m_user->path() : m_userDir; }
    [[nodiscard]] QString userFile(const QString &name) const;
    [[nodiscard]] static QString deliveredDir();

private:
    std::unique_ptr<QTemporaryDir> m_user;
    QString m_userDir;
};
