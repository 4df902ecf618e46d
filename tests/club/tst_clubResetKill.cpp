// The club reset while the game is killed. A child process (this test run with --reset-club)
// resets a seeded club the way the club screen does. It tells when it is about to start, and the
// test kills it a random number of microseconds later, spread over the time a reset takes here.
// After every kill the club is either whole, exactly as seeded, or empty: never a collection
// without its packs, or settings gone while the cards stay.
#include "clubFixture.h"
#include "club/clubRules.h"
#include "data/platform.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "testEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <csignal>
#include <sys/types.h>

namespace {

struct clubState
{
    qint64 cards = 0;
    qint64 copies = 0;
    qint64 packs = 0;
    qint64 squads = 0;
    qint64 challenges = 0;
    qint64 settings = 0;
    QString name;
    QString inventory;
    bool operator==(const clubState &) const = default;
};

clubState state()
{
    clubState s;
    s.cards = clubFixture::rowsOf("savedPlayers");
    for (const auto &[id, count] : clubFixture::collection())
        s.copies += count;
    s.packs = clubFixture::rowsOf("savedPacks");
    s.squads = clubFixture::rowsOf("savedSquads");
    s.challenges = clubFixture::rowsOf("savedSBC");
    s.settings = clubFixture::rowsOf("settings");
    s.name = settingsStore::getString(keys::clubName);
    s.inventory = settingsStore::getString(keys::myPacks);
    return s;
}

QString describe(const clubState &s)
{
    return QString("%1 cards (%2 copies), %3 packs, %4 squads, %5 challenges, %6 settings, name '%7'")
        .arg(s.cards).arg(s.copies).arg(s.packs).arg(s.squads).arg(s.challenges).arg(s.settings).arg(s.name);
}

void seed()
{
    clubFixture::ownFirst("n", 3000, 2);
    clubFixture::ownFirst("r", 1500);
    clubFixture::ownFirst("i", 300, 3);
    for (int p = 0; p < 40; ++p)
        clubFixture::savePack("pack " + QString::number(p), {"n1", "n2", "r3", "i4"}, 100 + p);
    for (int q = 0; q < 12; ++q)
        clubFixture::saveSquad("squad " + QString::number(q), "4-4-2", {"n1", "n2", "n3"});
    for (int c = 0; c < 20; ++c)
        clubFixture::solveChallenge(QString::number(c), "1");
    settingsStore::setString(keys::clubName, "NK Kill Test");
    settingsStore::setInt(keys::newClub, 1);
    settingsStore::setInt(keys::HighScore, 5000);
    settingsStore::addPacks("102", 4);
    settingsStore::setInt(keys::musicOff, 1);
}

// The child: resets the club once. It writes a line just before it starts.
int resetClub(const QString &userDir)
{
    platform::setPackagedDataDir(testEnvironment::deliveredDir());
    platform::setUserDataDir(userDir);
    platform::setAppVersion(QString());
    try {
        { dbAccess warm; warm.OpenStaticDB(dbAccess::savedFile()); } // the schema check, before the signal
        fputs("start\n", stdout);
        fflush(stdout);
        clubRules::resetClub();
    } catch (const sqlError &e) {
        qWarning() << e.text();
        return 2;
    }
    return 0;
}

} // namespace

class tst_clubResetKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedDuringTheReset()
    {
        testEnvironment env;
        seed();
        const clubState whole = state();
        QVERIFY(whole.cards > 4000 && whole.packs == 40 && whole.settings > 3);
        const clubState empty{};

        // how long a reset takes on this machine, in this process
        QElapsedTimer timer;
        timer.start();
        clubRules::resetClub();
        const qint64 resetMicros = std::max<qint64>(timer.nsecsElapsed() / 1000, 200);
        QCOMPARE(state(), empty);
        seed();
        QCOMPARE(state(), whole);

        QRandomGenerator moments(1919);
        int keptWhole = 0;
        int leftEmpty = 0;
        for (int kill = 0; kill < 120; ++kill) {
            QProcess child;
            child.setProcessChannelMode(QProcess::SeparateChannels);
            child.start(QCoreApplication::applicationFilePath(), {"--reset-club", env.userDir()});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(10000));
            QThread::usleep(unsigned(moments.bounded(qint64(0), resetMicros * 3 / 2)));
            if (child.state() == QProcess::Running)
                ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            if (child.exitStatus() == QProcess::NormalExit)
                QVERIFY2(child.exitCode() == 0, qPrintable(QString("child failed with %1").arg(child.exitCode())));

            const clubState after = state();
            if (after == whole) {
                ++keptWhole;
            } else {
                QVERIFY2(after == empty, qPrintable(QString("after kill %1: %2").arg(kill).arg(describe(after))));
                ++leftEmpty;
                dbAccess::forgetCatalogueCheck(); // another process reset the club: as at the next start
                seed();
                QVERIFY2(state() == whole, qPrintable(describe(state())));
            }
        }
        qInfo("reset takes %lld us; %d kills kept the club whole, %d found it reset", resetMicros, keptWhole, leftEmpty);
        // the kills fell both before and after the commit
        QVERIFY(keptWhole > 0);
        QVERIFY(leftEmpty > 0);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--reset-club") == 0)
        return resetClub(QString::fromLocal8Bit(argv[2]));
    tst_clubResetKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clubResetKill.moc"
