#include "ui/firstFrame.h"
#include "screenTest.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "ui/music.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// What the home screen does not show at once waits for the window's first frame: the dialogs that
// open on a tap, the banner strip and the full-screen advertisement are made once the frame is up.
// One process, the cases in order: the home screen's start is the run's first window.
class tst_firstFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theHomeScreenMakesWhatItHidOnceDrawn()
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
        QTRY_VERIFY_WITH_TIMEOUT(firstFrame::instance()->drawn(), testTimeout::ms(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!music::soundsHeld(), testTimeout::ms(20000));
        for (const char *name : {"settingsPanel", "newAppPanel", "adBannerStrip", "adInterstitial"}) {
            QTRY_VERIFY2_WITH_TIMEOUT(game.item(QString::fromLatin1(name)), name, testTimeout::ms(20000));
            QVERIFY2(!game.item(QString::fromLatin1(name))->isVisible(), name); // made, not shown
        }
        // and the settings still open on a tap
        QVERIFY(game.tap(QStringLiteral("settingsButton")));
        QTRY_VERIFY_WITH_TIMEOUT(game.item(QStringLiteral("settingsPanel"))->isVisible(), testTimeout::ms(20000));
    }

    // after the run's first window has drawn its frame, a later window does not wait again
    void aLaterWindowDoesNotWait()
    {
        firstFrame *frame = firstFrame::instance();
        QVERIFY(frame->drawn());
        QSignalSpy changed(frame, &firstFrame::drawnChanged);
        frame->awaitFrame();
        QVERIFY(frame->drawn());
        frame->frameDrawn();
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(tst_firstFrame)
#include "tst_firstFrame.moc"
