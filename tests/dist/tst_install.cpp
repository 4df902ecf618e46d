// The installed game: `cmake --install` of this build into a throw-away prefix gives the game with
// its data in share/zembra, a menu entry and AppStream metadata that the desktop's own validators
// accept, the icon at every size of the hicolor theme, and a game that starts from its menu entry's
// command, outside the build tree, on the installed data, and draws its first frame.
#include "testTimeout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <unistd.h>

namespace {

// The defaults describe a run that failed: a program that never starts is returned with exitCode
// -1 and finished false, so a check of either one catches it.
struct ran
{
    int exitCode = -1;
    bool finished = false;
    QString output; // standard output and error together
};

// Runs a program to its end and blocks the caller meanwhile. Both waits go through
// testTimeout::ms, so timeoutMs is a base value and not a fixed limit. The outcome is only
// reported in the result; nothing is asserted here, so each caller must check finished or exitCode
// itself.
ran run(const QString &program, const QStringList &arguments, int timeoutMs = 120000,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
        const QString &workingDir = QString())
{
    QProcess process;
    // Merging the channels keeps messages from standard error in the order they were printed, so
    // one string serves for every failure report.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    ran result;
    // This fails when the program does not exist or may not be run. There is no output to read
    // then, so the reason from QProcess takes its place.
    if (!process.waitForStarted(testTimeout::ms(30000))) {
        result.output = program + QStringLiteral(" did not start: ") + process.errorString();
        return result;
    }
    result.finished = process.waitForFinished(testTimeout::ms(timeoutMs));
    if (!result.finished) {
        // The second wait lets the killed process end before its output is read, so whatever it
        // printed before the time ran out still reaches the report.
        process.kill();
        process.waitForFinished(testTimeout::ms(5000));
    }
    result.output = QString::fromLocal8Bit(process.readAll());
    // exitCode() means something only after a normal exit. A crashed or killed program becomes -1,
    // so it cannot pass for a success with 0.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

QString desktopId()
{
    return QStringLiteral(ZEMBRA_APP_ID);
}

// A file that cannot be opened gives an empty array, just as an empty file does. Comparing two
// results therefore proves equal content only when one side is known to hold something.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The value of a key in the [Desktop Entry] group of a desktop file.
QString desktopValue(const QString &path, const QString &key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Keys count only between the [Desktop Entry] header and the next header, because other groups
    // may repeat names such as Exec.
    bool inEntry = false;
    while (!f.atEnd()) {
        // Trimming removes the line end, which would otherwise become part of the returned value.
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // Each header line sets the flag anew, so any other group switches it off. The match below
        // includes the equals sign: for the key Icon, "Icon=abc" matches and gives "abc" from
        // position 5, while a translated "Icon[de]=abc" is passed over.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    // A missing key looks the same to the caller as an unreadable file or a key with an empty
    // value.
    return {};
}

} // namespace

// All tests share one installation: initTestCase fills m_prefix once and the others only read from
// it, so they do not depend on each other's order. QTemporaryDir removes the whole tree when the
// test object is destroyed.
class tst_install : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;
    // Kept after the installation so that a missing file can be reported together with what the
    // install step printed.
    QString m_installLog;

    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }
    QString entryPath() const { return installed(QStringLiteral("share/applications/") + desktopId() + QStringLiteral(".desktop")); }

private Q_SLOTS:
    // Qt Test runs this before every other test and skips them all if it fails, so they may take a
    // complete prefix for granted.
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        // The --prefix argument replaces the prefix set when the build was configured, which keeps
        // the installation inside the temporary folder.
        const ran install = run(QStringLiteral(ZEMBRA_CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(ZEMBRA_BUILD_DIR), QStringLiteral("--prefix"),
                                 m_prefix.path()});
        m_installLog = install.output;
        QVERIFY2(install.finished && install.exitCode == 0, qPrintable(install.output));
    }

    void gameAndDataAreInPlace_data()
    {
        // Paths are relative to the prefix. The test picks its extra checks by path and not by row
        // name, so a path changed here must be changed in those conditions too.
        QTest::addColumn<QString>("path");
        QTest::newRow("the game") << QStringLiteral("games/zembra");
        QTest::newRow("the command") << QStringLiteral("bin/zembra");
        QTest::newRow("manual page") << QStringLiteral("share/man/man6/zembra.6.gz");
        QTest::newRow("copyright") << QStringLiteral("share/doc/zembra/copyright");
        QTest::newRow("changelog") << QStringLiteral("share/doc/zembra/changelog.gz");
        QTest::newRow("players19.db") << QStringLiteral("share/zembra/players19.db");
        QTest::newRow("info19.db") << QStringLiteral("share/zembra/info19.db");
        QTest::newRow("saved19.db") << QStringLiteral("share/zembra/saved19.db");
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/") + desktopId() + QStringLiteral(".metainfo.xml");
        QTest::newRow("menu entry") << QStringLiteral("share/applications/") + desktopId() + QStringLiteral(".desktop");
        for (const char *shot : {"screenshot", "store", "walkout", "squad"})
            QTest::newRow(shot) << QStringLiteral("share/zembra/screenshots/%1.png").arg(QLatin1String(shot));
    }
    void gameAndDataAreInPlace()
    {
        QFETCH(QString, path);
        const QFileInfo info(installed(path));
        // isFile() follows links, so the row for bin/zembra passes only if the link leads to an
        // existing file that is not empty.
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(path + QStringLiteral(" is missing\n") + m_installLog));
        if (path == QLatin1String("games/zembra"))
            QVERIFY(info.isExecutable());
        // the command is a relative link to the game, so it survives a moved prefix
        if (path == QLatin1String("bin/zembra")) {
            QVERIFY(info.isSymLink());
            // symLinkTarget() gives an absolute path even for a relative link. It shows where the
            // link leads but not how it is written, hence the raw read that follows.
            QCOMPARE(info.symLinkTarget(), installed(QStringLiteral("games/zembra")));
            // readlink adds no terminating zero. The zeroed buffer and the size reduced by one
            // make sure that one follows the text.
            char target[256] = {};
            QVERIFY(::readlink(QFile::encodeName(info.filePath()).constData(), target, sizeof target - 1) > 0);
            QCOMPARE(QByteArray(target), QByteArray("../games/zembra"));
        }
        // the installed databases are this build's, byte for byte
        if (path.endsWith(QLatin1String(".db")))
            QCOMPARE(fileBytes(info.filePath()), fileBytes(QStringLiteral(ZEMBRA_TEST_DATA_DIR "/") + info.fileName()));
    }

    void pictureFoldersAreComplete_data()
    {
        QTest::addColumn<QString>("folder");
        for (const char *folder : {"players", "nations", "clubs"})
            QTest::newRow(folder) << QString::fromLatin1(folder);
    }
    void pictureFoldersAreComplete()
    {
        QFETCH(QString, folder);
        const QStringList built = QDir(QStringLiteral(ZEMBRA_TEST_DATA_DIR "/pictures/") + folder).entryList(QDir::Files, QDir::Name);
        // Without this check a missing or empty source folder would equal a missing installed one,
        // and the comparison would pass with no pictures at all.
        QVERIFY(!built.isEmpty());
        QCOMPARE(QDir(installed(QStringLiteral("share/zembra/pictures/") + folder)).entryList(QDir::Files, QDir::Name), built);
    }

    void iconAtEverySize_data()
    {
        QTest::addColumn<int>("side");
        for (int side : {16, 24, 32, 48, 64, 128, 256, 512})
            QTest::newRow(qPrintable(QString::number(side))) << side;
    }
    void iconAtEverySize()
    {
        QFETCH(int, side);
        // The first arg() fills both places marked %1 and the second fills %2, so side 48 gives
        // 48x48/apps/ followed by the desktop id and .png.
        const QString path = installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(desktopId()));
        QImage icon;
        QVERIFY2(icon.load(path, "PNG"), qPrintable(path));
        QCOMPARE(icon.size(), QSize(side, side));
        // drawn, not blank: an opaque middle and see-through corners (the rounded square)
        QCOMPARE(qAlpha(icon.pixel(side / 2, side / 2)), 255);
        // A picture without an alpha channel reads as 255 everywhere, so it passes the check of
        // the middle and fails here.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    }

    void scalableIconIsSvg()
    {
        QFile svg(installed(QStringLiteral("share/icons/hicolor/scalable/apps/") + desktopId() + QStringLiteral(".svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("svg"));
        QCOMPARE(xml.attributes().value(QLatin1String("viewBox")), QLatin1String("0 0 256 256"));
        // The reader reports only errors it has reached. Reading on to the end brings out a fault
        // anywhere after the root element.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    void menuEntryValidates()
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        QVERIFY2(!tool.isEmpty(), "desktop-file-validate is missing: scripts/installPackages.sh installs desktop-file-utils");
        const ran check = run(tool, {entryPath()});
        QVERIFY2(check.finished && check.exitCode == 0, qPrintable(check.output));
        QVERIFY2(check.output.trimmed().isEmpty(), qPrintable(check.output)); // not even a hint
        // its icon is the installed one, its command the installed game
        QCOMPARE(desktopValue(entryPath(), QStringLiteral("Icon")), desktopId());
        // The entry must hold the absolute path inside this prefix; a bare command name or the
        // configured prefix would fail.
        QCOMPARE(desktopValue(entryPath(), QStringLiteral("Exec")), installed(QStringLiteral("games/zembra")));
        QCOMPARE(desktopValue(entryPath(), QStringLiteral("TryExec")), installed(QStringLiteral("games/zembra")));
    }

    void metadataValidates()
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        QVERIFY2(!tool.isEmpty(), "appstreamcli is missing: scripts/installPackages.sh installs appstream");
        const QString metainfo = installed(QStringLiteral("share/metainfo/") + desktopId() + QStringLiteral(".metainfo.xml"));
        // With --no-net the validator does not look up the addresses in the metadata, so the
        // result does not depend on a connection.
        const ran check = run(tool, {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"), metainfo});
        QVERIFY2(check.finished && check.exitCode == 0, qPrintable(check.output));
        // the metadata names the menu entry that is installed, and a screenshot for each installed picture
        QFile file(metainfo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList images;
        QString id, launchable;
        // atEnd() also turns true after an error, so broken XML ends the loop and is reported by
        // the hasError() check below. If id or launchable occurs more than once, the last one
        // counts.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("id"))
                id = xml.readElementText();
            else if (xml.name() == QLatin1String("launchable"))
                launchable = xml.readElementText();
            else if (xml.name() == QLatin1String("image"))
                images << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(id, desktopId());
        QCOMPARE(launchable, QFileInfo(entryPath()).fileName());
        QStringList installedShots;
        for (const QString &image : images) {
            QVERIFY2(image.startsWith(QStringLiteral(ZEMBRA_SCREENSHOT_BASE_URL "/")), qPrintable(image));
            installedShots << QFileInfo(image).fileName();
        }
        // The metadata may list its pictures in any order, while the folder listing comes sorted
        // by name. Duplicates are kept, so a picture named twice fails just as a missing one does.
        installedShots.sort();
        QCOMPARE(installedShots, QDir(installed(QStringLiteral("share/zembra/screenshots"))).entryList(QDir::Files, QDir::Name));
    }

    // The menu entry's command, run as a desktop runs it: from the home folder, far from the build,
    // with nothing telling the game where its data is. It copies the installed catalogue into the
    // player's folder and quits once its first frame is drawn.
    void startsFromTheMenuEntry()
    {
        const QString exec = desktopValue(entryPath(), QStringLiteral("Exec"));
        // Splits the way a command line is split, so a quoted path with spaces stays one argument.
        // The first part is the program and the rest are its arguments.
        const QStringList command = QProcess::splitCommand(exec);
        QVERIFY(!command.isEmpty());
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("runtime")));
        // The XDG rules want the runtime folder open to its owner alone.
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Settings of the game in the tester's own environment would otherwise reach the started
        // game. keys() returns a separate list, so removing entries does not disturb the loop.
        for (const QString &key : env.keys())
            if (key.startsWith(QLatin1String("ZEMBRA_")))
                env.remove(key);
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Must come after the loop above, which would remove this variable again because of its
        // prefix.
        env.insert(QStringLiteral("ZEMBRA_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
        for (int start = 1; start <= 2; ++start) { // the first start copies the catalogue, the second finds it
            const ran game = run(command.first(), command.mid(1), 120000, env, home.path());
            // finished is also false when the program could not be started at all; the appended
            // output then gives the reason.
            QVERIFY2(game.finished, qPrintable(QStringLiteral("start %1 never drew its first frame\n").arg(start) + game.output));
            QVERIFY2(game.exitCode == 0, qPrintable(QStringLiteral("start %1 exited %2\n").arg(start).arg(game.exitCode) + game.output));
        }
        // the player's folder is the platform's one under the fresh home, with the installed catalogue in it
        const QString userDir = home.filePath(QStringLiteral("data/Zembra/Zembra"));
        for (const char *name : {"players19.db", "info19.db"})
            QCOMPARE(fileBytes(userDir + QLatin1Char('/') + QLatin1String(name)),
                     fileBytes(installed(QStringLiteral("share/zembra/")) + QLatin1String(name)));
        // The saved file is not compared with the installed one, only required to hold something.
        // size() is 0 for a missing file, so this covers its existence too.
        QVERIFY(QFileInfo(userDir + QStringLiteral("/saved19.db")).size() > 0);
    }
};

QTEST_MAIN(tst_install)
#include "tst_install.moc"
