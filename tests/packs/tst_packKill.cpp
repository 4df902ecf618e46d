// Opening packs while the game is killed at random moments. A child process (this test run with
// --open-packs) opens inventory packs one after another the way the game does: the draw, the tear
// that takes the pack and records it pending, and the results that save its cards. Before each
// tear it appends the pack's cards to a journal. The test kills it 200 times at random moments,
// runs the recovery of the next start, and checks that the torn packs are exactly the packs that
// left the inventory and that the collection holds exactly their cards.
#include "data/dbAccess.h"
#include "packs/packCatalogue.h"
#include "packs/packDraw.h"
#include "packs/pendingPack.h"
#include "data/platform.h"
#include "data/playerController.h"
#include "data/randomSource.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "killedChild.h"
#include "testEnvironment.h"
#include "savedCollection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <map>
#include <unistd.h>

namespace {

const QString journalName = QStringLiteral("journal.txt");

// The journal's complete lines, each "packId:card,card,...".
QStringList journalLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (!line.endsWith('\n'))
            break; // cut off by the kill: that pack was never torn
        lines << QString::fromUtf8(line.chopped(1));
    }
    return lines;
}

int inventorySize()
{
    return int(settingsStore::getString(keys::myPacks).split(':', Qt::SkipEmptyParts).size());
}

// The child: opens packs until the inventory is empty or it is killed.
int openPacks(const QString &userDir, int packsAdded)
{
    platform::setPackagedDataDir(testEnvironment::deliveredDir());
    platform::setUserDataDir(userDir);
    platform::setAppVersion(QString());
    randomSource::seed(std::uint64_t(QDateTime::currentMSecsSinceEpoch()) ^ std::uint64_t(::getpid()) << 20);
    try {
        pendingPack::deliverAll(); // what the game does first on a start after a crash

        // drop the journal lines of packs that were drawn but never torn
        const QString journalPath = userDir + QLatin1Char('/') + journalName;
        const int torn = packsAdded - inventorySize();
        const QStringList lines = journalLines(journalPath);
        QFile journal(journalPath);
        if (!journal.open(QIODevice::ReadWrite))
            return 3;
        qint64 keep = 0;
        for (int i = 0; i < torn && i < lines.size(); ++i)
            keep += lines[i].toUtf8().size() + 1;
        journal.resize(keep);
        journal.seek(keep);

        for (;;) {
            const QStringList inventory = settingsStore::getString(keys::myPacks).split(':', Qt::SkipEmptyParts);
            if (inventory.isEmpty())
                return 0;
            const QString pack = inventory.first();
            const QStringList cards = packDraw::choosePlayers(pack);
            journal.write((pack + QLatin1Char(':') + cards.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8());
            journal.flush();
            const qint64 id = pendingPack::tear(pack, cards, packOrigin::inventory);
            pendingPack::deliver(id);
        }
    } catch (const sqlError &e) {
        qWarning() << e.text();
        return 2;
    }
}

using savedFiles::collection;

} // namespace

class tst_packKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedAtRandomMoments()
    {
        testEnvironment env;
        const QStringList kinds{"102", "30", "1", "101", "301", "10"};
        std::map<QString, int> added; // every pack ever put in the inventory, by id
        int packsAdded = 0;
        const auto refill = [&] {
            for (int i = 0; i < 60; ++i) {
                const QString pack = kinds[i % kinds.size()];
                settingsStore::addPacks(pack, 1);
                ++added[pack];
                ++packsAdded;
            }
        };
        refill();

        QRandomGenerator moments(4242);
        int recovered = 0;
        int finishedAlone = 0;
        int tornMax = 0;
        for (int kill = 0; kill < 200; ++kill) {
            if (inventorySize() < 10)
                refill();
            const killedChild child =
                killedChild::run({"--open-packs", env.userDir(), QString::number(packsAdded)}, moments, 2000, 60000);
            QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
            if (!child.killed)
                ++finishedAlone;

            // the next start: deliver what is pending, then once more, which must change nothing
            recovered += pendingPack::deliverAll();
            QCOMPARE(pendingPack::deliverAll(), 0);

            const QStringList inventory = settingsStore::getString(keys::myPacks).split(':', Qt::SkipEmptyParts);
            const int torn = packsAdded - int(inventory.size());
            tornMax = std::max(tornMax, torn);
            const QStringList lines = journalLines(env.userFile(journalName));
            // the journal holds the torn packs, and at most one more that was drawn but never torn
            QVERIFY2(lines.size() == torn || lines.size() == torn + 1,
                     qPrintable(QString("%1 journal lines for %2 torn packs").arg(lines.size()).arg(torn)));

            std::map<QString, qint64> expected;
            std::map<QString, int> held = added;
            for (int i = 0; i < torn; ++i) {
                const QString pack = lines[i].section(':', 0, 0);
                const QStringList cards = lines[i].section(':', 1).split(',');
                QCOMPARE(int(cards.size()), packCatalogue::getPackPlayerNum(pack));
                for (const QString &id : cards)
                    ++expected[id];
                --held[pack];
            }
            // the packs left are the ones put in minus the torn ones: never both kept and opened
            std::map<QString, int> left;
            for (const QString &pack : inventory)
                ++left[pack];
            std::erase_if(held, [](const auto &entry) { return entry.second == 0; });
            QCOMPARE(left, held);
            // every card of every torn pack once, no card of a pack still held, no half pack
            QVERIFY2(collection() == expected, qPrintable(QString("collection differs after kill %1").arg(kill)));
        }
        qInfo("%d packs torn, %d recovered after a kill, %d runs ended before their kill", tornMax, recovered,
              finishedAlone);
        // the children got far enough to be killed all along the way (about two packs a run here)
        QVERIFY2(tornMax >= 20, qPrintable(QString("only %1 packs were torn").arg(tornMax)));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--open-packs") == 0)
        return openPacks(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]).toInt());
    tst_packKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_packKill.moc"
