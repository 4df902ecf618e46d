/*
 * Loads whole sides by squad name and checks which players end up on the field. A team text goes
 * into matchTeam::load with a flag that picks the presets or the player's saved squads, and the
 * record found there, a formation followed by eleven ids, is spread over four lines. To compare,
 * the tests read the preset rows directly through dbAccess. Each test makes its testEnvironment
 * before it touches a database.
 */
#include "rules/match/matchHandOver.h"
#include "rules/match/matchSquad.h"
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"
#include "testEnvironment.h"

#include <QSet>
#include <QTest>

// The sides of a match as the match screen sets them up: the hand-over text, the squad record from
// the player's file or the presets of this build's info19.db, the formation's lines with the names
// from the catalogue.
namespace {
const QString content = QStringLiteral(ZEMBRA_CONTENT_DIR);

queryResult presets()
{
    dbAccess db;
    db.OpenDB(dbAccess::infoFile());
    queryResult rows = db.MultipleSelectWhereAll("preSavedSquads", "*", "squadName ", "NOT ", "NULL");
    db.CloseDB();
    return rows;
}

// Column 0 is the squad's name and is left out. Columns 1 to 12 give a record of twelve entries:
// the formation at index 0 and the eleven ids after it.
QStringList recordOf(const dbRow &row)
{
    QStringList record;
    for (std::size_t column = 1; column <= 12; ++column)
        record.append(entryText(row, column));
    return record;
}

// Joins the four lines into a set, because the order of players across the lines need not be that
// of the record. The comparison therefore tells who plays, not where.
QSet<QString> idsIn(const matchSquad &squad)
{
    QSet<QString> ids;
    for (const auto *line : {&squad.defence, &squad.midfield, &squad.wings, &squad.attack})
        for (const matchPlayer &p : *line)
            ids.insert(p.id);
    return ids;
}
} // namespace

class tst_matchLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyOpponentTakesTheField()
    {
        testEnvironment env;
        const queryResult rows = presets();
        // With no presets the loop below would check nothing and the test would still pass.
        QVERIFY(!rows.empty());
        for (const dbRow &row : rows) {
            const QString name = entryText(row, 0);
            const QStringList record = recordOf(row);
            QCOMPARE(matchSquad::loadSquad(name, true), record);

            const auto team = matchTeam::load(matchHandOver::formatTeam(name, 70, 80), true, content);
            QVERIFY2(team, qPrintable(name));
            QCOMPARE(team->name, name);
            QCOMPARE(team->overall(), 150);
            // all eleven take part, under their catalogue names, the keeper last of the defence
            QCOMPARE(idsIn(team->squad), QSet<QString>(record.begin() + 1, record.end()));
            for (const auto *line : {&team->squad.defence, &team->squad.midfield, &team->squad.wings, &team->squad.attack})
                for (const matchPlayer &p : *line) {
                    QVERIFY(!p.name.isEmpty());
                    QCOMPARE(p.name, playerController::getPlayerName(p.id));
                }
            const queryResult keeper = playerController::loadPlayer(team->squad.defence.last().id);
            QCOMPARE(playerRow::fromRow(keeper.front()).position, QString("GK"));
            // A formation may do without midfield or without wings, but not without both, and it
            // needs someone in attack.
            QVERIFY(!team->squad.midfield.isEmpty() || !team->squad.wings.isEmpty());
            QVERIFY(!team->squad.attack.isEmpty());
        }
    }

    void aSavedSquadWithAColonInItsName()
    {
        testEnvironment env;
        // Borrows the formation and ids of a preset, so the saved squad consists of players the
        // catalogue knows.
        const QStringList record = recordOf(presets().front());
        {
            dbAccess db;
            db.OpenStaticDB(dbAccess::savedFile());
            db.InsertIntoSquadSave("Old:Boys", record.first(), record.mid(1), "83", "87");
            db.CloseDB();
        }
        QCOMPARE(matchSquad::loadSquad("Old:Boys", false), record);
        const auto team = matchTeam::load("Old:Boys:87:83", false, content);
        QVERIFY(team);
        QCOMPARE(team->name, QString("Old:Boys"));
        QCOMPARE(team->chemistry, 87);
        QCOMPARE(team->rating, 83);
        QCOMPARE(idsIn(team->squad), QSet<QString>(record.begin() + 1, record.end()));
        // the player's squads and the presets are looked up where they are asked for
        QVERIFY(!matchTeam::load("Old:Boys:87:83", true, content));
    }

    void aSquadThatIsNotThere()
    {
        testEnvironment env;
        QVERIFY(matchSquad::loadSquad("Nobody", false).isEmpty());
        QVERIFY(!matchTeam::load("Nobody:50:50", false, content));
        QVERIFY(!matchSquad::fromRecord({"4-4-2", "r1"}, content));
        // This record has the right length of twelve, so the unknown formation is what makes it
        // fail; the one above fails with two entries.
        QVERIFY(!matchSquad::fromRecord(QStringList{"no such shape"} + QStringList(11, "r1"), content));
    }
};

QTEST_GUILESS_MAIN(tst_matchLoad)
#include "tst_matchLoad.moc"
