#include "app/gameStartup.h"
#include "shell/music.h"
#include "app/screenSwitcher.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "screenTest.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "app/transferObjectScript.h"
#include "shell/windowShow.h"
#include "data/timeSource.h"
#include "testTimeout.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// the animation clock ticks about every 16 ms
constexpr int frameStep = 17;

class tst_window : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theGameStartsOnItsHomeScreen()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        QCOMPARE(game.screen()->objectName(), QString("StartScene"));
        QCOMPARE(settingsStore::getInt(keys::timesPlayed, -1), 0);

        // the pack counter is back at 0 after every start and every visit to the home menu
        settingsStore::setInt(keys::timesPlayed, 5);
        gameStartup::prepare(*qGuiApp, false);
        QCOMPARE(settingsStore::getInt(keys::timesPlayed, -1), 0);
        settingsStore::setInt(keys::timesPlayed, 5);
        QVERIFY(screenSwitcher::instance()->switchTo("StartScene"));
        QVERIFY(QTest::qWaitFor([] { return settingsStore::getInt(keys::timesPlayed, -1) == 0; }, testTimeout::ms(5000)));
        QCOMPARE(game.window()->width(), 540);
        QCOMPARE(game.window()->height(), 960);
        auto *club = game.item("clubName");
        QVERIFY(club);
        QCOMPARE(club->property("text").toString(), QString("Zembra FC"));
        // the home screen starts the music (its switch was never touched)
        QVERIFY(music::instance()->musicPlaying());
        settingsStore::setInt(keys::musicOff, 1);
        QVERIFY(game.switchTo("StartScene"));
        QVERIFY(!music::instance()->musicPlaying());
        settingsStore::setInt(keys::musicOff, 0);
        settingsStore::setInt(keys::newClub, 1); // past the first start's name prompt
        QVERIFY(game.switchTo("StartScene"));
        game.wait(1.0);
        game.screenshot("StartScene");
    }

    void screensSwitchByNameInAnyCaseAndTheCarrierSurvives()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        transferObjectScript::Instance()->setSelectedPlayers({"r1", "i2", "n3"});
        QPointer<QQuickItem> before = game.screen();
        QVERIFY(game.switchTo("startscene"));
        QVERIFY(before.isNull()); // the old screen is gone, a new one is open
        QVERIFY(game.screen() != nullptr);
        QCOMPARE(transferObjectScript::Instance()->getSelectedPlayers(), QStringList({"r1", "i2", "n3"}));

        QVERIFY(game.switchTo("STARTSCENE"));
        QCOMPARE(screenSwitcher::canonicalName("myplayers"), QString("MyPlayers"));
        QCOMPARE(screenSwitcher::canonicalName("selectSBC"), QString("SelectSBC"));
        QCOMPARE(screenSwitcher::canonicalName("Nowhere"), QString());

        // a screen this build does not have is refused and the open one stays
        QPointer<QQuickItem> open = game.screen();
        QVERIFY(!screenSwitcher::instance()->switchTo("Nowhere"));
        QTest::qWait(testTimeout::ms(20));
        QCOMPARE(game.screen(), open.data());
        transferObjectScript::Instance()->deleteSelectedPlayers();
        QVERIFY(transferObjectScript::Instance()->getSelectedPlayers().isEmpty());
    }

    void theHomeMenuShowsOnlyTheWaysThatExist()
    {
        screenHarness game;
        for (const auto &[button, screen] : {std::pair{"packsButton", "SelectPack"}, {"squadsButton", "SquadBuilderMain"},
                                             {"challengesButton", "SelectSBC"}, {"clubButton", "MyClub"}}) {
            auto *item = game.item(button);
            QVERIFY2(item, button);
            QCOMPARE(item->isVisible(), screenSwitcher::instance()->hasScreen(screen));
        }
    }

    void aNoticeShowsForTwoSeconds()
    {
        // at the tests' usual pace two seconds are a few frames; here they are long enough that a
        // frame more or less does not count
        const double usualScale = timeSource::scale();
        timeSource::setScale(0.5);
        const auto restore = qScopeGuard([usualScale] { timeSource::setScale(usualScale); });
        screenHarness game;
        auto *box = game.item("toastBox");
        auto *text = game.item("toastText");
        QVERIFY(box && text);
        QVERIFY(!box->isVisible());
        QElapsedTimer shown;
        shown.start();
        windowShow::instance()->showToastOnUiThread("This Pack is available three times per day!\nYou will be able to open it tommorow.");
        QVERIFY(QTest::qWaitFor([&] { return box->opacity() > 0.99; }, testTimeout::ms(5000)));
        QCOMPARE(text->property("lineCount").toInt(), 2);
        // near the bottom, in the middle
        const QPointF centre = box->mapToScene(QPointF(box->width() / 2, box->height() / 2));
        QVERIFY(qAbs(centre.x() - 270) < 2);
        QVERIFY(centre.y() > 960 * 0.8);
        game.screenshot("toast");
        QVERIFY(QTest::qWaitFor([&] { return !box->isVisible(); }, testTimeout::ms(5000)));
        // it may stay longer on a busy machine, never shorter than its two seconds (less the
        // animation clock's step: an animation may start up to a frame before its first tick)
        QVERIFY2(shown.elapsed() >= timeSource::ms(2.0) - 2 * frameStep,
                 qPrintable(QStringLiteral("gone after %1 ms").arg(shown.elapsed())));
    }

    void theBackKeyGoesToTheOpenScreen()
    {
        screenHarness game;
        // the home screen without the first start's name prompt on top of it
        settingsStore::setInt(keys::newClub, 1);
        QVERIFY(game.switchTo("StartScene"));
        // nor the day's first panels: the back key would close those first
        QVERIFY(homeScreen::putAwayNews(game));
        QVERIFY(homeGift::putAway(game));
        QSignalSpy back(screenSwitcher::instance(), &screenSwitcher::backPressed);
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QCOMPARE(back.count(), 1);
        QTest::keyClick(game.window(), Qt::Key_Back);
        QCOMPARE(back.count(), 2);
    }

    void theSwitchingComponents()
    {
        screenHarness game;
        QQmlComponent component(&game.engine());
        component.setData(R"(
            import QtQuick
            import Zembra
            Item {
                property alias back: back
                property alias buttons: buttons
                LoadStartScene { id: back; packOpenScene: "StartScene" }
                LoadSceneBtn { id: buttons; startagain: "StartScene" }
                // a plain item as the dialog: it shows and hides at once as the handle asks
                Rectangle {
                    id: panel; objectName: "panel"; visible: false
                    onVisibleChanged: buttons.dialog.reportShown(visible)
                    Connections {
                        target: buttons.dialog
                        function onShowRequested() { panel.visible = true }
                        function onCloseRequested() { panel.visible = false }
                    }
                }
            })", QUrl("qrc:/test/switching.qml"));
        std::unique_ptr<QObject> host(component.create());
        QVERIFY2(host, qPrintable(component.errorString()));
        QObject *back = host->property("back").value<QObject *>();
        QObject *buttons = host->property("buttons").value<QObject *>();
        QVERIFY(back->property("canSwitch").toBool());
        // nothing on top of the home screen that the key would close first
        settingsStore::setInt(keys::newClub, 1);
        QVERIFY(game.switchTo("StartScene"));

        const int switches = screenSwitcher::instance()->switchCount();
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return screenSwitcher::instance()->switchCount() == switches + 1; }, testTimeout::ms(5000)));
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QString("StartScene"));

        // another pack after any pack but the daily one
        settingsStore::setString(keys::mySelectedPack, "3");
        QMetaObject::invokeMethod(buttons, "NewGame");
        QVERIFY(QTest::qWaitFor([&] { return screenSwitcher::instance()->switchCount() == switches + 2; }, testTimeout::ms(5000)));

        auto *panel = host->findChild<QQuickItem *>("panel");
        QMetaObject::invokeMethod(buttons, "saveDialog");
        QVERIFY(panel->isVisible());
        QMetaObject::invokeMethod(buttons, "closeDialog");
        QVERIFY(!panel->isVisible());
    }
};

QTEST_MAIN(tst_window)
#include "tst_window.moc"
