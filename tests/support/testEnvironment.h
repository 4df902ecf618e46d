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
    ~testEnvironment();
    testEnvironment(const testEnvironment &) = delete;
    testEnvironment &operator=(const testEnvironment &) = delete;

    [[nodiscard]] QString userDir() const { return m_user->path(); }
    [[nodiscard]] QString userFile(const QString &name) const;
    [[nodiscard]] static QString deliveredDir();

private:
    std::unique_ptr<QTemporaryDir> m_user;
};
