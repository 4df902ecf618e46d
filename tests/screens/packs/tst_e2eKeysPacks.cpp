// A pack from the home menu with the keyboard alone, upright and on a wide window: the club is
// named by typing, the day's panels are put away with Escape, the pack is chosen, torn, revealed,
// its results saved under a typed name, and the way leads back home; the collection holds the six
// cards once and the saved pack its name.
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "keysHome.h"
#include "keysPacks.h"
#include "screenTest.h"

#include <QQuickItem>
#include <QTest>

namespace {
qint64 copiesInCollection()
{
    sqlConnection raw(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readOnly);
    sqlStatement s(raw, "SELECT coalesce(sum(count), 0) FROM savedPlayers");
    return s.step() ? s.integer(0) : -1;
}
QStringList savedPackNames()
{
    sqlConnection raw(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readOnly);
    sqlStatement s(raw, "SELECT packName FROM savedPacks");
    QStringList names;
    while (s.step())
        names << s.text(0);
    return names;
}

} // namespace

class tst_e2eKeysPacks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPackByKeysAlone_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("upright") << QSize(540, 960);
        QTest::newRow("wide") << QSize(1280, 720);
    }
    void aPackByKeysAlone()
    {
        QFETCH(QSize, window);
        timeSource::setScale(0.02);
        screenHarness game;
        QVERIFY(game.loaded());
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(keysHome::freeTheHome(game, QStringLiteral("Tab Rovers")));
        QCOMPARE(copiesInCollection(), 0);

        QVERIFY(keysPacks::openTheStore(game));
        QVERIFY(keysPacks::choosePack(game));
        QVERIFY(keysPacks::tearThePack(game));
        QVERIFY(keysPacks::revealTheResults(game));
        game.screenshot(QStringLiteral("e2eKeysPacks-results-%1x%2").arg(window.width()).arg(window.height()));
        QVERIFY(keysPacks::savePack(game, QStringLiteral("Tabbed Six")));
        QCOMPARE(savedPackNames(), QStringList{QStringLiteral("Tabbed Six")});
        QVERIFY(keysPacks::comeBackHome(game));
        QCOMPARE(copiesInCollection(), 6);
        // the whole way again in one call from the home screen: a second pack, a second name
        QVERIFY(keysPacks::openAPackAndSaveIt(game, QStringLiteral("Second Six")));
        QCOMPARE(copiesInCollection(), 12);
        QCOMPARE(savedPackNames().size(), 2);
        QVERIFY(savedPackNames().contains(QStringLiteral("Second Six")));
    }
};

QTEST_MAIN(tst_e2eKeysPacks)
#include "tst_e2eKeysPacks.moc"
