// A pack torn open by a game that is killed before its results, and the next start of the game.
// Each start is a process of its own, as on a phone: this test runs itself with --first-start,
// which opens a pack from the store, tears it and is killed, then with --next-start, which shows
// the torn pack's results, taps NEXT and tears the pack that comes up. The parent looks at what
// the files hold after each.
#include "rules/data/dbAccess.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "screens/packs/loadPlayerImage.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "rules/packs/pendingPack.h"
#include "ui/screenSwitcher.h"
#include "screenTest.h"
#include "ui/windowShow.h"
#include "testTimeout.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QQuickItem>
#include <QTest>
#include <csignal>
#include <map>
#include <unistd.h>

namespace {

std::map<QString, qint64> collection()
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    sqlStatement s(saved.connection(), QStringLiteral("SELECT playerName, count FROM savedPlayers"));
    std::map<QString, qint64> cards;
    while (s.step())
        cards[s.text(0)] = s.integer(1);
    return cards;
}

// A child's step that did not go as the player would see it: says which and ends the child.
int failed(int code, const char *what)
{
    qWarning("child step failed: %s", what);
    return code;
}

// The store's tile of that pack: the inventory's one or the regular one (both carry the pack id).
QQuickItem *storeTile(screenHarness &game, const QString &packId, bool inventory)
{
    QQuickItem *list = game.item(QStringLiteral("packList"));
    if (!list)
        return nullptr;
    QQuickItem *found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        auto *content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>())
            if (child->objectName() == packId && child->property("modelData").toMap().value("inventory").toBool() == inventory)
                found = child;
        return found != nullptr && list->opacity() > 0.99;
    }, testTimeout::ms(5000));
    return shown ? found : nullptr;
}

// The first start: the store, a tap on the regular pack 1, a tap on the pack, and the game dies.
int firstStart(const QString &userDir)
{
    timeSource::setScale(0.02);
    screenHarness game(QStringLiteral("SelectPack"), userDir);
    if (!game.loaded())
        return failed(10, "the window did not load");
    QQuickItem *tile = storeTile(game, QStringLiteral("1"), false);
    if (!tile || !game.tapAt(tile) || !game.waitForScreen(QStringLiteral("PackOpener")))
        return failed(11, "the regular pack 1 did not open");
    if (!game.tap(QStringLiteral("fullPack")) || pendingPack::all().size() != 1)
        return failed(12, "the pack was not torn");
    ::kill(::getpid(), SIGKILL);
    return failed(13, "still alive");
}

// The next start: the results of the torn pack, NEXT, and a tap on the pack it opens.
int nextStart(const QString &userDir)
{
    timeSource::setScale(0.02);
    screenHarness game(QStringLiteral("StartScene"), userDir);
    if (!game.loaded() || !game.waitForScreen(QStringLiteral("ShowPlayers")))
        return failed(20, "the start did not show the torn pack");
    auto *results = game.screen()->findChild<loadPlayerImageFull *>();
    if (!results || !QTest::qWaitFor([&] { return results->buttonsEnabled(); }, testTimeout::ms(8000)))
        return failed(21, "the results did not finish");
    if (!game.tap(QStringLiteral("buttonNext")) || !game.waitForScreen(QStringLiteral("PackOpener")))
        return failed(22, "NEXT did not open another pack");
    auto *draw = game.screen()->findChild<loadPlayerImage *>();
    if (!draw || !game.tap(QStringLiteral("fullPack")))
        return failed(23, "the new pack could not be tapped");
    return 0;
}

} // namespace

class tst_e2ePackRestart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A regular pack 1 torn before a kill; after the next start's results, NEXT opens another
    // regular pack 1, and tearing it leaves the pack 1 won as a reward in the inventory.
    void nextAfterAStartThatDeliveredAPack()
    {
        testEnvironment env;
        settingsStore::setString(keys::myPacks, QStringLiteral("1:30"));
        settingsStore::setInt(keys::newClub, 1); // past the first start's name prompt

        const auto run = [&](const char *start) {
            auto child = std::make_unique<QProcess>();
            child->setProcessChannelMode(QProcess::ForwardedChannels);
            child->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(start), env.userDir()});
            child->waitForFinished(testTimeout::ms(60000));
            return child;
        };

        const auto first = run("--first-start");
        QCOMPARE(first->exitStatus(), QProcess::CrashExit);
        // what the killed game left: the regular pack 1 torn and waiting, the reward pack still held
        const QList<pendingPackRecord> torn = pendingPack::all();
        QCOMPARE(torn.size(), 1);
        QCOMPARE(torn.first().packId, QStringLiteral("1"));
        QVERIFY(!torn.first().fromInventory);
        QCOMPARE(torn.first().players.size(), 6);
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("1:30"));
        QVERIFY(collection().empty());

        const auto next = run("--next-start");
        QCOMPARE(next->exitStatus(), QProcess::NormalExit);
        QCOMPARE(next->exitCode(), 0);
        // the torn pack's cards were given, once each
        std::map<QString, qint64> expected;
        for (const QString &id : torn.first().players)
            ++expected[id];
        QCOMPARE(collection(), expected);
        // the pack NEXT opened was a regular pack 1: the inventory is as it was
        const QList<pendingPackRecord> now = pendingPack::all();
        QCOMPARE(now.size(), 1);
        QCOMPARE(now.first().players.size(), 6);
        QCOMPARE(now.first().packId, QStringLiteral("1"));
        QVERIFY(!now.first().fromInventory);
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("1:30"));
    }

    // Packs whose cards a full disk kept out of the club: the next start gives every one of them,
    // the oldest on the results screen and the others straight into the club, and says so; the
    // start after it gives nothing more.
    void everyWaitingPackComesAtTheNextStart_data()
    {
        QTest::addColumn<int>("packs");        // packs with cards left waiting
        QTest::addColumn<bool>("drewNothing"); // and a pack from the inventory torn before it drew
        QTest::addColumn<QString>("notice");   // what the start tells of the packs it does not show
        QTest::newRow("one pack") << 1 << false << QString();
        QTest::newRow("two packs") << 2 << false << QStringLiteral("The cards of 1 more pack were added to your club.");
        QTest::newRow("four packs") << 4 << false << QStringLiteral("The cards of 3 more packs were added to your club.");
        QTest::newRow("four packs and one that drew nothing")
            << 4 << true << QStringLiteral("The cards of 3 more packs were added to your club.");
    }
    void everyWaitingPackComesAtTheNextStart()
    {
        QFETCH(int, packs);
        QFETCH(bool, drewNothing);
        QFETCH(QString, notice);
        testEnvironment env;
        settingsStore::setInt(keys::newClub, 1); // past the first start's name prompt
        settingsStore::setString(keys::myPacks, QStringLiteral("30:30"));
        QList<QStringList> waiting;
        std::map<QString, qint64> expected;
        for (int p = 0; p < packs; ++p) {
            QStringList cards{QStringLiteral("r7")}; // a card in every pack: its copies add up
            for (int k = 0; k < 5; ++k)
                cards << QStringLiteral("r%1").arg(100 + 10 * p + k);
            QVERIFY(pendingPack::tear(p % 2 ? QStringLiteral("30") : QStringLiteral("1"), cards,
                                      p % 2 ? packOrigin::inventory : packOrigin::regular)
                    > 0);
            if (p == 0 && drewNothing)
                QVERIFY(pendingPack::tear(QStringLiteral("30"), {}, packOrigin::inventory) > 0);
            waiting << cards;
            for (const QString &card : cards)
                ++expected[card];
        }
        const QString inventory = settingsStore::getString(keys::myPacks);
        windowShow::instance()->clearHistory();
        // at the tests' pace the notice is gone in a few frames, and the harness waits its full
        // time for a home screen that the results screen replaces: the picture is taken at a
        // slower pace than the game's own, while the notice still shows
        const bool pictures = !notice.isEmpty() && !qEnvironmentVariableIsEmpty("ZEMBRA_SCREENSHOTS");
        const double usualScale = timeSource::scale();
        if (pictures)
            timeSource::setScale(4.0);
        const auto paceBack = qScopeGuard([usualScale] { timeSource::setScale(usualScale); });
        {
            screenHarness game(QStringLiteral("StartScene"), env.userDir());
            QVERIFY(game.loaded());
            QVERIFY(game.waitForScreen(QStringLiteral("ShowPlayers")));
            // the oldest pack on the results screen, every one in the club
            auto *results = game.screen()->findChild<loadPlayerImageFull *>();
            QVERIFY(results);
            QCOMPARE(results->selectedPlayers(), waiting.first());
            // its cards are told new as they were when it was opened, before the later packs came
            QVERIFY(results->newCards().value(0).toBool());
            QCOMPARE(collection(), expected);
            QVERIFY(pendingPack::all().isEmpty());
            // the pack that drew nothing is the player's again
            QCOMPARE(settingsStore::getString(keys::myPacks),
                     drewNothing ? (inventory.isEmpty() ? QStringLiteral("30") : inventory + QStringLiteral(":30")) : inventory);
            const QStringList told = windowShow::instance()->history().filter(QStringLiteral("were added to your club"));
            QCOMPARE(told, notice.isEmpty() ? QStringList() : QStringList{notice});
            if (pictures) {
                game.wait(0.2);
                game.screenshot(QStringLiteral("ShowPlayers-waitingPacks-%1").arg(packs));
            }
            QVERIFY(QTest::qWaitFor([&] { return results->buttonsEnabled(); }, testTimeout::ms(pictures ? 30000 : 8000)));
        }
        {
            screenHarness again(QStringLiteral("StartScene"), env.userDir());
            QVERIFY(again.loaded());
            QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("StartScene"));
            QCOMPARE(collection(), expected);
        }
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--first-start") == 0)
        return firstStart(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--next-start") == 0)
        return nextStart(QString::fromLocal8Bit(argv[2]));
    tst_e2ePackRestart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2ePackRestart.moc"
