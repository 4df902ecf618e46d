#pragma once
// Root may write anywhere: for a folder or file the player may not write, the game runs as
// nobody while this object lives (the folder is handed to nobody first and back afterwards).
// Nothing changes for a test that does not run as root, or when it is not needed.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <sys/prctl.h>
#include <unistd.h>

class playerWithoutRights
{
public:
    explicit playerWithoutRights(const QString &folder, bool needed = true) : m_folder(folder)
    {
        m_switched = needed && ::geteuid() == 0;
        if (!m_switched)
            return;
        own(65534);
        m_ok = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~playerWithoutRights()
    {
        if (!m_switched)
            return;
        [[maybe_unused]] const int back = ::seteuid(0) + ::setegid(0);
        // a change of user leaves the process undumpable: the leak checker at exit needs it back
        ::prctl(PR_SET_DUMPABLE, 1);
        own(0);
    }
    playerWithoutRights(const playerWithoutRights &) = delete;
    playerWithoutRights &operator=(const playerWithoutRights &) = delete;

    [[nodiscard]] bool ok() const { return !m_switched || m_ok; }

private:
    void own(uid_t who)
    {
        [[maybe_unused]] int r = ::chown(QFile::encodeName(m_folder).constData(), who, who);
        QDirIterator it(m_folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            r = ::lchown(QFile::encodeName(it.next()).constData(), who, who);
    }
    QString m_folder;
    bool m_switched = false;
    bool m_ok = true;
};
