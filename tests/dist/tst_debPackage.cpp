// The Debian package: `cpack -G DEB` of this build gives a package that declares the libraries the
// game links and the QML modules, media plugins and font Qt loads at run time, holds the game in
// /usr/games (with the command /usr/bin/zembra linked to it) and its data, menu entry, icon,
// metadata, manual page, copyright and changelog under /usr, and that lintian passes without an
// error or a warning; installed by dpkg into a throw-away root it starts from its menu entry's
// command and from the plain command (on that root's data) and draws its first frame, and purged
// it leaves no file behind.
#include "testTimeout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// The defaults describe a program that never started, so a caller that checks only exitCode still
// sees a failure.
struct ran
{
    int exitCode = -1;
    bool finished = false;
    QString output;
};

ran run(const QString &program, const QStringList &arguments, int timeoutMs = 240000,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
        const QString &workingDir = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    ran result;
    if (!process.waitForStarted(testTimeout::ms(30000))) {
        result.output = program + QStringLiteral(" did not start: ") + process.errorString();
        return result;
    }
    result.finished = process.waitForFinished(testTimeout::ms(timeoutMs));
    if (!result.finished) {
        process.kill();
        process.waitForFinished(testTimeout::ms(5000));
    }
    result.output = QString::fromLocal8Bit(process.readAll());
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// Searches PATH and gives an empty string when the program isn't found.
QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The files (not folders) under a root, relative to it, leaving out dpkg's own records.
QStringList filesUnder(const QString &root)
{
    QStringList files;
    // Hidden adds dot files and System adds broken links, so such leftovers are listed too. Empty
    // folders don't show up.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        if (!relative.startsWith(QLatin1String("var/lib/dpkg/")))
            files << relative;
    }
    // The iterator promises no order, and callers compare whole lists.
    files.sort();
    return files;
}

} // namespace

class tst_debPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_deb;
    QStringList m_contents; // the package's paths, "usr/bin/zembra" ...
    // Empty until installsStartsAndRemoves sets it, which has to happen before dpkg() is called.
    QString m_root;

    // Only builds the argument list; run() starts the program. The options stand before the action
    // passed in more. With the log sent to /dev/null, no log file can turn up in the lists
    // filesUnder makes.
    QStringList dpkg(const QStringList &more) const
    {
        QStringList args{QStringLiteral("--root=") + m_root, QStringLiteral("--log=/dev/null")};
        // dpkg refuses to install or purge for an ordinary user unless forced. It can work here
        // because the root lies in a temporary folder that user owns.
        if (::geteuid() != 0)
            args << QStringLiteral("--force-not-root");
        return args + more;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY2(!tool("dpkg-shlibdeps").isEmpty(), "dpkg-shlibdeps is missing: scripts/installPackages.sh installs dpkg-dev");
        const ran pack = run(QStringLiteral(ZEMBRA_CPACK_COMMAND),
                             {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                              QStringLiteral(ZEMBRA_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), m_work.filePath(QStringLiteral("out"))});
        QVERIFY2(pack.finished && pack.exitCode == 0, qPrintable(pack.output));
        const QStringList debs = QDir(m_work.filePath(QStringLiteral("out"))).entryList({QStringLiteral("zembra_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_deb = m_work.filePath(QStringLiteral("out/") + debs.first());
        const ran list = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb});
        QVERIFY2(list.exitCode == 0, qPrintable(list.output));
        for (const QString &line : list.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // "-rwxr-xr-x root/root  123 2026-12-24 03:12 ./usr/bin/zembra"
            const qsizetype at = line.indexOf(QLatin1String(" ./"));
            if (at >= 0 && !line.endsWith(QLatin1Char('/')))
                m_contents << line.mid(at + 3).section(QLatin1String(" -> "), 0, 0); // a link's target left out
        }
    }

    void declaresWhatTheGameNeeds_data()
    {
        QTest::addColumn<QString>("package");
        // linked, found by dpkg-shlibdeps
        for (const char *p : {"libqt6core6", "libqt6gui6", "libqt6qml6", "libqt6quick6", "libqt6quickcontrols2-6",
                              "libqt6network6", "libqt6multimedia6", "libsqlite3-0", "libstdc++6", "libc6"})
            QTest::newRow(p) << QString::fromLatin1(p);
        // loaded at run time: the QML modules the screens import, the media plugins, the font
        for (const char *p : {"qml6-module-qtquick", "qml6-module-qtquick-controls", "qml6-module-qtquick-templates",
                              "qml6-module-qtquick-window", "qml6-module-qtquick-layouts", "qml6-module-qtquick-shapes",
                              "qml6-module-qtquick-particles", "qml6-module-qtqml-workerscript",
                              "gstreamer1.0-plugins-base", "gstreamer1.0-plugins-good", "fonts-dejavu-core"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void declaresWhatTheGameNeeds()
    {
        QFETCH(QString, package);
        const ran field = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb, QStringLiteral("Depends")});
        QVERIFY2(field.exitCode == 0, qPrintable(field.output));
        QStringList names;
        // Keeps the name and drops the version: "libc6 (>= 2.34), libsqlite3-0" gives "libc6" and
        // "libsqlite3-0". Whole names are compared, so libqt6quickcontrols2-6 can't stand in for
        // libqt6quick6.
        for (const QString &dependency : field.output.simplified().split(QLatin1Char(',')))
            names << dependency.trimmed().section(QLatin1Char(' '), 0, 0);
        QVERIFY2(names.contains(package), qPrintable(field.output));
        // and the name is one this system knows: installed here, where the game is built and runs
        const ran known = run(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), package});
        QVERIFY2(known.output.contains(QLatin1String("install ok installed")), qPrintable(package + QLatin1Char(' ') + known.output));
    }

    void holdsTheGameUnderUsr_data()
    {
        QTest::addColumn<QString>("path");
        const QString id = QStringLiteral(ZEMBRA_APP_ID);
        for (const QString &path : {QStringLiteral("usr/games/zembra"), QStringLiteral("usr/bin/zembra"),
                                    QStringLiteral("usr/share/man/man6/zembra.6.gz"), QStringLiteral("usr/share/doc/zembra/copyright"),
                                    QStringLiteral("usr/share/doc/zembra/changelog.gz"), QStringLiteral("usr/share/zembra/players19.db"),
                                    QStringLiteral("usr/share/zembra/info19.db"), QStringLiteral("usr/share/zembra/saved19.db"),
                                    QStringLiteral("usr/share/applications/") + id + QStringLiteral(".desktop"),
                                    QStringLiteral("usr/share/metainfo/") + id + QStringLiteral(".metainfo.xml"),
                                    QStringLiteral("usr/share/icons/hicolor/48x48/apps/") + id + QStringLiteral(".png"),
                                    QStringLiteral("usr/share/icons/hicolor/scalable/apps/") + id + QStringLiteral(".svg"),
                                    QStringLiteral("usr/share/zembra/screenshots/screenshot.png")})
            QTest::newRow(qPrintable(path)) << path;
    }
    void holdsTheGameUnderUsr()
    {
        QFETCH(QString, path);
        QVERIFY2(m_contents.contains(path), qPrintable(m_contents.join(QLatin1Char('\n')).left(4000)));
        // nothing outside /usr, nothing from the build folder
        for (const QString &file : std::as_const(m_contents)) {
            QVERIFY2(file.startsWith(QLatin1String("usr/")), qPrintable(file));
            QVERIFY2(!file.contains(QLatin1String("CMakeFiles")), qPrintable(file));
        }
    }

    // Debian's own checks of a package: no error, no warning (the informational notes may stay)
    void passesLintian()
    {
        const QString lintian = tool("lintian");
        QVERIFY2(!lintian.isEmpty(), "lintian is missing: scripts/installPackages.sh installs it");
        const ran check = run(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                                        QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_deb}, 480000);
        QVERIFY2(check.finished, qPrintable(check.output));
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        const QRegularExpression complaint(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
        QVERIFY2(!complaint.match(check.output).hasMatch(), qPrintable(check.output));
    }

    // dpkg into an empty root (the libraries it depends on are this system's), the menu entry's
    // command run inside that root, then purged.
    void installsStartsAndRemoves()
    {
        m_root = m_work.filePath(QStringLiteral("root"));
        for (const char *dir : {"var/lib/dpkg/info", "var/lib/dpkg/updates", "var/lib/dpkg/triggers"})
            QVERIFY(QDir(m_root).mkpath(QString::fromLatin1(dir)));
        for (const char *file : {"var/lib/dpkg/status", "var/lib/dpkg/available"}) {
            QFile f(m_root + QLatin1Char('/') + QLatin1String(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const ran install = run(QStringLiteral("dpkg"), dpkg({QStringLiteral("--force-depends"), QStringLiteral("--install"), m_deb}));
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        const ran status = run(QStringLiteral("dpkg-query"), {QStringLiteral("--admindir=") + m_root + QStringLiteral("/var/lib/dpkg"),
                                                              QStringLiteral("-W"), QStringLiteral("-f=${Status}"), QStringLiteral("zembra")});
        QCOMPARE(status.output, QStringLiteral("install ok installed"));
        QCOMPARE(filesUnder(m_root), [this] { QStringList c = m_contents; c.sort(); return c; }());

        // the command is a relative link to the game, so it leads to the root's own game
        const QFileInfo command(m_root + QStringLiteral("/usr/bin/zembra"));
        QVERIFY(command.isSymLink());
        QCOMPARE(command.symLinkTarget(), m_root + QStringLiteral("/usr/games/zembra"));

        // the entry's command names /usr/games/zembra: run that file of the root
        QFile entry(m_root + QStringLiteral("/usr/share/applications/" ZEMBRA_APP_ID ".desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QRegularExpressionMatch exec = QRegularExpression(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption)
                                                 .match(QString::fromUtf8(entry.readAll()));
        QVERIFY(exec.hasMatch());
        QCOMPARE(exec.captured(1), QStringLiteral("/usr/games/zembra"));
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &key : env.keys())
            if (key.startsWith(QLatin1String("ZEMBRA_")))
                env.remove(key);
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZEMBRA_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
        // the entry's command and the plain command (the link) both find the root's data
        for (const QString &program : {m_root + exec.captured(1), command.filePath()}) {
            const ran game = run(program, {}, 120000, env, home.path());
            QVERIFY2(game.finished && game.exitCode == 0, qPrintable(program + QLatin1Char('\n') + game.output));
        }
        QFile copied(home.filePath(QStringLiteral("data/Zembra/Zembra/players19.db")));
        QFile delivered(m_root + QStringLiteral("/usr/share/zembra/players19.db"));
        QVERIFY(copied.open(QIODevice::ReadOnly) && delivered.open(QIODevice::ReadOnly));
        QVERIFY(copied.readAll() == delivered.readAll());

        const ran purge = run(QStringLiteral("dpkg"), dpkg({QStringLiteral("--purge"), QStringLiteral("zembra")}));
        QVERIFY2(purge.exitCode == 0, qPrintable(purge.output));
        QCOMPARE(filesUnder(m_root), QStringList());
        QVERIFY(QDir(m_root + QStringLiteral("/usr/share/zembra")).exists() == false);
    }
};

// The test itself needs no GUI application; the game draws in its own process.
QTEST_GUILESS_MAIN(tst_debPackage)
#include "tst_debPackage.moc"
