// Club and pack names a careless game would choke on, typed through the real dialogs: each is
// kept exactly as typed (or cut at the name limit, which the dialog tells), read back the same
// from saved19.db, shown as plain text inside the screen on every screen that shows it, opens the
// right saved pack, and never reaches a statement's text or a file's path.
#include "ui/card/cardLoader.h"
#include "clubFixture.h"
#include "clubScreens.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "hostileNames.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "rules/data/timeSource.h"
#include "ui/windowShow.h"
#include "testTimeout.h"
#include "tornPack.h"

#include <QRegularExpression>
#include <QTest>

using namespace clubScreens;
using namespace hostileNames;

namespace {
// Builds the screenshot's name from the screen and the data row's tag. Each run of characters
// other than ASCII letters and digits becomes one underscore, so the tag can stand in a file name:
// the tag "a <b>" on MyClub gives "MyClub-hostileName-a_b_". Two tags that differ just in such
// characters would share one name.
QString shotName(const QString &screen)
{
    QString tag = QString::fromUtf8(QTest::currentDataTag());
    tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return screen + QStringLiteral("-hostileName-") + tag;
}

// Polls the notice history rather than the screen, so a notice that has already gone again still
// counts. The whole notice must match, not a part of it.
[[nodiscard]] bool waitForNotice(const QString &notice)
{
    return QTest::qWaitFor([&] { return windowShow::instance()->history().contains(notice); }, testTimeout::ms(10000));
}

// Compares the shown text exactly, so a name changed on its way to the tile is not found. Null
// means no such tile yet, which lets a caller poll this until the list is filled.
QQuickItem *tileNamed(QQuickItem *root, const QString &name)
{
    for (QQuickItem *tile : inOrder(root, QStringLiteral("savedTile")))
        if (childText(tile, QStringLiteral("tileName")) == name)
            return tile;
    return nullptr;
}

// The limit notice under the field is shown exactly when the typed text did not fit.
[[nodiscard]] bool limitToldWhenCut(screenHarness &game, const QString &field, const QString &typed, const QString &kept)
{
    // The notice's object name is the field's name with "Limit" added. A missing notice fails the
    // check even for a name that fits.
    QQuickItem *notice = game.item(field + QStringLiteral("Limit"));
    return notice && notice->isVisible() == (kept != typed);
}
} // namespace

// Both tests run once per row of addRows(), which gives the text typed and the text expected to be
// kept. The kept text is then followed from the input field through the store and the database to
// each screen that shows it. userFiles() is taken before the typing and again at the end, so a
// file created from a name shows up as a difference.
class tst_hostileNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every data row, so the notices checked at a row's end come from
    // that row and not from an earlier one.
    void init()
    {
        timeSource::setScale(0.02);
        windowShow::instance()->clearHistory();
    }

    // The first start's prompt names the club; the home screen and the club screen show it.
    void clubNames_data() { addRows(); }
    void clubNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        screenHarness game;
        QVERIFY(game.loaded());
        // Taken once the game has loaded, so files made by the start itself are already in the set
        // and do not count as a change.
        const QSet<QString> files = userFiles();
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, QStringLiteral("clubNameDialog")); }, testTimeout::ms(10000)));
        QVERIFY(typeLikeAPlayer(game, QStringLiteral("clubNameInput"), typed));
        // Checked before OK is tapped: a name that is too long has to be cut in the field, where
        // the player sees it, and not later while saving.
        QCOMPARE(game.item(QStringLiteral("clubNameInput"))->property("text").toString(), kept);
        QVERIFY(limitToldWhenCut(game, QStringLiteral("clubNameInput"), typed, kept));
        game.screenshot(shotName(QStringLiteral("StartScene-typing")));
        QVERIFY(game.tap(QStringLiteral("clubNameOk")));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, QStringLiteral("clubNameDialog")); }, testTimeout::ms(10000)));

        QCOMPARE(settingsStore::getString(keys::clubName), kept);
        // The second reading goes through storedSetting() instead of the game's settingsStore, so
        // the two readings have to agree.
        QCOMPARE(storedSetting(keys::clubName), kept);
        QString why;
        QVERIFY2(QTest::qWaitFor([&] { return showsName(game, game.item(QStringLiteral("clubName")), kept, &why); }, testTimeout::ms(5000)),
                 qPrintable(why));
        game.screenshot(shotName(QStringLiteral("StartScene")));

        QVERIFY(game.switchTo(QStringLiteral("MyClub")));
        QVERIFY2(QTest::qWaitFor([&] { return showsName(game, game.item(QStringLiteral("clubName")), kept, &why); }, testTimeout::ms(5000)),
                 qPrintable(why));
        game.screenshot(shotName(QStringLiteral("MyClub")));
        QVERIFY(!windowShow::instance()->history().join('\n').contains(QLatin1String("FAILED")));
        QCOMPARE(userFiles(), files);
        QVERIFY(savedFileWhole());
    }

    // A pack saved from its results under the name, listed, and opened again by it.
    void packNames_data() { addRows(); }
    void packNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        screenHarness game;
        QVERIFY(game.loaded());
        // The value the name prompt leaves behind once it has opened, so this club counts as
        // asked.
        settingsStore::setInt(keys::newClub, 1);
        const QStringList cards = clubFixture::catalogueIds(QStringLiteral("r"), 6);
        // Six are required because the loop further down reads the columns player0 to player5 and
        // compares them with this list.
        QCOMPARE(cards.size(), 6);
        const QSet<QString> files = userFiles();

        settingsStore::setString(keys::mySelectedPack, QStringLiteral("1"));
        tornPack::handOver(QStringLiteral("1"), cards);
        QVERIFY(game.switchTo(QStringLiteral("ShowPlayers")));
        auto *results = game.screen()->findChild<loadPlayerImageFull *>();
        QVERIFY(results);
        // The results screen enables its buttons some time after it opens, so the save button is
        // tapped after that.
        QVERIFY(QTest::qWaitFor([&] { return results->buttonsEnabled(); }, testTimeout::ms(15000)));
        QVERIFY(game.tap(QStringLiteral("buttonSave")));
        // The panel is already visible while it slides in. Waiting for "moving" to end as well
        // keeps the coming taps from aiming at a place it is just leaving.
        QVERIFY(QTest::qWaitFor([&] {
            QQuickItem *panel = game.item(QStringLiteral("savePanel"));
            return panel && panel->isVisible() && !panel->property("moving").toBool();
        }, testTimeout::ms(10000)));
        QVERIFY(typeLikeAPlayer(game, QStringLiteral("packName"), typed));
        QCOMPARE(game.item(QStringLiteral("packName"))->property("text").toString(), kept);
        QVERIFY(limitToldWhenCut(game, QStringLiteral("packName"), typed, kept));
        QVERIFY(game.tap(QStringLiteral("confirmSave")));
        QVERIFY(waitForNotice(QStringLiteral("Pack saved!")));

        // the row holds the name and the cards, as typed
        QCOMPARE(savedColumn(QStringLiteral("SELECT packName FROM savedPacks")), QStringList{kept});
        QStringList stored;
        // The column number alone is put into the statement's text, giving player0 to player5. The
        // name is bound to the question mark, so quotes in it cannot change the query.
        for (int k = 0; k < 6; ++k)
            stored << savedColumn(QStringLiteral("SELECT player%1 FROM savedPacks WHERE packName = ?").arg(k), {kept});
        QCOMPARE(stored, cards);

        // listed under its name
        QVERIFY(game.switchTo(QStringLiteral("ShowPacks")));
        QQuickItem *tile = nullptr;
        // The lambda assigns tile on each poll, so after the wait it points to the tile found
        // last, and the steps below use that one.
        QVERIFY2(QTest::qWaitFor([&] { return (tile = tileNamed(game.screen(), kept)) && tile->isVisible(); }, testTimeout::ms(5000)),
                 printable(kept));
        QString why;
        QVERIFY2(QTest::qWaitFor([&] { return showsName(game, childNamed(tile, QStringLiteral("tileName")), kept, &why); }, testTimeout::ms(5000)),
                 qPrintable(why));
        // The list fades in, so the screenshot and the tap wait until it is fully opaque.
        QVERIFY(QTest::qWaitFor([&] { return game.item(QStringLiteral("savedList"))->opacity() >= 1.0; }, testTimeout::ms(5000)));
        game.screenshot(shotName(QStringLiteral("ShowPacks")));

        // and opened by it: its own cards, its name over them
        QVERIFY(game.tapAt(tile));
        QQuickItem *dialog = game.item(QStringLiteral("showOrDeleteDialogPanel"));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitFor([&] { return dialog->isVisible() && !dialog->property("moving").toBool(); }, testTimeout::ms(5000)));
        QVERIFY(game.tap(QStringLiteral("showButton")));
        QVERIFY(game.waitForScreen(QStringLiteral("LoadSavedPack")));
        // The tile's tap hands the pack over by name through this setting, so it must hold the
        // kept text unchanged for the right pack to open.
        QCOMPARE(settingsStore::getString(keys::choosenPack), kept);
        QVERIFY2(QTest::qWaitFor([&] { return showsName(game, game.item(QStringLiteral("packName")), kept, &why); }, testTimeout::ms(5000)),
                 qPrintable(why));
        // The cards load one after another. The poll succeeds once all six loaders hold their
        // player and the ids stand in the order in which they were handed over.
        QVERIFY(QTest::qWaitFor([&] {
            for (int k = 0; k < cards.size(); ++k) {
                QQuickItem *card = game.item(QStringLiteral("packCard") + QString::number(k));
                auto *loader = card ? card->property("loader").value<cardLoader *>() : nullptr;
                if (!loader || loader->playerId() != cards[k] || !loader->hasPlayer())
                    return false;
            }
            return true;
        }, testTimeout::ms(15000)));
        game.screenshot(shotName(QStringLiteral("LoadSavedPack")));

        QVERIFY(!windowShow::instance()->history().join('\n').contains(QLatin1String("FAILED")));
        QCOMPARE(userFiles(), files);
        QVERIFY(savedFileWhole());
    }
};

QTEST_MAIN(tst_hostileNames)
#include "tst_hostileNames.moc"
