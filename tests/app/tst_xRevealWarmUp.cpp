// The pack reveal's warm-up in a real X window (Xvfb, the xcb platform, OpenGL): once the first
// frame is up, the reveal's card, spotlight, walk-out and confetti are drawn behind the open
// screen, in both their half-uncovered and whole looks, and then dropped. The player never sees
// it: the window looks the same while it is there as after it has gone.
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "screenTest.h"
#include "testTimeout.h"
#include "xServer.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

namespace {
xServer &display()
{
    static xServer server;
    return server;
}
} // namespace

class tst_xRevealWarmUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // Screens the game may stand on while the warm-up runs, each with its own layout and colours;
    // still ones, so that whatever changes in the window while it is drawn is the warm-up's.
    void drawnOnceUnseen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("my club") << QStringLiteral("MyClub");
        QTest::newRow("challenges") << QStringLiteral("SelectSBC");
        QTest::newRow("pack store") << QStringLiteral("SelectPack");
        QTest::newRow("squads") << QStringLiteral("SquadBuilderMain");
    }
    void drawnOnceUnseen()
    {
        QFETCH(QString, screen);
        // a club that has its name: no first-start dialog moves over the screen
        QTemporaryDir user;
        {
            testEnvironment files(user.path());
            settingsStore::setString(keys::clubName, QStringLiteral("Warm Springs FC"));
            settingsStore::setInt(keys::newClub, 1);
        }
        screenHarness game(screen, user.path());
        QVERIFY(game.loaded());
        QVERIFY(game.window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software);
        QObject *loader = game.window()->findChild<QObject *>(QStringLiteral("revealWarmUpLoader"));
        QVERIFY(loader);

        // the warm-up draws once its card has its player and pictures
        QQuickItem *warmUp = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            warmUp = loader->property("item").value<QQuickItem *>();
            return warmUp && warmUp->property("step").toInt() >= 1;
        }, testTimeout::ms(10000)));
        QQuickItem *card = warmUp->findChild<QQuickItem *>(QStringLiteral("warmUpCard"));
        QVERIFY(card);
        QVERIFY(card->findChild<QObject *>(QStringLiteral("cardLoader"))->property("hasPlayer").toBool());
        QVERIFY(card->isVisible());
        QVERIFY(card->opacity() > 0);
        QVERIFY(warmUp->isVisible());
        const QImage during = game.window()->grabWindow();
        QVERIFY(loader->property("item").value<QQuickItem *>() == warmUp); // still there when grabbed

        // it goes by itself, after its two looks, and is not made again
        QVERIFY(QTest::qWaitFor([&] { return loader->property("item").value<QQuickItem *>() == nullptr; },
                                testTimeout::ms(10000)));
        QVERIFY(loader->property("warmed").toBool());
        QVERIFY(!loader->property("active").toBool());
        game.wait(0.5);
        const QImage after = game.window()->grabWindow();
        QCOMPARE(during.size(), after.size());
        QVERIFY2(during == after, qPrintable(QStringLiteral("the window looked different while the warm-up was drawn, on %1")
                                                 .arg(screen)));
    }
};

// The X server comes before the application: the xcb platform connects to it when it starts.
int main(int argc, char *argv[])
{
    if (!display().start()) {
        qCritical("%s", qPrintable(display().error()));
        return 1;
    }
    qputenv("DISPLAY", display().display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // the window draws as a player's does, with OpenGL (the suite's software renderer has no
    // ways of drawing to prepare)
    qunsetenv("QT_QUICK_BACKEND");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    int status = 0;
    {
        QGuiApplication app(argc, argv);
        tst_xRevealWarmUp test;
        QTEST_SET_MAIN_SOURCE_PATH
        status = QTest::qExec(&test, argc, argv);
    }
    display().stop();
    return status;
}
#include "tst_xRevealWarmUp.moc"
