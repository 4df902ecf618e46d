// The squads hub: the saved squads in table order, a new squad, and the back key that first
// closes the show/delete dialog.
#include "data/dbAccess.h"
#include "app/screenSwitcher.h"
#include "screenTest.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// Inserts one row through the data layer, with the same two card ids and the same two figures each
// time, so tests differ only in name and formation. A failed QCOMPARE here marks the test as
// failed but returns only from this helper.
void saveSquad(const QString &name, const QString &formation)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    QCOMPARE(db.InsertIntoSquadSave(name, formation, {"r1", "r2"}, "80", "40"), 1);
}
// Returns the object behind the list's "fill" property, which holds the "tiles" and "count" the
// tests read; null when the list is not found.
QObject *fillOf(screenHarness &game)
{
    QQuickItem *list = game.item("savedSquads");
    return list ? list->property("fill").value<QObject *>() : nullptr;
}
} // namespace

class tst_squadBuilderMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSavedSquadsInTableOrder()
    {
        screenHarness game;
        // "Weekend XI" goes in first although "All Stars" sorts ahead of it, so a list ordered by
        // name would fail at tiles[0].
        saveSquad("Weekend XI", "4-4-2");
        saveSquad("All Stars", "4-3-3");
        // The name is in lower case here and in mixed case in the other tests; switchTo has to
        // accept both.
        QVERIFY(game.switchTo("squadbuildermain"));
        QObject *fill = fillOf(game);
        QVERIFY(fill);
        const QVariantList tiles = fill->property("tiles").toList();
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(tiles[0].toMap().value("name").toString(), QString("Weekend XI"));
        QCOMPARE(tiles[0].toMap().value("detail").toString(), QString("4-4-2"));
        QCOMPARE(tiles[1].toMap().value("name").toString(), QString("All Stars"));
        QVERIFY(!game.item("noSaved")->isVisible());
        game.wait(1.0);
        game.screenshot("SquadBuilderMain");
    }

    void withNoSquadTheListSaysSo()
    {
        screenHarness game;
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QCOMPARE(fillOf(game)->property("count").toInt(), 0);
        // The counterpart of the first test, where two saved squads keep this item hidden.
        QVERIFY(game.item("noSaved")->isVisible());
    }

    void aNewSquadOpensAnEmptyEditor()
    {
        screenHarness game;
        saveSquad("Weekend XI", "4-4-2");
        // A squad is chosen beforehand so that the empty value checked at the end shows that
        // opening a new squad cleared it.
        settingsStore::setString(keys::choosenSquad, "Weekend XI");
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QVERIFY(game.tap("newSquadButton"));
        QVERIFY(game.waitForScreen("CreateSquad"));
        QCOMPARE(settingsStore::getString(keys::choosenSquad), QString());
    }

    void theBackKeyClosesTheDialogFirst()
    {
        screenHarness game;
        saveSquad("Weekend XI", "4-4-2");
        QVERIFY(game.switchTo("SquadBuilderMain"));
        QObject *panel = game.item("showOrDeleteDialogPanel");
        QVERIFY(panel);
        // invokeMethod matches argument types, and an untyped QML parameter is a QVariant, hence
        // the wrapped 0.
        QMetaObject::invokeMethod(panel, "showPanel", Q_ARG(QVariant, 0));
        QVERIFY(panel->property("visible").toBool());

        // Read after the dialog opens and before the key, so only a switch caused by Escape could
        // change it.
        const int switches = screenSwitcher::instance()->switchCount();
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QVERIFY(!panel->property("visible").toBool()); // hidden at once
        // Runs the event loop for 50 ms, giving a switch queued by the key time to happen before
        // the count is compared.
        QTest::qWait(50);
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches); // and the screen stays

        // With the dialog closed, the same key now leaves the screen.
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QVERIFY(game.waitForScreen("StartScene"));
    }

    // Goes through the start screen's own button, a route the other tests bypass by calling
    // switchTo.
    void theHomeMenuLeadsHere()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1); // past the first start's name prompt
        QVERIFY(game.switchTo("StartScene"));
        QQuickItem *button = game.item("squadsButton");
        QVERIFY(button && button->isVisible());
        QVERIFY(game.tapAt(button));
        QVERIFY(game.waitForScreen("SquadBuilderMain"));
    }
};

QTEST_MAIN(tst_squadBuilderMain)
#include "tst_squadBuilderMain.moc"
