// The club's screens in every window shape and by keys alone: in a window wider than tall each
// lays its parts side by side on the landscape stage (nothing off the stage, no part over another,
// the lists in columns), a portrait window keeps the upright column; Tab reaches every button,
// tile and card with a ring, Enter and Space do what a tap does, and Tab to a tile below the fold
// scrolls it into view.
#include "blocksOnStage.h"
#include "clubFixture.h"
#include "clubScreens.h"
#include "controlKeys.h"
#include "controlsOnStage.h"
#include "rules/data/playerController.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testTimeout.h"

#include <QImage>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {
// A club with a name, a collection of two classes and three saved packs.
void seedClub()
{
    // Marks the club as named, so no name prompt lies over the screens.
    settingsStore::setInt(keys::newClub, 1);
    settingsStore::setString(keys::clubName, QStringLiteral("Landscape Rovers"));
    // The numbers matter to the tests below: 40 cards of class "r" fill the owned list far past
    // its first page, and card 24 is reached there by Tab.
    clubFixture::ownFirst(QStringLiteral("n"), 30);
    clubFixture::ownFirst(QStringLiteral("r"), 40);
    // Twelve cards and a score of 1320. Other tests count on both, so a change here has to be
    // carried into the loops over packCard0 to packCard11 and the check of the score text.
    clubFixture::savePack(QStringLiteral("First Light"), clubFixture::catalogueIds(QStringLiteral("n"), 12), 1320);
    clubFixture::savePack(QStringLiteral("Second Wind"), clubFixture::catalogueIds(QStringLiteral("r"), 6), 880);
    clubFixture::savePack(QStringLiteral("Third Time"), clubFixture::catalogueIds(QStringLiteral("n"), 3), 310);
}

// Waits for a list to exist and reach full opacity. The item is looked up in each poll, since it
// may not be there yet when the wait begins.
[[nodiscard]] bool faded(screenHarness &game, const QString &list)
{
    return QTest::qWaitFor([&] {
        QQuickItem *item = game.item(list);
        return item && item->opacity() == 1.0;
    }, testTimeout::ms(10000));
}

// Opens a club screen the way the game does and waits until its list has faded in.
[[nodiscard]] bool open(screenHarness &game, const QString &screen)
{
    // This screen shows the class named in the settings, so they are written before the switch.
    // Class "r" must be one that seedClub() gave cards to.
    if (screen == QLatin1String("ShowMyPlayers")) {
        settingsStore::setString(keys::mySelectedPlayers, QStringLiteral("r"));
        settingsStore::setString(keys::mySelectedPercent, QStringLiteral("12%"));
        settingsStore::setInt(keys::maxPack, 0);
    }
    // The name must match a pack stored by seedClub(), which therefore has to run first.
    if (screen == QLatin1String("LoadSavedPack"))
        settingsStore::setString(keys::choosenPack, QStringLiteral("First Light"));
    if (!game.switchTo(screen))
        return false;
    if (screen == QLatin1String("MyPlayers"))
        return faded(game, QStringLiteral("classGrid"));
    if (screen == QLatin1String("ShowMyPlayers")) {
        // the page's cards are made a few a frame after it came
        QObject *fill = game.find(QStringLiteral("fillPlayerScroll"));
        return faded(game, QStringLiteral("playerList")) && fill && QTest::qWaitFor([&] {
                   // Waits for ten cards, or for all of them when fewer are shown: with 40 cards
                   // the page is 10, with 3 it is 3. Without the smaller bound a short list would
                   // run into the timeout.
                   const int page = std::min(10, fill->property("shownCount").toInt());
                   return int(clubScreens::inOrder(game.item(QStringLiteral("playerList")), QStringLiteral("ownedCard")).size()) >= page;
               }, testTimeout::ms(5000));
    }
    if (screen == QLatin1String("ShowPacks"))
        return faded(game, QStringLiteral("savedList"));
    if (screen == QLatin1String("LoadSavedPack")) {
        QObject *pack = game.find(QStringLiteral("loadSelectedPack"));
        // The pack becomes touchable at the end of its cards coming out one by one, which takes
        // longer than a fade; hence the longer timeout.
        return pack && QTest::qWaitFor([&] { return pack->property("touchable").toBool(); }, testTimeout::ms(20000));
    }
    // The remaining screen in these tests, MyClub, has no list to wait for.
    return true;
}

// What is wrong with a card's face: its decoded picture smaller than it is painted on the window
// (the player sees it blown up, blocky), or no picture at all; "" when it is sharp.
QString faceDrawnAtItsSize(const QQuickItem *card)
{
    const QQuickItem *picture = card ? card->findChild<QQuickItem *>(QStringLiteral("playerPicture")) : nullptr;
    if (!picture)
        return QStringLiteral("no picture");
    const QImage image = picture->property("image").value<QImage>();
    const QSize shown = picture->property("shownSize").toSize();
    // A picture not decoded yet, or an item without a size, gets an answer of its own, so callers
    // that poll keep waiting instead of taking it for sharp.
    if (image.isNull() || shown.isEmpty())
        return QStringLiteral("nothing shown");
    // The size the picture really covers, with its proportions kept inside the shown area. A
    // 100x150 picture in an area of 300x300 is painted at 200x300, twice its own size, and is
    // reported as too small.
    const QSize painted = image.size().scaled(shown, Qt::KeepAspectRatio);
    // One pixel of slack absorbs rounding: a 199x299 picture painted at 199x300 still counts as
    // sharp.
    if (image.width() + 1 < painted.width() || image.height() + 1 < painted.height())
        return QStringLiteral("%1: a %2x%3 picture painted at %4x%5")
            .arg(card->objectName()).arg(image.width()).arg(image.height()).arg(painted.width()).arg(painted.height());
    return QString();
}

// Ready for input means visible, fully opaque and at rest. A panel still on its way would be
// photographed, measured or tapped in the wrong place.
[[nodiscard]] bool panelOpen(screenHarness &game, const QString &panel)
{
    return QTest::qWaitFor([&] {
        QQuickItem *item = game.item(panel);
        return item && item->isVisible() && item->opacity() == 1.0 && !item->property("moving").toBool();
    }, testTimeout::ms(10000));
}

// The tiles of a list (named after the pattern) that stand in its first row.
int firstRowCount(QQuickItem *list, const QString &tilePattern)
{
    // The whole name has to match. "ownedCard" thus leaves out "ownedCardKey0", and
    // "packCard[0-9]+" leaves out "packCardKey0"; otherwise a tile and its key area would be
    // counted as two.
    const QRegularExpression name(QRegularExpression::anchoredPattern(tilePattern));
    auto *content = list->property("contentItem").value<QQuickItem *>();
    qreal top = 1e9;
    QList<QQuickItem *> named;
    // A std::function, because the lambda calls itself by name. It gathers the matching visible
    // items at any depth and keeps the smallest y found, measured in the list's coordinates so
    // that tiles with different parents compare.
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (name.match(item->objectName()).hasMatch() && item->isVisible()) {
            named << item;
            top = std::min(top, item->mapToItem(list, QPointF(0, 0)).y());
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(content ? content : list);
    int count = 0;
    // Counts the tiles less than one unit away from the topmost one. Tiles at y 0, 0, 0, 160 and
    // 160 give 3 columns. When nothing matches the result is 0, which lets a polling caller try
    // again.
    for (QQuickItem *tile : named)
        if (qAbs(tile->mapToItem(list, QPointF(0, 0)).y() - top) < 1)
            ++count;
    return count;
}
} // namespace

// Each test builds a harness, seeds the club and opens one screen. The fields serve only the test
// that turns the window while the cards come out; for the others the watched list stays empty.
class tst_clubLandscape : public QObject
{
    Q_OBJECT

    QList<QQuickItem *> m_watched;
    // Points at a list local to the turning test, with one flag for each watched card at the same
    // index: true once the card has come out fully. It may be used only while that test runs,
    // which noteAppear() ensures by looking the sender up in m_watched first.
    QList<bool> *m_shown = nullptr;
    // Also local to the turning test and indexed alike: the smallest appear value seen after a
    // card was fully out. It starts at 1.0 and stays there unless the card fades back.
    QList<double> *m_lowest = nullptr;

public Q_SLOTS:
    // Runs at each change of a watched card's appear value. Values before the first 1.0 are the
    // normal way out and are ignored. After it the smallest is kept: 0.4, 0.9, 1.0, 0.6 leaves
    // 0.6, which the test reports. It is a public slot because Qt Test would run a private one as
    // a test.
    void noteAppear()
    {
        // The index is -1 for a sender that is not watched, and for every sender once the list has
        // been cleared, so a late signal never reaches the two pointers.
        const int i = m_watched.indexOf(qobject_cast<QQuickItem *>(sender()));
        if (i < 0)
            return;
        const double appear = m_watched[i]->property("appear").toDouble();
        if ((*m_shown)[i])
            (*m_lowest)[i] = std::min((*m_lowest)[i], appear);
        else if (appear == 1.0)
            (*m_shown)[i] = true;
    }

private Q_SLOTS:
    void everyScreenFitsEveryWindow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("opened");   // a dialog opened by a tap first ("" for none)
        QTest::addColumn<QString>("shot");
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("club") << "MyClub" << "" << "MyClub" << QStringList{"backButton", "clubIdentity", "clubActions"};
        QTest::newRow("reset dialog") << "MyClub" << "resetButton" << "MyClub-reset"
                                      << QStringList{"deleteClubDialogPanel"};
        // The buttons have a row of their own because they lie on the dialog's panel, while the
        // blocks named in one row must not cover each other.
        QTest::newRow("reset dialog's buttons") << "MyClub" << "resetButton" << "MyClub-resetButtons"
                                                << QStringList{"deleteNo", "deleteYes"};
        QTest::newRow("classes") << "MyPlayers" << "" << "MyPlayers" << QStringList{"backButton", "ownedTotal", "classGrid"};
        QTest::newRow("owned cards") << "ShowMyPlayers" << "" << "ShowMyPlayers"
                                     << QStringList{"backButton", "youHave", "playerList"};
        QTest::newRow("card shown large") << "ShowMyPlayers" << "ownedCardKey0" << "ZoomPanel"
                                          << QStringList{"zoomCard", "zoomCloseButton"};
        QTest::newRow("saved packs") << "ShowPacks" << "" << "ShowPacks" << QStringList{"backButton", "savedPacks"};
        QTest::newRow("show or delete") << "ShowPacks" << "savedTileKey" << "ShowPacks-dialog"
                                        << QStringList{"showButton", "deleteButton", "closeButton"};
        QTest::newRow("saved pack") << "LoadSavedPack" << "" << "LoadSavedPack"
                                    << QStringList{"backButton", "packScore", "packCards"};
    }
    void everyScreenFitsEveryWindow()
    {
        QFETCH(QString, screen);
        QFETCH(QString, opened);
        QFETCH(QString, shot);
        QFETCH(QStringList, blocks);
        screenHarness game;
        seedClub();
        QVERIFY(open(game, screen));
        if (!opened.isEmpty()) {
            QVERIFY(game.tap(opened));
            // Maps the tapped control to the panel it opens; whatever is not listed counts as a
            // card and opens the zoom panel. A row that opens another dialog needs a case of its
            // own here.
            const QString panel = opened == QLatin1String("resetButton") ? QStringLiteral("deleteClubDialogPanel")
                                  : opened == QLatin1String("savedTileKey") ? QStringLiteral("showOrDeleteDialogPanel")
                                                                            : QStringLiteral("zoomPanel");
            QVERIFY(panelOpen(game, panel));
        }
        // One opened screen goes through all the window sizes, so this also covers the change from
        // one shape to the next and not only a fresh start in each.
        for (const QSize &size : blocksOnStage::windowSizes()) {
            QVERIFY(game.resize(size.width(), size.height()));
            // Lets the layout settle after the resize before the picture is taken and the places
            // are measured.
            game.wait(0.1);
            game.screenshot(QStringLiteral("%1-%2x%3").arg(shot).arg(size.width()).arg(size.height()));
            // Upright windows are only photographed. The comparison is strict, so a square window
            // is checked as a wide one.
            if (size.width() < size.height())
                continue;
            const QString tag = QStringLiteral("%1x%2: ").arg(size.width()).arg(size.height());
            const QString placed = blocksOnStage::check(game, blocks);
            QVERIFY2(placed.isEmpty(), qPrintable(tag + placed));
            const QString controls = controlsOnStage::check(game, game.screen());
            QVERIFY2(controls.isEmpty(), qPrintable(tag + controls));
            // Every control also needs a name for assistive technology; those without one are
            // listed in the failure message.
            const QStringList unnamed = accessibleControls::unnamed(game.screen());
            QVERIFY2(unnamed.isEmpty(), qPrintable(tag + "no name for " + unnamed.join(", ")));
        }
    }

    // the lists use the width: more columns in landscape than upright
    void listsTakeColumnsInLandscape_data()
    {
        // The last two columns are the number of tiles expected in the first row, upright and at
        // 1280x720. The tile patterns must match whole object names, as firstRowCount() requires.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<int>("upright");
        QTest::addColumn<int>("wide");
        QTest::newRow("classes") << "MyPlayers" << "classGrid" << "classTile_.*" << 2 << 3;
        QTest::newRow("owned cards") << "ShowMyPlayers" << "playerList" << "ownedCard" << 3 << 5;
        QTest::newRow("saved packs") << "ShowPacks" << "savedList" << "savedTile" << 1 << 2;
        QTest::newRow("a saved pack's cards") << "LoadSavedPack" << "packCards" << "packCard[0-9]+" << 4 << 7;
    }
    void listsTakeColumnsInLandscape()
    {
        QFETCH(QString, screen);
        QFETCH(QString, list);
        QFETCH(QString, tile);
        QFETCH(int, upright);
        QFETCH(int, wide);
        screenHarness game;
        seedClub();
        QVERIFY(open(game, screen));
        QQuickItem *view = game.item(list);
        // Measured before any resize, so it relies on the harness starting with an upright window.
        // The later return to 540x960 must give the same count, which shows that the wide layout
        // leaves nothing behind.
        QTRY_COMPARE_WITH_TIMEOUT(firstRowCount(view, tile), upright, testTimeout::ms(10000));
        QVERIFY(game.resize(1280, 720));
        QTRY_COMPARE_WITH_TIMEOUT(firstRowCount(view, tile), wide, testTimeout::ms(10000));
        QVERIFY(game.resize(540, 960));
        QTRY_COMPARE_WITH_TIMEOUT(firstRowCount(view, tile), upright, testTimeout::ms(10000));
    }

    void keysReachAndPressEveryControl_data()
    {
        // Each row gives a title, the screen, the control to reach, the key to press and what it
        // leads to; the window size holds for all of them. Return, Enter and Space are spread over
        // the rows, so all three keys are exercised.
        controlKeys::addRows({
            {"saved packs button", "MyClub", "savedPacksButton", Qt::Key_Return, "ShowPacks"},
            {"my players button", "MyClub", "myPlayersButton", Qt::Key_Space, "MyPlayers"},
            {"rename button", "MyClub", "renameButton", Qt::Key_Enter, "clubNameDialogPanel"},
            {"reset button", "MyClub", "resetButton", Qt::Key_Return, "deleteClubDialogPanel"},
            {"back button", "MyClub", "backButton", Qt::Key_Return, "StartScene"},
            {"class tile", "MyPlayers", "classKey_r", Qt::Key_Return, "ShowMyPlayers"},
            {"owned card", "ShowMyPlayers", "ownedCardKey0", Qt::Key_Space, "zoomPanel"},
            {"saved pack tile", "ShowPacks", "savedTileKey", Qt::Key_Return, "showOrDeleteDialogPanel"},
            {"saved pack's card", "LoadSavedPack", "packCardKey0", Qt::Key_Enter, "zoomPanel"},
        }, QSize(1280, 720));
    }
    void keysReachAndPressEveryControl()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(int, press);
        QFETCH(QString, leadsTo);
        QFETCH(QSize, window);
        screenHarness game;
        seedClub();
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(open(game, screen));
        // The control is reached by Tab alone, without a tap. Ring and name are checked before the
        // key is pressed, because the press may replace the screen and take the focused item with
        // it.
        QVERIFY2(game.tabTo(control), qPrintable(control + " never gets the focus"));
        QVERIFY2(controlsOnStage::ringShown(game.focused()), qPrintable(control + " shows no ring"));
        QVERIFY2(!accessibleControls::nameOf(game.focused()).isEmpty(), qPrintable(control + " has no name"));
        game.key(Qt::Key(press));
        // The first letter decides what to wait for: "ShowPacks" is a screen, "zoomPanel" a panel.
        // New rows have to keep to this spelling, or the wait looks for the wrong kind of thing.
        if (leadsTo.front().isUpper())
            QVERIFY(game.waitForScreen(leadsTo, 10000));
        else
            QVERIFY2(panelOpen(game, leadsTo), qPrintable(leadsTo + " does not open"));
    }

    // A saved pack's cards, and the card shown large, are painted from pictures made at the size
    // they are shown at, in an upright and in a wide window.
    void cardFacesAreDrawnAtTheirSize_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("large");
        // Two window shapes with two views each make four rows, named for example "540x960, the
        // pack's cards".
        for (const QSize size : {QSize(540, 960), QSize(1280, 720)}) {
            const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(name + ", the pack's cards")) << size << false;
            QTest::newRow(qPrintable(name + ", a card shown large")) << size << true;
        }
    }
    void cardFacesAreDrawnAtTheirSize()
    {
        QFETCH(QSize, window);
        QFETCH(bool, large);
        screenHarness game;
        seedClub();
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(open(game, QStringLiteral("LoadSavedPack")));
        const int cards = 12; // "First Light"
        // Card 11 is the last of the twelve to come out, so its full appearance is the sign that
        // the pack is laid out.
        QTRY_VERIFY_WITH_TIMEOUT(game.item(QStringLiteral("packCard%1").arg(cards - 1))
                                     && game.item(QStringLiteral("packCard%1").arg(cards - 1))->property("appear").toDouble() == 1.0,
                                 testTimeout::ms(10000));
        game.wait(0.5);
        if (large) {
            QVERIFY(game.tap(QStringLiteral("packCard3")));
            QVERIFY(panelOpen(game, QStringLiteral("zoomPanel")));
            // The large picture may be ready only after the panel has come to rest, so this polls
            // for the empty answer that stands for sharp.
            QTRY_COMPARE_WITH_TIMEOUT(faceDrawnAtItsSize(game.item(QStringLiteral("zoomCard"))), QString(), testTimeout::ms(5000));
            return;
        }
        for (int i = 0; i < cards; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(faceDrawnAtItsSize(game.item(QStringLiteral("packCard%1").arg(i))), QString(), testTimeout::ms(3000));
        game.screenshot(QStringLiteral("LoadSavedPack-faces-%1x%2").arg(window.width()).arg(window.height()));
    }

    // the window turned while a saved pack's cards come out one by one: the same cards go on
    // coming out where they were, none starts again and none is made anew
    void turningTheWindowWhileTheCardsComeOut()
    {
        screenHarness game;
        seedClub();
        // The pack is opened by hand here: open() returns only when the pack is touchable, and by
        // then there would be no coming out left to disturb.
        settingsStore::setString(keys::choosenPack, QStringLiteral("First Light"));
        QVERIFY(game.switchTo(QStringLiteral("LoadSavedPack")));
        QQuickItem *first = nullptr;
        // Waits until the first card has begun to show, so the resizes below fall into the middle
        // of the sequence.
        QTRY_VERIFY_WITH_TIMEOUT((first = game.item(QStringLiteral("packCard0"))) && first->property("appear").toDouble() > 0.0, testTimeout::ms(10000));
        QList<QQuickItem *> made;
        for (int i = 0; i < 12; ++i)
            made << game.item(QStringLiteral("packCard%1").arg(i));
        // All twelve cards must exist from the start, the ones still hidden included. Their
        // pointers are kept to prove at the end that no card was replaced.
        QVERIFY(!made.contains(nullptr));
        // a card that has come out fully never fades back
        QList<double> lowestAfterShown(12, 1.0);
        QList<bool> shown(12, false);
        for (int i = 0; i < 12; ++i) {
            QQuickItem *card = made[i];
            // The property and its change signal are looked up by name at run time, as no C++ type
            // for the card is used here. An unknown property gives one without a signal, and the
            // next check fails on it.
            const QMetaProperty appear = card->metaObject()->property(card->metaObject()->indexOfProperty("appear"));
            QVERIFY(appear.hasNotifySignal());
            connect(card, appear.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("noteAppear()")));
        }
        // Set before control returns to the event loop, so no change is lost between connecting
        // and watching. The three fields belong together: the same index means the same card in
        // each.
        m_watched = made;
        m_shown = &shown;
        m_lowest = &lowestAfterShown;
        QObject *pack = game.find(QStringLiteral("loadSelectedPack"));
        // Proves that the cards are still coming out when the window is turned; otherwise the test
        // would pass without having tried anything.
        QVERIFY(!pack->property("touchable").toBool());
        QVERIFY(game.resize(1280, 720));
        QVERIFY(game.resize(540, 960));
        QVERIFY(game.resize(1920, 1080));
        QTRY_VERIFY_WITH_TIMEOUT(pack->property("touchable").toBool(), testTimeout::ms(20000));
        // the last card may still be on its way out when the pack becomes touchable
        for (QQuickItem *card : made)
            QTRY_COMPARE_WITH_TIMEOUT(card->property("appear").toDouble(), 1.0, testTimeout::ms(10000));
        // The two lists the fields point at end with this function, while signals can still arrive
        // as the harness is taken down. With nothing watched, noteAppear() returns before it uses
        // them.
        m_watched.clear();
        for (int i = 0; i < 12; ++i) {
            // Compares the pointers, not the contents: a card rebuilt with the same face would
            // look right but fail here.
            QCOMPARE(game.item(QStringLiteral("packCard%1").arg(i)), made[i]);
            QVERIFY2(lowestAfterShown[i] == 1.0, qPrintable(QStringLiteral("card %1 came out again").arg(i)));
        }
        QCOMPARE(clubScreens::text(game, QStringLiteral("packScore")), QStringLiteral("SCORE:\n1320"));
    }

    // the arrow keys walk the tiles and cards as Tab does: the lists do not keep them for their own
    void arrowsWalkTheTiles_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("to");
        // The neighbours come from the class list itself, so the rows follow its order and not
        // fixed ids.
        const QStringList classes = playerController::getAllClasses();
        const QString first = QStringLiteral("classKey_") + classes.value(0);
        const QString second = QStringLiteral("classKey_") + classes.value(1);
        // The arrows follow the Tab order and not the geometry. At 1280x720 the classes stand
        // three to a row, so the second tile is beside the first, yet Up leads from it to the
        // first; in the same way Down goes from card 0 to card 1.
        QTest::newRow("class, right") << "MyPlayers" << first << int(Qt::Key_Right) << second;
        QTest::newRow("class, up") << "MyPlayers" << second << int(Qt::Key_Up) << first;
        QTest::newRow("card, down") << "ShowMyPlayers" << "ownedCardKey0" << int(Qt::Key_Down) << "ownedCardKey1";
        QTest::newRow("card, left") << "ShowMyPlayers" << "ownedCardKey1" << int(Qt::Key_Left) << "ownedCardKey0";
        QTest::newRow("pack card, right") << "LoadSavedPack" << "packCardKey2" << int(Qt::Key_Right) << "packCardKey3";
    }
    void arrowsWalkTheTiles()
    {
        QFETCH(QString, screen);
        QFETCH(QString, from);
        QFETCH(int, arrow);
        QFETCH(QString, to);
        screenHarness game;
        seedClub();
        QVERIFY(game.resize(1280, 720));
        QVERIFY(open(game, screen));
        QVERIFY(game.tabTo(from));
        game.key(Qt::Key(arrow));
        // The target is looked up again at each try, as the focus may arrive a little after the
        // key press.
        QTRY_VERIFY2_WITH_TIMEOUT(game.focusIsOn(game.item(to)), qPrintable(to + " does not get the focus"), testTimeout::ms(5000));
    }

    // a tile below the fold comes into view when Tab reaches it
    void tabScrollsTheListToTheFocus_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QSize>("window");
        // The last class stands at the very end of the grid, the farthest that Tab has to scroll.
        const QString lastClass = QStringLiteral("classKey_") + playerController::getAllClasses().constLast();
        QTest::newRow("last class, upright") << "MyPlayers" << "classGrid" << lastClass << QSize(540, 960);
        QTest::newRow("last class, landscape") << "MyPlayers" << "classGrid" << lastClass << QSize(1920, 1080);
        // Card 24 lies in the ninth row with three columns upright and in the fifth with five
        // columns in landscape, so in either shape the list has to move.
        QTest::newRow("a card far down, upright") << "ShowMyPlayers" << "playerList" << "ownedCardKey24" << QSize(540, 960);
        QTest::newRow("a card far down, landscape") << "ShowMyPlayers" << "playerList" << "ownedCardKey24" << QSize(1280, 720);
    }
    void tabScrollsTheListToTheFocus()
    {
        QFETCH(QString, screen);
        QFETCH(QString, list);
        QFETCH(QString, target);
        QFETCH(QSize, window);
        screenHarness game;
        seedClub();
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(open(game, screen));
        QQuickItem *view = game.item(list);
        // The starting condition: the target is either not created yet or out of view. If it were
        // visible from the start, reaching it would say nothing about scrolling.
        QVERIFY(game.item(target) == nullptr || !controlsOnStage::inView(game, game.item(target), view));
        QVERIFY2(game.tabTo(target, false, 200), qPrintable(target + " never gets the focus"));
        // Having the focus is not enough, the tile must also lie within the list's view. The
        // scroll may take a moment, so this is polled.
        QTRY_VERIFY2_WITH_TIMEOUT(controlsOnStage::inView(game, game.item(target), view), qPrintable(target + " is out of view"), testTimeout::ms(5000));
        // and Shift+Tab walks back up to the first control of the screen
        QVERIFY(game.tabTo(QStringLiteral("backButton"), true, 200));
    }
};

// Supplies main() and runs the private slots as tests, feeding each from the slot of the same name
// ending in _data where there is one.
QTEST_MAIN(tst_clubLandscape)
#include "tst_clubLandscape.moc"
