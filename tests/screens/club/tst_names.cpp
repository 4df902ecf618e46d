// Long names and names that start with an emoji: the home screen's pill and the club screen keep
// them inside the screen, the fields take long names whole and say when they are full, and two
// squad names that differ only late stay two squads.
#include "clubFixture.h"
#include "clubScreens.h"
#include "rules/data/dbAccess.h"
#include "rules/data/nameRules.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "screens/squad/squadBuilderCreate.h"
#include "squadScreen.h"
#include "testTimeout.h"

#include <QQuickWindow>
#include <QTest>

using namespace clubScreens;

namespace {
// The item's rectangle in the window.
QRectF sceneRect(QQuickItem *item)
{
    // The mapping takes in the position and scale of all parents, so the rectangles of items from
    // different branches can be compared.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Types with real key presses, so the field's own limit applies as it does for a player. A failed
// check in here leaves just this helper and not the calling test, so callers compare the field's
// text afterwards.
void typeInto(screenHarness &game, const QString &field, const QString &text)
{
    QVERIFY(game.tap(field));
    QVERIFY(QTest::qWaitFor([&] { return game.item(field)->hasActiveFocus(); }, testTimeout::ms(2000)));
    // Each character is sent as a Latin-1 key, so this helper suits texts within Latin-1. An emoji
    // would not get through.
    for (const QChar c : text)
        QTest::keyClick(static_cast<QWindow *>(game.window()), c.toLatin1());
}
} // namespace

// The tests set names in two ways. Where the display is in question, the name goes straight into
// the settings, so the field's limit plays no part. Where the field is in question, typeInto()
// presses the keys and the kept text is read back from the field, the store or the squad table.
class tst_names : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both screens have an item called clubName, so one test body can serve for either.
    void aVeryLongClubNameStaysOnScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("home") << "StartScene";
        QTest::newRow("club") << "MyClub";
    }
    void aVeryLongClubNameStaysOnScreen()
    {
        QFETCH(QString, screen);
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setInt(keys::newClub, 1);
        // Ten thousand wide letters cannot fit on the screen, so the label has to shorten what it
        // draws.
        settingsStore::setString(keys::clubName, QString(10000, QLatin1Char('W')));
        QVERIFY(game.switchTo(screen));
        QQuickItem *label = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (label = game.item(QStringLiteral("clubName"))) && label->isVisible(); }, testTimeout::ms(2000)));
        // The label must still hold the whole name. The shortening concerns the drawing alone,
        // which is what the truncated property tells.
        QCOMPARE(label->property("text").toString().size(), 10000);
        QVERIFY(label->property("truncated").toBool());
        const QRectF stage = sceneRect(game.screen());
        QVERIFY2(stage.contains(sceneRect(label)), "the name runs off the screen");
        // The label's parent is checked as well, since a pill that grew with the name could leave
        // the screen while the text inside still fitted.
        QVERIFY2(stage.contains(sceneRect(label->parentItem())), "the name's pill runs off the screen");
        game.screenshot(screen + QStringLiteral("-longName"));
    }

    void theCrestShowsAWholeEmoji()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        // One emoji of four UTF-8 bytes, which takes two QChars in a QString. A crest made from
        // the first QChar would show half a character.
        const QString tiger = QString::fromUtf8("\xF0\x9F\x90\xAF");
        settingsStore::setInt(keys::newClub, 1);
        settingsStore::setString(keys::clubName, tiger + QStringLiteral(" Tigers"));
        QVERIFY(game.switchTo(QStringLiteral("MyClub")));
        QVERIFY(QTest::qWaitFor([&] { return text(game, QStringLiteral("crestLetter")) == tiger; }, testTimeout::ms(2000)));
    }

    // A club name longer than the old limit of 24 is kept whole; at the limit the dialog says so.
    void longClubNamesAreKeptAndTheLimitIsTold()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, QStringLiteral("clubNameDialog")); }, testTimeout::ms(5000)));
        // Has 41 characters and must fit whole, so the limit notice has to stay hidden.
        const QString name = QStringLiteral("Real Sociedad de Futbol Amateur del Norte");
        typeInto(game, QStringLiteral("clubNameInput"), name);
        QCOMPARE(game.item(QStringLiteral("clubNameInput"))->property("text").toString(), name);
        QVERIFY(!game.item(QStringLiteral("clubNameInputLimit"))->isVisible());
        QVERIFY(game.tap(QStringLiteral("clubNameOk")));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, QStringLiteral("clubNameDialog")); }, testTimeout::ms(5000)));
        QCOMPARE(settingsStore::getString(keys::clubName), name);

        // typing on past the limit stops there and tells the player
        QVERIFY(game.switchTo(QStringLiteral("MyClub")));
        QVERIFY(game.tap(QStringLiteral("renameButton")));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, QStringLiteral("clubNameDialog")); }, testTimeout::ms(5000)));
        // The field is emptied first, so that the typed letters alone decide when the limit is
        // reached.
        game.item(QStringLiteral("clubNameInput"))->setProperty("text", QString());
        // Seven letters more than fit: the field must end at exactly maxLength and drop the rest.
        typeInto(game, QStringLiteral("clubNameInput"), QString(nameRules::maxLength + 7, QLatin1Char('x')));
        QCOMPARE(game.item(QStringLiteral("clubNameInput"))->property("text").toString().size(), nameRules::maxLength);
        QVERIFY(game.item(QStringLiteral("clubNameInputLimit"))->isVisible());
        game.screenshot(QStringLiteral("MyClub-nameLimit"));
    }

    // Two squad names that share their first 40 characters are two squads.
    void squadNamesDifferingLateAreTwoSquads()
    {
        screenHarness game(QStringLiteral("CreateSquad"));
        QVERIFY(game.loaded());
        auto *builder = game.screen()->findChild<squadBuilderCreate *>();
        QVERIFY(builder);
        // Slot 0 is filled below, so the eleven slots have to exist first.
        QVERIFY(QTest::qWaitFor([&] { return builder->squad()->slotCount() == 11; }, testTimeout::ms(3000)));
        const QStringList keeper = clubFixture::catalogueIds(QStringLiteral("r"), 1);
        QVERIFY(!keeper.isEmpty());
        clubFixture::own(keeper);
        builder->squad()->setPlayer(0, keeper.first());
        const QString common = QStringLiteral("The Sunday League Eleven Of Our Street X");
        // The shared part is exactly 40 long, so a limit of 40 anywhere on the way would turn both
        // names into the same one, and the two rows expected at the end would not be there.
        QCOMPARE(common.size(), 40);
        for (const QString &ending : {QStringLiteral(" Reds"), QStringLiteral(" Blues")}) {
            QVERIFY(game.tap(QStringLiteral("saveButton")));
            QVERIFY(QTest::qWaitFor([&] { return game.item(QStringLiteral("saveSquadPanel"))->opacity() == 1.0; }, testTimeout::ms(2000)));
            // The second time round the field may still hold the first name, and typing would add
            // to it.
            game.item(QStringLiteral("squadNameInput"))->setProperty("text", QString());
            typeInto(game, QStringLiteral("squadNameInput"), common + ending);
            // The builder must have the full name before the save is confirmed, since it is the
            // builder's name that tells the two squads apart.
            QCOMPARE(builder->squadNameSelected(), common + ending);
            QVERIFY(game.tap(QStringLiteral("saveConfirm")));
            QVERIFY(QTest::qWaitFor([&] { return !game.item(QStringLiteral("saveSquadPanel"))->isVisible(); }, testTimeout::ms(2000)));
        }
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        sqlStatement names(db.connection(), QStringLiteral("SELECT squadName FROM savedSquads ORDER BY squadName"));
        // All rows are fetched before the database is closed, as they are read after that.
        const queryResult rows = names.all();
        db.CloseDB();
        QCOMPARE(rows.size(), std::size_t(2));
        // Reds was saved first, but the query sorts by name, so Blues comes as row 0.
        QCOMPARE(entryText(rows.at(0), 0), common + QStringLiteral(" Blues"));
        QCOMPARE(entryText(rows.at(1), 0), common + QStringLiteral(" Reds"));
    }
};

QTEST_MAIN(tst_names)
#include "tst_names.moc"
