// The zoom panel on every screen that shows a card large: a tap on a card opens it with that
// card, a tap on it (or beside it, or on its CLOSE button where it has one) closes it, the screen
// is dimmed behind it where it is modal, and the back key puts it away before the screen takes
// a step.
#include "ui/card/cardLoader.h"
#include "clubFixture.h"
#include "clubScreens.h"
#include "ui/screenSwitcher.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "rules/packs/packStore.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testTimeout.h"
#include "tornPack.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace clubScreens;

namespace {
enum class screenKind { savedPack, ownedCards, packResults, squad };
enum class closeWay { tapCard, tapBeside, closeButton };

// A point of the window beside every look of the panel, at its right, where no screen moves.
constexpr QPoint beside(536, 300);

cardLoader *loaderOf(QQuickItem *card)
{
    return card ? card->property("loader").value<cardLoader *>() : nullptr;
}

// Opens the screen with cards to zoom and returns the card a player taps (and which the panel
// must show): a saved pack's third card, the first owned card, the third card of a pack's
// results, or a striker's slot while the player search is open for the other striker.
QQuickItem *openScreen(screenHarness &game, screenKind kind)
{
    settingsStore::setInt(keys::newClub, 1);
    switch (kind) {
    case screenKind::savedPack: {
        clubFixture::savePack("Zoomed", clubFixture::catalogueIds("r", 4), 120);
        settingsStore::setString(keys::choosenPack, "Zoomed");
        if (!game.switchTo("LoadSavedPack"))
            return nullptr;
        QObject *pack = game.find("loadSelectedPack");
        if (!QTest::qWaitFor([&] { return pack->property("touchable").toBool(); }, testTimeout::ms(8000)))
            return nullptr;
        QQuickItem *card = game.item("packCard2");
        return QTest::qWaitFor([&] { return card->opacity() == 1.0; }, testTimeout::ms(3000)) ? card : nullptr;
    }
    case screenKind::ownedCards: {
        clubFixture::ownFirst("r", 3);
        settingsStore::setString(keys::mySelectedPlayers, "r");
        settingsStore::setString(keys::mySelectedPercent, "1%");
        settingsStore::setInt(keys::maxPack, 0);
        if (!game.switchTo("ShowMyPlayers"))
            return nullptr;
        game.wait(1.0); // the list's fade
        // the cards are made a few a frame after the page came
        QQuickItem *card = nullptr;
        return QTest::qWaitFor([&] { return (card = inOrder(game.item("playerList"), "ownedCard").value(0)) != nullptr; },
                               testTimeout::ms(5000))
                   ? card
                   : nullptr;
    }
    case screenKind::packResults: {
        const QStringList ids = clubFixture::catalogueIds("r", 6);
        settingsStore::setString(keys::mySelectedPack, "1");
        tornPack::handOver("1", ids);
        if (!game.switchTo("ShowPlayers"))
            return nullptr;
        auto *results = game.screen()->findChild<loadPlayerImageFull *>();
        if (!results || !QTest::qWaitFor([&] { return results->buttonsEnabled(); }, testTimeout::ms(8000)))
            return nullptr;
        return childNamed(game.item("2"), "resultCard");
    }
    case screenKind::squad: {
        clubFixture::saveSquad("Zoomed", "4-4-2", clubFixture::catalogueIds("r", 11));
        settingsStore::setString(keys::choosenSquad, "Zoomed");
        if (!game.switchTo("CreateSquad"))
            return nullptr;
        // the editor places the formation and fills its slots on turns of its own
        QQuickItem *striker = nullptr;
        QQuickItem *other = nullptr;
        if (!QTest::qWaitFor([&] {
                striker = game.item("ST-1");
                other = game.item("ST-2");
                return striker && other && loaderOf(other)->hasPlayer();
            }, testTimeout::ms(3000)))
            return nullptr;
        game.wait(1.2); // the formation's fade
        // the first tap opens the search; with the search open, a slot's card is shown large
        if (!game.tapAt(striker))
            return nullptr;
        QQuickItem *search = game.item("playerChooser");
        return QTest::qWaitFor([&] { return search->opacity() == 1.0; }, testTimeout::ms(3000)) ? other : nullptr;
    }
    }
    return nullptr;
}

QRgb pixelBeside(screenHarness &game)
{
    return game.window()->grabWindow().pixel(beside * game.window()->effectiveDevicePixelRatio());
}

[[nodiscard]] bool opened(QQuickItem *zoom)
{
    return QTest::qWaitFor([&] { return zoom->isVisible() && !zoom->property("moving").toBool(); }, testTimeout::ms(3000))
        && zoom->opacity() == 1.0;
}
} // namespace

class tst_zoomPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTapOnACardShowsItLargeAndATapPutsItAway_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("modal");
        QTest::newRow("saved pack, tap on the card") << int(screenKind::savedPack) << int(closeWay::tapCard) << true;
        QTest::newRow("saved pack, tap beside") << int(screenKind::savedPack) << int(closeWay::tapBeside) << true;
        QTest::newRow("saved pack, CLOSE") << int(screenKind::savedPack) << int(closeWay::closeButton) << true;
        QTest::newRow("owned cards, tap on the card") << int(screenKind::ownedCards) << int(closeWay::tapCard) << true;
        QTest::newRow("owned cards, tap beside") << int(screenKind::ownedCards) << int(closeWay::tapBeside) << true;
        QTest::newRow("owned cards, CLOSE") << int(screenKind::ownedCards) << int(closeWay::closeButton) << true;
        QTest::newRow("pack results, tap on the card") << int(screenKind::packResults) << int(closeWay::tapCard) << true;
        QTest::newRow("pack results, tap beside") << int(screenKind::packResults) << int(closeWay::tapBeside) << true;
        QTest::newRow("squad, tap on the card") << int(screenKind::squad) << int(closeWay::tapCard) << false;
    }
    void aTapOnACardShowsItLargeAndATapPutsItAway()
    {
        QFETCH(int, kind);
        QFETCH(int, way);
        QFETCH(bool, modal);
        screenHarness game;
        QQuickItem *tapped = openScreen(game, screenKind(kind));
        QVERIFY(tapped && loaderOf(tapped));
        const QString id = loaderOf(tapped)->playerId();
        QVERIFY(!id.isEmpty());
        QQuickItem *zoom = game.item("zoomPanel");
        QVERIFY(zoom && !zoom->isVisible());
        const QRgb before = pixelBeside(game);

        QVERIFY(game.tapAt(tapped));
        QVERIFY(opened(zoom));
        QQuickItem *large = game.item("zoomCard");
        QCOMPARE(loaderOf(large)->playerId(), id);
        QVERIFY(loaderOf(large)->hasPlayer());
        QVERIFY(!loaderOf(large)->compact());
        QTRY_COMPARE_WITH_TIMEOUT(large->findChild<QQuickItem *>("playerPicture")->opacity(), 1.0, testTimeout::ms(5000));
        // a modal panel dims the screen beside it; the squad's leaves it as it was
        const QRgb after = pixelBeside(game);
        if (modal)
            QVERIFY2(qGray(after) < qGray(before) * 0.5 + 2, qPrintable(QString::number(qGray(after))));
        else
            QCOMPARE(QColor(after), QColor(before));

        switch (closeWay(way)) {
        case closeWay::tapCard:
            QVERIFY(game.tapAt(large));
            break;
        case closeWay::tapBeside:
            QVERIFY(game.tapAt(game.screen(), beside));
            break;
        case closeWay::closeButton:
            QVERIFY(game.tap("zoomCloseButton"));
            break;
        }
        QVERIFY(QTest::qWaitFor([&] { return !zoom->isVisible(); }, testTimeout::ms(3000)));
        // the screen is as it was, and takes taps again
        QCOMPARE(QColor(pixelBeside(game)), QColor(before));
        QVERIFY(game.tapAt(tapped));
        QVERIFY(opened(zoom));
    }

    // The back key with a card shown large puts the card away and the screen stays; the next
    // press takes the screen's own step: the club's screens and the results lead on, the squad
    // editor closes the search the card was shown beside.
    void theBackKeyPutsTheCardAwayFirst_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("screenAfter");
        QTest::newRow("saved pack") << int(screenKind::savedPack) << "ShowPacks";
        QTest::newRow("owned cards") << int(screenKind::ownedCards) << "MyPlayers";
        QTest::newRow("pack results") << int(screenKind::packResults) << "PackOpener";
        QTest::newRow("squad") << int(screenKind::squad) << "CreateSquad";
    }
    void theBackKeyPutsTheCardAwayFirst()
    {
        QFETCH(int, kind);
        QFETCH(QString, screenAfter);
        screenHarness game;
        QQuickItem *tapped = openScreen(game, screenKind(kind));
        QVERIFY(tapped);
        const QString screen = game.screen()->objectName();
        QQuickItem *zoom = game.item("zoomPanel");
        QVERIFY(game.tapAt(tapped));
        QVERIFY(opened(zoom));
        QQuickItem *search = game.item("playerChooser");
        const int switches = screenSwitcher::instance()->switchCount();
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !zoom->isVisible(); }, testTimeout::ms(3000)));
        game.wait(0.3);
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
        QCOMPARE(game.screen()->objectName(), screen);
        if (search)
            QVERIFY(search->isVisible() && search->opacity() == 1.0);

        QTest::keyClick(game.window(), Qt::Key_Escape);
        if (screenAfter != screen) {
            QVERIFY(game.waitForScreen(screenAfter));
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return !search->isVisible(); }, testTimeout::ms(3000)));
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
        QVERIFY(!zoom->isVisible());
    }
};

QTEST_MAIN(tst_zoomPanel)
#include "tst_zoomPanel.moc"
