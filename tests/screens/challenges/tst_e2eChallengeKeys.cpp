// A challenge end to end with the keyboard alone, on a landscape window: from the home screen to
// the first challenge of the first sub-category (its siblings solved before), its eleven placed
// slot by slot through the search by Tab and Enter, submitted, the completed sub-category's
// reward collected, and Escape home. The challenge is solved, the squad's cards have left the
// collection once each, the sub-category is paid once. Screenshots with ZEMBRA_SCREENSHOTS.
#include "rules/data/dbAccess.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "controlsOnStage.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "keysChallenge.h"
#include "keysHome.h"
#include "sbcFixture.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class tst_e2eChallengeKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aChallengeByKeys_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("landscape") << QSize(1280, 720);
        QTest::newRow("portrait") << QSize(540, 960);
    }
    void aChallengeByKeys()
    {
        QFETCH(QSize, window);
        screenHarness game;
        QVERIFY(game.loaded());
        QVERIFY(game.resize(window.width(), window.height()));
        // a free home screen: the club named, the news and the day's gift put away
        QVERIFY(keysHome::nameTheClub(game, QStringLiteral("Keys FC")));
        QVERIFY(homeScreen::putAwayNews(game));
        QVERIFY(homeGift::putAway(game));

        const QList<QPair<QString, QString>> plan = sbcFixture::firstChallengePlan();
        QCOMPARE(plan.size(), 11);
        QStringList cards;
        for (const auto &[slot, card] : plan)
            cards << card;
        const qint64 rewardCardBefore = sbcFixture::copies(QStringLiteral("c66"));

        QVERIFY(keysChallenge::openChallenges(game));
        QVERIFY(keysChallenge::openChallenge(game, {"main1", "sub1", "sbc1"}));
        for (const auto &[slot, card] : plan)
            QVERIFY2(keysChallenge::fillSlot(game, slot, card), qPrintable(slot + " " + card));
        game.screenshot("e2eKeys-SBC-" + QString::number(window.width()) + "x" + QString::number(window.height()));
        // the rewards before the submit, every control of the panel on the stage
        QVERIFY(keysChallenge::press(game, QStringLiteral("submit")));
        QVERIFY(keysChallenge::waitShown(game, QStringLiteral("rewardsConfirm")));
        QVERIFY2(controlsOnStage::check(game, game.item("rewardPanel")).isEmpty(), qPrintable(controlsOnStage::check(game, game.item("rewardPanel"))));
        game.screenshot("e2eKeys-rewards-" + QString::number(window.width()) + "x" + QString::number(window.height()));
        QVERIFY(keysChallenge::press(game, QStringLiteral("rewardsConfirm")));
        QVERIFY(game.waitForScreen(QStringLiteral("SelectSBC"), 10000));
        QQuickItem *panel = game.item(QStringLiteral("completedPanel"));
        QVERIFY(panel);
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->opacity() == 1.0, testTimeout::ms(10000));
        game.screenshot("e2eKeys-completed-" + QString::number(window.width()) + "x" + QString::number(window.height()));
        QVERIFY(keysChallenge::collect(game));
        QVERIFY(keysChallenge::backHome(game));

        // solved once, every card once less, the sub-category paid once
        QVERIFY(sbcFixture::solved().contains(QStringLiteral("sbc1:-:sub1")));
        QVERIFY(sbcFixture::solved().contains(QStringLiteral("sub1:main1:-")));
        for (const QString &id : cards)
            QCOMPARE(sbcFixture::copies(id), qint64(1));
        QCOMPARE(sbcFixture::copies(QStringLiteral("c66")), rewardCardBefore + 1);
    }
};

QTEST_MAIN(tst_e2eChallengeKeys)
#include "tst_e2eChallengeKeys.moc"
