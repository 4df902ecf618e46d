// A whole pack, as a player opens it: from the home menu through the store to the pack, the tear, the reveal, the
// tap on the revealed card, the results, and six more cards in the collection.
#include "rules/data/dbAccess.h"
#include "screens/packs/loadPlayerImage.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "screens/packs/packScript.h"
#include "rules/packs/packStore.h"
#include "rules/packs/pendingPack.h"
#include "ui/screenSwitcher.h"
#include "screenTest.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QTest>

namespace {
// every copy of every card in the collection
qint64 collectionSize()
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    sqlStatement statement(saved.connection(), QStringLiteral("SELECT coalesce(sum(count), 0) FROM savedPlayers"));
    return statement.step() ? statement.integer(0) : -1;
}
} // namespace

class tst_e2ePackOpening : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regularPackFromHome()
    {
        timeSource::setScale(0.02);
        screenHarness game;
        QVERIFY(game.loaded());
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("StartScene"));
        // the very first start asks for the club's name: close the prompt without one
        // one tap: a tap retried by QTRY could land again after the dialog has gone
        QTRY_VERIFY_WITH_TIMEOUT(game.item(QStringLiteral("clubNameCancel")) && game.item(QStringLiteral("clubNameCancel"))->isVisible(), testTimeout::ms(5000));
        QVERIFY(game.tap(QStringLiteral("clubNameCancel")));
        QTRY_VERIFY_WITH_TIMEOUT(!game.item(QStringLiteral("clubNameDialogPanel"))->isVisible(), testTimeout::ms(5000));
        // the day's first visit shows the maker's other games: put away as a player does
        QVERIFY(homeScreen::putAwayNews(game));
        // then the day's gift
        QVERIFY(homeGift::putAway(game));
        const qint64 before = collectionSize();
        QCOMPARE(before, 0);

        // home, the store, the regular pack 1 (the first tile of an empty inventory)
        QVERIFY(game.tap(QStringLiteral("packsButton")));
        QVERIFY(game.waitForScreen(QStringLiteral("SelectPack")));
        QQuickItem *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (QQuickItem *child : game.item("packList")->property("contentItem").value<QQuickItem *>()->childItems())
                if (child->objectName() == QLatin1String("1"))
                    tile = child;
            return tile != nullptr;
        }(), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(tile->opacity() > 0.99 || game.item("packList")->opacity() > 0.99, testTimeout::ms(5000));
        QVERIFY(game.tapAt(tile));
        QVERIFY(game.waitForScreen(QStringLiteral("PackOpener")));
        QCOMPARE(settingsStore::getString(keys::mySelectedPack), QStringLiteral("1"));
        QCOMPARE(packStore::selectedOrigin(), std::optional<packOrigin>(packOrigin::regular));
        auto *script = game.screen()->findChild<packScript *>();
        auto *draw = game.screen()->findChild<loadPlayerImage *>();
        QVERIFY(script && draw);
        const QStringList drawn = draw->selectedPlayers();
        QCOMPARE(drawn.size(), 6);
        QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()).size(), 6);

        QVERIFY(game.tap(QStringLiteral("fullPack")));
        QCOMPARE(pendingPack::all().size(), 1);
        QCOMPARE(collectionSize(), 0); // nothing is in the collection before the results
        QTRY_VERIFY_WITH_TIMEOUT(draw->tappable(), testTimeout::ms(5000));
        QVERIFY(game.tap(QStringLiteral("revealTap")));
        QVERIFY(game.waitForScreen(QStringLiteral("ShowPlayers")));

        auto *results = game.screen()->findChild<loadPlayerImageFull *>();
        QVERIFY(results);
        QCOMPARE(results->selectedPlayers(), drawn);
        QCOMPARE(collectionSize(), before + 6);
        QVERIFY(pendingPack::all().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(results->buttonsEnabled(), testTimeout::ms(5000));
        QVERIFY(results->fullScore() > 0);
        QCOMPARE(settingsStore::getInt(keys::HighScore), results->fullScore());

        // Next opens another pack of the same kind, drawn afresh
        QVERIFY(game.tap(QStringLiteral("buttonNext")));
        QVERIFY(game.waitForScreen(QStringLiteral("PackOpener")));
        QCOMPARE(game.screen()->findChild<loadPlayerImage *>()->selectedPlayers().size(), 6);
        QCOMPARE(settingsStore::getInt(keys::timesPlayed), 2);
        // leaving before the tear keeps the collection as it was
        QCOMPARE(collectionSize(), before + 6);
    }
};

QTEST_MAIN(tst_e2ePackOpening)
#include "tst_e2ePackOpening.moc"
