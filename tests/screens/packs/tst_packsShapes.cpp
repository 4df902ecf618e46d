// The pack screens in every window shape and by the keyboard: the store, its odds and prompts, the
// opening with its walk-out and the results lay out inside the stage with their parts apart, in
// portrait as on a wide window; Tab reaches every control with its ring and Enter does what a tap
// does; turning the window in the middle of an opening or of the results changes nothing of the
// pack.
#include "addressCatcher.h"
#include "accessibleControls.h"
#include "blocksOnStage.h"
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "screens/packs/loadPlayerImage.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "screens/packs/packScript.h"
#include "rules/packs/packStore.h"
#include "rules/packs/pendingPack.h"
#include "screenTest.h"
#include "testTimeout.h"
#include "tornPack.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
const QStringList sixCards{QStringLiteral("r11"), QStringLiteral("r12"), QStringLiteral("g5"),
                           QStringLiteral("r20"), QStringLiteral("r21"), QStringLiteral("r22")};

qint64 collectionCopies()
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    sqlStatement statement(saved.connection(), QStringLiteral("SELECT coalesce(sum(count), 0) FROM savedPlayers"));
    return statement.step() ? statement.integer(0) : -1;
}

[[nodiscard]] bool ringShown(const QQuickItem *focused)
{
    if (!focused)
        return false;
    for (const QQuickItem *item : focused->findChildren<QQuickItem *>())
        if (QByteArray(item->metaObject()->className()).startsWith("FocusRing") && item->isVisible())
            return true;
    // a control's ring sits in its background, a child item of its own
    for (const QQuickItem *item : focused->childItems())
        for (const QQuickItem *inner : item->findChildren<QQuickItem *>())
            if (QByteArray(inner->metaObject()->className()).startsWith("FocusRing") && inner->isVisible())
                return true;
    return false;
}

QQuickItem *tileOf(screenHarness &game, const QString &packId)
{
    QQuickItem *list = game.item(QStringLiteral("packList"));
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>())
        if (child->objectName() == packId && child->property("modelData").isValid())
            return child;
    return nullptr;
}
QList<QQuickItem *> tilesOf(screenHarness &game)
{
    QList<QQuickItem *> tiles;
    QQuickItem *list = game.item(QStringLiteral("packList"));
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>())
        if (child->property("modelData").isValid() && child->isVisible())
            tiles << child;
    return tiles;
}

// The store, faded in with every tile made and placed apart.
[[nodiscard]] bool openStore(screenHarness &game)
{
    return game.switchTo(QStringLiteral("SelectPack")) && QTest::qWaitFor([&] {
               QQuickItem *list = game.item(QStringLiteral("packList"));
               if (!list || list->opacity() != 1.0)
                   return false;
               const QList<QQuickItem *> tiles = tilesOf(game);
               QSet<QPair<qreal, qreal>> places;
               for (QQuickItem *t : tiles)
                   places.insert({t->x(), t->y()});
               return !tiles.isEmpty() && tiles.size() == list->property("count").toInt() && places.size() == tiles.size();
           }, testTimeout::ms(10000));
}

// The opening screen of the pack with its draw made.
[[nodiscard]] bool openOpener(screenHarness &game, const QString &pack = QStringLiteral("1"))
{
    settingsStore::setString(keys::mySelectedPack, pack);
    packStore::setSelectedOrigin(packOrigin::regular);
    return game.switchTo(QStringLiteral("PackOpener")) && game.screen()->findChild<loadPlayerImage *>()
        && !game.screen()->findChild<loadPlayerImage *>()->selectedPlayers().isEmpty();
}

// The results of six cards, as the opening screen leaves them.
[[nodiscard]] bool openResults(screenHarness &game)
{
    settingsStore::setString(keys::mySelectedPack, QStringLiteral("1"));
    tornPack::handOver(QStringLiteral("1"), sixCards);
    return game.switchTo(QStringLiteral("ShowPlayers")) && game.screen()->findChild<loadPlayerImageFull *>();
}

[[nodiscard]] bool standing(screenHarness &game, const QString &dialog)
{
    QQuickItem *panel = game.item(dialog);
    return panel && QTest::qWaitFor([&] { return panel->isVisible() && panel->opacity() == 1.0 && panel->scale() == 1.0; }, testTimeout::ms(10000));
}

// Every named block inside the stage and apart from the others, and the parts inside each
// block's own frame (a dialog's controls inside the dialog).
QString laidOut(screenHarness &game, const QStringList &blocks, const QString &frame = QString(),
                const QStringList &inFrame = {})
{
    QString wrong = blocksOnStage::check(game, blocks);
    if (!frame.isEmpty()) {
        QQuickItem *outer = game.item(frame);
        if (!outer)
            return frame + QStringLiteral(" not found");
        const QRectF box = blocksOnStage::rectOf(game, outer).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const QString &name : inFrame) {
            QQuickItem *part = game.item(name);
            if (!part)
                return name + QStringLiteral(" not found");
            if (!box.contains(blocksOnStage::rectOf(game, part)))
                wrong += QStringLiteral("; ") + name + QStringLiteral(" sticks out of ") + frame;
        }
    }
    return wrong;
}
} // namespace

class tst_packsShapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { timeSource::setScale(0.02); }

    // Each screen at each size: a picture of it, and in every shape its parts inside the stage
    // and apart.
    void everyShape_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QSize>("window");
        for (const char *state : {"SelectPack", "SelectPack-odds", "SelectPack-follow", "SelectPack-rate", "PackOpener",
                                  "PackOpener-walkout", "ShowPlayers"})
            for (const QSize &size : blocksOnStage::windowSizes())
                QTest::addRow("%s %dx%d", state, size.width(), size.height()) << QString::fromLatin1(state) << size;
    }
    void everyShape()
    {
        QFETCH(QString, state);
        QFETCH(QSize, window);
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(game.resize(window.width(), window.height()));
        const bool wide = window.width() > window.height();
        QString wrong;
        if (state.startsWith(QLatin1String("SelectPack"))) {
            // a Monday and a pack opened since the last prompt bring the follow prompt; two days
            // on, the rate prompt; any other day none
            gameClock::setToday(QDate(2026, 5, 4).addDays(state.endsWith(QLatin1String("follow")) ? 0
                                                          : state.endsWith(QLatin1String("rate")) ? 2 : 5));
            settingsStore::setInt(keys::timesPlayed, state.endsWith(QLatin1String("follow")) || state.endsWith(QLatin1String("rate")) ? 1 : 0);
            settingsStore::setString(keys::myPacks, QStringLiteral("102,30"));
            // the rate prompt comes once the player follows the game
            if (state.endsWith(QLatin1String("rate")))
                settingsStore::setInt(keys::SpecialFollowShown, 1);
            QVERIFY(openStore(game));
            if (state == QLatin1String("SelectPack")) {
                QStringList blocks{QStringLiteral("backButton"), QStringLiteral("oddsButton"), QStringLiteral("packList")};
                wrong = blocksOnStage::check(game, blocks);
                // the tiles in view stand apart inside the list, every one whole in its width
                QQuickItem *list = game.item(QStringLiteral("packList"));
                const QRectF listBox = blocksOnStage::rectOf(game, list);
                QList<QQuickItem *> inView;
                for (QQuickItem *tile : tilesOf(game)) {
                    const QRectF r = blocksOnStage::rectOf(game, tile);
                    QVERIFY2(r.left() >= listBox.left() - 0.5 && r.right() <= listBox.right() + 0.5,
                             qPrintable(tile->objectName() + blocksOnStage::describe(r)));
                    if (r.bottom() <= listBox.bottom())
                        inView << tile;
                }
                const QString tilesWrong = blocksOnStage::check(game, inView);
                QVERIFY2(tilesWrong.isEmpty(), qPrintable(tilesWrong));
                // a wide window shows the tiles side by side and uses its width
                if (wide) {
                    QVERIFY(list->property("columns").toInt() >= 2);
                    QVERIFY(inView.size() >= 4);
                }
            } else if (state == QLatin1String("SelectPack-odds")) {
                QVERIFY(game.tap(QStringLiteral("oddsButton")));
                QVERIFY(standing(game, QStringLiteral("oddsDialog")));
                wrong = laidOut(game, {QStringLiteral("oddsDialog")}, QStringLiteral("oddsDialog"),
                                {QStringLiteral("oddsSelector"), QStringLiteral("oddsTable"), QStringLiteral("closeOdds"),
                                 QStringLiteral("oddsPackName")});
                if (wrong.isEmpty())
                    wrong = blocksOnStage::check(game, QStringList{QStringLiteral("oddsTable"), QStringLiteral("closeOdds"),
                                                                   QStringLiteral("oddsSelector"), QStringLiteral("oddsFacts")});
            } else {
                const QString dialog = state.endsWith(QLatin1String("follow")) ? QStringLiteral("followPanel") : QStringLiteral("ratePanel");
                QVERIFY(standing(game, dialog));
                const QStringList parts = state.endsWith(QLatin1String("follow"))
                    ? QStringList{QStringLiteral("followRewards"), QStringLiteral("facebookButton"), QStringLiteral("instagramButton"),
                                  QStringLiteral("followClose")}
                    : QStringList{QStringLiteral("rateRewards"), QStringLiteral("rateButton"), QStringLiteral("rateClose")};
                wrong = laidOut(game, {dialog}, dialog, parts);
                if (wrong.isEmpty())
                    wrong = blocksOnStage::check(game, parts);
            }
        } else if (state.startsWith(QLatin1String("PackOpener"))) {
            QVERIFY(openOpener(game));
            if (state == QLatin1String("PackOpener")) {
                game.wait(0.5);
                wrong = blocksOnStage::check(game, QStringList{QStringLiteral("backButton"), QStringLiteral("packTitle"),
                                                                QStringLiteral("pack"), QStringLiteral("tapToOpen")});
            } else {
                QVERIFY(game.tap(QStringLiteral("fullPack")));
                auto *draw = game.screen()->findChild<loadPlayerImage *>();
                QTRY_VERIFY_WITH_TIMEOUT(draw->tappable(), testTimeout::ms(15000));
                wrong = blocksOnStage::check(game, QStringList{QStringLiteral("revealCard"), QStringLiteral("walkOutFlagPlate"),
                                                                QStringLiteral("walkOutBadgePlate"), QStringLiteral("load2"),
                                                                QStringLiteral("tapToContinue")});
                // the name sits under the card, the flag and the badge beside it
                const QRectF card = blocksOnStage::rectOf(game, game.item(QStringLiteral("revealCard")));
                QVERIFY(blocksOnStage::rectOf(game, game.item(QStringLiteral("load2"))).top() >= card.bottom());
                QVERIFY(blocksOnStage::rectOf(game, game.item(QStringLiteral("walkOutFlagPlate"))).right() <= card.left());
                QVERIFY(blocksOnStage::rectOf(game, game.item(QStringLiteral("walkOutBadgePlate"))).left() >= card.right());
            }
        } else {
            QVERIFY(openResults(game));
            auto *results = game.screen()->findChild<loadPlayerImageFull *>();
            QTRY_VERIFY_WITH_TIMEOUT(results->buttonsEnabled(), testTimeout::ms(15000));
            QTRY_COMPARE_WITH_TIMEOUT(game.item(QStringLiteral("5"))->opacity(), 1.0, testTimeout::ms(5000));
            wrong = blocksOnStage::check(game, QStringList{QStringLiteral("resultsTitle"), QStringLiteral("score"),
                                                            QStringLiteral("highScore"), QStringLiteral("resultsList"),
                                                            QStringLiteral("buttonSave"), QStringLiteral("buttonNext")});
            // a wide window has room for all six cards without scrolling
            if (wide) {
                QQuickItem *list = game.item(QStringLiteral("resultsList"));
                QVERIFY(list->property("contentHeight").toDouble() <= list->height());
                QList<QQuickItem *> cards;
                for (int k = 0; k < 6; ++k)
                    cards << game.item(QString::number(k));
                const QString cardsWrong = blocksOnStage::check(game, cards);
                QVERIFY2(cardsWrong.isEmpty(), qPrintable(cardsWrong));
            }
        }
        game.screenshot(QStringLiteral("%1-%2x%3").arg(state).arg(window.width()).arg(window.height()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Each control of the store is reached by Tab, shows its ring, and Enter or Space does what a
    // tap does.
    void storeByKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("effect");
        for (const QSize &size : {QSize(540, 960), QSize(1280, 720)}) {
            const QByteArray shape = size.width() > size.height() ? "wide" : "upright";
            QTest::addRow("tile Enter %s", shape.constData()) << "1" << int(Qt::Key_Return) << "PackOpener";
            QTest::addRow("held tile Space %s", shape.constData()) << "30" << int(Qt::Key_Space) << "PackOpener";
            QTest::addRow("odds Enter %s", shape.constData()) << "oddsButton" << int(Qt::Key_Return) << "oddsDialog";
            QTest::addRow("odds Space %s", shape.constData()) << "oddsButton" << int(Qt::Key_Space) << "oddsDialog";
            QTest::addRow("back Enter %s", shape.constData()) << "backButton" << int(Qt::Key_Return) << "StartScene";
        }
    }
    void storeByKeys()
    {
        QFETCH(QString, control);
        QFETCH(int, press);
        QFETCH(QString, effect);
        screenHarness game(QStringLiteral("MyClub"));
        const bool wide = QByteArray(QTest::currentDataTag()).endsWith("wide");
        QVERIFY(game.resize(wide ? 1280 : 540, wide ? 720 : 960));
        gameClock::setToday(QDate(2026, 5, 9));
        settingsStore::setString(keys::myPacks, QStringLiteral("30"));
        QVERIFY(openStore(game));
        QQuickItem *target = control.size() <= 3 ? tileOf(game, control) : game.item(control);
        QVERIFY(target);
        QVERIFY(game.tabTo(target));
        QVERIFY2(ringShown(game.focused()), qPrintable(control + " shows no ring"));
        game.key(Qt::Key(press));
        if (effect == QLatin1String("oddsDialog")) {
            QVERIFY(standing(game, effect));
            // the focus went into the panel, and Tab walks its packs to CLOSE, which closes it
            QQuickItem *dialog = game.item(effect);
            QTRY_VERIFY_WITH_TIMEOUT(game.focused() && dialog->isAncestorOf(game.focused()), testTimeout::ms(5000));
            QVERIFY(game.tabTo(QStringLiteral("oddsPack_7")));
            game.key(Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(game.item(QStringLiteral("oddsPackName"))->property("text").toString(), QStringLiteral("ZEMBRA Pack"), testTimeout::ms(5000));
            QVERIFY(game.tabTo(QStringLiteral("closeOdds")));
            game.key(Qt::Key(press));
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), testTimeout::ms(5000));
            QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item(QStringLiteral("oddsButton"))), testTimeout::ms(5000));
        } else {
            QVERIFY(game.waitForScreen(effect));
            if (effect == QLatin1String("PackOpener"))
                QCOMPARE(settingsStore::getString(keys::mySelectedPack), control);
        }
    }

    // The store's prompts by keys: the focus goes into the prompt as it opens; Enter on a network
    // follows the game there and pays the reward, Escape puts the rate prompt away.
    void promptsByKeys()
    {
        addressCatcher addresses;
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(game.resize(1280, 720));
        gameClock::setToday(QDate(2026, 5, 4));
        settingsStore::setInt(keys::timesPlayed, 1);
        QVERIFY(openStore(game));
        QVERIFY(standing(game, QStringLiteral("followPanel")));
        QQuickItem *follow = game.item(QStringLiteral("followPanel"));
        QTRY_VERIFY_WITH_TIMEOUT(follow->isAncestorOf(game.focused()), testTimeout::ms(5000));
        QVERIFY(game.tabTo(QStringLiteral("twitterButton")));
        QVERIFY(ringShown(game.focused()));
        QCOMPARE(accessibleControls::nameOf(game.focused()), QStringLiteral("TWITTER"));
        game.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!follow->isVisible(), testTimeout::ms(5000));
        QCOMPARE(addresses.opened.size(), 1);
        QCOMPARE(settingsStore::getInt(keys::SpecialFollowShown, 0), 1);

        gameClock::setToday(QDate(2026, 5, 6));
        settingsStore::setInt(keys::timesPlayed, 1);
        QVERIFY(game.switchTo(QStringLiteral("MyClub")));
        QVERIFY(openStore(game));
        QVERIFY(standing(game, QStringLiteral("ratePanel")));
        QVERIFY(game.tabTo(QStringLiteral("rateButton")));
        QVERIFY(ringShown(game.focused()));
        game.key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!game.item(QStringLiteral("ratePanel"))->isVisible(), testTimeout::ms(5000));
        QCOMPARE(settingsStore::getInt(keys::SpecialRateShown, 0), 0);
        QCOMPARE(game.screen()->objectName(), QStringLiteral("SelectPack"));
    }

    // In one column the last tile lies below the fold: Tab brings it into view.
    void tabScrollsTheStore()
    {
        screenHarness game(QStringLiteral("MyClub"));
        gameClock::setToday(QDate(2026, 5, 9));
        settingsStore::setString(keys::myPacks, QStringLiteral("102,30,104"));
        QVERIFY(openStore(game));
        QQuickItem *list = game.item(QStringLiteral("packList"));
        QList<QQuickItem *> tiles = tilesOf(game);
        std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QQuickItem *last = tiles.last();
        const QString lastPack = last->objectName();
        QVERIFY(last->mapRectToItem(list, QRectF(0, 0, last->width(), last->height())).bottom() > list->height());
        QVERIFY(game.tabTo(last));
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const QRectF r = last->mapRectToItem(list, QRectF(0, 0, last->width(), last->height()));
            return r.top() >= -0.5 && r.bottom() <= list->height() + 0.5;
        }(), testTimeout::ms(5000));
        game.key(Qt::Key_Return);
        QVERIFY(game.waitForScreen(QStringLiteral("PackOpener")));
        QCOMPARE(settingsStore::getString(keys::mySelectedPack), lastPack);
    }

    // The opening and the results by keys: Enter on the pack tears it, on the revealed card it
    // shows the results; there each card opens large and the buttons work.
    void openingAndResultsByKeys_data()
    {
        QTest::addColumn<int>("press");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void openingAndResultsByKeys()
    {
        QFETCH(int, press);
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(openOpener(game));
        auto *draw = game.screen()->findChild<loadPlayerImage *>();
        auto *script = game.screen()->findChild<packScript *>();
        const QStringList drawn = draw->selectedPlayers();
        // the screen opens with the keyboard on the pack; its ring shows from the first key
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item(QStringLiteral("fullPack"))), testTimeout::ms(5000));
        game.key(Qt::Key_Tab);
        QVERIFY(game.tabTo(QStringLiteral("fullPack"), true));
        QVERIFY(ringShown(game.focused()));
        // before the walk-out the card takes no key
        game.key(Qt::Key(press));
        QTRY_VERIFY_WITH_TIMEOUT(script->torn(), testTimeout::ms(5000));
        QCOMPARE(pendingPack::all().size(), 1);
        QVERIFY(!game.tabTo(QStringLiteral("revealCard"), false, 6) || draw->tappable());
        QTRY_VERIFY_WITH_TIMEOUT(draw->tappable(), testTimeout::ms(15000));
        QVERIFY(game.tabTo(QStringLiteral("revealCard")));
        QVERIFY(ringShown(game.focused()));
        game.key(Qt::Key(press));
        QVERIFY(game.waitForScreen(QStringLiteral("ShowPlayers")));
        auto *results = game.screen()->findChild<loadPlayerImageFull *>();
        QCOMPARE(results->selectedPlayers(), drawn);
        QTRY_VERIFY_WITH_TIMEOUT(results->buttonsEnabled(), testTimeout::ms(15000));

        // a card by keys opens large; Escape puts it away. A screen reader hears the player and
        // his rating
        QVERIFY(game.tabTo(QStringLiteral("3")));
        QVERIFY(ringShown(game.focused()));
        const QObject *loader = game.item(QStringLiteral("3"))->findChild<QQuickItem *>(QStringLiteral("resultCard"))->property("loader").value<QObject *>();
        QVERIFY(loader && !loader->property("Name").toString().isEmpty());
        QCOMPARE(accessibleControls::nameOf(game.focused()),
                 loader->property("Name").toString() + QStringLiteral(", ") + loader->property("Rating").toString());
        game.key(Qt::Key(press));
        QTRY_VERIFY_WITH_TIMEOUT(game.item(QStringLiteral("zoomPanel"))->isVisible(), testTimeout::ms(5000));
        QCOMPARE(game.find(QStringLiteral("zoomCard"))->property("playerId").toString(), drawn[3]);
        game.key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!game.item(QStringLiteral("zoomPanel"))->isVisible(), testTimeout::ms(5000));
        QCOMPARE(game.screen()->objectName(), QStringLiteral("ShowPlayers"));
        // SAVE PACK opens the name dialog; NEXT opens the next pack
        QVERIFY(game.tabTo(QStringLiteral("buttonSave")));
        QVERIFY(ringShown(game.focused()));
        game.key(Qt::Key(press));
        QVERIFY(standing(game, QStringLiteral("savePanel")));
        game.key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!game.item(QStringLiteral("savePanel"))->isVisible(), testTimeout::ms(5000));
        QVERIFY(game.tabTo(QStringLiteral("buttonNext")));
        QVERIFY(ringShown(game.focused()));
        game.key(Qt::Key(press));
        QVERIFY(game.waitForScreen(QStringLiteral("PackOpener")));
    }

    // The window turned on its side and back while the best card walks out, then again on the
    // results: the same cards, the opening runs on to its end from where it was, the pack is
    // taken and counted once.
    void turningTheWindowChangesNothing()
    {
        timeSource::setScale(0.25);
        screenHarness game(QStringLiteral("MyClub"));
        // the ZEMBRA Pack counts its openings of the day
        QVERIFY(openOpener(game, QStringLiteral("7")));
        auto *draw = game.screen()->findChild<loadPlayerImage *>();
        auto *script = game.screen()->findChild<packScript *>();
        const QStringList drawn = draw->selectedPlayers();
        const qint64 before = collectionCopies();
        const int opened = settingsStore::getInt(keys::PackNumOpen, 0);
        QList<double> times;
        QObject::connect(draw, &loadPlayerImage::revealChanged, draw, [&] { times << draw->revealTime(); });
        int drawsSeen = 0;
        QObject::connect(draw, &loadPlayerImage::drawn, draw, [&] { ++drawsSeen; });

        QVERIFY(game.tap(QStringLiteral("fullPack")));
        QTRY_VERIFY_WITH_TIMEOUT(draw->revealTime() > 1.5, testTimeout::ms(15000));
        QVERIFY(!draw->tappable());
        QVERIFY(game.resize(1280, 720));
        game.wait(0.3);
        const QRectF card = blocksOnStage::rectOf(game, game.item(QStringLiteral("revealCard")));
        QVERIFY(card.bottom() < 540);
        QVERIFY(game.resize(540, 960));
        QCOMPARE(blocksOnStage::rectOf(game, game.item(QStringLiteral("revealCard"))).y(), 200.0);
        QTRY_VERIFY_WITH_TIMEOUT(draw->tappable(), testTimeout::ms(15000));
        // the reveal went on from where it was: never back, right to its end
        for (int k = 1; k < times.size(); ++k)
            QVERIFY2(times[k] >= times[k - 1], qPrintable(QString("%1 after %2").arg(times[k]).arg(times[k - 1])));
        QCOMPARE(times.last(), 5.0);
        QCOMPARE(draw->selectedPlayers(), drawn);
        QCOMPARE(drawsSeen, 0);
        QVERIFY(script->torn());
        QCOMPARE(pendingPack::all().size(), 1);

        QVERIFY(game.tap(QStringLiteral("revealTap")));
        QVERIFY(game.waitForScreen(QStringLiteral("ShowPlayers")));
        auto *results = game.screen()->findChild<loadPlayerImageFull *>();
        QTRY_VERIFY_WITH_TIMEOUT(results->cardsShown() >= 2, testTimeout::ms(15000));
        QVERIFY(results->cardsShown() < drawn.size());
        QList<int> shownCounts;
        QObject::connect(results, &loadPlayerImageFull::scoreChanged, results, [&] { shownCounts << results->cardsShown(); });
        QVERIFY(game.resize(1920, 1080));
        game.wait(0.2);
        QVERIFY(game.resize(540, 960));
        QTRY_VERIFY_WITH_TIMEOUT(results->buttonsEnabled(), testTimeout::ms(15000));
        QTRY_COMPARE_WITH_TIMEOUT(game.item(QString::number(drawn.size() - 1))->opacity(), 1.0, testTimeout::ms(5000));
        // each card came out once, in turn
        for (int k = 1; k < shownCounts.size(); ++k)
            QVERIFY(shownCounts[k] >= shownCounts[k - 1]);
        QCOMPARE(results->cardsShown(), drawn.size());
        QCOMPARE(results->selectedPlayers(), drawn);
        QCOMPARE(collectionCopies(), before + drawn.size());
        QVERIFY(pendingPack::all().isEmpty());
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen, 0), opened + 1);
    }
};

QTEST_MAIN(tst_packsShapes)
#include "tst_packsShapes.moc"
