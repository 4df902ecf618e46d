#include "ui/music.h"
#include "screenTest.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testTimeout.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The audio sources wait for the window's first frame: what is asked for meanwhile is kept, and
// plays once the sounds are let go. One process, one music object, the cases in order.
class tst_musicHeld : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soundsAskedForWhileHeldWaitAndAreKept()
    {
        testEnvironment env;
        settingsStore::setInt(keys::musicOff, 0);
        music::holdSounds();
        QVERIFY(music::soundsHeld());
        music *m = music::instance();
        // the switch is on: the music is playing as far as the game is concerned
        QVERIFY(m->musicPlaying());
        QCOMPARE(m->timesStarted(music::backgroundSource), 1);
        m->buttonClick();
        m->packOpening();
        QCOMPARE(m->timesStarted(music::buttonClickSource), 1);
        QCOMPARE(m->timesStarted(music::packOpeningSource), 1);
        QVERIFY(!m->hasSources()); // nothing of the audio back end yet

        // the switch turned off and on while held: still one start, still nothing made
        settingsStore::setInt(keys::musicOff, 1);
        m->backgroundMusic();
        QVERIFY(!m->musicPlaying());
        settingsStore::setInt(keys::musicOff, 0);
        m->backgroundMusic();
        QVERIFY(m->musicPlaying());
        QCOMPARE(m->timesStarted(music::backgroundSource), 2);
        QVERIFY(!m->hasSources());

        music::releaseSounds();
        QVERIFY(!music::soundsHeld());
        QVERIFY(m->hasSources());
        QVERIFY(m->musicPlaying());
        // what waited is not counted again, and the playing music is not restarted
        QCOMPARE(m->timesStarted(music::buttonClickSource), 1);
        m->backgroundMusic();
        QCOMPARE(m->timesStarted(music::backgroundSource), 2);

        // a second release changes nothing; sounds after it play at once
        music::releaseSounds();
        m->buttonClick();
        QCOMPARE(m->timesStarted(music::buttonClickSource), 2);
    }

    // The game's start holds the sounds until the home screen is drawn, then lets them go: the
    // screen's taps click as before.
    void theHomeScreenLetsTheSoundsGoOnceDrawn()
    {
        QTemporaryDir dir;
        {
            testEnvironment env(dir.path());
            settingsStore::setInt(keys::newClub, 1);
            settingsStore::setString(keys::newApp, gameClock::weekdayName());
            settingsStore::setInt(keys::giftDay, gameClock::dayOfYear());
            settingsStore::setInt(keys::currentGiftDay, 1);
        }
        screenHarness game(QStringLiteral("StartScene"), dir.path());
        QVERIFY(game.loaded());
        QVERIFY(game.window());
        QTRY_VERIFY_WITH_TIMEOUT(!music::soundsHeld(), testTimeout::ms(20000));
        music *m = music::instance();
        QVERIFY(m->hasSources());
        QVERIFY(m->musicPlaying());
        const int clicks = m->timesStarted(music::buttonClickSource);
        QVERIFY(game.tap(QStringLiteral("settingsButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m->timesStarted(music::buttonClickSource) > clicks, testTimeout::ms(20000));
    }
};

QTEST_MAIN(tst_musicHeld)
#include "tst_musicHeld.moc"
