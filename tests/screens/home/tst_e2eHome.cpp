// The home screen end to end, with the taps and keys of a player: the very first start names the
// club, puts away the maker's other games, collects the first day's gift, and switches the music
// off in the settings; the game started again on the same files keeps the music off, greets the
// club by its name and gives no second gift that day.
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "homeScreen.h"
#include "screenTest.h"
#include "ui/music.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QDate firstDay(2026, 3, 9);

[[nodiscard]] bool standsOpen(screenHarness &game, const char *name)
{
    QQuickItem *item = game.item(QString::fromLatin1(name));
    return item && item->isVisible() && item->opacity() > 0.99;
}

[[nodiscard]] bool isGone(screenHarness &game, const char *name)
{
    QQuickItem *item = game.item(QString::fromLatin1(name));
    return !item || !item->isVisible();
}
} // namespace

class tst_e2eHome : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartToMusicOffAndBack()
    {
        QTemporaryDir dir;
        { testEnvironment prepared(dir.path()); }
        gameClock::setToday(firstDay);
        {
            screenHarness game(QStringLiteral("StartScene"), dir.path());
            QVERIFY(game.loaded());

            // the name prompt comes first, alone
            QTRY_VERIFY_WITH_TIMEOUT(standsOpen(game, "clubNameInput"), testTimeout::ms(5000));
            QVERIFY(isGone(game, "giftPanel"));
            QVERIFY(game.tap(QStringLiteral("clubNameInput")));
            for (const char c : QByteArrayLiteral("Night Owls"))
                QTest::keyClick(game.window(), c);
            QTest::keyClick(game.window(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(isGone(game, "clubNameInput"), testTimeout::ms(5000));
            QTRY_COMPARE_WITH_TIMEOUT(game.item(QStringLiteral("clubName"))->property("text").toString(), QStringLiteral("Night Owls"), testTimeout::ms(5000));
            QCOMPARE(settingsStore::getString(keys::clubName), QStringLiteral("Night Owls"));

            // then the maker's other games, then day 1 of the calendar, given and marked today
            QVERIFY(homeScreen::putAwayNews(game));
            QTRY_VERIFY_WITH_TIMEOUT(standsOpen(game, "giftPanel"), testTimeout::ms(10000));
            QCOMPARE(game.item(QStringLiteral("giftDayText"))->property("text").toString(), QStringLiteral("DAY 1 OF 7"));
            QCOMPARE(settingsStore::getInt(keys::currentGiftDay), 1);
            QCOMPARE(settingsStore::getInt(keys::giftDay), firstDay.dayOfYear());
            game.screenshot(QStringLiteral("e2eHome-gift"));
            QVERIFY(game.tap(QStringLiteral("giftClose")));
            QTRY_VERIFY_WITH_TIMEOUT(isGone(game, "giftPanel"), testTimeout::ms(5000));

            // the music plays until the player switches it off in the settings
            QVERIFY(music::exists());
            QTRY_VERIFY_WITH_TIMEOUT(music::instance()->musicPlaying(), testTimeout::ms(5000));
            QVERIFY(game.tap(QStringLiteral("settingsButton")));
            QTRY_VERIFY_WITH_TIMEOUT(standsOpen(game, "settingsPanel"), testTimeout::ms(5000));
            QVERIFY(game.tap(QStringLiteral("musicButton")));
            QTRY_COMPARE_WITH_TIMEOUT(game.item(QStringLiteral("musicButton"))->property("picture").toString(), QStringLiteral("musicOff"), testTimeout::ms(5000));
            QTRY_VERIFY_WITH_TIMEOUT(!music::instance()->musicPlaying(), testTimeout::ms(5000));
            game.screenshot(QStringLiteral("e2eHome-musicOff"));
            // the back key puts the settings away and the home screen stays
            QTest::keyClick(game.window(), Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(isGone(game, "settingsPanel"), testTimeout::ms(5000));
            QCOMPARE(game.screen()->objectName(), QStringLiteral("StartScene"));
        }

        // the next start, later the same day, on the same files
        gameClock::setToday(firstDay);
        screenHarness again(QStringLiteral("StartScene"), dir.path());
        QVERIFY(again.loaded());
        QTRY_COMPARE_WITH_TIMEOUT(again.item(QStringLiteral("clubName"))->property("text").toString(), QStringLiteral("Night Owls"), testTimeout::ms(5000));
        again.wait(1.0);
        QVERIFY(!music::instance()->musicPlaying());
        QVERIFY(isGone(again, "clubNameInput"));
        QVERIFY(isGone(again, "newAppPanel"));
        QVERIFY(isGone(again, "giftPanel"));
        QCOMPARE(settingsStore::getInt(keys::currentGiftDay), 1);
        QVERIFY(again.tap(QStringLiteral("settingsButton")));
        QTRY_VERIFY_WITH_TIMEOUT(standsOpen(again, "settingsPanel"), testTimeout::ms(5000));
        QCOMPARE(again.item(QStringLiteral("musicButton"))->property("picture").toString(), QStringLiteral("musicOff"));
        QCOMPARE(again.item(QStringLiteral("soundButton"))->property("picture").toString(), QStringLiteral("soundOn"));
    }
};

QTEST_MAIN(tst_e2eHome)
#include "tst_e2eHome.moc"
