#include "addressCatcher.h"
#include "screenTest.h"
#include "screens/home/homeButtons.h"
#include "ui/music.h"
#include "ui/screenSwitcher.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "ui/windowShow.h"
#include "testTimeout.h"
#include "writeLock.h"

#include <QDesktopServices>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
homeButtons *controller(screenHarness &game)
{
    return qobject_cast<homeButtons *>(game.find(QStringLiteral("homeButtons")));
}

[[nodiscard]] bool panelOpen(screenHarness &game, const QString &name)
{
    QQuickItem *panel = game.item(name);
    return panel && panel->isVisible() && panel->opacity() > 0.99 && qFuzzyCompare(panel->scale(), 1.0);
}

[[nodiscard]] bool panelGone(screenHarness &game, const QString &name)
{
    QQuickItem *panel = game.item(name);
    return panel && !panel->isVisible();
}

// Today's visit was already made: no panel of the other games and no gift on top of the screen.
void seenToday()
{
    settingsStore::setInt(keys::newClub, 1);
    settingsStore::setString(keys::newApp, gameClock::weekdayName());
    settingsStore::setInt(keys::giftDay, gameClock::dayOfYear());
    settingsStore::setInt(keys::currentGiftDay, 1);
}

// The home screen opened again (through the club screen), as the player comes back to it.
[[nodiscard]] bool visitAgain(screenHarness &game)
{
    return game.switchTo(QStringLiteral("MyClub")) && game.switchTo(QStringLiteral("StartScene"));
}
} // namespace

class tst_home : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The packs the showcase shows on screen, one per round of 4.5 game seconds, with the game's
    // art (the regular packs 5 and 6 have no picture): the design's pack 1, then 2, 3, 4, 7, 1, 2.
    void theShowcaseLoopsThroughThePackPictures()
    {
        QTemporaryDir dir;
        {
            testEnvironment env(dir.path());
            seenToday();
        }
        screenHarness game(QStringLiteral("StartScene"), dir.path());
        QVERIFY(game.loaded());
        homeButtons *home = controller(game);
        QVERIFY(home);
        QQuickItem *picture = game.item(QStringLiteral("pack2"));
        QQuickItem *label = game.item(QStringLiteral("packname"));
        QVERIFY(picture && label);

        QList<int> shown{home->shownPack()};
        QStringList pictures{picture->property("source").toUrl().toString()};
        QStringList labels{label->property("text").toString()};
        bool fadedIn = false;
        QList<int> neverWhole;
        connect(picture, &QQuickItem::opacityChanged, this, [&] { fadedIn = fadedIn || picture->opacity() > 0.99; });
        connect(home, &homeButtons::packChanged, this, [&] {
            // every pack shown was seen whole, and had gone, before the next one came
            if (!fadedIn || picture->opacity() > 0.01)
                neverWhole << shown.last();
            fadedIn = false;
            shown << home->shownPack();
            pictures << picture->property("source").toUrl().toString();
            labels << label->property("text").toString();
        });
        QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 7, testTimeout::ms(60000));
        QCOMPARE(shown.mid(0, 7), (QList<int>{1, 2, 3, 4, 7, 1, 2}));
        QCOMPARE(neverWhole, QList<int>());
        QCOMPARE(pictures.value(1), QStringLiteral("qrc:/RegularPacks/pack2.png"));
        QCOMPARE(pictures.value(4), QStringLiteral("qrc:/RegularPacks/pack7.png"));
        QCOMPARE(labels.value(1), QStringLiteral("TOTS"));
        QVERIFY(!labels.value(4).isEmpty());
        QVERIFY(!labels.value(4).endsWith(QStringLiteral(" Pack")));
        // the picture shows between its two showcase sizes only
        QVERIFY(picture->scale() >= 0.4 - 1e-6 && picture->scale() <= 0.5 + 1e-6);
    }

    // The pack's name on the showcase stands whole on its label band, in one line or two, at the
    // size Qt's own fitting would pick (give or take a pixel), though it is measured once.
    void thePackNameFitsItsBand_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("one short word") << QStringLiteral("TOTS");
        QTest::newRow("two words on one line") << QStringLiteral("Regular Gold");
        QTest::newRow("a long word") << QStringLiteral("HEADLINERS");
        QTest::newRow("two lines") << QStringLiteral("FLASHBACK LEGENDS");
        QTest::newRow("three words on two lines") << QStringLiteral("PREMIUM GOLD PACK");
    }
    void thePackNameFitsItsBand()
    {
        QFETCH(QString, label);
        screenHarness game;
        QVERIFY(game.loaded());
        QQuickItem *name = game.item(QStringLiteral("packname"));
        QVERIFY(name);
        name->setProperty("text", label);
        // Qt's fitting, in a box of the same size and font
        auto fitted = game.makeItem(QStringLiteral(
            "Text { width: %1; height: %2; font.family: Theme.condensed; font.bold: true; font.pixelSize: 60; "
            "fontSizeMode: Text.Fit; minimumPixelSize: 20; wrapMode: Text.WordWrap; maximumLineCount: 2; "
            "property int fittedSize: fontInfo.pixelSize }")
            .arg(name->width()).arg(name->height()), QStringLiteral("FitReference"), -1);
        QVERIFY(fitted);
        fitted->setProperty("text", label);
        QTRY_VERIFY_WITH_TIMEOUT(!name->property("truncated").toBool(), testTimeout::ms(2000));
        QVERIFY(name->property("lineCount").toInt() <= 2);
        QVERIFY2(name->property("contentWidth").toReal() <= name->width(), qPrintable(label));
        QVERIFY2(name->property("contentHeight").toReal() <= name->height() + 1, qPrintable(label));
        const int size = name->property("font").value<QFont>().pixelSize();
        const int qtSize = fitted->property("fittedSize").toInt();
        QVERIFY(qtSize >= 20);
        QVERIFY2(qAbs(size - qtSize) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(size).arg(qtSize)));
    }

    // The home screen at the game's own pace, caught while the first pack stands fully shown.
    void theShowcaseAtTheGamesPace()
    {
        QTemporaryDir dir;
        {
            testEnvironment env(dir.path());
            seenToday();
        }
        const double scale = timeSource::scale();
        timeSource::setScale(1.0);
        {
            screenHarness game(QStringLiteral("StartScene"), dir.path());
            QVERIFY(game.loaded());
            QQuickItem *picture = game.item(QStringLiteral("pack2"));
            QVERIFY(picture);
            QCOMPARE(picture->opacity(), 0.0);
            QTRY_VERIFY_WITH_TIMEOUT(picture->opacity() > 0.99 && picture->scale() > 0.499, testTimeout::ms(10000));
            game.screenshot(QStringLiteral("StartScene"));
            // it then shrinks to 0.4 as it fades away
            QTRY_VERIFY_WITH_TIMEOUT(picture->opacity() < 0.5, testTimeout::ms(10000));
            QVERIFY(picture->scale() < 0.5);
        }
        timeSource::setScale(scale);
    }

    // The switches of the settings panel, tapped on the window: the pictures change, the keys
    // are stored (1 = off), the music stops and starts at once, the clicks follow the sound switch,
    // and a game started again on the same files keeps the music off.
    void theSettingsSwitches()
    {
        QTemporaryDir dir;
        {
            testEnvironment env(dir.path());
            seenToday();
        }
        music *m = nullptr;
        {
            screenHarness game(QStringLiteral("StartScene"), dir.path());
            QVERIFY(game.loaded());
            homeButtons *home = controller(game);
            QVERIFY(home);
            QVERIFY(music::exists());
            m = music::instance();
            QVERIFY(m->musicPlaying()); // the switch never used reads as on: the home screen starts it
            QCOMPARE(home->soundPicture(), QStringLiteral("soundOn"));
            QCOMPARE(home->musicPicture(), QStringLiteral("musicOn"));

            QVERIFY(game.tap(QStringLiteral("settingsButton")));
            QTRY_VERIFY_WITH_TIMEOUT(panelOpen(game, QStringLiteral("settingsPanel")), testTimeout::ms(5000));
            QQuickItem *sound = game.item(QStringLiteral("soundButton"));
            QQuickItem *musicSwitch = game.item(QStringLiteral("musicButton"));
            QCOMPARE(sound->property("picture").toString(), QStringLiteral("soundOn"));
            QCOMPARE(musicSwitch->property("picture").toString(), QStringLiteral("musicOn"));
            game.screenshot(QStringLiteral("StartScene-settings"));

            // sound off: the picture, the key, and no click from then on
            QVERIFY(game.tap(QStringLiteral("soundButton")));
            QTRY_COMPARE_WITH_TIMEOUT(sound->property("picture").toString(), QStringLiteral("soundOff"), testTimeout::ms(5000));
            QCOMPARE(settingsStore::getInt(keys::soundOff, -1), 1);
            QCOMPARE(musicSwitch->property("picture").toString(), QStringLiteral("musicOn"));
            const int clicks = m->timesStarted(music::buttonClickSource);

            // music off: it stops at once; the tap makes no click with the sound off
            QVERIFY(game.tap(QStringLiteral("musicButton")));
            QTRY_COMPARE_WITH_TIMEOUT(musicSwitch->property("picture").toString(), QStringLiteral("musicOff"), testTimeout::ms(5000));
            QCOMPARE(settingsStore::getInt(keys::musicOff, -1), 1);
            QVERIFY(!m->musicPlaying());
            QCOMPARE(m->timesStarted(music::buttonClickSource), clicks);
            game.screenshot(QStringLiteral("StartScene-settings-off"));

            // music on again, then off for the next start
            const int starts = m->timesStarted(music::backgroundSource);
            QVERIFY(game.tap(QStringLiteral("musicButton")));
            QTRY_VERIFY_WITH_TIMEOUT(m->musicPlaying(), testTimeout::ms(5000));
            QCOMPARE(settingsStore::getInt(keys::musicOff, -1), 0);
            QCOMPARE(m->timesStarted(music::backgroundSource), starts + 1);
            QVERIFY(game.tap(QStringLiteral("musicButton")));
            QTRY_VERIFY_WITH_TIMEOUT(!m->musicPlaying(), testTimeout::ms(5000));

            // sound on again: the clicks come back
            QVERIFY(game.tap(QStringLiteral("soundButton")));
            QTRY_COMPARE_WITH_TIMEOUT(sound->property("picture").toString(), QStringLiteral("soundOn"), testTimeout::ms(5000));
            QCOMPARE(settingsStore::getInt(keys::soundOff, -1), 0);
            QVERIFY(m->timesStarted(music::buttonClickSource) > clicks);

            // the back key puts the panel away first; the home screen stays
            QTest::keyClick(game.window(), Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(panelGone(game, QStringLiteral("settingsPanel")), testTimeout::ms(5000));
            game.wait(0.5);
            QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("StartScene"));

            // open again and close with its button
            QVERIFY(game.tap(QStringLiteral("settingsButton")));
            QTRY_VERIFY_WITH_TIMEOUT(panelOpen(game, QStringLiteral("settingsPanel")), testTimeout::ms(5000));
            QVERIFY(game.tap(QStringLiteral("settingsClose")));
            QTRY_VERIFY_WITH_TIMEOUT(panelGone(game, QStringLiteral("settingsPanel")), testTimeout::ms(5000));
        }

        // started again on the same files: the music stays off and its switch shows it
        const int starts = m->timesStarted(music::backgroundSource);
        screenHarness again(QStringLiteral("StartScene"), dir.path());
        QVERIFY(again.loaded());
        homeButtons *home = controller(again);
        QVERIFY(home);
        QCOMPARE(home->musicPicture(), QStringLiteral("musicOff"));
        QCOMPARE(home->soundPicture(), QStringLiteral("soundOn"));
        again.wait(0.5);
        QVERIFY(!m->musicPlaying());
        QCOMPARE(m->timesStarted(music::backgroundSource), starts);
        QVERIFY(again.tap(QStringLiteral("settingsButton")));
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(again, QStringLiteral("settingsPanel")), testTimeout::ms(5000));
        QCOMPARE(again.item(QStringLiteral("musicButton"))->property("picture").toString(), QStringLiteral("musicOff"));
    }

    // A switch whose setting cannot be written (another program holds the player's file) tells
    // the player so and shows the state that is stored, never the one asked for.
    void aSwitchThatCannotBeStored_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("picture");
        QTest::newRow("sound") << "soundButton" << keys::soundOff << "soundOn";
        QTest::newRow("music") << "musicButton" << keys::musicOff << "musicOn";
    }
    void aSwitchThatCannotBeStored()
    {
        QFETCH(QString, button);
        QFETCH(QString, key);
        QFETCH(QString, picture);
        QTemporaryDir dir;
        {
            testEnvironment env(dir.path());
            seenToday();
        }
        screenHarness game(QStringLiteral("StartScene"), dir.path());
        QVERIFY(game.loaded());
        QVERIFY(game.tap(QStringLiteral("settingsButton")));
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(game, QStringLiteral("settingsPanel")), testTimeout::ms(5000));
        const bool playing = music::instance()->musicPlaying();
        windowShow::instance()->clearHistory();
        {
            writeLock lock(game.environment().userFile(QStringLiteral("saved19.db")));
            QVERIFY(lock.held());
            QVERIFY(game.tap(button));
        }
        QTRY_COMPARE_WITH_TIMEOUT(windowShow::instance()->lastToast(), QStringLiteral("The setting could not be saved, try again!"), testTimeout::ms(5000));
        QCOMPARE(game.item(button)->property("picture").toString(), picture);
        QVERIFY(!settingsStore::hasKey(key));
        QCOMPARE(music::instance()->musicPlaying(), playing);

        // once the file is free the same tap works
        QVERIFY(game.tap(button));
        QTRY_VERIFY_WITH_TIMEOUT(game.item(button)->property("picture").toString() != picture, testTimeout::ms(5000));
        QCOMPARE(settingsStore::getInt(key, -1), 1);
    }

    // Each of the maker's pages, tapped in the settings panel or the other games' panel, goes to
    // the platform with its address.
    void theMakersPages_data()
    {
        QTest::addColumn<QString>("panelButton");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("facebook") << "settingsButton" << "facebookButton" << QUrl(QStringLiteral(ZEMBRA_FACEBOOK_URL));
        QTest::newRow("twitter") << "settingsButton" << "twitterButton" << QUrl(QStringLiteral(ZEMBRA_TWITTER_URL));
        QTest::newRow("instagram") << "settingsButton" << "instagramButton" << QUrl(QStringLiteral(ZEMBRA_INSTAGRAM_URL));
        QTest::newRow("privacy") << "settingsButton" << "privacyButton" << QUrl(QStringLiteral(ZEMBRA_PRIVACY_URL));
        // off the phone the game is rated on its own store page, as the rate prompt does
        QTest::newRow("rating") << "settingsButton" << "rateButton" << QUrl(QStringLiteral(ZEMBRA_GAME_STORE_URL));
        QTest::newRow("the maker's games") << "" << "newAppGet" << QUrl(QStringLiteral(ZEMBRA_STORE_OTHER_URL));
    }
    void theMakersPages()
    {
        QFETCH(QString, panelButton);
        QFETCH(QString, button);
        QFETCH(QUrl, expected);
        addressCatcher book;
        QTemporaryDir dir;
        {
            testEnvironment env(dir.path());
            seenToday();
            if (panelButton.isEmpty())
                settingsStore::deleteKey(keys::newApp); // the other games' panel shows on this visit
        }
        {
            screenHarness game(QStringLiteral("StartScene"), dir.path());
            QVERIFY(game.loaded());
            const QString panel = panelButton.isEmpty() ? QStringLiteral("newAppPanel") : QStringLiteral("settingsPanel");
            if (!panelButton.isEmpty())
                QVERIFY(game.tap(panelButton));
            QTRY_VERIFY_WITH_TIMEOUT(panelOpen(game, panel), testTimeout::ms(5000));
            QVERIFY(game.tap(button));
            QTRY_COMPARE_WITH_TIMEOUT(book.opened.size(), 1, testTimeout::ms(5000));
            QCOMPARE(book.opened.first(), expected);
            QVERIFY(book.opened.first().isValid());
            // the page opens beside the game: the panel stays
            QVERIFY(panelOpen(game, panel));
        }
    }

    // Visits of the home screen on dates the test sets, and whether the panel of the maker's other
    // games shows: once for each change of the weekday's name.
    void theNewAppPanelOncePerWeekday_data()
    {
        QTest::addColumn<QList<QDate>>("visits");
        QTest::addColumn<QList<bool>>("shown");
        const QDate monday(2026, 12, 21);
        QTest::newRow("Monday, Monday again, Tuesday, a week later on Tuesday")
            << QList<QDate>{monday, monday, monday.addDays(1), monday.addDays(8)}
            << QList<bool>{true, false, true, false};
    }
    void theNewAppPanelOncePerWeekday()
    {
        QFETCH(QList<QDate>, visits);
        QFETCH(QList<bool>, shown);
        QTemporaryDir dir;
        {
            testEnvironment env(dir.path());
            settingsStore::setInt(keys::newClub, 1);
        }
        gameClock::setToday(visits.first());
        screenHarness game(QStringLiteral("StartScene"), dir.path());
        QVERIFY(game.loaded());
        for (int i = 0; i < visits.size(); ++i) {
            if (i > 0) {
                gameClock::setToday(visits[i]);
                QVERIFY(visitAgain(game));
            }
            homeButtons *home = controller(game);
            QVERIFY(home);
            const QString when = visits[i].toString(Qt::ISODate);
            QCOMPARE(settingsStore::getString(keys::newApp), gameClock::weekdayName(visits[i]));
            if (!shown[i]) {
                QVERIFY2(!home->newAppShowing(), qPrintable(when));
                game.wait(0.7);
                QVERIFY2(panelGone(game, QStringLiteral("newAppPanel")), qPrintable(when));
                continue;
            }
            QVERIFY2(home->newAppShowing(), qPrintable(when));
            QTRY_VERIFY_WITH_TIMEOUT(panelOpen(game, QStringLiteral("newAppPanel")), testTimeout::ms(5000));
            if (i == 0)
                game.screenshot(QStringLiteral("StartScene-newApp"));
            QSignalSpy closed(home, &homeButtons::newAppClosed);
            QVERIFY(game.tap(QStringLiteral("newAppClose")));
            QTRY_VERIFY_WITH_TIMEOUT(panelGone(game, QStringLiteral("newAppPanel")), testTimeout::ms(5000));
            QCOMPARE(closed.count(), 1);
            QVERIFY(!home->newAppShowing());
        }
    }

    // The very first start: the club-name prompt first, the other games' panel once it has gone
    // (never the one over the other), and the back key puts that away too.
    void theFirstStartAsksForTheNameFirst()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        homeButtons *home = controller(game);
        QVERIFY(home);
        QSignalSpy closed(home, &homeButtons::newAppClosed);
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(game, QStringLiteral("clubNameDialogPanel")), testTimeout::ms(5000));
        QVERIFY(home->newAppShowing()); // due: the gift waits already
        game.wait(0.7);
        QVERIFY(panelGone(game, QStringLiteral("newAppPanel")));

        QVERIFY(game.tap(QStringLiteral("clubNameCancel")));
        QTRY_VERIFY_WITH_TIMEOUT(panelGone(game, QStringLiteral("clubNameDialogPanel")), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(game, QStringLiteral("newAppPanel")), testTimeout::ms(5000));
        QVERIFY(home->newAppShowing());
        QCOMPARE(closed.count(), 0);

        QTest::keyClick(game.window(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(panelGone(game, QStringLiteral("newAppPanel")), testTimeout::ms(5000));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!home->newAppShowing());
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("StartScene"));
    }

    // Every way out of the home screen leads to a screen of the game, and the back key on a
    // screen leads home again.
    void everyButtonLeadsSomewhere_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::newRow("packs") << "packsButton" << "SelectPack";
        QTest::newRow("squads") << "squadsButton" << "SquadBuilderMain";
        QTest::newRow("challenges") << "challengesButton" << "SelectSBC";
        QTest::newRow("club") << "clubButton" << "MyClub";
    }
    void everyButtonLeadsSomewhere()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QTemporaryDir dir;
        {
            testEnvironment env(dir.path());
            seenToday();
        }
        screenHarness game(QStringLiteral("StartScene"), dir.path());
        QVERIFY(game.loaded());
        QVERIFY(screenSwitcher::instance()->hasScreen(screen));
        QTRY_VERIFY_WITH_TIMEOUT(game.item(button) && game.item(button)->isVisible(), testTimeout::ms(5000));
        QVERIFY(game.tap(button));
        QVERIFY(game.waitForScreen(screen));
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QVERIFY(game.waitForScreen(QStringLiteral("StartScene")));
    }
};

QTEST_MAIN(tst_home)
#include "tst_home.moc"
