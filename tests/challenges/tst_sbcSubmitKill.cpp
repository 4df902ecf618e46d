// Completing challenges while the game is killed at random moments. A child process (this test
// run with --submit) completes the test challenges one after another the way the challenge
// screen does: each submit takes the squad's two cards, marks the challenge solved and grants its
// reward card and packs, in one transaction. The test kills it at random moments, and after every
// kill checks that each challenge is either unsolved with its cards and without its rewards, or
// solved with its cards taken and its rewards granted, exactly once, and that saved19.db is sound.
#include "challenges/sbcSubmit.h"
#include "data/dbAccess.h"
#include "data/platform.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "sbcFixture.h"
#include "killedChild.h"
#include "testEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <map>
#include <sys/types.h>
#include <unistd.h>

namespace {
constexpr int challenges = 40;
const QString startPacks = QStringLiteral("7");

QString challengeId(int i)
{
    return QStringLiteral("kill%1").arg(i);
}

// The same plan in both processes: challenge i takes cards 2i and 2i+1 (each owned twice) and
// pays card 2n+i (not owned) and its packs.
struct plan
{
    QStringList cards;
    QStringList squad(int i) const { return {cards.at(2 * i), cards.at(2 * i + 1)}; }
    QString reward(int i) const { return cards.at(2 * challenges + i); }
    static QString packs(int i) { return i % 2 == 0 ? QStringLiteral("1:1") : QStringLiteral("3:2"); }
    static QStringList packsGiven(int i) { return i % 2 == 0 ? QStringList{"1"} : QStringList{"3", "3"}; }
};

plan makePlan()
{
    plan p;
    for (const sbcFixture::card &c : sbcFixture::pick(QStringLiteral("1 = 1"), 3 * challenges))
        p.cards << c.id;
    return p;
}

bool solvedBefore(const QString &id)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    return saved.sbcDone(id);
}

// The child: completes every challenge not solved yet, in order, until it is killed.
int submitAll(const QString &userDir)
{
    platform::setPackagedDataDir(testEnvironment::deliveredDir());
    platform::setUserDataDir(userDir);
    platform::setAppVersion(QString());
    try {
        const plan p = makePlan();
        for (int i = 0; i < challenges; ++i) {
            if (solvedBefore(challengeId(i)))
                continue; // the list offers only the open ones
            // what the screen hands over: the squad's cards and the layout's rewards
            const sbcSubmitResult r = sbcSubmit::submit(challengeId(i), p.squad(i), p.reward(i), QStringLiteral("500"), plan::packs(i));
            if (r.result != sbcSubmitResult::outcome::solved && r.result != sbcSubmitResult::outcome::alreadySolved)
                return 4;
        }
        return 0;
    } catch (const sqlError &e) {
        qWarning() << e.text();
        return 2;
    }
}

QString integrity()
{
    // opened for writing, as the game opens it: a transaction cut off by the kill rolls back
    sqlConnection raw(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readWrite);
    sqlStatement s(raw, QStringLiteral("PRAGMA integrity_check"));
    return s.step() ? s.text(0) : QStringLiteral("no answer");
}
} // namespace

class tst_sbcSubmitKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedAtRandomMoments()
    {
        testEnvironment env;
        const plan p = makePlan();
        QCOMPARE(p.cards.size(), 3 * challenges);
        for (int i = 0; i < challenges; ++i)
            sbcFixture::addChallenge(challengeId(i), QStringLiteral("killSub"), p.reward(i), QStringLiteral("500"), plan::packs(i));

        // the collection and inventory every round starts from
        const auto setUp = [&] {
            dbAccess saved;
            saved.OpenStaticDB(dbAccess::savedFile());
            sqlStatement(saved.connection(), QStringLiteral("DELETE FROM savedPlayers")).run();
            sqlStatement(saved.connection(), QStringLiteral("DELETE FROM savedSBC")).run();
            saved.CloseDB();
            for (int i = 0; i < challenges; ++i)
                for (const QString &card : p.squad(i))
                    sbcFixture::own(card, 2);
            settingsStore::setString(keys::myPacks, startPacks);
        };
        setUp();

        QRandomGenerator moments(6161);
        int kills = 0, finishedAlone = 0, rounds = 1, midway = 0, advanced = 0, solvedBefore = 0, submits = 0;
        while (kills < 200) {
            const killedChild child = killedChild::run({"--submit", env.userDir()}, moments, 5000, 90000);
            QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
            ++(child.killed ? kills : finishedAlone);

            // the next start: the file opens, an interrupted transaction rolls back
            QCOMPARE(integrity(), QString("ok"));
            const QStringList solved = sbcFixture::solved();
            // solved in order, each once, with its sub-category
            int n = 0;
            for (; n < solved.size(); ++n)
                if (solved.at(n) != challengeId(n) + QStringLiteral(":-:killSub"))
                    break;
            if (n != solved.size())
                QFAIL(qPrintable(QString("after kill %1 the solved challenges read %2").arg(kills).arg(solved.join(' '))));
            if (n > 0 && n < challenges)
                ++midway;
            // a kill after which more are solved than before: the child got past its start
            if (n > solvedBefore)
                ++advanced;
            submits += n - solvedBefore;
            solvedBefore = n;
            // exactly the cards and packs of the challenges solved, and nothing of the others
            std::map<QString, qint64> expected;
            QStringList packs{startPacks};
            for (int i = 0; i < challenges; ++i) {
                for (const QString &card : p.squad(i))
                    expected[card] = i < n ? 1 : 2;
                if (i < n) {
                    ++expected[p.reward(i)];
                    packs << plan::packsGiven(i);
                }
            }
            if (sbcFixture::collection() != expected || settingsStore::getString(keys::myPacks) != packs.join(':'))
                QFAIL(qPrintable(QString("after kill %1 with %2 solved the collection or the packs differ (%3)")
                                     .arg(kills).arg(n).arg(settingsStore::getString(keys::myPacks))));
            if (n == challenges) {
                ++rounds;
                solvedBefore = 0;
                setUp();
            }
        }
        qInfo("%d kills, %d runs ended before their kill, %d challenges completed in %d rounds of %d, %d runs got "
              "past their start, %d checks with part of a round solved, every one of them whole",
              kills, finishedAlone, submits, rounds, challenges, advanced, midway);
        // the kills fell among the submits, not only before the first one of a run
        QVERIFY2(advanced >= 50, qPrintable(QString("only %1 runs got past their start").arg(advanced)));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--submit") == 0)
        return submitAll(QString::fromLocal8Bit(argv[2]));
    tst_sbcSubmitKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sbcSubmitKill.moc"
