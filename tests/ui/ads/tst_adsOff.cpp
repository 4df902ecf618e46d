#include "rules/ads/adManager.h"
#include "ui/ads/adsStartup.h"
#include "ui/ads/desktopAdsService.h"
#include "app/gameStartup.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QQuickWindow>
#include <vector>

namespace {
// The stage's scale when it has the whole window.
qreal fullScale(screenHarness &game)
{
    return std::min(game.window()->width() / 540.0, game.window()->height() / 960.0);
}
} // namespace

// The advertisements turned off: by --no-ads on the command line (this test's game is started
// with it) and by the setting "adsOff". Without them no banner takes room.
class tst_adsOff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { adsStartup::stop(); }

    void theCommandLineTurnsThemOff()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        gameStartup::prepare(*qGuiApp, true); // the start as the game makes it, with --no-ads
        QVERIFY(adManager::Instance() == nullptr);
        game.wait(1);
        QVERIFY(!desktopAdsService::instance()->bannerShown());
        QCOMPARE(game.item("adBanner")->height(), 0.0);
        QCOMPARE(game.item("stage")->scale(), fullScale(game));
    }

    void theSettingTurnsThemOff_data()
    {
        QTest::addColumn<int>("adsOff");
        QTest::addColumn<bool>("shown");
        QTest::newRow("off") << 1 << false;
        QTest::newRow("never set") << -1 << true;
        QTest::newRow("on") << 0 << true;
    }
    void theSettingTurnsThemOff()
    {
        QFETCH(int, adsOff);
        QFETCH(bool, shown);
        screenHarness game;
        if (adsOff >= 0)
            settingsStore::setInt(keys::adsOff, adsOff);
        QCOMPARE(adsStartup::start(), shown);
        QCOMPARE(adManager::Instance() != nullptr, shown);
        QQuickItem *stage = game.item("stage");
        if (shown) {
            QTRY_VERIFY_WITH_TIMEOUT(game.item("adBanner")->height() > 0, testTimeout::ms(5000));
            QVERIFY(stage->scale() < fullScale(game));
            // the manager gone, the screens take the whole window again
            adsStartup::stop();
            QTRY_COMPARE_WITH_TIMEOUT(game.item("adBanner")->height(), 0.0, testTimeout::ms(5000));
        } else {
            game.wait(1);
            QVERIFY(!desktopAdsService::instance()->bannerShown());
        }
        QCOMPARE(stage->scale(), fullScale(game));
    }
};

int main(int argc, char *argv[])
{
    // the application sees the game's option; the test runner only its own
    std::vector<char *> gameArgs(argv, argv + argc);
    char noAds[] = "--no-ads";
    gameArgs.insert(gameArgs.begin() + 1, noAds);
    int gameArgc = int(gameArgs.size());
    gameArgs.push_back(nullptr);
    QGuiApplication app(gameArgc, gameArgs.data());
    tst_adsOff test;
    return QTest::qExec(&test, 1, argv);
}

#include "tst_adsOff.moc"
