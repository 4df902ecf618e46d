#include "addressCatcher.h"
#include "ui/rewards/rewardsPanelScript.h"
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "screens/packs/onSelectPack.h"
#include "screens/packs/promoPanelController.h"
#include "screenTest.h"
#include "ui/windowShow.h"
#include "testTimeout.h"
#include "writeLock.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

namespace {
// Monday 2026-05-04 and the days after it.
QDate day(int offset)
{
    return QDate(2026, 5, 4).addDays(offset);
}

// Takes the addresses the game asks the platform to open, instead of a browser.

struct store
{
    screenHarness &game;

    // Opens the store on that day, a pack opened since the last reset or not.
    [[nodiscard]] bool open(int offset, int timesPlayed)
    {
        gameClock::setToday(day(offset));
        settingsStore::setInt(keys::timesPlayed, timesPlayed);
        return game.switchTo(QStringLiteral("SelectPack"))
            && QTest::qWaitFor([&] { return game.item("packList") && game.item("packList")->opacity() == 1.0; }, testTimeout::ms(5000));
    }
    [[nodiscard]] promoPanelController *promo() const { return game.screen()->findChild<promoPanelController *>(); }
    [[nodiscard]] bool shown(const char *panel) const
    {
        QQuickItem *dialog = game.item(QString::fromLatin1(panel));
        return dialog && dialog->isVisible();
    }
    // The dialog is fully open (its tween has ended), so a tap lands where the player sees it.
    [[nodiscard]] bool standing(const char *panel) const
    {
        QQuickItem *dialog = game.item(QString::fromLatin1(panel));
        return dialog && dialog->isVisible() && dialog->opacity() == 1.0 && dialog->scale() == 1.0;
    }
    [[nodiscard]] bool noneShown() const { return !shown("followPanel") && !shown("ratePanel"); }
    // The inventory counts the store's list shows, by pack id.
    [[nodiscard]] QMap<QString, int> inventoryTiles() const
    {
        QMap<QString, int> counts;
        const auto *shop = game.screen()->findChild<onSelectPack *>();
        for (const QVariant &tile : shop->tiles()) {
            const QVariantMap map = tile.toMap();
            if (map.value("inventory").toBool())
                counts[map.value("packId").toString()] = map.value("count").toInt();
        }
        return counts;
    }
    [[nodiscard]] int rewardItems(const char *panel) const
    {
        auto *rewards = game.find(QString::fromLatin1(panel));
        auto *script = rewards ? rewards->findChild<rewardsPanelScript *>() : nullptr;
        return script ? int(script->items().size()) : -1;
    }
};
} // namespace

// The follow and rate prompts on the pack store, tapped through the window.
class tst_promoPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { windowShow::instance()->clearHistory(); }
    void cleanup() { gameClock::setToday(QDate()); }

    // A week of visits: nothing before a pack is opened, the follow prompt once a day until the
    // player follows, then the rate prompt until the player rates, then nothing ever again.
    void thePromptsThroughAWeek()
    {
        screenHarness game;
        addressCatcher addresses;
        store shop{game};

        QVERIFY(shop.open(0, 0));
        game.wait(1);
        QVERIFY(shop.noneShown());

        QVERIFY(shop.open(0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(shop.standing("followPanel"), testTimeout::ms(5000));
        QCOMPARE(shop.promo()->prompt(), QStringLiteral("follow"));
        QCOMPARE(shop.rewardItems("followRewards"), 3); // coins and two packs, listed
        QCOMPARE(settingsStore::getString(keys::SpecialPromoStuff), QStringLiteral("Monday"));
        game.screenshot("SelectPack-follow");

        // closing grants nothing and keeps the phase
        QVERIFY(game.tap("followClose"));
        QTRY_VERIFY_WITH_TIMEOUT(!shop.shown("followPanel"), testTimeout::ms(5000));
        QCOMPARE(settingsStore::getInt(keys::SpecialFollowShown, 0), 0);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
        QVERIFY(shop.inventoryTiles().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(shop.rewardItems("followRewards"), 0, testTimeout::ms(5000));
        QVERIFY(addresses.opened.isEmpty());

        // the same Monday again: nothing
        QVERIFY(shop.open(0, 3));
        game.wait(1);
        QVERIFY(shop.noneShown());

        // Tuesday: the follow prompt again; following pays and shows the packs in the list
        QVERIFY(shop.open(1, 1));
        QTRY_VERIFY_WITH_TIMEOUT(shop.standing("followPanel"), testTimeout::ms(5000));
        QVERIFY(game.tap("twitterButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!shop.shown("followPanel"), testTimeout::ms(5000));
        QCOMPARE(addresses.opened, QList<QUrl>{promoPanelController::networkAddress(promoPanelController::network::twitter)});
        QCOMPARE(settingsStore::getInt(keys::SpecialFollowShown, 0), 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("7:10"));
        QCOMPARE(shop.inventoryTiles(), (QMap<QString, int>{{"7", 1}, {"10", 1}}));

        // Tuesday again: nothing; Wednesday: the rate prompt
        QVERIFY(shop.open(1, 2));
        game.wait(1);
        QVERIFY(shop.noneShown());
        QVERIFY(shop.open(2, 1));
        QTRY_VERIFY_WITH_TIMEOUT(shop.standing("ratePanel"), testTimeout::ms(5000));
        QVERIFY(!shop.shown("followPanel"));
        QCOMPARE(shop.rewardItems("rateRewards"), 3);
        game.screenshot("SelectPack-rate");

        // closed on Wednesday, it comes back on Thursday; rated, the packs are in the list
        QVERIFY(game.tap("rateClose"));
        QTRY_VERIFY_WITH_TIMEOUT(!shop.shown("ratePanel"), testTimeout::ms(5000));
        QCOMPARE(settingsStore::getInt(keys::SpecialRateShown, 0), 0);
        QVERIFY(shop.open(3, 1));
        QTRY_VERIFY_WITH_TIMEOUT(shop.standing("ratePanel"), testTimeout::ms(5000));
        QVERIFY(game.tap("rateButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!shop.shown("ratePanel"), testTimeout::ms(5000));
        QCOMPARE(addresses.opened.size(), 2);
        QCOMPARE(addresses.opened.last(), promoPanelController::ratingAddress());
        QCOMPARE(settingsStore::getInt(keys::SpecialRateShown, 0), 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("7:10:101:103"));
        QCOMPARE(shop.inventoryTiles(), (QMap<QString, int>{{"7", 1}, {"10", 1}, {"101", 1}, {"103", 1}}));

        // after both, no prompt on any later day
        for (int offset = 4; offset < 9; ++offset) {
            QVERIFY(shop.open(offset, 5));
            game.wait(0.5);
            QVERIFY2(shop.noneShown(), qPrintable(day(offset).toString()));
        }
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("7:10:101:103"));
    }

    // Each network opens the maker's page there and pays the same reward, once.
    void everyNetworkFollows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("network");
        QTest::newRow("facebook") << "facebookButton" << int(promoPanelController::network::facebook);
        QTest::newRow("twitter") << "twitterButton" << int(promoPanelController::network::twitter);
        QTest::newRow("instagram") << "instagramButton" << int(promoPanelController::network::instagram);
    }
    void everyNetworkFollows()
    {
        QFETCH(QString, button);
        QFETCH(int, network);
        screenHarness game;
        addressCatcher addresses;
        store shop{game};
        settingsStore::setString(keys::myPacks, QStringLiteral("3"));
        QVERIFY(shop.open(0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(shop.standing("followPanel"), testTimeout::ms(5000));
        QVERIFY(game.tap(button));
        // a second tap while it closes gives nothing more
        game.tap(button);
        QTRY_VERIFY_WITH_TIMEOUT(!shop.shown("followPanel"), testTimeout::ms(5000));
        const QUrl page = promoPanelController::networkAddress(promoPanelController::network(network));
        QVERIFY(page.isValid() && !page.isEmpty());
        QCOMPARE(addresses.opened, QList<QUrl>{page});
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("3:7:10"));
        QCOMPARE(shop.inventoryTiles(), (QMap<QString, int>{{"3", 1}, {"7", 1}, {"10", 1}}));
    }

    // A reward that cannot be written is not given and the flag stays unset: the player is told
    // and may tap again.
    void aFailedSaveGivesNothingAndSaysSo()
    {
        screenHarness game;
        addressCatcher addresses;
        store shop{game};
        QVERIFY(shop.open(0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(shop.standing("followPanel"), testTimeout::ms(5000));
        // the notice stands for two of the test's short seconds: catch it as it comes up
        QQuickItem *toast = game.item("toastBox");
        QVERIFY(toast);
        bool toastSeen = false;
        const QMetaObject::Connection watch =
            QObject::connect(toast, &QQuickItem::visibleChanged, toast, [&] { toastSeen = toastSeen || toast->isVisible(); });
        const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });
        {
            writeLock lock(platform::userFile(dbAccess::savedFile()));
            QVERIFY(lock.held());
            QVERIFY(game.tap("facebookButton"));
            QTRY_VERIFY_WITH_TIMEOUT(windowShow::instance()->history().contains(promoPanelController::notSavedNotice), testTimeout::ms(5000));
        }
        QCOMPARE(settingsStore::getInt(keys::SpecialFollowShown, 0), 0);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
        QVERIFY(addresses.opened.isEmpty());
        QVERIFY(shop.shown("followPanel"));
        QTRY_VERIFY_WITH_TIMEOUT(toastSeen, testTimeout::ms(5000));

        QVERIFY(game.tap("facebookButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!shop.shown("followPanel"), testTimeout::ms(5000));
        QCOMPARE(settingsStore::getInt(keys::SpecialFollowShown, 0), 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("7:10"));
        QCOMPARE(addresses.opened.size(), 1);
    }

    // The back key puts the prompt away as its close button does: nothing granted.
    void theBackKeyClosesThePrompt()
    {
        screenHarness game;
        store shop{game};
        QVERIFY(shop.open(0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(shop.standing("followPanel"), testTimeout::ms(5000));
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!shop.shown("followPanel"), testTimeout::ms(5000));
        QCOMPARE(game.screen()->objectName(), QStringLiteral("SelectPack"));
        QCOMPARE(settingsStore::getInt(keys::SpecialFollowShown, 0), 0);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
    }
};

QTEST_MAIN(tst_promoPanel)
#include "tst_promoPanel.moc"
