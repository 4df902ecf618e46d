/*
 * Taps its way through the squad editor and checks each result in three places: on the screen, in
 * the saved-squads table and in the editor once it is opened again. cardOf picks ids from the
 * catalogue, own writes them into the saved database, and only then do the searches run. The plan
 * list ties the stages together, since its order is also that of the stored columns and of the
 * reopened slots. Rating and chemistry are read once before saving and compared with both later
 * results.
 */
#include "screens/squad/FillSquadPlayerScroll.h"
#include "screens/squad/LineRendererScript.h"
#include "ui/card/cardLoader.h"
#include "rules/data/dbAccess.h"
#include "screens/squad/playerChooserScript.h"
#include "rules/data/playerController.h"
#include "screenTest.h"
#include "squadScreen.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "screens/squad/squadBuilderCreate.h"
#include "ui/windowShow.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// A whole squad, the way a player builds it: cards owned from the real catalogue, every slot
// filled by tapping it, searching and tapping a result, the squad saved by name, and the squad
// opened again from the saved list's hand-over key.
namespace {
// The first RARE card of a position in a league and nation (or outside them), as an id.
QString cardOf(const QString &position, const QString &where)
{
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    // The condition is pasted in as SQL text, so pass only fixed fragments; the position is bound.
    // Ordering by id after rating settles ties, so the same catalogue gives the same cards on each
    // run.
    sqlStatement statement(db.connection(), QStringLiteral("SELECT id FROM 'RARE' WHERE position = ? AND ") + where
                                                + QStringLiteral(" ORDER BY rating DESC, id LIMIT 2"));
    statement.bind(1, position);
    const queryResult rows = statement.all();
    db.CloseDB();
    QStringList ids;
    for (const dbRow &r : rows)
        ids << QStringLiteral("r") + entryText(r, 0);
    // Rows with ids 12 and 7 come back as "r12,r7"; no match gives an empty string.
    return ids.join(QLatin1Char(','));
}

// A failed check in here leaves only this function: the calling loop carries on, with the test
// already marked as failed.
void own(const QString &id)
{
    const queryResult row = playerController::loadPlayer(id);
    QVERIFY2(!row.empty(), qPrintable(id));
    const dbRow &r = row.front();
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    // The entries are taken by position in the row from loadPlayer, so a change in that column
    // order changes what is stored here without any compile error.
    db.InsertIntoPlayerSave(id, entryText(r, 14), entryText(r, 2), entryText(r, 3), entryText(r, 13), entryText(r, 11),
                            entryText(r, 10));
    db.CloseDB();
}
} // namespace

class tst_e2eSquad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildSaveAndReopenASquad()
    {
        screenHarness game(QStringLiteral("CreateSquad"));
        QVERIFY(game.loaded());
        auto *builder = game.screen()->findChild<squadBuilderCreate *>();
        auto *fill = game.screen()->findChild<FillSquadPlayerScroll *>();
        // Looked up at each call instead of kept as a pointer, so it still answers after the
        // screen is switched further down.
        const auto formation = [&] { return squadScreen::formationIn(game.item(QStringLiteral("mySquad"))); };
        QVERIFY(builder && fill);
        QVERIFY(QTest::qWaitFor([&] { return builder->lines() && builder->lines()->active(); }, testTimeout::ms(3000)));
        QCOMPARE(builder->dropdownTextFormation(), QStringLiteral("4-4-2"));

        // the back four and the keeper from one league and nation, the midfield from the same
        // nation in another league, the strikers from elsewhere
        const QString defence = QStringLiteral("leagueId = 1 AND nationId = 1");
        const QString midfield = QStringLiteral("leagueId = 2 AND nationId = 1");
        const QString attack = QStringLiteral("leagueId NOT IN (1, 2) AND nationId != 1 AND clubId != 112658");
        const QStringList cbs = cardOf("CB", defence).split(',');
        const QStringList cms = cardOf("CM", midfield).split(',');
        const QStringList sts = cardOf("ST", attack).split(',');
        // Splitting an empty string leaves one empty entry, so a missing card gives size 1 and
        // stops here, before at(1) is used below.
        QCOMPARE(cbs.size(), 2);
        QCOMPARE(cms.size(), 2);
        QCOMPARE(sts.size(), 2);
        // Keep this order: entry i is compared with column 2 + i of the saved row and with slot i
        // of the reopened formation. section(',', 0, 0) keeps the first id, so "r12,r7" becomes
        // "r12".
        const QList<QPair<QString, QString>> plan{
            {"RB", cardOf("RB", defence).section(',', 0, 0)},   {"CB-1", cbs.at(0)}, {"CB-2", cbs.at(1)},
            {"LB", cardOf("LB", defence).section(',', 0, 0)},   {"GK", cardOf("GK", defence).section(',', 0, 0)},
            {"RM", cardOf("RM", midfield).section(',', 0, 0)},  {"CM-1", cms.at(0)}, {"CM-2", cms.at(1)},
            {"LM", cardOf("LM", midfield).section(',', 0, 0)},  {"ST-1", sts.at(0)}, {"ST-2", sts.at(1)},
        };
        for (const auto &[slotName, id] : plan) {
            QVERIFY2(!id.isEmpty(), qPrintable(slotName));
            own(id);
        }

        QQuickItem *panel = game.item(QStringLiteral("playerChooser"));
        QVERIFY(panel);
        for (const auto &[slotName, id] : plan) {
            QQuickItem *slotItem = nullptr;
            slotItem = squadScreen::slotNamed(formation(), slotName);
            QVERIFY(slotItem);
            // The panel from the previous slot must be gone first, or the visibility check after
            // the tap could pass on the old one.
            QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
            QVERIFY(game.tapAt(slotItem));
            QVERIFY(panel->isVisible());
            QVERIFY(game.tap(QStringLiteral("searchButton")));
            // the slot's position is the filter: only cards of that position come up, never one
            // that already plays
            QVERIFY2(fill->ids().contains(id), qPrintable(slotName + ": " + fill->ids().join(' ')));
            for (const QString &offered : fill->ids())
                QCOMPARE(playerController::loadPlayer(offered).front().at(3).value_or(QString()),
                         squadScreen::positionLabelOf(slotItem)->property("text").toString());
            QQuickItem *card = nullptr;
            // The assignment inside the condition is meant: it hands the card that was found to
            // the tap below.
            QVERIFY(QTest::qWaitFor([&] { return (card = game.item("result-" + id)) && card->isVisible(); }, testTimeout::ms(1000)));
            QVERIFY(game.tapAt(card));
            QCOMPARE(squadScreen::loaderOf(slotItem)->playerId(), id);
        }
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        game.wait(0.6);

        // every card in position: the back five and the midfield link strongly among themselves,
        // weakly across, the strikers not at all
        LineRendererScript *lines = builder->lines();
        // A set shows only that each colour occurs, not how often or on which link. name() gives
        // "#rrggbb", so transparency plays no part in the comparison.
        QSet<QString> kinds;
        for (const QVariant &c : lines->colours())
            kinds.insert(c.value<QColor>().name());
        QVERIFY(kinds.contains(QStringLiteral("#00ff00")));
        QVERIFY(kinds.contains(QColor(LineRendererScript::orangeColour()).name()));
        QVERIFY(kinds.contains(QStringLiteral("#ff0000")));
        const int rating = builder->rating();
        const int chemistry = builder->chemistry();
        QVERIFY(rating > 50);
        QVERIFY(chemistry > 50);
        game.screenshot(QStringLiteral("CreateSquad-full"));

        // save it under a typed name
        QVERIFY(game.tap(QStringLiteral("saveButton")));
        QQuickItem *dialog = game.item(QStringLiteral("saveSquadPanel"));
        QVERIFY(QTest::qWaitFor([&] { return dialog->opacity() == 1.0; }, testTimeout::ms(2000)));
        game.screenshot(QStringLiteral("CreateSquad-save"));
        QQuickItem *field = game.item(QStringLiteral("squadNameInput"));
        QVERIFY(game.tapAt(field));
        // Keys go to the item that has the focus, which is why the field is tapped first.
        for (const char c : QByteArrayLiteral("Sunday League"))
            QTest::keyClick(static_cast<QWindow *>(game.window()), c);
        QCOMPARE(builder->squadNameSelected(), QStringLiteral("Sunday League"));
        QVERIFY(game.tap(QStringLiteral("saveConfirm")));
        // Read without waiting, so the save has to be finished by the time the tap returns.
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("Squad saved!"));
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }, testTimeout::ms(2000)));

        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        // The quotes around the name are split over two arguments: one opens in the operator, the
        // other closes in the value.
        const queryResult rows = db.SingleSelectWhere("savedSquads", "*", "squadName", "= '", "Sunday League'");
        db.CloseDB();
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(entryText(rows.front(), 1), QStringLiteral("4-4-2"));
        // Columns 2 to 12 hold the eleven ids: the keeper, entry 4 of the plan, is in column 6.
        // The formation stands before them, rating and chemistry after.
        for (int i = 0; i < 11; ++i)
            QCOMPARE(entryText(rows.front(), 2 + i), plan.at(i).second);
        QCOMPARE(entryText(rows.front(), 13), QString::number(rating));
        QCOMPARE(entryText(rows.front(), 14), QString::number(chemistry));

        // open it again the way the squad list does, on another formation first
        builder->setDropdownTextFormation(QStringLiteral("3-5-2"));
        builder->loadFormation();
        // Set before the switch, because the new screen takes the squad's name from this key.
        settingsStore::setString(keys::choosenSquad, QStringLiteral("Sunday League"));
        QVERIFY(game.switchTo(QStringLiteral("CreateSquad")));
        // The switch brings a new builder, so the old pointer must not be used past this point.
        builder = game.screen()->findChild<squadBuilderCreate *>();
        QVERIFY(builder);
        // An empty loadPlayers list alone does not prove that cards arrived, so the first slot
        // must hold one too. The order matters: first() is reached only when there are slots.
        QVERIFY(QTest::qWaitFor([&] { return formation() && builder->loadPlayers().isEmpty()
                                             && !squadScreen::slotsOf(formation()).isEmpty()
                                             && squadScreen::loaderOf(squadScreen::slotsOf(formation()).first())->hasPlayer(); },
                                testTimeout::ms(3000)));
        // The key is used up by opening: it is empty again while the builder keeps the name.
        QCOMPARE(settingsStore::getString(keys::choosenSquad), QString());
        QCOMPARE(builder->selectedSquadToLoad(), QStringLiteral("Sunday League"));
        QCOMPARE(builder->squadNameSelected(), QStringLiteral("Sunday League"));
        QCOMPARE(builder->dropdownTextFormation(), QStringLiteral("4-4-2"));
        const QList<QQuickItem *> slotList = squadScreen::slotsOf(formation());
        QCOMPARE(slotList.size(), 11);
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(slotList.at(i)->objectName(), plan.at(i).first);
            QCOMPARE(squadScreen::loaderOf(slotList.at(i))->playerId(), plan.at(i).second);
            QVERIFY(!squadScreen::positionLabelOf(slotList.at(i))->isVisible());
        }
        QCOMPARE(builder->rating(), rating);
        QCOMPARE(builder->chemistry(), chemistry);
    }
};

QTEST_MAIN(tst_e2eSquad)
#include "tst_e2eSquad.moc"
