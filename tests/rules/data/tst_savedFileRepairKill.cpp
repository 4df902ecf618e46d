// The repair of a damaged player's file while the game is killed. A child process (this test run
// with --repair) repairs the file the way a start does; it says when it begins, and the test kills
// it a random number of microseconds later. After every kill the player's file is either the
// damaged one, untouched, or the repaired one, whole; and once it is not the damaged one, the copy
// kept aside is the damaged file byte for byte.
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/savedFileCheck.h"
#include "savedFileFixture.h"
#include "testEnvironment.h"
#include "testTimeout.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <csignal>
#include <sys/types.h>

using namespace savedFileFixture;

namespace {

const QDate today(2024, 5, 1);

int repairInChild(const QString &userDir)
{
    platform::setPackagedDataDir(testEnvironment::deliveredDir());
    platform::setUserDataDir(userDir);
    gameClock::setToday(today);
    try {
        fputs("start\n", stdout);
        fflush(stdout);
        savedFileCheck::repair(platform::userFile(dbAccess::savedFile()), QStringLiteral("a page of the collection"));
    } catch (const sqlError &e) {
        qWarning() << e.text();
        return 2;
    }
    return 0;
}

QStringList keptFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("saved19-damaged-*.db")}, QDir::Files, QDir::Name);
}

} // namespace

class tst_savedFileRepairKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedDuringTheRepair()
    {
        testEnvironment env;
        gameClock::setToday(today);
        seedClub();
        const QString path = env.userFile(dbAccess::savedFile());
        const auto leaves = pagesOf(path, "savedPlayers", "leaf");
        overwritePages(path, {leaves.at(leaves.size() / 2).number}, 41);
        const QByteArray damaged = bytesOf(path);

        // the repair once, in this process: what it gives, and how long it takes here
        QElapsedTimer timer;
        timer.start();
        savedFileCheck::repair(path, "measured");
        qint64 window = std::max<qint64>(timer.nsecsElapsed() / 1000, 500) * 3 / 2;
        const contents repaired = readAll(path);
        QVERIFY(repaired.at("savedPlayers").size() > cards / 2);
        const auto restore = [&] {
            writeBytes(path, damaged);
            for (const QString &kept : keptFiles(env.userDir()))
                QVERIFY(QFile::remove(env.userFile(kept)));
        };
        restore();

        QRandomGenerator moments(1919);
        int untouched = 0;
        int replaced = 0;
        for (int kill = 0; kill < 300 && (kill < 40 || untouched == 0 || replaced == 0); ++kill) {
            QProcess child;
            child.setProcessChannelMode(QProcess::SeparateChannels);
            child.start(QCoreApplication::applicationFilePath(), {"--repair", env.userDir()});
            QVERIFY(child.waitForStarted(testTimeout::ms(30000)));
            QVERIFY(child.waitForReadyRead(testTimeout::ms(10000)));
            QThread::usleep(unsigned(moments.bounded(qint64(0), window)));
            if (child.state() == QProcess::Running)
                ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(testTimeout::ms(10000)));
            if (child.exitStatus() == QProcess::NormalExit)
                QVERIFY2(child.exitCode() == 0, qPrintable(QString("child failed with %1").arg(child.exitCode())));

            // a kept file under its final name is whole: the damaged file exactly
            const QStringList kept = keptFiles(env.userDir());
            QVERIFY2(kept.size() <= 1, qPrintable(kept.join(", ")));
            for (const QString &name : kept)
                QVERIFY2(bytesOf(env.userFile(name)) == damaged, qPrintable(name));
            if (bytesOf(path) == damaged) {
                ++untouched;
            } else {
                QVERIFY2(!kept.isEmpty(), qPrintable(QString("kill %1: the file was replaced with no copy kept").arg(kill)));
                QCOMPARE(savedFileCheck::fullProblem(path), QString());
                QVERIFY2(readAll(path) == repaired, qPrintable(QString("kill %1: not the repaired file").arg(kill)));
                ++replaced;
            }
            restore();
            // kills that all fall early (a slow machine): reach further into the repair
            if (kill % 20 == 19 && replaced == 0)
                window = window * 3 / 2;
        }
        qInfo("%d kills found the damaged file untouched, %d the repaired one", untouched, replaced);
        QVERIFY(untouched > 0);
        QVERIFY(replaced > 0);

        // whatever a killed repair left behind, the next one finishes
        const savedFileReport report = savedFileCheck::repair(path, "after the kills");
        QCOMPARE(bytesOf(report.keptAside), damaged);
        QVERIFY(readAll(path) == repaired);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--repair") == 0)
        return repairInChild(QString::fromLocal8Bit(argv[2]));
    tst_savedFileRepairKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savedFileRepairKill.moc"
