// Notices asked for in a row: the toast shows them one after the other on screen, each faded in,
// held and faded out in full before the next; repeats do not stack up.
#include "screenTest.h"
#include "testTimeout.h"
#include "toastWatch.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "ui/windowShow.h"

#include <QSignalSpy>
#include <QTest>

namespace {
[[nodiscard]] bool toastFree()
{
    return windowShow::instance()->showing().isEmpty() && windowShow::instance()->waiting().isEmpty();
}
} // namespace

class tst_notices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noticesInARow_data()
    {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("again"); // times the notice on screen was asked for again and stayed

        const QString a = "Squad saved!", b = "Choose league first!", c = "No saved packs!";
        QTest::newRow("one") << QStringList{a} << QStringList{a} << 0;
        QTest::newRow("two in a row") << QStringList{a, b} << QStringList{a, b} << 0;
        QTest::newRow("three in a row") << QStringList{a, b, c} << QStringList{a, b, c} << 0;
        QTest::newRow("the same twice stays once") << QStringList{a, a} << QStringList{a} << 1;
        QTest::newRow("the same many times stays once") << QStringList{a, a, a, a, a} << QStringList{a} << 4;
        QTest::newRow("a waiting one asked again") << QStringList{a, b, b} << QStringList{a, b} << 0;
        QTest::newRow("a waiting one keeps its place") << QStringList{a, b, c, b} << QStringList{a, b, c} << 0;
        QTest::newRow("the shown one again after another") << QStringList{a, b, a} << QStringList{a, b, a} << 0;
        QTest::newRow("two lines") << QStringList{"FAILED: Empty squad!", "Squad '" + a + "' is not completed!\nMake sure player is set to every position!"}
                                   << QStringList{"FAILED: Empty squad!", "Squad '" + a + "' is not completed!\nMake sure player is set to every position!"} << 0;
    }
    void noticesInARow()
    {
        QFETCH(QStringList, asked);
        QFETCH(QStringList, shown);
        QFETCH(int, again);
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        toastWatch watch(game);
        QVERIFY(watch.found());
        QVERIFY(QTest::qWaitFor([&] { return toastFree() && !watch.onScreen(); }, testTimeout::ms(5000)));
        watch.forget();
        windowShow::instance()->clearHistory();
        QObject *life = game.find("toastLife");
        QVERIFY(life);
        QSignalSpy lives(life, SIGNAL(triggered()));
        QSignalSpy repeats(windowShow::instance(), &windowShow::noticeAgain);

        for (const QString &text : asked)
            windowShow::instance()->showToastOnUiThread(text);
        // every request is kept; the line holds each text once
        QCOMPARE(windowShow::instance()->history(), asked);
        QCOMPARE(windowShow::instance()->lastToast(), asked.last());
        QCOMPARE(windowShow::instance()->showing(), shown.first());
        QCOMPARE(windowShow::instance()->waiting(), shown.mid(1));
        QCOMPARE(repeats.count(), again);

        QVERIFY2(QTest::qWaitFor([&] { return toastFree() && !watch.onScreen(); }, testTimeout::ms(10000)), qPrintable(watch.describe()));
        QCOMPARE(watch.texts(), shown);
        // each came in full and left before the next one took the box
        QVERIFY2(watch.allFull(), qPrintable(watch.describe()));
        QVERIFY2(!watch.cut(), qPrintable(watch.describe()));
        // one time on screen per notice shown: a repeat stays within it
        QCOMPARE(lives.count(), shown.size());
    }

    void aNoticeAskedWhileTheLineMoves()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        toastWatch watch(game);
        QVERIFY(QTest::qWaitFor([&] { return toastFree() && !watch.onScreen(); }, testTimeout::ms(5000)));
        watch.forget();
        windowShow::instance()->showToastOnUiThread("Pack Deleted!");
        QVERIFY(QTest::qWaitFor([&] { return !watch.seen().isEmpty() && watch.seen().last().fullTimes > 0; }, testTimeout::ms(5000)));
        // asked while the first is on screen: it waits for it
        windowShow::instance()->showToastOnUiThread("Pack Loaded!");
        QVERIFY2(QTest::qWaitFor([&] { return toastFree() && !watch.onScreen(); }, testTimeout::ms(10000)), qPrintable(watch.describe()));
        QCOMPARE(watch.texts(), (QStringList{"Pack Deleted!", "Pack Loaded!"}));
        QVERIFY2(watch.allFull() && !watch.cut(), qPrintable(watch.describe()));
    }

    void noticesGoWithTheirWindow()
    {
        {
            screenHarness game;
            windowShow::instance()->showToastOnUiThread("Squad saved!");
            windowShow::instance()->showToastOnUiThread("Pack saved!");
            QVERIFY(!toastFree());
        }
        // the next window starts with a free toast
        QVERIFY(toastFree());
        screenHarness game;
        toastWatch watch(game);
        QVERIFY(watch.found());
        QVERIFY(!watch.onScreen());
    }
};

QTEST_MAIN(tst_notices)
#include "tst_notices.moc"
