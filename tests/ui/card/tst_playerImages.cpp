/*
 * Exercises the loading of a card's player, nation and club pictures against a test server that
 * can answer, fail or stall on demand. Before a test runs, init starts a fresh server and points
 * the three picture kinds at it, and cleanup takes both back. A test typically opens a screen, has
 * cardWithIds build a card with its ids set, starts loads through the card's LoadMyPlayerImages
 * and waits for them with loadsEnd. The outcome is then read from the cardPicture items (image,
 * size, opacity) and from the requests the server recorded.
 */
#include "ui/card/LoadMyPlayerImages.h"
#include "ui/card/cardLoader.h"
#include "ui/card/cardPicture.h"
#include "rules/cards/pictureServer.h"
#include "pictureServerFixture.h"
#include "rules/data/platform.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// A Card on top of the open screen, made from a line of QML.
std::unique_ptr<QQuickItem> makeCard(screenHarness &game, const QString &body)
{
    return game.makeItem(body, QStringLiteral("CardUnderTest"), 100);
}

// Gives null for a null card, and also when the "loader" property is missing or holds another
// type, because the QVariant then converts to a null pointer.
cardLoader *loaderOf(QQuickItem *card)
{
    return card ? card->property("loader").value<cardLoader *>() : nullptr;
}

// Searches the whole object tree below the card by objectName and type. A renamed or missing child
// gives null, which is why the tests verify these pointers before using them.
cardPicture *picture(QQuickItem *card, const char *name)
{
    return card ? card->findChild<cardPicture *>(name) : nullptr;
}

// Samples one pixel, which is enough because the tests compare it with a single flat colour. A
// null image gives 0, which QColor reads as black, so a missing picture cannot pass for any of the
// colours compared here.
QRgb centreColour(const cardPicture *p)
{
    const QImage image = p->image();
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
}

// Runs the event loop until the loader counts no pending loads, and returns at once if there are
// none. True means only that the loads are over, not that they succeeded: callers check hasImage
// or the loadFinished signal for that.
[[nodiscard]] bool loadsEnd(LoadMyPlayerImages *images, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&] { return images->pendingLoads() == 0; }, testTimeout::ms(timeoutMs));
}
} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one and around each
// row of a data-driven one. Recorded requests and prepared answers therefore do not carry over
// from one row to the next.
class tst_playerImages : public QObject
{
    Q_OBJECT

    std::unique_ptr<pictureServerFixture> m_server;

    // Gives the three kinds different path prefixes on the same server, so a recorded path shows
    // which kind of picture was asked for. The addresses are set through static calls and outlive
    // the fixture, so cleanup has to reset them.
    void pointAt(pictureServerFixture &server)
    {
        pictureServer::setBaseAddress(pictureServer::kind::player, server.baseUrl("/players/"));
        pictureServer::setBaseAddress(pictureServer::kind::nation, server.baseUrl("/nations/"));
        pictureServer::setBaseAddress(pictureServer::kind::club, server.baseUrl("/clubs/"));
    }

    // One card with its picture ids set, ready to load.
    struct loadedCard
    {
        // Owns the card. The raw pointers below point into its object tree and are valid only as
        // long as this struct lives. The tests declare it after the harness, so the card is
        // destroyed before the engine and window it was made in.
        std::unique_ptr<QQuickItem> card;
        LoadMyPlayerImages *images = nullptr;
        cardPicture *player = nullptr;
        cardPicture *nation = nullptr;
        cardPicture *club = nullptr;
    };
    // Sets the ids but starts no load; the tests do that themselves, so they can first prepare
    // answers, spies and the overlay. If the card cannot be made, the struct comes back with its
    // pointers null. A caller passing its own QML should keep autoLoad off.
    loadedCard cardWithIds(screenHarness &game, const QString &pictureId, const QString &background = "CardLooks/goldRare",
                           const QString &qml = "Card { autoLoad: false; width: 180 }")
    {
        loadedCard c;
        c.card = makeCard(game, qml);
        if (!c.card)
            return c;
        c.images = loaderOf(c.card.get())->images();
        c.images->setPlayerImageId(pictureId);
        // These fixed ids lead to /nations/45.png and /clubs/678.png, the paths the tests prepare
        // and expect. The league id below leads to no request of its own.
        c.images->setPlayerNationId("45");
        c.images->setPlayerClubId("678");
        c.images->setPlayerLeagueId("13");
        c.images->setBackgroundName(background);
        c.player = picture(c.card.get(), "playerPicture");
        c.nation = picture(c.card.get(), "nationFlag");
        c.club = picture(c.card.get(), "clubBadge");
        return c;
    }

private Q_SLOTS:
    void init()
    {
        // The server must be listening before pointAt asks for its addresses. A failed check here
        // makes Qt Test skip the test function itself.
        m_server = std::make_unique<pictureServerFixture>();
        QVERIFY(m_server->listening());
        pointAt(*m_server);
    }
    void cleanup()
    {
        m_server.reset();
        pictureServer::reset();
    }

    void theComponentLoads()
    {
        screenHarness game;
        // A qrc address is loaded synchronously, so isReady can be checked straight away;
        // errorString names the QML error if there is one.
        QQmlComponent component(&game.engine(), QUrl("qrc:/qt/qml/Zembra/Card.qml"));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }

    void everyRequestNamesItsPictureAndCarriesTheHeader()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        m_server->setFallback(pictureServerFixture::answer::picture, Qt::green);
        loadedCard c = cardWithIds(game, "p1234");
        QVERIFY(c.images && c.player && c.nation && c.club);
        c.images->startLoadingForced(false);
        QVERIFY(loadsEnd(c.images));

        // The three loads run side by side and may reach the server in any order, so the paths are
        // sorted before comparing. Only the player's address carries the ?v=9 query.
        QStringList paths = m_server->paths();
        paths.sort();
        QCOMPARE(paths, (QStringList{"/clubs/678.png", "/nations/45.png", "/players/p1234.png?v=9"}));
        for (const auto &r : m_server->requests())
            QCOMPARE(r.headers.value("user-agent"), QByteArray("Mozilla/5.0"));

        // all three arrive and fade in
        for (cardPicture *p : {c.player, c.nation, c.club}) {
            QVERIFY2(p->hasImage(), qPrintable(p->objectName()));
            QCOMPARE(QColor(centreColour(p)), QColor(Qt::green));
            // The image is there as soon as the load is over, but the fade is still running then,
            // so the opacity has to be waited for.
            QTRY_COMPARE_WITH_TIMEOUT(p->opacity(), 1.0, testTimeout::ms(5000));
        }
    }

    // An id starting with "p" is a figure and a plain number is a head; together with compact this
    // decides the geometry. A figure on a full card turns the overlay on, a figure on a compact
    // card leaves it alone, and a head turns it off. The "empty" background gives the same place
    // as the other compact head.
    void thePlayerPictureIsPlacedByItsKindAndTheCard_data()
    {
        QTest::addColumn<QString>("pictureId");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QRectF>("geometry");
        QTest::addColumn<bool>("overlayBefore");
        QTest::addColumn<bool>("overlayAfter");
        // The geometry is in the card's own units, 330 across, not in window pixels. This figure
        // spans 110 to 320, which fits although the card under test is only 200 wide.
        QTest::newRow("figure on a full card") << "p55" << "CardLooks/goldRare" << false << QRectF(110, 26, 210, 280) << false << true;
        QTest::newRow("figure on a compact card, overlay shown stays")
            << "p55" << "CardLooks/goldRareSmall" << true << QRectF(64, 14, 105, 140) << true << true;
        QTest::newRow("figure on a compact card, overlay hidden stays")
            << "p55" << "CardLooks/goldRareSmall" << true << QRectF(64, 14, 105, 140) << false << false;
        QTest::newRow("head on a full card") << "55" << "CardLooks/totsCard" << false << QRectF(55, 93, 220, 220) << true << false;
        QTest::newRow("head on a compact card") << "55" << "CardLooks/totsCardSmall" << true << QRectF(25, 11, 128, 128) << true << false;
        QTest::newRow("head in an empty slot") << "55" << "empty" << true << QRectF(25, 11, 128, 128) << true << false;
    }
    void thePlayerPictureIsPlacedByItsKindAndTheCard()
    {
        QFETCH(QString, pictureId);
        QFETCH(QString, background);
        QFETCH(bool, compact);
        QFETCH(QRectF, geometry);
        QFETCH(bool, overlayBefore);
        QFETCH(bool, overlayAfter);
        screenHarness game;
        loadedCard c = cardWithIds(game, pictureId, background,
                                   QString("Card { autoLoad: false; width: 200; compact: %1 }").arg(compact ? "true" : "false"));
        QVERIFY(c.player);
        auto *overlay = c.card->findChild<QQuickItem *>("fadeOverlay");
        QVERIFY(overlay);
        // Starts the overlay from the row's own state, so that a change shows as a change and
        // "left alone" can be told from "set".
        c.images->setFadeOverlay(overlayBefore);
        c.images->LoadPlayerImage();
        // Checked before waiting for the load: the place, the stacking and the overlay are settled
        // inside LoadPlayerImage and do not depend on what the server answers.
        QCOMPARE(QRectF(c.player->x(), c.player->y(), c.player->width(), c.player->height()), geometry);
        QCOMPARE(c.player->z(), 1.0);
        QCOMPARE(overlay->isVisible(), overlayAfter);
        // Lets the load finish before the card and the harness are destroyed at the end of the
        // row.
        QVERIFY(loadsEnd(c.images));
    }

    void aPictureIsDecodedAtTheSizeOfItsSlot_data()
    {
        QTest::addColumn<QString>("pictureId");
        QTest::addColumn<QSize>("served");
        QTest::addColumn<int>("cardWidth");
        QTest::addColumn<QSize>("expected");
        // a full card 165 wide is half the card's own units: a head slot of 220 is 110 pixels
        QTest::newRow("large head shrinks") << "12" << QSize(800, 800) << 165 << QSize(110, 110);
        QTest::newRow("small head grows") << "12" << QSize(40, 40) << 165 << QSize(110, 110);
        // The figure's slot is 210 x 280 and the card is at full scale. A square 600 x 600 picture
        // is limited by the width, so it becomes 210 x 210 instead of filling the height.
        QTest::newRow("figure keeps its proportions") << "p12" << QSize(600, 600) << 330 << QSize(210, 210);
        // The scale is 360 / 330, so the head slot of 220 becomes 240 pixels, larger than the 200
        // served.
        QTest::newRow("at 360 wide") << "12" << QSize(200, 200) << 360 << QSize(240, 240);
    }
    void aPictureIsDecodedAtTheSizeOfItsSlot()
    {
        QFETCH(QString, pictureId);
        QFETCH(QSize, served);
        QFETCH(int, cardWidth);
        QFETCH(QSize, expected);
        screenHarness game;
        m_server->setFallback(pictureServerFixture::answer::picture, Qt::blue, served);
        loadedCard c = cardWithIds(game, pictureId, "CardLooks/goldRare",
                                   QString("Card { autoLoad: false; width: %1 }").arg(cardWidth));
        c.images->LoadPlayerImage();
        QVERIFY(loadsEnd(c.images));
        QVERIFY(c.player->hasImage());
        // The expected sizes are in logical pixels, while the image is decoded in device pixels:
        // at a ratio of 2, a slot of 110 needs an image 220 wide. Rounding covers fractional
        // ratios, such as 110 x 1.25 = 137.5, which gives 138.
        const double ratio = game.window()->effectiveDevicePixelRatio();
        QCOMPARE(c.player->image().size(), QSize(qRound(expected.width() * ratio), qRound(expected.height() * ratio)));
        QCOMPARE(c.player->image().format(), QImage::Format_ARGB32_Premultiplied);
    }

    void aFailedPictureLeavesThePreviousOne_data()
    {
        QTest::addColumn<int>("failure");
        QTest::newRow("not found") << int(pictureServerFixture::answer::notFound);
        QTest::newRow("broken picture") << int(pictureServerFixture::answer::broken);
        QTest::newRow("header says 5000 x 5000") << int(pictureServerFixture::answer::hugeHeader);
        QTest::newRow("body of 8 MB") << int(pictureServerFixture::answer::hugeBody);
    }
    void aFailedPictureLeavesThePreviousOne()
    {
        QFETCH(int, failure);
        screenHarness game;
        // Answers are prepared by path without the query, while paths() reports it: this answer
        // serves the request recorded as /players/1.png?v=9.
        m_server->setAnswer("/players/1.png", pictureServerFixture::answer::picture, Qt::yellow);
        m_server->setAnswer("/players/2.png", pictureServerFixture::answer(failure));
        loadedCard c = cardWithIds(game, "1");
        QVERIFY(c.images && c.player && c.nation && c.club);
        c.images->LoadPlayerImage();
        QVERIFY(loadsEnd(c.images));
        QTRY_COMPARE_WITH_TIMEOUT(c.player->opacity(), 1.0, testTimeout::ms(5000));
        // The cache key identifies the image data itself, so an equal key later proves that the
        // same image was kept, not that a similar one was decoded again.
        const qint64 before = c.player->image().cacheKey();
        QCOMPARE(QColor(centreColour(c.player)), QColor(Qt::yellow));

        // Created after the first load has ended, so it counts the second load alone. Argument 1
        // of loadFinished tells whether the load succeeded.
        QSignalSpy finished(c.images, &LoadMyPlayerImages::loadFinished);
        c.images->setPlayerImageId("2");
        c.images->LoadPlayerImage();
        // The old picture is hidden as soon as a load starts, before any answer has come, so this
        // is compared without waiting.
        QCOMPARE(c.player->opacity(), 0.0);
        QVERIFY(loadsEnd(c.images));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(m_server->paths().contains("/players/2.png?v=9"));
        // the previous picture comes back with the fade
        QCOMPARE(c.player->image().cacheKey(), before);
        QTRY_COMPARE_WITH_TIMEOUT(c.player->opacity(), 1.0, testTimeout::ms(5000));
    }

    void aStalledServerIsGivenUp()
    {
        screenHarness game;
        // Set before the load starts, and short, so that the stalled request is given up well
        // within the ten seconds allowed below.
        pictureServer::setTransferTimeoutMs(300);
        m_server->setAnswer("/clubs/678.png", pictureServerFixture::answer::stall);
        loadedCard c = cardWithIds(game, "1");
        QVERIFY(c.images && c.player && c.nation && c.club);
        QSignalSpy finished(c.images, &LoadMyPlayerImages::loadFinished);
        c.images->LoadClubImage();
        // One open connection shows that the request really reached the server and is being held
        // there. Without this, a load that failed before connecting would pass as a timeout.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->openConnections() == 1, testTimeout::ms(5000));
        QVERIFY(loadsEnd(c.images, 10000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(!c.club->hasImage());
        // the client lets the connection go
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, testTimeout::ms(10000));
        // The fade runs after a failed load too, even with no picture to show, so the item does
        // not stay at opacity 0.
        QTRY_COMPARE_WITH_TIMEOUT(c.club->opacity(), 1.0, testTimeout::ms(5000));
    }

    void aNewerLoadReplacesOneStillRunning()
    {
        screenHarness game;
        m_server->setAnswer("/players/1.png", pictureServerFixture::answer::stall);
        m_server->setAnswer("/players/2.png", pictureServerFixture::answer::picture, Qt::cyan);
        loadedCard c = cardWithIds(game, "1");
        QVERIFY(c.images && c.player && c.nation && c.club);
        c.images->LoadPlayerImage();
        // The first request has to be at the server before it is replaced; otherwise the test
        // could pass without a running load ever being abandoned.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->paths().contains("/players/1.png?v=9"), testTimeout::ms(5000));
        c.images->setPlayerImageId("2");
        c.images->LoadPlayerImage();
        QVERIFY(loadsEnd(c.images));
        QCOMPARE(QColor(centreColour(c.player)), QColor(Qt::cyan));
        // the first request was abandoned, not left waiting on the server
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 1, testTimeout::ms(5000)); // the second one's kept-alive connection
    }

    void withoutFadeThePicturesWaitInvisible()
    {
        screenHarness game;
        loadedCard c = cardWithIds(game, "7");
        QVERIFY(c.images && c.player && c.nation && c.club);
        // The argument becomes the loader's dontFade: the pictures are still loaded and handed to
        // their items, but the opacity stays at 0.
        c.images->startLoadingForced(true);
        QVERIFY(c.images->dontFade());
        QVERIFY(loadsEnd(c.images));
        // Gives an unwanted fade time to show itself; checked at once, the opacity could still be
        // 0 just because the fade had not begun.
        game.wait(1.0);
        for (cardPicture *p : {c.player, c.nation, c.club}) {
            QVERIFY(p->hasImage());
            QCOMPARE(p->opacity(), 0.0);
        }
        // the caller fades them itself
        c.images->Fade(LoadMyPlayerImages::Player, 0, 1);
        QTRY_COMPARE_WITH_TIMEOUT(c.player->opacity(), 1.0, testTimeout::ms(5000));
        c.images->Fade(LoadMyPlayerImages::Nation, 1, 0.5); // backwards: nothing
        QCOMPARE(c.nation->opacity(), 0.0);
    }

    // The walk-out's case: a second loader for the same ids fills its own pictures, at their own
    // size, and leaves the card's alone.
    void aSecondLoaderFillsItsOwnPictures()
    {
        screenHarness game;
        // 300 x 200 has the same 3:2 proportions as the 60 x 40 item, so the decoded picture fills
        // the slot exactly and its size can be compared without a margin.
        m_server->setAnswer("/nations/45.png", pictureServerFixture::answer::picture, Qt::magenta, QSize(300, 200));
        loadedCard c = cardWithIds(game, "7");
        QVERIFY(c.images && c.player && c.nation && c.club);
        // The item shows its loader's nationImage through a binding, and nationSlot passes the
        // item's shown size back as the size to decode for. The images alias makes the inner
        // loader reachable from C++.
        auto walk = makeCard(game, "CardPicture { id: flag; width: 60; height: 40; image: pictures.nationImage\n"
                                   "  property alias images: pictures\n"
                                   "  LoadMyPlayerImages { id: pictures; dontFade: true; playerNationId: \"45\"\n"
                                   "                       nationSlot: flag.shownSize } }");
        auto *target = qobject_cast<cardPicture *>(walk.get());
        QVERIFY(target);
        auto *walkImages = walk->property("images").value<LoadMyPlayerImages *>();
        QVERIFY(walkImages);
        walkImages->LoadNationImage();
        QVERIFY(loadsEnd(walkImages));
        QCOMPARE(QColor(centreColour(target)), QColor(Qt::magenta));
        QCOMPARE(target->image().size(), QSize(60, 40) * game.window()->effectiveDevicePixelRatio());
        // The card's own loader holds the same nation id but was not started, so a picture here
        // could only have leaked over from the second loader.
        QVERIFY(!c.nation->hasImage());
        game.wait(1.0);
        QCOMPARE(c.nation->opacity(), 0.0); // nothing of the card's own fades

        // a failure leaves the second loader's picture as it was
        const qint64 before = target->image().cacheKey();
        m_server->setAnswer("/nations/45.png", pictureServerFixture::answer::notFound);
        walkImages->LoadNationImage();
        QVERIFY(loadsEnd(walkImages));
        QCOMPARE(target->image().cacheKey(), before);
    }

    void hidingThePicturesStopsEverything()
    {
        screenHarness game;
        // Only player 9 stalls; player 8 loads normally first, so hiding is tried both on finished
        // pictures and on a load under way.
        m_server->setAnswer("/players/9.png", pictureServerFixture::answer::stall);
        loadedCard c = cardWithIds(game, "8");
        QVERIFY(c.images && c.player && c.nation && c.club);
        c.images->startLoadingForced(false);
        QVERIFY(loadsEnd(c.images));
        QTRY_COMPARE_WITH_TIMEOUT(c.player->opacity(), 1.0, testTimeout::ms(5000));
        c.images->hideImages();
        for (cardPicture *p : {c.player, c.nation, c.club})
            QCOMPARE(p->opacity(), 0.0);

        // a load still running when the card is hidden never shows up
        c.images->setPlayerImageId("9");
        c.images->LoadPlayerImage();
        QTRY_VERIFY_WITH_TIMEOUT(m_server->paths().contains("/players/9.png?v=9"), testTimeout::ms(5000));
        c.images->hideImages();
        // The server does not answer this request, so the count can drop to zero here because
        // hideImages gave the load up.
        QVERIFY(loadsEnd(c.images));
        game.wait(1.0);
        QCOMPARE(c.player->opacity(), 0.0);
    }

    void theBundledFolderIsReadThroughTheSameClient()
    {
        screenHarness game;
        // Undoes what init set up. The fixture keeps running, so a request that still went to its
        // address would be recorded and caught at the end of the test.
        pictureServer::reset(); // no server: the packaged folder
        QTemporaryDir packaged;
        platform::setPackagedDataDir(packaged.path());
        // QFile does not create missing folders, so the path has to exist before the file is
        // opened for writing.
        QDir(packaged.path()).mkpath("pictures/players");
        QFile file(packaged.path() + "/pictures/players/p3.png");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pictureServerFixture::png(Qt::darkGreen, QSize(120, 160)));
        // Closing flushes the picture to disk before the loader reads it.
        file.close();

        loadedCard c = cardWithIds(game, "p3");

        QVERIFY(c.images && c.player && c.nation && c.club);
        c.images->startLoadingForced(false);
        QVERIFY(loadsEnd(c.images));
        QCOMPARE(QColor(centreColour(c.player)), QColor(Qt::darkGreen));
        // no flag or badge in that folder: they stay empty, and nothing reached the network
        QVERIFY(!c.nation->hasImage());
        QVERIFY(m_server->requests().isEmpty());
    }

    void aClearedCardForgetsItsIds()
    {
        screenHarness game;
        loadedCard c = cardWithIds(game, "4");
        QVERIFY(c.images && c.player && c.nation && c.club);
        c.images->clearIds();
        // QString compares null and empty as equal, so this accepts either form of a cleared id.
        QCOMPARE(c.images->playerImageId(), QString());
        QCOMPARE(c.images->playerNationId(), QString());
        QCOMPARE(c.images->playerClubId(), QString());
        QCOMPARE(c.images->playerLeagueId(), QString());
        // loading without ids asks nobody and keeps the card as it was
        c.images->startLoadingForced(false);
        QVERIFY(loadsEnd(c.images));
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(!c.player->hasImage());
    }
};

// Supplies main with the application object the windows need and runs the slots. The moc include
// after it is required because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(tst_playerImages)
#include "tst_playerImages.moc"
