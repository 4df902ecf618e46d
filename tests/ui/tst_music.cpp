/*
 * Checks when the shared music object starts a sound, mostly through its timesStarted counters.
 * Each case has its own testEnvironment, but the object and its counters carry over from case to
 * case. The cases therefore depend on their order: the first needs that no music object exists
 * yet, and the last expects the jingle's very first start.
 */
#include "ui/music.h"
#include "screenTest.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "ui/survivors.h"
#include "testTimeout.h"

#include <QSignalSpy>
#include <QTest>

// One process, one music object: the cases run in order on it, as a player's sessions would.
class tst_music : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstStartLeavesTheMusicToTheHomeScreen()
    {
        testEnvironment env;
        QVERIFY(!music::exists());
        music *m = music::instance();
        QVERIFY(!m->musicPlaying()); // "musicOff" never written: silent at creation
        QCOMPARE(m->timesStarted(music::backgroundSource), 0);
        QVERIFY(!settingsStore::hasKey(keys::musicOff));
        QCOMPARE(survivors::find("music"), m);

        m->backgroundMusic(); // the home screen reads the switch as on
        QVERIFY(m->musicPlaying());
        QCOMPARE(m->timesStarted(music::backgroundSource), 1);
        QVERIFY(!settingsStore::hasKey(keys::musicOff));

        // already playing: not restarted
        m->backgroundMusic();
        QCOMPARE(m->timesStarted(music::backgroundSource), 1);
        QCOMPARE(music::instance(), m);
    }

    // Each switch is written to the settings first and takes effect at the next request:
    // backgroundMusic() stops or starts the music, and an effect asked for with the sound off is
    // not counted.
    void theSwitches()
    {
        testEnvironment env;
        music *m = music::instance();
        settingsStore::setInt(keys::musicOff, 1);
        m->backgroundMusic();
        QVERIFY(!m->musicPlaying());
        settingsStore::setInt(keys::musicOff, 0);
        m->backgroundMusic();
        QVERIFY(m->musicPlaying());

        settingsStore::setInt(keys::soundOff, 1);
        // Read as a baseline, since the counters are not reset between cases.
        const int clicks = m->timesStarted(music::buttonClickSource);
        const int packs = m->timesStarted(music::packOpeningSource);
        m->buttonClick();
        m->packOpening();
        m->goodPlayer();
        music::click();
        // Leaves time for a late start to show before the counters are compared.
        QTest::qWait(testTimeout::ms(100));
        QCOMPARE(m->timesStarted(music::buttonClickSource), clicks);
        QCOMPARE(m->timesStarted(music::packOpeningSource), packs);
        QCOMPARE(m->timesStarted(music::goodPlayerSource), 0);
        QVERIFY(m->musicPlaying()); // effects off leaves the music alone

        settingsStore::setInt(keys::soundOff, 0);
        music::click();
        m->packOpening();
        QCOMPARE(m->timesStarted(music::buttonClickSource), clicks + 1);
        QCOMPARE(m->timesStarted(music::packOpeningSource), packs + 1);
    }

    void theJingleComesOneAndAHalfSecondsLater()
    {
        testEnvironment env;
        music *m = music::instance();
        // Connected before the request, so the spy can show that nothing starts at once.
        QSignalSpy started(m, &music::started);
        m->goodPlayer();
        QCOMPARE(started.count(), 0);
        // 1.5 game seconds at the tests' time scale
        QVERIFY(started.wait(testTimeout::ms(2000)));
        // The signal carries the source that started, so another sound cannot pass for the jingle.
        QCOMPARE(started.first().first().toInt(), int(music::goodPlayerSource));
        QCOMPARE(m->timesStarted(music::goodPlayerSource), 1);
    }
};

QTEST_MAIN(tst_music)
#include "tst_music.moc"
