#include "app/gameStartup.h"
#include "app/windowPlacement.h"
#include "ui/music.h"
#include "ui/screenSwitcher.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "screenTest.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "ui/transferObjectScript.h"
#include "ui/windowShow.h"
#include "rules/data/timeSource.h"
#include "testTimeout.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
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

    // A kept window place that no screen can show, or that is no place at all, never stops a
    // start: the game starts with a window on its screen, no larger than the screen's free area,
    // that answers a tap; and it starts the same way after that, on what it kept the first time.
    void noKeptPlaceStopsAStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("takenBack"); // the kept size comes back (bounded by the screen)
        QTest::newRow("far larger than any screen") << "0,0,40000,40000" << true;
        QTest::newRow("as large as a picture may be drawn") << "0,0,16384,16384" << true;
        QTest::newRow("one side far too long") << "10,10,800,100000" << true;
        QTest::newRow("a sound place") << "20,30,800,700" << true;
        QTest::newRow("numbers past any integer") << "0,0,99999999999,99999999999" << false;
        QTest::newRow("a negative place") << "-500,-300,800,700" << true;
        QTest::newRow("a negative size") << "0,0,-800,-700" << false;
        QTest::newRow("nothing but zeros") << "0,0,0,0" << false;
        QTest::newRow("words") << "wide,tall,1,2" << false;
        QTest::newRow("garbage") << QString::fromUtf8("\x01\xc3\xbf';DROP TABLE settings;--") << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("five numbers") << "1,2,3,4,5" << false;
        QTest::newRow("fractions") << "0.5,0.5,800.5,700.5" << false;
        QTest::newRow("far to the right") << "50000,100,800,700" << true;
        QTest::newRow("far above") << "100,-50000,800,700" << true;
        QTest::newRow("far below and huge") << "100,90000,30000,30000" << true;
    }
    void noKeptPlaceStopsAStart()
    {
        QFETCH(QString, stored);
        QFETCH(bool, takenBack);
        QTemporaryDir user;
        {
            testEnvironment files(user.path());
            settingsStore::setInt(keys::newClub, 1); // past the first start's name prompt
            settingsStore::setString(keys::windowGeometry, stored);
        }
        for (int start = 0; start < 2; ++start) {
            screenHarness game(QStringLiteral("MyClub"), user.path());
            QVERIFY2(game.loaded(), qPrintable(QStringLiteral("start %1").arg(start)));
            QQuickWindow *window = game.window();
            QVERIFY(window->isExposed());
            const QRect free = window->screen()->availableGeometry();
            const QRect at = window->geometry();
            QVERIFY2(at.width() <= free.width() && at.height() <= free.height(),
                     qPrintable(QStringLiteral("a window of %1x%2 on a screen of %3x%4")
                                    .arg(at.width()).arg(at.height()).arg(free.width()).arg(free.height())));
            QVERIFY(at.width() >= window->minimumWidth() && at.height() >= window->minimumHeight());
            if (start == 0 && !takenBack)
                QCOMPARE(at.size(), QSize(540, 960));
            if (takenBack) // its title bar on the screen
                QVERIFY2(free.contains(QPoint(at.center().x(), at.top())),
                         qPrintable(QStringLiteral("the window at %1,%2").arg(at.x()).arg(at.y())));
            // and it answers a tap where the player sees the button
            QVERIFY(game.tap(QStringLiteral("myPlayersButton")));
            QVERIFY(game.waitForScreen(QStringLiteral("MyPlayers")));
            // what it keeps for the next start is where it stands
            if (takenBack)
                QTRY_COMPARE_WITH_TIMEOUT(settingsStore::getString(keys::windowGeometry),
                             QStringLiteral("%1,%2,%3,%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height()), testTimeout::ms(5000));
        }
    }

    // The place taken back on several screens: the one the title bar stands on keeps it, moved
    // and cut to that screen's free area; a place on no screen comes to the middle of the main one.
    void aPlaceComesBackOnItsScreen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QRect>("expected");
        // a main screen and a taller one to its right, each less its panel
        QTest::newRow("on the main screen") << "100,50,800,700" << QRect(100, 50, 800, 700);
        QTest::newRow("on the second screen") << "2200,100,900,1000" << QRect(2200, 100, 900, 1000);
        QTest::newRow("over the main screen's right edge") << "1500,100,800,700" << QRect(1120, 100, 800, 700);
        QTest::newRow("taller than the main screen") << "0,0,800,5000" << QRect(0, 0, 800, 1050);
        QTest::newRow("taller than the second screen") << "2000,0,800,5000" << QRect(2000, 0, 800, 1410);
        QTest::newRow("a monitor unplugged") << "-3000,0,800,700" << QRect(560, 175, 800, 700);
        QTest::newRow("far too large, nowhere") << "0,0,40000,40000" << QRect(0, 0, 1920, 1050);
        QTest::newRow("below the least") << "0,0,200,300" << QRect();
        QTest::newRow("no place") << "a,b,c,d" << QRect();
    }
    void aPlaceComesBackOnItsScreen()
    {
        QFETCH(QString, stored);
        QFETCH(QRect, expected);
        const QList<QRect> screens{QRect(0, 0, 1920, 1050), QRect(1920, 0, 1440, 1410)};
        QCOMPARE(windowPlacement::restored(stored, QSize(270, 480), screens), expected);
    }

    // With no place kept, the first window is the game's portrait size as far as the main screen's
    // free area shows it under a title bar: scaled down with its shape kept, never below the
    // window's least, in the middle of the screen.
    void theFirstWindowFitsItsScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("a desktop less its panel") << QRect(0, 0, 1920, 1050) << QRect(690, 45, 540, 960);
        QTest::newRow("a laptop 800 high") << QRect(0, 0, 1280, 800) << QRect(426, 40, 427, 760);
        QTest::newRow("a laptop 768 high") << QRect(0, 0, 1366, 768) << QRect(478, 40, 409, 728);
        QTest::newRow("a panel along the top") << QRect(0, 30, 1280, 770) << QRect(435, 70, 410, 730);
        QTest::newRow("a main screen right of another") << QRect(1920, 0, 1440, 900) << QRect(2398, 40, 483, 860);
        QTest::newRow("narrower than the game") << QRect(0, 0, 480, 1000) << QRect(0, 73, 480, 853);
        QTest::newRow("lower than the least") << QRect(0, 0, 800, 480) << QRect(265, 0, 270, 480);
        QTest::newRow("no screen") << QRect() << QRect();
    }
    void theFirstWindowFitsItsScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        QCOMPARE(windowPlacement::firstPlace(QSize(540, 960), QSize(270, 480), screen), expected);
    }

    // The game started on a screen of that size with nothing kept: its first window stands where
    // the rule above puts it (in a child started on that screen), and a tap there reaches a button.
    void theFirstWindowOnASmallScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1280x800") << QSize(1280, 800) << QRect(426, 40, 427, 760);
        QTest::newRow("1024x600") << QSize(1024, 600) << QRect(354, 40, 315, 560);
    }
    void theFirstWindowOnASmallScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, expected);
        QTemporaryDir folder;
        const QString config = folder.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({ "screens": [ { "name": "Small", "x": 0, "y": 0, "width": %1, "height": %2,
                                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })")
                       .arg(screen.width()).arg(screen.height()).toUtf8());
        file.close();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        environment.insert(QStringLiteral("FIRST_WINDOW_EXPECTED"), QStringLiteral("%1,%2,%3,%4")
                               .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height()));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("theFirstWindowStandsWhereItShould")});
        QVERIFY(child.waitForStarted(testTimeout::ms(30000)));
        const bool finished = child.waitForFinished(testTimeout::ms(120000));
        if (!finished) {
            child.kill();
            QVERIFY(child.waitForFinished(testTimeout::ms(10000)));
        }
        const QByteArray output = child.readAll();
        QVERIFY2(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // the child really ran its check, on the screen it was given
        QVERIFY2(output.contains("PASS   : tst_window::theFirstWindowStandsWhereItShould()"), output.constData());
    }

    // (Also the child of the test above.) The first window with nothing kept stands where it was
    // told to (FIRST_WINDOW_EXPECTED), else where the tests' 1920x1080 screen puts it; the stage
    // lies inside it and a tap reaches a button.
    void theFirstWindowStandsWhereItShould()
    {
        QRect expected(690, 60, 540, 960);
        const QStringList told = qEnvironmentVariable("FIRST_WINDOW_EXPECTED").split(QLatin1Char(','));
        if (told.size() == 4)
            expected = QRect(told[0].toInt(), told[1].toInt(), told[2].toInt(), told[3].toInt());
        QTemporaryDir user;
        {
            testEnvironment files(user.path());
            settingsStore::setInt(keys::newClub, 1); // past the first start's name prompt
        }
        screenHarness game(QStringLiteral("MyClub"), user.path());
        QVERIFY(game.loaded());
        QQuickWindow *window = game.window();
        QCOMPARE(window->geometry(), expected);
        QVERIFY(window->screen()->availableGeometry().contains(window->geometry()));
        const QQuickItem *stage = game.item(QStringLiteral("stage"));
        const QRectF drawn = stage->mapRectToScene(QRectF(0, 0, stage->width(), stage->height()));
        QVERIFY2(QRectF(0, 0, window->width(), window->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn),
                 qPrintable(QStringLiteral("the stage at %1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        game.screenshot(QStringLiteral("firstWindow-%1x%2").arg(window->screen()->size().width()).arg(window->screen()->size().height()));
        QVERIFY(game.tap(QStringLiteral("myPlayersButton")));
        QVERIFY(game.waitForScreen(QStringLiteral("MyPlayers")));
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
