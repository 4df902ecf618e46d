#include "rules/ads/adManager.h"
#include "ui/ads/adsStartup.h"
#include "ui/ads/desktopAdsService.h"
#include "rules/rewards/rewardList.h"
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/packs/packStore.h"
#include "rules/home/dailyGift.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "logCapture.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QMap>
#include <QQuickItem>
#include <QSet>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

namespace {
QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every item the player can tap on the open screen (buttons and tap areas), visible on the stage.
void tapTargets(QQuickItem *item, const QRectF &stage, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const bool tappable = item->acceptedMouseButtons() != Qt::NoButton && item->isEnabled();
    if (tappable && sceneRect(item).intersected(stage).height() > 1)
        out << item;
    for (QQuickItem *child : item->childItems())
        tapTargets(child, stage, out);
}

// The bottom edge of the lowest tap target as the player sees it (clipped to the stage).
qreal lowestTapTarget(screenHarness &game, QString *name)
{
    QQuickItem *stage = game.item("stage");
    const QRectF visible = sceneRect(stage);
    QList<QQuickItem *> targets;
    tapTargets(game.screen(), visible, targets);
    qreal lowest = -1;
    for (QQuickItem *t : targets) {
        const qreal bottom = sceneRect(t).intersected(visible).bottom();
        if (bottom > lowest) {
            lowest = bottom;
            *name = t->objectName().isEmpty() ? QString::fromLatin1(t->metaObject()->className()) : t->objectName();
        }
    }
    return lowest;
}

// The packs each place of the game hands out, by the words a promotion names it with.
QMap<QString, QSet<QString>> packsByPlace()
{
    QMap<QString, QSet<QString>> places;
    for (const storeTile &tile : packStore::fillScrollArea())
        places[QStringLiteral("pack store")].insert(tile.packId);
    for (const rewardList &day : rewardList::parseDaily(dailyGift::rewardDaily()))
        for (const rewardPack &pack : day.packs)
            places[QStringLiteral("daily gift")].insert(pack.packId);
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    for (const QString &packs : info.MultipleSelectWhere("SBC", "*", "id", " != '", "NONE'", 7))
        for (const rewardPack &pack : rewardList::parse(QString(), QString(), packs).packs)
            places[QStringLiteral("challenge")].insert(pack.packId);
    info.CloseDB();
    return places;
}

[[nodiscard]] bool interstitialStanding(screenHarness &game)
{
    QQuickItem *ad = game.item("adInterstitial");
    return ad && ad->isVisible() && ad->opacity() == 1.0;
}
} // namespace

// The desktop build's advertisements in the real window: the banner strip under the screens and
// the full-screen advertisement with its close button.
class tst_adsScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { gameClock::setToday(QDate(2026, 5, 4)); }
    void cleanup()
    {
        adsStartup::stop();
        timeSource::setScale(qEnvironmentVariable("ZEMBRA_TIME_SCALE", "1").toDouble());
    }

    // The screens lay out above the banner: their lowest button ends above the strip's top, and
    // the stage keeps its proportions.
    void theBannerCoversNoButton_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("home") << "StartScene";
        QTest::newRow("pack store") << "SelectPack";
        QTest::newRow("club") << "MyClub";
        QTest::newRow("squads") << "SquadBuilderMain";
        QTest::newRow("challenges") << "SelectSBC";
        QTest::newRow("collection") << "MyPlayers";
        QTest::newRow("saved packs") << "ShowPacks";
    }
    void theBannerCoversNoButton()
    {
        QFETCH(QString, screen);
        screenHarness game(screen);
        QVERIFY(game.loaded());
        QQuickItem *stage = game.item("stage");
        const qreal fullScale = stage->scale();
        QVERIFY(adsStartup::start());
        QQuickItem *banner = game.item("adBanner");
        QTRY_VERIFY_WITH_TIMEOUT(banner->isVisible() && banner->height() > 0, testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(stage->scale() < fullScale, testTimeout::ms(5000));
        game.wait(1); // the screen's own fades and lists settle

        const QRectF strip = sceneRect(banner);
        const QRectF stageBox = sceneRect(stage);
        QVERIFY2(stageBox.bottom() <= strip.top() + 0.01,
                 qPrintable(QString("stage ends at %1, banner starts at %2").arg(stageBox.bottom()).arg(strip.top())));
        QCOMPARE(qRound(strip.bottom()), game.window()->height());
        QCOMPARE(qRound(stageBox.width() / stageBox.height() * 1000), qRound(540.0 / 960.0 * 1000));
        QString lowestName;
        const qreal lowest = lowestTapTarget(game, &lowestName);
        QVERIFY2(lowest > 0, "the screen has buttons");
        QVERIFY2(lowest <= strip.top() + 0.01,
                 qPrintable(QString("%1 ends at %2, under the banner's top %3").arg(lowestName).arg(lowest).arg(strip.top())));
        if (screen == QLatin1String("SelectPack"))
            game.screenshot("banner");
    }

    // A pack's promotion sends the player only where that pack is really found: the store lists
    // the packs it sells, and the others come from the daily gift and the challenges.
    void aPackPromotionNamesWhereThePackIsFound_data()
    {
        QTest::addColumn<QString>("packId");
        QTest::addColumn<QString>("text");
        for (const QVariantMap &promotion : desktopAdsService::promotions())
            if (promotion.value("kind") == QLatin1String("pack"))
                QTest::newRow(qPrintable(promotion.value("title").toString()))
                    << promotion.value("packId").toString() << promotion.value("text").toString();
    }
    void aPackPromotionNamesWhereThePackIsFound()
    {
        QFETCH(QString, packId);
        QFETCH(QString, text);
        testEnvironment env; // a new player: an empty inventory, the catalogue as delivered
        const QMap<QString, QSet<QString>> places = packsByPlace();
        QCOMPARE(places.keys(), QStringList({"challenge", "daily gift", "pack store"}));
        QStringList named;
        for (auto place = places.cbegin(); place != places.cend(); ++place) {
            if (!text.contains(place.key(), Qt::CaseInsensitive))
                continue;
            named << place.key();
            QVERIFY2(place.value().contains(packId),
                     qPrintable(QString("pack %1 is not found in the %2: \"%3\"").arg(packId, place.key(), text)));
        }
        QVERIFY2(!named.isEmpty(), qPrintable("the promotion says nowhere where to find it: " + text));
    }

    void theBannerShowsPromotionsAndTakesATap()
    {
        screenHarness game("SelectPack");
        logCapture log("zembra.ads");
        QVERIFY(adsStartup::start());
        QTRY_VERIFY_WITH_TIMEOUT(desktopAdsService::instance()->bannerShown(), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(log.texts().contains("Banner loaded successfully."), testTimeout::ms(5000));
        QVERIFY(log.texts().contains("Banner ad impression recorded."));
        const QString title = desktopAdsService::instance()->bannerPromotion().value("title").toString();
        QVERIFY(!title.isEmpty());
        // the strip moves on to the next promotion after a while
        QTRY_VERIFY_WITH_TIMEOUT(desktopAdsService::instance()->bannerPromotion().value("title").toString() != title, testTimeout::ms(20000));
        QVERIFY(game.tap("adBanner"));
        QTRY_VERIFY_WITH_TIMEOUT(log.texts().contains("Banner ad clicked."), testTimeout::ms(5000));
        QCOMPARE(game.screen()->objectName(), QStringLiteral("SelectPack"));
    }

    // The interstitial covers the window until its close button can be used, by a tap or the
    // back key; then the screen under it takes taps again, and the next one is loaded.
    void theInterstitialClosesAfterItsWait_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("close button") << false;
        QTest::newRow("back key") << true;
    }
    void theInterstitialClosesAfterItsWait()
    {
        QFETCH(bool, byBackKey);
        // the wait at the game's own pace, so that a tap at once comes well before its end
        timeSource::setScale(1.0);
        screenHarness game("SelectPack");
        logCapture log("zembra.ads");
        QVERIFY(adsStartup::start());
        adManager *ads = adManager::Instance();
        QVERIFY(ads);
        QTRY_VERIFY_WITH_TIMEOUT(ads->IsInterstitialLoaded(), testTimeout::ms(5000));

        ads->ShowInterstitial();
        QTRY_VERIFY_WITH_TIMEOUT(interstitialStanding(game), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(log.texts().contains("Interstitial ad opened."), testTimeout::ms(5000));
        QVERIFY(!desktopAdsService::instance()->closeEnabled());
        QVERIFY(desktopAdsService::instance()->closeCountdown() > 0);
        game.screenshot("interstitial");
        // too early: it stays, and neither the store nor the back key gets through
        if (byBackKey)
            QTest::keyClick(game.window(), Qt::Key_Escape);
        else
            QVERIFY(game.tap("interstitialClose"));
        QVERIFY(game.tap("oddsButton"));
        QVERIFY(interstitialStanding(game));
        QVERIFY(!game.item("oddsDialog")->isVisible());
        QCOMPARE(game.screen()->objectName(), QStringLiteral("SelectPack"));

        QTRY_VERIFY_WITH_TIMEOUT(desktopAdsService::instance()->closeEnabled(), testTimeout::ms(10000));
        if (byBackKey)
            QTest::keyClick(game.window(), Qt::Key_Escape);
        else
            QVERIFY(game.tap("interstitialClose"));
        QTRY_VERIFY_WITH_TIMEOUT(!game.item("adInterstitial")->isVisible(), testTimeout::ms(5000));
        QCOMPARE(game.screen()->objectName(), QStringLiteral("SelectPack"));
        QVERIFY(game.tap("oddsButton"));
        QTRY_VERIFY_WITH_TIMEOUT(game.item("oddsDialog")->isVisible(), testTimeout::ms(5000));
        // the one shown was let go when it opened; its successor is ready
        QTRY_VERIFY_WITH_TIMEOUT(ads->IsInterstitialLoaded(), testTimeout::ms(5000));
    }

    // By keys alone: the advertisement takes the focus onto its close button, Tab stays on it and
    // Enter before the wait is over neither closes it nor reaches the screen under it; once it can
    // be closed Enter closes it, and the screen under it has the keyboard again.
    void theInterstitialIsClosedByKeys_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("over the store") << "SelectPack" << "oddsButton";
        QTest::newRow("over the pack opening") << "PackOpener" << "packKey";
    }
    void theInterstitialIsClosedByKeys()
    {
        QFETCH(QString, screen);
        QFETCH(QString, focusAfter);
        timeSource::setScale(1.0);
        screenHarness game(QStringLiteral("SelectPack"));
        QVERIFY(game.loaded());
        settingsStore::setString(keys::mySelectedPack, QStringLiteral("1"));
        QVERIFY(game.switchTo(screen));
        QVERIFY(adsStartup::start());
        adManager *ads = adManager::Instance();
        QTRY_VERIFY_WITH_TIMEOUT(ads->IsInterstitialLoaded(), testTimeout::ms(5000));
        // the player is on a control of the screen when the advertisement comes
        QVERIFY(game.tabTo(focusAfter));
        ads->ShowInterstitial();
        QTRY_VERIFY_WITH_TIMEOUT(interstitialStanding(game), testTimeout::ms(5000));
        QQuickItem *close = game.item(QStringLiteral("interstitialCloseKey"));
        QVERIFY(close);
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(close), testTimeout::ms(5000));
        QVERIFY(!desktopAdsService::instance()->closeEnabled());
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Down, Qt::Key_Return}) {
            game.key(key);
            QVERIFY2(game.focusIsOn(close), qPrintable(QString::number(key, 16)));
        }
        QVERIFY(interstitialStanding(game));
        QCOMPARE(game.screen()->objectName(), screen);
        QVERIFY(!game.item("oddsDialog") || !game.item("oddsDialog")->isVisible());
        QObject *script = game.find(QStringLiteral("packScript"));
        QVERIFY(!script || !script->property("torn").toBool());

        QTRY_VERIFY_WITH_TIMEOUT(desktopAdsService::instance()->closeEnabled(), testTimeout::ms(10000));
        QVERIFY(game.focusIsOn(close));
        game.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!game.item("adInterstitial")->isVisible(), testTimeout::ms(5000));
        QCOMPARE(game.screen()->objectName(), screen);
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item(focusAfter)), testTimeout::ms(5000));
    }

    // The ZEMBRA Pack chosen by keys: the opening comes up behind the advertisement, and once
    // the advertisement is closed by Enter the keyboard is on the pack, so Enter tears it.
    void theOpeningBehindTheInterstitialTakesTheKeysAfter()
    {
        timeSource::setScale(0.2);
        screenHarness game("SelectPack");
        QVERIFY(adsStartup::start());
        adManager *ads = adManager::Instance();
        QTRY_VERIFY_WITH_TIMEOUT(ads->IsInterstitialLoaded(), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(game.item("7") && game.item("packList")->opacity() == 1.0, testTimeout::ms(5000));
        QVERIFY(game.tabTo(QStringLiteral("7")));
        game.key(Qt::Key_Return);
        QVERIFY(game.waitForScreen("PackOpener"));
        QTRY_VERIFY_WITH_TIMEOUT(interstitialStanding(game), testTimeout::ms(5000));
        QQuickItem *close = game.item(QStringLiteral("interstitialCloseKey"));
        QVERIFY(close);
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(close), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(desktopAdsService::instance()->closeEnabled(), testTimeout::ms(10000));
        game.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!game.item("adInterstitial")->isVisible(), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item(QStringLiteral("packKey"))), testTimeout::ms(5000));
        game.key(Qt::Key_Return);
        QObject *script = game.find(QStringLiteral("packScript"));
        QVERIFY(script);
        QTRY_VERIFY_WITH_TIMEOUT(script->property("torn").toBool(), testTimeout::ms(5000));
    }

    // The store's ZEMBRA Pack asks for the interstitial and opens at once behind it.
    void theZembraPackOpensBehindTheInterstitial()
    {
        screenHarness game("SelectPack");
        QVERIFY(adsStartup::start());
        adManager *ads = adManager::Instance();
        QTRY_VERIFY_WITH_TIMEOUT(ads->IsInterstitialLoaded(), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(game.item("7") && game.item("packList")->opacity() == 1.0, testTimeout::ms(5000));
        // the list scrolled so that the whole tile is in view above the banner
        QQuickItem *list = game.item("packList");
        QQuickItem *seven = game.item("7");
        const qreal most = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
        list->setProperty("contentY", std::clamp(seven->y() - 10.0, 0.0, most));
        QTRY_VERIFY_WITH_TIMEOUT(!list->property("moving").toBool(), testTimeout::ms(5000));
        const QRectF tile = sceneRect(seven);
        QVERIFY(tile.bottom() <= sceneRect(game.item("adBanner")).top() + 0.01);
        QVERIFY(game.tap("7"));
        QVERIFY(game.waitForScreen("PackOpener"));
        QTRY_VERIFY_WITH_TIMEOUT(interstitialStanding(game), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(desktopAdsService::instance()->closeEnabled(), testTimeout::ms(10000));
        QVERIFY(game.tap("interstitialClose"));
        QTRY_VERIFY_WITH_TIMEOUT(!game.item("adInterstitial")->isVisible(), testTimeout::ms(5000));
        QCOMPARE(game.screen()->objectName(), QStringLiteral("PackOpener"));
        QCOMPARE(settingsStore::getString(keys::mySelectedPack), QStringLiteral("7"));
    }

    // A second manager made later is discarded and the window keeps the first one's banner.
    void aSecondStartKeepsTheFirstManager()
    {
        screenHarness game("StartScene");
        logCapture log("zembra.ads");
        QVERIFY(adsStartup::start());
        adManager *first = adManager::Instance();
        QTRY_VERIFY_WITH_TIMEOUT(desktopAdsService::instance()->bannerShown(), testTimeout::ms(5000));
        QVERIFY(adsStartup::start());
        QTRY_VERIFY_WITH_TIMEOUT(log.texts().contains("Another instance exists, destroying this one."), testTimeout::ms(5000));
        QCOMPARE(adManager::Instance(), first);
        game.wait(1);
        QVERIFY(desktopAdsService::instance()->bannerShown());
        QVERIFY(first->IsBannerLoaded());
    }
};

QTEST_MAIN(tst_adsScreens)
#include "tst_adsScreens.moc"
