// The squads a match is set up from: when a squad record is complete, which table a name is looked
// up in, and the texts the set-up shows.
#include "rules/data/dbAccess.h"
#include "rules/data/sqliteDb.h"
#include "rules/squad/squadList.h"
#include "testEnvironment.h"

#include <QTest>

namespace {
// The record has fifteen columns: name at 0, formation at 1, players at 2 to 12, rating at 13,
// chemistry at 14. The column numbers in completeness_data point into this order, so moving a
// field here changes what those rows damage.
dbRow completeRow()
{
    dbRow row{QString("Weekend XI"), QString("4-4-2")};
    for (int k = 0; k < 11; ++k)
        row.push_back(QString("r%1").arg(k + 1));
    row.push_back(QString("80"));
    row.push_back(QString("70"));
    return row;
}
// Goes into the saved-squads file, where the player's side is looked up. lookUp creates its
// testEnvironment before calling this. The 1 expected back confirms the insert before a lookup
// builds on it.
void saveSquad(const QString &name, const QStringList &players)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    QCOMPARE(db.InsertIntoSquadSave(name, "4-4-2", players, "80", "70"), 1);
}
QStringList elevenIds()
{
    QStringList ids;
    for (int k = 0; k < 11; ++k)
        ids << QString("n%1").arg(k + 1);
    return ids;
}
} // namespace

// Makes the enum known to Qt's meta-type system, through which the "whose" column of lookUp passes
// its values. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(squadList::side)

class tst_squadList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completeness_data()
    {
        QTest::addColumn<int>("column");  // the column changed, -1 for none
        QTest::addColumn<QString>("how"); // "null", "empty", "blank" or "cut" (the row ends before it)
        QTest::addColumn<bool>("complete");
        // An empty how matches no branch in completeness, so the row is tested untouched and -1 is
        // not used as an index.
        QTest::newRow("all thirteen there") << -1 << "" << true;
        QTest::newRow("no name") << 0 << "empty" << false;
        QTest::newRow("no formation (NULL)") << 1 << "null" << false;
        QTest::newRow("first player empty") << 2 << "empty" << false;
        QTest::newRow("a middle player NULL") << 7 << "null" << false;
        QTest::newRow("last player empty") << 12 << "empty" << false;
        // resize(12) keeps indices 0 to 11, so the last player's column is absent rather than
        // empty, and the check has to cope with a short row.
        QTest::newRow("the row ends before the last player") << 12 << "cut" << false;
        QTest::newRow("a blank is a player id") << 5 << "blank" << true;
        QTest::newRow("no rating: not part of the check") << 13 << "null" << true;
        QTest::newRow("no chemistry: not part of the check") << 14 << "empty" << true;
    }
    void completeness()
    {
        QFETCH(int, column);
        QFETCH(QString, how);
        QFETCH(bool, complete);
        dbRow row = completeRow();
        if (how == "null")
            row[std::size_t(column)] = std::nullopt;
        else if (how == "empty")
            row[std::size_t(column)] = QString("");
        else if (how == "blank")
            row[std::size_t(column)] = QString(" ");
        else if (how == "cut")
            row.resize(std::size_t(column));
        QCOMPARE(squadList::isComplete(row), complete);
    }

    // The player's squad is looked up among the saved squads only, an opponent among the presets
    // only; a name found in neither counts as complete; the name is compared whole and never read
    // as part of the statement.
    void lookUp_data()
    {
        using side = squadList::side;
        QTest::addColumn<QString>("name");
        QTest::addColumn<side>("whose");
        QTest::addColumn<bool>("legit");
        QTest::newRow("the player's complete squad") << "Weekend XI" << side::player << true;
        QTest::newRow("the player's squad with an empty slot") << "Bob's XI" << side::player << false;
        // One name gives opposite answers: false here from the saved squad with a gap, true in the
        // next row from the preset. A lookup that mixed the two sources would fail one of them.
        QTest::newRow("the player's incomplete squad named like a preset") << "@preset" << side::player << false;
        QTest::newRow("the preset that squad is named like") << "@preset" << side::opponent << true;
        QTest::newRow("a complete preset") << "@second" << side::opponent << true;
        QTest::newRow("a preset's name, no squad of the player's") << "@second" << side::player << true;
        QTest::newRow("the player's incomplete squad is no opponent") << "Bob's XI" << side::opponent << true;
        QTest::newRow("found nowhere") << "Nobody FC" << side::player << true;
        // A prefix or pattern match would reach the incomplete Bob's XI and give false.
        QTest::newRow("part of a name") << "Bob" << side::player << true;
        // Read as part of the statement, the condition would hold for every record, including the
        // two incomplete squads saved below.
        QTest::newRow("a name that would match everything if spliced in") << "x' OR '1'='1" << side::player << true;
        QTest::newRow("the same, as an opponent") << "x' OR '1'='1" << side::opponent << true;
    }
    void lookUp()
    {
        QFETCH(QString, name);
        QFETCH(squadList::side, whose);
        QFETCH(bool, legit);
        testEnvironment env;
        const std::vector<squadList::opponent> presets = squadList::opponents();
        QVERIFY(presets.size() >= 2);
        // The placeholders stand for whichever presets opponents() lists first and second, so the
        // table needs no fixed preset names; at(1) is why two presets are required above.
        name.replace("@preset", presets.front().name).replace("@second", presets.at(1).name);
        saveSquad("Weekend XI", elevenIds());
        QStringList holes = elevenIds();
        holes[4] = QString();
        saveSquad("Bob's XI", holes);
        // An incomplete squad under a preset's name is what lets the two "@preset" rows tell the
        // sides apart.
        saveSquad(presets.front().name, holes);
        QCOMPARE(squadList::isLegitTeam(name, whose), legit);
        QCOMPARE(squadList::savedSquadNames(), QStringList({"Weekend XI", "Bob's XI", presets.front().name}));
    }

    void opponentsByWholeName()
    {
        testEnvironment env;
        const std::vector<squadList::opponent> presets = squadList::opponents();
        QVERIFY(!presets.empty());
        for (const squadList::opponent &o : presets) {
            const std::optional<squadList::opponent> found = squadList::findOpponent(o.name);
            QVERIFY2(found, qPrintable(o.name));
            QCOMPARE(found->rewardPack, o.rewardPack);
            QCOMPARE(found->rewardCoins, o.rewardCoins);
        }
        const QString first = presets.front().name;
        QVERIFY(!squadList::findOpponent(first.left(first.size() - 1)));
        QVERIFY(!squadList::findOpponent(first + " "));
        // A name already in capitals is lowered instead, so the text searched for still differs in
        // case from the stored one.
        QVERIFY(!squadList::findOpponent(first.toUpper() == first ? first.toLower() : first.toUpper()));
        QVERIFY(!squadList::findOpponent("x' OR '1'='1"));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain") << "Saltbrook Harriers" << "REWARD FOR WIN AGAINST: <color=yellow>SALTBROOK HARRIERS</color>";
        // Capitals have to cover ö as well, which an ASCII-only conversion would leave small. The
        // notice, by contrast, keeps the name as given.
        QTest::newRow("letters beyond ASCII") << "Gökköyspor" << "REWARD FOR WIN AGAINST: <color=yellow>GÖKKÖYSPOR</color>";
        QTest::newRow("digits and marks") << "1. FC Buchfurt" << "REWARD FOR WIN AGAINST: <color=yellow>1. FC BUCHFURT</color>";
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(squadList::rewardCaption(name), caption);
        QCOMPARE(squadList::notCompletedNotice(name),
                 "Squad '" + name + "' is not completed!\nMake sure player is set to every position!");
    }
};

// No window is needed, so the test runs on a QCoreApplication. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_squadList)
#include "tst_squadList.moc"
