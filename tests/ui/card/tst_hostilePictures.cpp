// A picture server that misbehaves, seen from the collection browser and its zoom panel: one that
// takes the request and never answers, one that redirects for ever, one that sends a byte now and
// then for ever, one that has no pictures, one that sends 8 MB, and one whose picture says it is
// 100,000 x 100,000 pixels. The screen keeps
// drawing frames and answering taps while the transfers hang, every transfer ends (timeout,
// redirect limit, size limit, the size check before decoding), a card with nothing to show takes
// the picture the game ships, and the memory the game holds stays flat over many such loads.
#include "ui/card/LoadMyPlayerImages.h"
#include "ui/card/cardLoader.h"
#include "ui/card/cardPicture.h"
#include "rules/cards/pictureServer.h"
#include "clubFixture.h"
#include "clubScreens.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "pictureServerFixture.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>
#include <unistd.h>

using namespace clubScreens;
using answer = pictureServerFixture::answer;

namespace {
// The memory the process holds now (resident set), in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// A counter of the frames the window draws, as the animation system ticks them.
std::unique_ptr<QQuickItem> frameCounter(screenHarness &game)
{
    return game.makeItem(QStringLiteral("Item { id: counter; property int frames: 0\n"
                                        "  FrameAnimation { running: true; onTriggered: counter.frames++ } }"),
                         QStringLiteral("frameCounter"), 0);
}

int framesOf(const std::unique_ptr<QQuickItem> &counter)
{
    return counter->property("frames").toInt();
}

struct browser
{
    QList<QQuickItem *> cards;
    QList<LoadMyPlayerImages *> images;

    [[nodiscard]] int pending() const
    {
        int n = 0;
        for (const LoadMyPlayerImages *i : images)
            n += i->pendingLoads();
        return n;
    }
};

// Opens the collection browser on the owned cards of class r and waits until every card has its row;
// no cards when they do not all come.
browser openBrowser(screenHarness &game, int cards)
{
    browser b;
    settingsStore::setString(keys::mySelectedPlayers, QStringLiteral("r"));
    settingsStore::setString(keys::mySelectedPercent, QStringLiteral("1%"));
    settingsStore::setInt(keys::maxPack, 0);
    if (!game.switchTo(QStringLiteral("ShowMyPlayers")))
        return b;
    const bool came = QTest::qWaitFor([&] {
        b.cards = inOrder(game.screen(), QStringLiteral("ownedCard"));
        if (b.cards.size() != cards)
            return false;
        for (QQuickItem *card : b.cards) {
            auto *loader = card->property("loader").value<cardLoader *>();
            if (!loader || !loader->hasPlayer())
                return false;
        }
        return true;
    }, testTimeout::ms(15000));
    if (!came) {
        b.cards.clear();
        return b;
    }
    for (QQuickItem *card : b.cards)
        b.images << card->property("loader").value<cardLoader *>()->images();
    return b;
}

void pointAt(const pictureServerFixture &server)
{
    pictureServer::setBaseAddress(pictureServer::kind::player, server.baseUrl(QStringLiteral("/players/")));
    pictureServer::setBaseAddress(pictureServer::kind::nation, server.baseUrl(QStringLiteral("/nations/")));
    pictureServer::setBaseAddress(pictureServer::kind::club, server.baseUrl(QStringLiteral("/clubs/")));
}

[[nodiscard]] bool shipped(const QString &folder, const QString &id)
{
    return QFile::exists(platform::packagedDataDir() + QStringLiteral("/pictures/") + folder + QLatin1Char('/') + id
                         + QStringLiteral(".png"));
}

const int ownedCards = 9;
} // namespace

class tst_hostilePictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        timeSource::setScale(0.02);
    }
    void cleanup()
    {
        pictureServer::reset();
    }

    void aHostileServerNeverHoldsUpTheScreen_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("takes the request and never answers") << int(answer::stall);
        QTest::newRow("redirects to itself for ever") << int(answer::redirectLoop);
        QTest::newRow("sends a byte now and then, for ever") << int(answer::trickle);
        QTest::newRow("has no pictures") << int(answer::notFound);
        QTest::newRow("sends 8 MB") << int(answer::hugeBody);
        QTest::newRow("claims 100,000 x 100,000 pixels") << int(answer::giantHeader);
    }
    void aHostileServerNeverHoldsUpTheScreen()
    {
        QFETCH(int, how);
        const auto hostile = answer(how);
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::own(clubFixture::catalogueIds(QStringLiteral("r"), ownedCards));
        pictureServerFixture server;
        QVERIFY(server.listening());
        server.setFallback(hostile);
        pointAt(server);
        auto counter = frameCounter(game);
        QVERIFY(counter);

        // a timeout far away: whatever hangs, hangs while the player goes on
        pictureServer::setTransferTimeoutMs(120000);
        browser shown = openBrowser(game, ownedCards);
        QCOMPARE(shown.cards.size(), ownedCards);
        const bool hangs = hostile == answer::stall || hostile == answer::trickle;
        if (hangs)
            QVERIFY(QTest::qWaitFor([&] { return server.openConnections() > 0; }, testTimeout::ms(10000)));
        const int before = framesOf(counter);
        QVERIFY(game.tapAt(shown.cards.at(0)));
        QQuickItem *zoom = game.item(QStringLiteral("zoomPanel"));
        QVERIFY(zoom);
        QVERIFY(QTest::qWaitFor([&] { return zoom->isVisible() && !zoom->property("moving").toBool(); }, testTimeout::ms(10000)));
        QVERIFY(QTest::qWaitFor([&] { return framesOf(counter) >= before + 30; }, testTimeout::ms(30000)));
        if (hostile == answer::stall) // (a trickle is not always kept up by the client as long)
            QVERIFY2(shown.pending() > 0, qPrintable(QStringLiteral("the hanging transfers ended before the frames were counted "
                                                                    "(%1 connections open, %2 requests)")
                                                         .arg(server.openConnections())
                                                         .arg(server.requests().size())));
        game.screenshot(QStringLiteral("ShowMyPlayers-hostileServer-zoom"));
        QVERIFY(game.tap(QStringLiteral("zoomCloseButton")));
        QVERIFY(QTest::qWaitFor([&] { return !zoom->isVisible(); }, testTimeout::ms(10000)));

        // with the usual kind of timeout, every transfer ends
        pictureServer::setTransferTimeoutMs(1000);
        shown = openBrowser(game, ownedCards);
        QCOMPARE(shown.cards.size(), ownedCards);
        QVERIFY2(QTest::qWaitFor([&] { return shown.pending() == 0; }, testTimeout::ms(60000)), "a transfer never ended");

        // a card shows the picture the game ships for it, or none; never one from the server
        for (int k = 0; k < ownedCards; ++k) {
            LoadMyPlayerImages *images = shown.images.at(k);
            const auto *player = shown.cards.at(k)->findChild<cardPicture *>(QStringLiteral("playerPicture"));
            QVERIFY(player);
            QCOMPARE(player->hasImage(), shipped(QStringLiteral("players"), images->playerImageId()));
            QCOMPARE(!images->nationImage().isNull(), shipped(QStringLiteral("nations"), images->playerNationId()));
            QCOMPARE(!images->clubImage().isNull(), shipped(QStringLiteral("clubs"), images->playerClubId()));
            QVERIFY(QTest::qWaitFor([&] { return images->playerOpacity() == 1.0; }, testTimeout::ms(10000)));
        }
        QVERIFY(!server.requests().isEmpty());

        // a redirect is followed a few times, then given up
        if (hostile == answer::redirectLoop) {
            QHash<QString, int> first, hops;
            for (const QString &path : server.paths())
                (path.contains(QLatin1String("hop=")) ? hops : first)[path.section(QLatin1Char('?'), 0, 0)] += 1;
            QVERIFY(!first.isEmpty());
            for (auto it = first.cbegin(); it != first.cend(); ++it)
                QVERIFY2(hops.value(it.key()) <= pictureServer::maxRedirects * it.value(),
                         qPrintable(QStringLiteral("%1: %2 hops for %3 loads").arg(it.key()).arg(hops.value(it.key())).arg(it.value())));
        }
        game.screenshot(QStringLiteral("ShowMyPlayers-hostileServer"));
    }

    // Many loads against a server that sends far too much, or a picture too large to decode: the
    // process holds no more memory afterwards than a few pictures' worth.
    void memoryStaysFlat_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("8 MB answers") << int(answer::hugeBody);
        QTest::newRow("100,000 x 100,000 pixels") << int(answer::giantHeader);
    }
    void memoryStaysFlat()
    {
        QFETCH(int, how);
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::own(clubFixture::catalogueIds(QStringLiteral("r"), ownedCards));
        pictureServerFixture server;
        QVERIFY(server.listening());
        server.setFallback(answer(how));
        pointAt(server);
        pictureServer::setTransferTimeoutMs(5000);

        const auto oneRound = [&] {
            const browser shown = openBrowser(game, ownedCards);
            return shown.cards.size() == ownedCards && QTest::qWaitFor([&] { return shown.pending() == 0; }, testTimeout::ms(60000));
        };
        QVERIFY(oneRound()); // the first round sets up what every round shares
        const int requestsBefore = int(server.requests().size());
        const qint64 before = residentBytes();
        QVERIFY(before > 0);
        const int rounds = 6;
        for (int round = 0; round < rounds; ++round)
            QVERIFY(oneRound());
        const int requests = int(server.requests().size()) - requestsBefore;
        QVERIFY(requests >= rounds * ownedCards * 3);
        const qint64 grown = residentBytes() - before;
        // an 8 MB answer kept per request would be gigabytes here; a decoded 100,000 x 100,000
        // picture alone is 40 GB
        qInfo("%d hostile requests; resident memory grew by %.1f MB", requests, double(grown) / (1024 * 1024));
        QVERIFY2(grown < qint64(96) * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(grown)));
    }
};

QTEST_MAIN(tst_hostilePictures)
#include "tst_hostilePictures.moc"
