// The daily gift while the game is killed. A child process (this test run with --open-home)
// opens the home screen on a given date and writes a line to a log the moment the gift panel
// stands on screen; the test kills it at random moments over the time that takes. After every run
// the gift of each day is in the club exactly once or, for a date whose gift is not recorded, not
// at all: never two, and never none once the panel has shown it. The next run comes on the next
// day once the gift is recorded (now and then a day later, which starts the week again), otherwise
// on the same day, as a player opens the game again.
#include "rules/rewards/rewardList.h"
#include "dailyGiftFixture.h"
#include "homeScreen.h"
#include "killedChild.h"
#include "screenTest.h"
#include "rules/home/dailyGift.h"
#include "screens/home/dailyGiftPanel.h"
#include "testTimeout.h"

#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>


namespace {
using namespace dailyGiftFixture;

// The child: the home screen on `date`; returns once the gift panel stands (or none is due).
int openHome(const QString &userDir, const QDate &date, const QString &shownLog)
{
    gameClock::setToday(date);
    screenHarness game(QStringLiteral("StartScene"), userDir);
    if (!game.loaded())
        return 2;
    auto *gift = qobject_cast<dailyGiftPanel *>(game.find(QStringLiteral("dailyGift")));
    // the day's first visit shows the maker's other games first: put away as a player does
    if (!homeScreen::putAwayNews(game))
        return 7;
    if (!gift || !QTest::qWaitFor([&] { return gift->decisions() > 0; }, testTimeout::ms(10000)))
        return 3;
    if (gift->failed())
        return 4;
    if (gift->day() == 0)
        return 0;
    // the panel is made once the first frame is on screen
    QQuickItem *panel = nullptr;
    if (!QTest::qWaitFor([&] {
            panel = game.item(QStringLiteral("giftPanel"));
            return panel && panel->isVisible() && panel->opacity() > 0;
        }, testTimeout::ms(10000)))
        return 5;
    QFile log(shownLog);
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return 6;
    log.write(QStringLiteral("%1 %2\n").arg(date.toString(Qt::ISODate)).arg(gift->day()).toUtf8());
    log.close();
    return 0;
}


struct shownLine
{
    QDate date;
    int day = 0;
};

QList<shownLine> shownLines(const QString &path)
{
    QList<shownLine> lines;
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!log.atEnd()) {
        const QStringList parts = QString::fromUtf8(log.readLine()).trimmed().split(' ');
        if (parts.size() == 2)
            lines << shownLine{QDate::fromString(parts[0], Qt::ISODate), parts[1].toInt()};
    }
    return lines;
}
} // namespace

class tst_dailyGiftKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedAtRandomMoments()
    {
        QTemporaryDir user;
        const QString shownLog = user.filePath("shown.log");
        const QString userDir = user.filePath("player");
        QDate date(2026, 12, 20);
        prepare(userDir, [] { named(); });
        const QList<rewardList> gifts = rewardList::parseDaily(dailyGift::rewardDaily());
        QCOMPARE(gifts.size(), 7);

        // what the club must hold: the gifts of the recorded days, once each
        QString inventory;
        QMap<QString, int> cards;
        QMap<QDate, int> recorded; // date -> calendar day
        const auto record = [&](const QDate &day, int calendarDay) {
            recorded.insert(day, calendarDay);
            for (const rewardPack &p : gifts[calendarDay - 1].packs)
                for (int i = 0; i < p.count; ++i)
                    inventory += (inventory.isEmpty() ? "" : ":") + p.packId;
            for (const rewardPlayer &c : gifts[calendarDay - 1].players)
                ++cards[c.id];
        };
        const auto cardsText = [&] {
            QStringList parts;
            for (auto it = cards.cbegin(); it != cards.cend(); ++it)
                parts << QString("%1=%2").arg(it.key()).arg(it.value());
            return parts.join(' ');
        };

        // two whole visits on two days; the second says how long a visit takes here, and the
        // kills fall over that time
        int visitUs = 0;
        for (int day = 1; day <= 2; ++day) {
            QElapsedTimer clock;
            clock.start();
            QProcess whole;
            whole.setProcessChannelMode(QProcess::ForwardedChannels);
            whole.start(QCoreApplication::applicationFilePath(),
                        {"--open-home", userDir, date.toString(Qt::ISODate), shownLog});
            QVERIFY(whole.waitForFinished(testTimeout::ms(60000)));
            visitUs = int(clock.nsecsElapsed() / 1000);
            QCOMPARE(whole.exitStatus(), QProcess::NormalExit);
            QCOMPARE(whole.exitCode(), 0);
            QCOMPARE(settingsStore::getString(keys::giftDate), date.toString(Qt::ISODate));
            QCOMPARE(settingsStore::getInt(keys::currentGiftDay), day);
            record(date, day);
            date = date.addDays(1);
        }
        date = date.addDays(-1);

        QRandomGenerator moments(2412);
        QRandomGenerator gaps(77);
        QDate lastGiftDate = date;
        int lastGiftDay = 2;
        date = date.addDays(1);
        int kills = 0, killedBefore = 0, killedAfter = 0, finishedAlone = 0, days = 2, restarts = 0;
        for (int run = 0; run < 260 || kills < 150; ++run) {
            QVERIFY2(run < 600, "too few runs were killed");
            const killedChild child = killedChild::run({"--open-home", userDir, date.toString(Qt::ISODate), shownLog}, moments,
                                           visitUs / 4, visitUs, 20000);
            QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
            const QString when = QString("run %1 on %2").arg(run).arg(date.toString(Qt::ISODate));

            const QDate stored = QDate::fromString(settingsStore::getString(keys::giftDate), Qt::ISODate);
            const bool given = stored == date;
            QVERIFY2(given || stored == lastGiftDate, qPrintable(when + ": the date is " + stored.toString()));
            if (given) {
                // the day goes on after one day, and starts again after a longer gap
                const int expected = lastGiftDate.daysTo(date) == 1 ? lastGiftDay % 7 + 1 : 1;
                QCOMPARE(settingsStore::getInt(keys::currentGiftDay), expected);
                QCOMPARE(settingsStore::getInt(keys::giftDay), date.dayOfYear());
                record(date, expected);
                lastGiftDate = date;
                lastGiftDay = expected;
                ++days;
                restarts += expected == 1 ? 1 : 0;
            }
            if (child.killed)
                ++(given ? killedAfter : killedBefore);
            ++(child.killed ? kills : finishedAlone);
            QVERIFY2(child.killed || given, qPrintable(when + ": a whole visit gave nothing"));

            // exactly the recorded days' gifts: none twice, none of a day not recorded
            QVERIFY2(settingsStore::getString(keys::myPacks) == inventory,
                     qPrintable(when + ": the inventory is " + settingsStore::getString(keys::myPacks) + ", not " + inventory));
            QVERIFY2(collectionText() == cardsText(), qPrintable(when + ": the collection is " + collectionText()));
            // every panel that stood on screen showed a recorded gift of its day
            for (const shownLine &line : shownLines(shownLog))
                QVERIFY2(recorded.value(line.date) == line.day,
                         qPrintable(when + ": the panel showed day " + QString::number(line.day) + " of "
                                    + line.date.toString(Qt::ISODate) + ", recorded as "
                                    + QString::number(recorded.value(line.date))));

            if (given)
                date = date.addDays(gaps.bounded(8) == 0 ? 2 : 1);
        }
        const qsizetype shown = shownLines(shownLog).size();
        qInfo("%d kills (%d before the gift was recorded, %d after), %d visits ended before their kill, "
              "%d days given (%d of them day 1 again), %lld panels shown, a visit takes %d ms",
              kills, killedBefore, killedAfter, finishedAlone, days, restarts, qlonglong(shown), visitUs / 1000);
        QVERIFY2(killedBefore > 0 && killedAfter > 0, "the kills did not fall on both sides of the gift");
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--open-home") == 0)
        return openHome(QString::fromLocal8Bit(argv[2]), QDate::fromString(QString::fromLatin1(argv[3]), Qt::ISODate),
                        QString::fromLocal8Bit(argv[4]));
    tst_dailyGiftKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dailyGiftKill.moc"
