// A screen reader can read every screen: each control the keyboard reaches has a name, in portrait
// and in landscape, and a control can be found by the name it is read by.
#include "accessibleControls.h"
#include "screenTest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class tst_accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("window");
        // the screens that open on their own, without a pack, a challenge or a match handed over
        for (const char *screen : {"StartScene", "SelectPack", "MyClub", "ShowPacks", "MyPlayers", "SquadBuilderMain", "SelectSBC"}) {
            QTest::addRow("%s portrait", screen) << screen << QSize(540, 960);
            QTest::addRow("%s landscape", screen) << screen << QSize(1280, 720);
        }
    }
    void everyControlHasAName()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, window);
        screenHarness game(screen);
        QVERIFY(game.loaded());
        QVERIFY(game.resize(window.width(), window.height()));
        // a moment for lists to make their rows
        game.wait(1);
        const QList<QQuickItem *> controls = accessibleControls::controls(game.window()->contentItem());
        QVERIFY2(!controls.isEmpty(), "nothing on the screen takes the keyboard");
        const QStringList unnamed = accessibleControls::unnamed(game.window()->contentItem());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    void aControlIsFoundByItsName()
    {
        screenHarness game(QStringLiteral("MyClub"));
        QQuickItem *back = accessibleControls::named(game.window()->contentItem(), QStringLiteral("Back"));
        QVERIFY(back);
        QCOMPARE(back->objectName(), QStringLiteral("backButton"));
        QVERIFY(!accessibleControls::named(game.window()->contentItem(), QStringLiteral("no such control")));
    }
};

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
