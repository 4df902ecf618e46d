/*
 * Checks how a list of players, one per formation slot, is sorted into defence, midfield, wings
 * and attack, and how a player is then picked from those lines. The helpers name each player after
 * his slot, so a line can be compared as a list of slot names. Picks run against a scripted
 * source, which fixes both the index drawn and the bounds asked for, and then against a seeded one
 * over all formations in the content directory. The order within a line matters throughout: the
 * keeper counts as a defender and is told apart by standing last.
 */
#include "rules/match/matchSquad.h"
#include "rules/data/randomSource.h"
#include "matchFixture.h"
#include "scriptedRandom.h"

#include <QSet>
#include <QTest>

using namespace matchFixture;

namespace {
// Every player named after his slot, so a line reads as the slots it holds.
matchSquad slotNamed(const formationTemplate &f)
{
    // The names are gathered in slot order because the list handed to sortPlayerList is matched to
    // the slots by index. Another order would put players into the wrong lines.
    QStringList slotNames;
    for (const formationSlot &s : f.playerSlots)
        slotNames.append(s.name);
    return matchSquad::sortPlayerList(f, players(slotNames, 1));
}

matchSquad squadFor(const QString &formationName)
{
    return slotNamed(formation(formationName));
}
} // namespace

class tst_matchSquad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesOfTheFormations_data()
    {
        QTest::addColumn<QString>("formationName");
        QTest::addColumn<QStringList>("defence");
        QTest::addColumn<QStringList>("midfield");
        QTest::addColumn<QStringList>("wings");
        QTest::addColumn<QStringList>("attack");
        // Each line keeps slot order. The keeper closes the defence, and the wide midfielders RM
        // and LM count as wings, which leaves two men in midfield.
        QTest::newRow("4-4-2") << "4-4-2" << QStringList{"RB", "CB-1", "CB-2", "LB", "GK"} << QStringList{"CM-1", "CM-2"}
                               << QStringList{"RM", "LM"} << QStringList{"ST-1", "ST-2"};
        // RW and LW stand on the wings and in attack
        QTest::newRow("4-3-3") << "4-3-3" << QStringList{"RB", "CB-1", "CB-2", "LB", "GK"}
                               << QStringList{"CM-1", "CM-2", "CM-3"} << QStringList{"RW", "LW"}
                               << QStringList{"RW", "ST", "LW"};
        // the CAM in midfield and in attack
        QTest::newRow("3-5-2") << "3-5-2" << QStringList{"CB-1", "CB-2", "CB-3", "GK"}
                               << QStringList{"CDM-1", "CDM-2", "CAM"} << QStringList{"RM", "LM"}
                               << QStringList{"CAM", "ST-1", "ST-2"};
        // wing-backs are wingers to the match, not defenders
        QTest::newRow("5-3-2") << "5-3-2" << QStringList{"CB-1", "CB-2", "CB-3", "GK"}
                               << QStringList{"CM-1", "CM-2", "CM-3"} << QStringList{"RWB", "LWB"}
                               << QStringList{"ST-1", "ST-2"};
        QTest::newRow("4-3-2-1 has no wings") << "4-3-2-1" << QStringList{"RB", "CB-1", "CB-2", "LB", "GK"}
                                              << QStringList{"CM-1", "CM-2", "CM-3"} << QStringList{}
                                              << QStringList{"RF", "LF", "ST"};
        QTest::newRow("4-4-1-1") << "4-4-1-1" << QStringList{"RB", "CB-1", "CB-2", "LB", "GK"}
                                 << QStringList{"CM-1", "CM-2"} << QStringList{"RM", "LM"} << QStringList{"CF", "ST"};
    }
    void linesOfTheFormations()
    {
        QFETCH(QString, formationName);
        QFETCH(QStringList, defence);
        QFETCH(QStringList, midfield);
        QFETCH(QStringList, wings);
        QFETCH(QStringList, attack);
        const matchSquad squad = squadFor(formationName);
        QCOMPARE(names(squad.defence), defence);
        QCOMPARE(names(squad.midfield), midfield);
        QCOMPARE(names(squad.wings), wings);
        QCOMPARE(names(squad.attack), attack);
        // the players keep their ids: slot k holds r(k + 1)
        const formationTemplate f = formation(formationName);
        // Ids count from 1 and slot indexes from 0, so the 4-4-2 keeper in slot 4 must still be
        // r5. This catches a sort that pairs a name with another player's id.
        for (const matchPlayer &p : squad.defence)
            QCOMPARE(p.id, "r" + QString::number(f.slotIndex(p.name) + 1));
    }

    void slotsWithoutAPlayerStandInNoLine()
    {
        // Either gap is enough to drop a player: slot 1 loses its id but keeps its name, slot 6
        // loses its name but keeps its id. The lines close up rather than hold a blank, so the
        // defence shrinks from five to four and the midfield from two to one.
        QList<matchPlayer> list = players(team1Names, 1);
        list[1].id.clear();      // CB-1 empty
        list[6].name.clear();    // CM-1 has no row in the catalogue
        const matchSquad squad = matchSquad::sortPlayerList(formation("4-4-2"), list);
        QCOMPARE(names(squad.defence), (QStringList{"Ash", "Cole", "Dane", "Eve"}));
        QCOMPARE(names(squad.midfield), QStringList{"Hart"});
    }

    void positionNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");   // -1: none
        QTest::newRow("gk") << "gk" << int(matchSquad::position::gk);
        QTest::newRow("def") << "def" << int(matchSquad::position::def);
        QTest::newRow("mid") << "mid" << int(matchSquad::position::mid);
        QTest::newRow("wings") << "wings" << int(matchSquad::position::wings);
        QTest::newRow("att") << "att" << int(matchSquad::position::att);
        // Names match by exact case, and a slot code is no position name even though CB players
        // stand in the defence.
        QTest::newRow("upper case") << "GK" << -1;
        QTest::newRow("a slot code") << "CB" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void positionNames()
    {
        QFETCH(QString, name);
        QFETCH(int, position);
        const auto p = matchSquad::positionNamed(name);
        // The optional result is flattened to an int, with -1 for none, so that one comparison
        // covers both known and unknown names.
        QCOMPARE(p ? int(*p) : -1, position);
    }

    // One pick: the draw's bounds and the player it gives, with the nearest line standing in for an
    // empty one.
    void picks_data()
    {
        // Players are named by code and slot index, so LB-3 is the LB in slot 3. A scripted draw
        // is an index into the line, and a range leaves out its upper bound: 0..4 can give 0 to 3.
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("ranges");
        QTest::addColumn<QString>("picked");
        const QStringList f442 = formation("4-4-2").slotPositions();
        const QStringList f4321 = formation("4-3-2-1").slotPositions();
        const QStringList f433 = formation("4-3-3").slotPositions();
        // The keeper is found by his place at the end of the line, so nothing is drawn and both
        // lists stay empty.
        QTest::newRow("gk is the last of the defence") << f442 << "gk" << QList<int>{} << QStringList{} << "GK-4";
        // The 4-4-2 defence holds five men, but the range stops at 4 to keep the keeper at index 4
        // out of reach.
        QTest::newRow("def 0") << f442 << "def" << QList<int>{0} << QStringList{"0..4"} << "RB-0";
        QTest::newRow("def up to the last defender") << f442 << "def" << QList<int>{3} << QStringList{"0..4"} << "LB-3";
        QTest::newRow("def of a back three") << QStringList{"CB", "CB", "CB", "GK", "CM", "ST"} << "def"
                                             << QList<int>{2} << QStringList{"0..3"} << "CB-2";
        QTest::newRow("mid") << f442 << "mid" << QList<int>{1} << QStringList{"0..2"} << "CM-7";
        QTest::newRow("wings") << f442 << "wings" << QList<int>{1} << QStringList{"0..2"} << "LM-8";
        // 4-3-2-1 has its three CMs in slots 5 to 7, so index 2 of the midfield is CM-7.
        QTest::newRow("wings without wingers: midfield") << f4321 << "wings" << QList<int>{2} << QStringList{"0..3"} << "CM-7";
        QTest::newRow("att with wingers") << f433 << "att" << QList<int>{2} << QStringList{"0..3"} << "LW-10";
        // Leaving the keeper out of a one-man defence leaves no index to draw, so the pick falls
        // on index 0, the keeper himself.
        QTest::newRow("a lone defender is the keeper too") << QStringList{"GK", "CM", "ST"} << "def" << QList<int>{}
                                                          << QStringList{} << "GK-0";
        QTest::newRow("no midfield: wings") << QStringList{"RB", "CB", "LB", "GK", "RW", "LW", "ST"} << "mid"
                                           << QList<int>{1} << QStringList{"0..2"} << "LW-5";
        QTest::newRow("no midfield, no wings: attack") << QStringList{"CB", "GK", "ST", "CF"} << "wings" << QList<int>{0}
                                                      << QStringList{"0..2"} << "ST-2";
        QTest::newRow("no midfield or wings: mid from attack") << QStringList{"CB", "GK", "ST", "CF"} << "mid"
                                                              << QList<int>{1} << QStringList{"0..2"} << "CF-3";
        QTest::newRow("no attack: midfield") << QStringList{"CB", "GK", "CDM", "CM", "RM"} << "att" << QList<int>{1}
                                            << QStringList{"0..2"} << "CM-3";
        // With the defence as the last resort the keeper is still left out: four men stand in it,
        // yet the range is 0..3.
        QTest::newRow("only defenders: mid as def") << QStringList{"RB", "CB", "LB", "GK"} << "mid" << QList<int>{2}
                                                   << QStringList{"0..3"} << "LB-2";
        QTest::newRow("no defence: gk is the last of midfield") << QStringList{"CM", "CDM", "ST"} << "gk" << QList<int>{}
                                                               << QStringList{} << "CDM-1";
        // Here both midfielders can be drawn. No one is held back as keeper, unlike in a real
        // defence.
        QTest::newRow("no defence: def from midfield") << QStringList{"CM", "CDM", "ST"} << "def" << QList<int>{0}
                                                      << QStringList{"0..2"} << "CM-0";
    }
    void picks()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, position);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, ranges);
        QFETCH(QString, picked);
        const matchSquad squad = slotNamed(shape(codes));
        scriptedRandom random(draws);
        // The position name is dereferenced unchecked, so each row must use one of the five names
        // positionNamed knows.
        const matchPlayer *p = squad.pick(*matchSquad::positionNamed(position), random);
        QVERIFY(p);
        QCOMPARE(p->name, picked);
        // The right player alone proves little, since a wrong range could still yield the same
        // index. The recorded bounds settle it, and the empty remainder below shows that each
        // scripted number was used.
        QCOMPARE(random.ranges(), ranges);
        QVERIFY2(random.faults().isEmpty(), qPrintable(random.faults().join("; ")));
        QCOMPARE(random.remaining(), 0);
    }

    // Over many seeded picks "def" reaches every defender and never the keeper, on every formation.
    void defNeverPicksTheKeeper()
    {
        // A fixed seed makes each run repeat the same picks, so a failure can be reproduced.
        seededRandom random(1919);
        for (const QString &name : formationTemplate::formationNames(QStringLiteral(ZEMBRA_CONTENT_DIR))) {
            const matchSquad squad = squadFor(name);
            QSet<QString> seen;
            for (int i = 0; i < 500; ++i) {
                const matchPlayer *p = squad.pick(matchSquad::position::def, random);
                QVERIFY(p);
                QVERIFY2(!p->name.startsWith("GK"), qPrintable(name));
                seen.insert(p->name);
            }
            // Slot names are unique within a formation, so the set counts players. All defenders
            // but the keeper must have turned up in the 500 picks.
            QCOMPARE(seen.size(), squad.defence.size() - 1);
            QVERIFY(squad.pick(matchSquad::position::gk, random)->name.startsWith("GK"));
        }
    }

    void anEmptySquadPicksNobody()
    {
        const matchSquad squad;
        QVERIFY(squad.isEmpty());
        scriptedRandom random;
        for (auto p : {matchSquad::position::gk, matchSquad::position::def, matchSquad::position::mid,
                       matchSquad::position::wings, matchSquad::position::att})
            QVERIFY(!squad.pick(p, random));
        QCOMPARE(random.drawn(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_matchSquad)
#include "tst_matchSquad.moc"
