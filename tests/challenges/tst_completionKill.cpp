// Completing sub-categories while the game is killed at random moments. A child process (this
// test run with --complete) works through the delivered catalogue the way a player does: it marks
// the next challenge solved, then shows its main category's sub list, which completes and pays a
// sub-category whose challenges are all solved. The test kills it at random moments and checks,
// before anything else runs, that every sub-category is either recorded once with its reward
// granted or not recorded with nothing of its reward; then it shows the lists as the next start
// does and checks that every sub-category due is paid exactly once, and that showing them again
// pays nothing.
#include "challenges/sbcCatalogue.h"
#include "data/dbAccess.h"
#include "data/platform.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "killedChild.h"
#include "testEnvironment.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>
#include <csignal>
#include <map>
#include <sys/types.h>
#include <unistd.h>

namespace {

struct subCategory
{
    QString id;
    QString main;
    QStringList challenges;
    QStringList cards;   // the reward cards, one copy each
    QStringList packs;   // one entry per pack of the reward
};

std::vector<subCategory> catalogue()
{
    std::vector<subCategory> subs;
    for (const dbRow &main : sbcCatalogue::mainRows())
        for (const dbRow &row : sbcCatalogue::subRows(entryText(main, 0))) {
            subCategory s{entryText(row, 0), entryText(main, 0), {}, {}, {}};
            for (const dbRow &challenge : sbcCatalogue::childRows(s.id))
                s.challenges << entryText(challenge, 0);
            if (row[5])
                s.cards = row[5]->split('/');
            if (row[7])
                for (int i = 0; i < row[7]->section(':', 1).toInt(); ++i)
                    s.packs << row[7]->section(':', 0, 0);
            subs.push_back(s);
        }
    return subs;
}

// The child: solves and completes until every sub-category is recorded, or it is killed.
int completeSubCategories(const QString &userDir)
{
    platform::setPackagedDataDir(testEnvironment::deliveredDir());
    platform::setUserDataDir(userDir);
    platform::setAppVersion(QString());
    try {
        const std::vector<subCategory> subs = catalogue();
        for (;;) {
            const auto next = std::find_if(subs.begin(), subs.end(),
                                           [](const subCategory &s) { return !sbcCatalogue::checkIfDone(s.id); });
            if (next == subs.end())
                return 0;
            for (const QString &challenge : next->challenges)
                if (!sbcCatalogue::checkIfDone(challenge)) {
                    dbAccess saved;
                    saved.OpenStaticDB(dbAccess::savedFile());
                    saved.insertSBC(challenge, next->id);
                    break;
                }
            // the player comes back to the list of that main category
            (void)sbcCatalogue::subItems(sbcCatalogue::subRows(next->main), {});
        }
    } catch (const sqlError &e) {
        qWarning() << e.text();
        return 2;
    }
}

std::map<QString, qint64> collection()
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite); // rolls a killed write back
    sqlStatement s(raw, "SELECT playerName, count FROM savedPlayers");
    std::map<QString, qint64> cards;
    while (s.step())
        cards[s.text(0)] = s.integer(1);
    return cards;
}

std::map<QString, int> records()
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite); // rolls a killed write back
    sqlStatement s(raw, "SELECT id, count(*) FROM savedSBC GROUP BY id");
    std::map<QString, int> out;
    while (s.step())
        out[s.text(0)] = int(s.integer(1));
    return out;
}

std::map<QString, int> inventory()
{
    std::map<QString, int> packs;
    for (const QString &p : settingsStore::getString(keys::myPacks).split(':', Qt::SkipEmptyParts))
        ++packs[p];
    return packs;
}

QString integrity()
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite); // rolls a killed write back
    sqlStatement s(raw, "PRAGMA integrity_check");
    return s.step() ? s.text(0) : QString();
}

} // namespace

class tst_completionKill : public QObject
{
    Q_OBJECT

    // Every recorded sub-category once, with exactly the rewards of the recorded ones: how many are
    // recorded, or -1 with the problem.
    static int paidAsRecorded(const std::vector<subCategory> &subs, QString &problem)
    {
        const std::map<QString, int> marks = records();
        std::map<QString, qint64> cards;
        std::map<QString, int> packs;
        int completed = 0;
        for (const subCategory &s : subs) {
            const int n = marks.count(s.id) ? marks.at(s.id) : 0;
            if (n > 1) {
                problem = QString("%1 recorded %2 times").arg(s.id).arg(n);
                return -1;
            }
            if (n == 0)
                continue;
            ++completed;
            for (const QString &c : s.cards)
                ++cards[c];
            for (const QString &p : s.packs)
                ++packs[p];
        }
        if (collection() != cards)
            problem = "the collection is not the recorded sub-categories' reward cards";
        else if (inventory() != packs)
            problem = "the inventory is not the recorded sub-categories' reward packs";
        return problem.isEmpty() ? completed : -1;
    }

private Q_SLOTS:
    void killedAtRandomMoments()
    {
        testEnvironment env;
        const std::vector<subCategory> subs = catalogue();
        QVERIFY(subs.size() > 1);
        QVERIFY(!sbcCatalogue::checkIfDone(subs.front().id)); // the saved file is in place

        QRandomGenerator moments(1911);
        int kills = 0;
        int finishedAlone = 0;
        int paidAtRestart = 0;
        int cycles = 0;
        for (int run = 0; run < 200; ++run) {
            const killedChild child = killedChild::run({"--complete", env.userDir()}, moments, 5000, 150000);
            QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
            ++(child.killed ? kills : finishedAlone);
            const QString when = QString("after run %1").arg(run);

            // as the kill left it: each sub-category all or nothing
            QCOMPARE(integrity(), QString("ok"));
            QString problem;
            const int before = paidAsRecorded(subs, problem);
            QVERIFY2(before >= 0, qPrintable(problem + " " + when));

            // the next start: the player opens the lists again, which pays what is due, once
            for (const dbRow &main : sbcCatalogue::mainRows())
                paidAtRestart += int(sbcCatalogue::subItems(sbcCatalogue::subRows(entryText(main, 0)), {}).completed.size());
            const int after = paidAsRecorded(subs, problem);
            QVERIFY2(after >= 0, qPrintable(problem + " " + when + " and the lists"));
            for (const subCategory &s : subs) {
                const bool due = std::all_of(s.challenges.begin(), s.challenges.end(),
                                             [](const QString &c) { return sbcCatalogue::checkIfDone(c); });
                QVERIFY2(sbcCatalogue::checkIfDone(s.id) == due, qPrintable(s.id + " " + when));
            }
            QVERIFY(after >= before);
            for (const dbRow &main : sbcCatalogue::mainRows())
                QVERIFY(sbcCatalogue::subItems(sbcCatalogue::subRows(entryText(main, 0)), {}).completed.isEmpty());
            QCOMPARE(paidAsRecorded(subs, problem), after);
            QCOMPARE(integrity(), QString("ok"));

            // everything solved: the club starts over
            if (after == int(subs.size())) {
                ++cycles;
                dbAccess saved;
                saved.OpenStaticDB(dbAccess::savedFile());
                saved.DeleteRowSavedSBC("all");
                saved.DeleteSavedPlayers();
                saved.CloseDB();
                settingsStore::setString(keys::myPacks, QString());
            }
        }
        qInfo("%d kills, %d runs ended before their kill, %d sub-categories paid at a restart, %d times all solved",
              kills, finishedAlone, paidAtRestart, cycles);
        // the kills came between a last challenge and its payment too, which the restart then paid
        QVERIFY2(paidAtRestart > 0, "no kill came between a last challenge and its payment");
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--complete") == 0)
        return completeSubCategories(QString::fromLocal8Bit(argv[2]));
    tst_completionKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_completionKill.moc"
