// The daily gift on the home screen: the panel opens on a new day with the seven days and TODAY on
// the right one, the gift is in the inventory or the collection, the close button puts it away,
// and coming back the same day shows nothing; on the first start the club-name prompt comes
// first; a gift that cannot be written shows a notice and no panel, and comes the next time.
#include "dailyGiftFixture.h"
#include "homeScreen.h"
#include "screenTest.h"
#include "rules/home/dailyGift.h"
#include "screens/home/dailyGiftPanel.h"
#include "ui/windowShow.h"
#include "testTimeout.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
using namespace dailyGiftFixture;

// The calendar's tiles, in their order on screen.
QList<QQuickItem *> tilesOf(QQuickItem *root)
{
    QList<QQuickItem *> tiles;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->objectName().startsWith("reward") && item->property("kind").isValid()) {
            tiles << item;
            return;
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    if (root)
        walk(root);
    std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
    });
    return tiles;
}

QString dayLabelOf(QQuickItem *tile)
{
    for (QQuickItem *child : tile->childItems())
        if (child->objectName() == "dayLabel")
            return child->property("text").toString();
    return QString();
}

[[nodiscard]] bool panelOpen(screenHarness &game)
{
    QQuickItem *panel = game.item("giftPanel");
    return panel && panel->isVisible() && qFuzzyCompare(panel->opacity(), 1.0);
}
} // namespace

class tst_dailyGiftScreen : public QObject
{
    Q_OBJECT

    static dailyGiftPanel *controllerOf(screenHarness &game)
    {
        return qobject_cast<dailyGiftPanel *>(game.find("dailyGift"));
    }

private Q_SLOTS:
    void cleanup() { gameClock::setToday(QDate()); }

    void theGiftOfTheDay_data()
    {
        QTest::addColumn<int>("lastDay");      // the calendar day of the last gift, 0 for none
        QTest::addColumn<QDate>("lastDate");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("inventory");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("shot");
        QTest::addColumn<QString>("closeBy"); // the close button, the back key or a tap beside the panel
        QTest::newRow("first start: the name prompt, then day 1")
            << 0 << QDate() << QDate(2026, 2, 9) << 1 << "" << "" << "" << "button";
        QTest::newRow("day 3, the next day: a TOTW pack")
            << 3 << QDate(2026, 2, 9) << QDate(2026, 2, 10) << 4 << "3" << "" << "StartScene-gift" << "button";
        QTest::newRow("day 6, the next day: the ICON")
            << 6 << QDate(2026, 2, 9) << QDate(2026, 2, 10) << 7 << "" << "l59=1" << "StartScene-gift-day7" << "back key";
        QTest::newRow("New Year goes on: a gold pack")
            << 1 << QDate(2026, 12, 31) << QDate(2027, 1, 1) << 2 << "1" << "" << "" << "beside";
        QTest::newRow("day 100 of the next year: day 1")
            << 5 << QDate(2026, 4, 10) << QDate(2027, 4, 10) << 1 << "" << "" << "" << "back key";
        QTest::newRow("a day missed: day 1") << 5 << QDate(2026, 2, 9) << QDate(2026, 2, 11) << 1 << "" << "" << "" << "button";
    }
    void theGiftOfTheDay()
    {
        QFETCH(int, lastDay);
        QFETCH(QDate, lastDate);
        QFETCH(QDate, today);
        QFETCH(int, day);
        QFETCH(QString, inventory);
        QFETCH(QString, cards);
        QFETCH(QString, shot);
        QFETCH(QString, closeBy);
        const bool firstStart = lastDay == 0;
        QTemporaryDir user;
        gameClock::setToday(today);
        prepare(user.path(), [&] {
            if (!firstStart) {
                named();
                lastGift(lastDay, lastDate);
            }
        });
        screenHarness game("StartScene", user.path());
        QVERIFY(game.loaded());
        dailyGiftPanel *gift = controllerOf(game);
        QVERIFY(gift);
        // a new screen may be given the old controller's memory: only a guard tells the two apart
        const QPointer<dailyGiftPanel> firstShown(gift);

        const QString before = keysText();
        if (firstStart) {
            // the name first: no gift while the prompt is open
            QTRY_VERIFY_WITH_TIMEOUT(game.item("clubNameInput") && game.item("clubNameInput")->isVisible(), testTimeout::ms(5000));
            QVERIFY(!game.item("giftPanel")->isVisible());
            QCOMPARE(keysText(), QString("-1/-1/"));
            QVERIFY(game.tap("clubNameCancel"));
        }
        // the day's first visit shows the maker's other games: the gift waits until they are put away
        QTRY_VERIFY_WITH_TIMEOUT(gift->waiting(), testTimeout::ms(5000));
        QVERIFY(!game.item("giftPanel")->isVisible());
        QCOMPARE(gift->decisions(), 0);
        QCOMPARE(keysText(), before);
        QVERIFY(homeScreen::putAwayNews(game));
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(game), testTimeout::ms(10000));
        QVERIFY(!gift->waiting());
        QCOMPARE(gift->day(), day);
        QCOMPARE(game.item("giftDayText")->property("text").toString(), QString("DAY %1 OF 7").arg(day));

        // granted with its keys before the panel opened
        QCOMPARE(keysText(), QString("%1/%2/%3").arg(today.dayOfYear()).arg(day).arg(today.toString("yyyy-MM-dd")));
        QCOMPARE(settingsStore::getString(keys::myPacks), inventory);
        QCOMPARE(collectionText(), cards);

        // seven days, TODAY on today's, and today's in the middle of the calendar
        QQuickItem *calendar = game.item("giftCalendar");
        QList<QQuickItem *> tiles;
        QTRY_COMPARE_WITH_TIMEOUT((tiles = tilesOf(calendar)).size(), 7, testTimeout::ms(5000));
        QStringList labels;
        for (QQuickItem *tile : tiles)
            labels << dayLabelOf(tile);
        QStringList expected;
        for (int d = 1; d <= 7; ++d)
            expected << (d == day ? QString("TODAY") : QString("DAY %1").arg(d));
        QCOMPARE(labels, expected);
        QQuickItem *todays = tiles[day - 1];
        QTRY_COMPARE_WITH_TIMEOUT(todays->mapToItem(calendar, QPointF(todays->width() / 2, 0)).x(), calendar->width() / 2, testTimeout::ms(5000));
        QCOMPARE(todays->property("kind").toString(),
                 day == 7 ? QString("player") : (day % 2 == 0 || day == 5) ? QString("pack") : QString("coins"));
        if (!shot.isEmpty())
            game.screenshot(shot);

        // put away (one press or tap), the screen stays and the home menu can be used
        if (closeBy == "button")
            QVERIFY(game.tap("giftClose"));
        else if (closeBy == "back key")
            QTest::keyClick(game.window(), Qt::Key_Escape);
        else
            QVERIFY(game.tapAt(game.item("giftPanel"), QPointF(game.item("giftPanel")->width() / 2, -60)));
        QTRY_VERIFY_WITH_TIMEOUT(!game.item("giftPanel")->isVisible(), testTimeout::ms(5000));
        QCOMPARE(game.screen()->objectName(), QString("StartScene"));
        QVERIFY(game.tap("clubButton"));
        QVERIFY(game.waitForScreen("MyClub"));

        // back home the same day: nothing more
        QVERIFY(game.switchTo("StartScene"));
        dailyGiftPanel *again = controllerOf(game);
        QVERIFY(again);
        QVERIFY(firstShown.isNull() || again != firstShown.data());
        QTRY_COMPARE_WITH_TIMEOUT(again->decisions(), 1, testTimeout::ms(5000));
        QCOMPARE(again->day(), 0);
        QVERIFY(!game.item("giftPanel")->isVisible());
        QCOMPARE(settingsStore::getString(keys::myPacks), inventory);
        QCOMPARE(collectionText(), cards);
    }

    // The first start on a day whose gift has been given: the prompt closes, its forced check
    // finds today's gift given and opens nothing.
    void thePromptOnADayAlreadyGiven()
    {
        QTemporaryDir user;
        const QDate today(2026, 8, 3);
        gameClock::setToday(today);
        prepare(user.path(), [&] { lastGift(2, today); });
        screenHarness game("StartScene", user.path());
        QVERIFY(game.loaded());
        dailyGiftPanel *gift = controllerOf(game);
        QVERIFY(gift);
        QTRY_VERIFY_WITH_TIMEOUT(game.item("clubNameInput") && game.item("clubNameInput")->isVisible(), testTimeout::ms(5000));
        QVERIFY(game.tap("clubNameOk"));
        QVERIFY(homeScreen::putAwayNews(game));
        QTRY_COMPARE_WITH_TIMEOUT(gift->decisions(), 1, testTimeout::ms(5000));
        QCOMPARE(gift->day(), 0);
        QVERIFY(!gift->failed());
        QVERIFY(!game.item("giftPanel")->isVisible());
        QCOMPARE(keysText(), QString("%1/2/2026-08-03").arg(today.dayOfYear()));
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
    }

    // A gift that cannot be written: a notice, no panel, nothing kept; the next visit gives it.
    void aGiftThatCannotBeWritten()
    {
        QTemporaryDir user;
        const QDate today(2026, 3, 10);
        gameClock::setToday(today);
        prepare(user.path(), [&] {
            named();
            lastGift(3, today.addDays(-1)); // day 4 is a pack
            breakWritesOf(keys::giftDate);
        });
        windowShow::instance()->clearHistory();
        screenHarness game("StartScene", user.path());
        QVERIFY(game.loaded());
        dailyGiftPanel *gift = controllerOf(game);
        QVERIFY(gift);
        QVERIFY(homeScreen::putAwayNews(game));
        QTRY_COMPARE_WITH_TIMEOUT(gift->decisions(), 1, testTimeout::ms(5000));
        QVERIFY(gift->failed());
        QTRY_COMPARE_WITH_TIMEOUT(windowShow::instance()->showing(), dailyGiftPanel::failedNotice, testTimeout::ms(5000));
        QVERIFY(!game.item("giftPanel")->isVisible());
        QCOMPARE(gift->day(), 0);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
        QCOMPARE(settingsStore::getInt(keys::currentGiftDay), 3);

        mend();
        QVERIFY(game.switchTo("MyClub"));
        QVERIFY(game.switchTo("StartScene"));
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(game), testTimeout::ms(10000));
        QVERIFY(controllerOf(game));
        QCOMPARE(controllerOf(game)->day(), 4);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("3"));
    }
};

QTEST_MAIN(tst_dailyGiftScreen)
#include "tst_dailyGiftScreen.moc"
