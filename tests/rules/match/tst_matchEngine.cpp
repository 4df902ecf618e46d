/*
 * Tests the match engine from outside by controlling the random numbers it draws. Scripted draws
 * pin single decisions and exact texts: each script must be used up to the last number, and in
 * several tests the requested ranges are compared as well. Seeded generators then play whole
 * matches, first to check rules that must hold for every row, then to compare measured frequencies
 * with the expected odds. Each test builds its own generator and engine, so no state passes
 * between tests. Within a test the order of calls matters, because each playMinute call moves the
 * clock and takes the next draws.
 */
#include "rules/match/matchEngine.h"
#include "rules/data/randomSource.h"
#include "rules/match/matchHandOver.h"
#include "matchFixture.h"
#include "scriptedRandom.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace matchFixture;

namespace {
const QList<int> kickOff = {1, 1};   // the kick-off text's two draws

// A regular attack from midfield (Gale or Reed) to the first striker, through to the shot:
// e = 81, mid r 0, line 1, p 2, q 1, att r 0, s 1.
const QList<int> regularAttack = {81, 0, 1, 2, 1, 0, 1};

// Looks only through defence, midfield, wings and attack, so a scorer id held anywhere else in the
// squad counts as missing and fails the check in whatEveryMatchKeeps.
[[nodiscard]] bool inSquad(const matchSquad &squad, const QString &id)
{
    // The braced list holds pointers, so no line is copied. It compiles only while all four
    // members have the same type.
    for (const auto *line : {&squad.defence, &squad.midfield, &squad.wings, &squad.attack})
        for (const matchPlayer &p : *line)
            if (p.id == id)
                return true;
    return false;
}
} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to fill its table. The class has no fields, so a test can be run alone or in another order.
class tst_matchEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The four draws of an ordinary minute at their borders: whether there is an attack, whose it
    // is and whether it scores, with the player's tactic of that minute.
    void theAttackDecision_data()
    {
        // The column names and types must match the QFETCH lines in theAttackDecision, and each
        // row must stream its values in this order, since Qt Test checks both only at run time.
        QTest::addColumn<int>("overall1");
        QTest::addColumn<int>("tactic");
        QTest::addColumn<QList<int>>("draws");   // a, b, c (then a regular attack)
        QTest::addColumn<int>("attacker");       // 0: no attack
        QTest::addColumn<bool>("goal");
        // An attack comes when a minus the tactic is at most 25, and it scores when c is at most
        // 10 plus the tactic plus the side's advantage. Here 25 - 0 = 25 gives the attack and c =
        // 10 just scores; the next row, with a = 26, has no attack and so no further draws.
        QTest::newRow("tactic 0, a 25") << 160 << 0 << QList<int>{25, 50, 10} << 1 << true;
        QTest::newRow("tactic 0, a 26") << 160 << 0 << QList<int>{26} << 0 << false;
        QTest::newRow("tactic 5, a 30") << 160 << 5 << QList<int>{30, 50, 15} << 1 << true;
        QTest::newRow("tactic 5, a 31") << 160 << 5 << QList<int>{31} << 0 << false;
        // A negative tactic lowers both borders: 20 + 5 = 25 is still an attack, and the goal
        // limit falls to 10 - 5 = 5.
        QTest::newRow("tactic -5, a 20") << 160 << -5 << QList<int>{20, 50, 5} << 1 << true;
        QTest::newRow("tactic -5, a 21") << 160 << -5 << QList<int>{21} << 0 << false;
        // c = 51 is the highest value team 1 can draw, as 52 is for team 2 in the row with b 100,
        // so these rows also touch the upper ends of the ranges.
        QTest::newRow("a 1") << 160 << 0 << QList<int>{1, 1, 51} << 1 << false;
        QTest::newRow("a 199, tactic 5") << 160 << 5 << QList<int>{199} << 0 << false;
        // at 50 % team 1 has b up to 50
        QTest::newRow("b 51: team 2") << 160 << 0 << QList<int>{1, 51, 10} << 2 << true;
        QTest::newRow("b 100: team 2") << 160 << 0 << QList<int>{1, 100, 52} << 2 << false;
        QTest::newRow("team 1, c 11") << 160 << 0 << QList<int>{1, 1, 11} << 1 << false;
        QTest::newRow("team 2, c 11") << 160 << 0 << QList<int>{1, 70, 11} << 2 << false;
        QTest::newRow("tactic 5, team 1, c 16") << 160 << 5 << QList<int>{1, 1, 16} << 1 << false;
        // The tactic shifts the goal limit for both sides, not just team 1: at tactic 5 team 2
        // scores with c = 15 and misses with 16.
        QTest::newRow("tactic 5, team 2, c 15") << 160 << 5 << QList<int>{1, 99, 15} << 2 << true;
        QTest::newRow("tactic 5, team 2, c 16") << 160 << 5 << QList<int>{1, 99, 16} << 2 << false;
        QTest::newRow("tactic -5, team 1, c 6") << 160 << -5 << QList<int>{1, 1, 6} << 1 << false;
        QTest::newRow("tactic -5, team 2, c 5") << 160 << -5 << QList<int>{1, 99, 5} << 2 << true;
        // d = 3: team 1 has 80 % of the attacks and a goal advantage of 2
        QTest::newRow("d 3, b 80") << 163 << 0 << QList<int>{1, 80, 12} << 1 << true;
        // d is overall1 minus 160, here 163 - 160 = 3. The advantage of 2 lifts team 1's limit to
        // 10 + 0 + 2 = 12, so 13 misses, while team 2 in the next row keeps its limit of 10.
        QTest::newRow("d 3, team 1, c 13") << 163 << 0 << QList<int>{1, 80, 13} << 1 << false;
        QTest::newRow("d 3, b 81, team 2 without advantage") << 163 << 0 << QList<int>{1, 81, 11} << 2 << false;
        // d = -21: team 1 has b 1 alone, team 2 scores up to c 14
        QTest::newRow("d -21, b 1") << 139 << 0 << QList<int>{1, 1, 10} << 1 << true;
        QTest::newRow("d -21, b 2") << 139 << 0 << QList<int>{1, 2, 14} << 2 << true;
        // At d = 139 - 160 = -21 the advantage of 4 belongs to team 2, so its limit is 10 + 0 + 4
        // = 14 and 15 is the first miss.
        QTest::newRow("d -21, team 2, c 15") << 139 << 0 << QList<int>{1, 2, 15} << 2 << false;
    }
    void theAttackDecision()
    {
        QFETCH(int, overall1);
        QFETCH(int, tactic);
        QFETCH(QList<int>, draws);
        QFETCH(int, attacker);
        QFETCH(bool, goal);
        // The script is the exact sequence the engine should ask for: two draws for the kick-off,
        // then a alone, or a, b, c and the seven draws of the regular attack. An attacking row
        // thus needs 2 + 3 + 7 = 12 numbers.
        QList<int> script = kickOff + draws;
        if (attacker != 0)
            script += regularAttack;
        scriptedRandom random(script);
        matchEngine engine(zembra(overall1), vale(), random);
        // Minute 1 has to be played first, because it takes the two kick-off draws; without this
        // call the row's a would not meet the attack decision.
        QCOMPARE(engine.playMinute(tactic).size(), 1);   // the kick-off
        const QList<matchEvent> events = engine.playMinute(tactic);
        QCOMPARE(engine.minute(), 2);
        // Checked before the events, so a script that does not fit the engine's draws is reported
        // as such and not as a puzzling wrong result further down.
        QVERIFY2(random.faults().isEmpty(), qPrintable(random.faults().join("; ")));
        QCOMPARE(random.remaining(), 0);

        // The second number of a range is exclusive: 1..200 yields 199 values, which is why the
        // odds further down divide by 199, and by 51 and 52 for c. With no attack, a is the only
        // draw of the minute.
        QStringList ranges = {"1..200"};
        if (attacker == 0) {
            QVERIFY(events.isEmpty());
        } else {
            // The range of c depends on the side drawn by b, so a wrong order of b and c would
            // show here. The last range belongs to e, which picks the kind of attack.
            ranges << "1..101" << (attacker == 1 ? "1..52" : "1..53") << "1..106";
            const matchSide side = attacker == 1 ? matchSide::team1 : matchSide::team2;
            QVERIFY(!events.isEmpty());
            for (const matchEvent &e : events)
                QCOMPARE(e.attacker, side);
            QCOMPARE(events.last().kind == matchEventKind::goal, goal);
            QCOMPARE(engine.goals(side), goal ? 1 : 0);
            QCOMPARE(engine.goals(otherSide(side)), 0);
        }
        // mid(2, ...) skips the kick-off's draws and compares only the decision draws; the
        // attack's own later ranges are left out of this comparison.
        QCOMPARE(random.ranges().mid(2, ranges.size()), ranges);
    }

    // One attack as the screen receives it: the rows in order, whose row each is, the marker taken
    // off a line of the defending side, the goal line, then the goal row with the scorer.
    void anAttackReplayedRowByRow()
    {
        // minute 2: a 1, b 1 (team 1), c 1 (a goal), e 46 (counter-attack), then its own draws
        scriptedRandom random(kickOff + QList<int>{1, 1, 1, 46} + QList<int>{1, 2, 0, 2, 1, 2, 1});
        matchEngine engine(zembra(), vale(), random);
        const QList<matchEvent> first = engine.playMinute(0);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().kind, matchEventKind::kickOff);
        QCOMPARE(first.first().side, matchSide::none);
        QCOMPARE(first.first().minute, 1);
        QCOMPARE(first.first().text, QString("Welcome to todays match!\nBoth teams are evenly matched, there is no way predicting who'll win!"));
        QCOMPARE(first.first().pause, 0.2);

        const QList<matchEvent> events = engine.playMinute(0);
        struct row { matchEventKind kind; matchSide side; QString text; double pause; int goals1; };
        // The first row belongs to team2 although team1 attacks, so side and attacker are separate
        // facts. The score changes on the goal row only: the goalLine row before it still shows 0.
        const QList<row> expected = {
            {matchEventKind::line, matchSide::team2, "Long pass from " + h("Moss") + "!", 2.2, 0},
            {matchEventKind::line, matchSide::team1, "But " + h("Gale") + " saw right throught him and intercepted the pass!", 2.2, 0},
            {matchEventKind::line, matchSide::team1, "This could be dangerous counter-attack for " + h("Zembra FC") + ".", 2.2, 0},
            {matchEventKind::line, matchSide::team1, "Double pass with his teamate and " + h("Gale") + " got closer to goal!", 2.2, 0},
            {matchEventKind::line, matchSide::team1, "Just a keeper left...", 2.2, 0},
            {matchEventKind::goalLine, matchSide::team1, "GOAL!!! \nThis was too easy for " + h("Gale") + "!", 1.5, 0},
            {matchEventKind::goal, matchSide::team1, "Gale", 2.9, 1},
        };
        // A failing QCOMPARE leaves the test function, so the loop below cannot read past the end
        // of expected when the engine returns more rows.
        QCOMPARE(events.size(), expected.size());
        for (qsizetype i = 0; i < events.size(); ++i) {
            const matchEvent &e = events.at(i);
            QCOMPARE(e.minute, 2);
            QCOMPARE(e.kind, expected.at(i).kind);
            QCOMPARE(e.side, expected.at(i).side);
            QCOMPARE(e.attacker, matchSide::team1);
            QCOMPARE(e.text, expected.at(i).text);
            QCOMPARE(e.pause, expected.at(i).pause);
            QCOMPARE(e.team1Goals, expected.at(i).goals1);
            QCOMPARE(e.team2Goals, 0);
        }
        QCOMPARE(events.last().scorerId, QString("r7"));
        QCOMPARE(events.last().scorerName, QString("Gale"));
        QCOMPARE(engine.goals(matchSide::team1), 1);
        QCOMPARE(random.remaining(), 0);
        QVERIFY(random.faults().isEmpty());
    }

    // The clock: the kick-off at 1, half time at 45 (neither draws for an attack), the final whistle
    // on the call after 90 with the minute still 90, and nothing after it.
    void theFixedMoments()
    {
        // Each 199 means no attack even at tactic 5, since 199 - 5 = 194 is above 25. Minutes 2 to
        // 44 and 46 to 90 make 43 + 45 = 88 draws.
        scriptedRandom random(kickOff + QList<int>(88, 199));
        matchEngine engine(zembra(), vale(), random);
        QCOMPARE(engine.minute(), 0);
        QList<matchEvent> all;
        for (int call = 1; call <= 90; ++call) {
            all += engine.playMinute(5);
            QCOMPARE(engine.minute(), call);
            QVERIFY(!engine.isOver());
        }
        // The 91st call brings the final whistle without moving the clock, so the match is over
        // only after this call and not once minute 90 has been played.
        const QList<matchEvent> last = engine.playMinute(5);
        QVERIFY(engine.isOver());
        QCOMPARE(engine.minute(), 90);
        QVERIFY(engine.playMinute(5).isEmpty());
        QCOMPARE(engine.minute(), 90);

        // Only kick-off and half time produce rows in the first 90 calls, which shows that a
        // minute without an attack returns an empty list.
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(0).kind, matchEventKind::kickOff);
        QCOMPARE(all.at(0).minute, 1);
        QCOMPARE(all.at(1).kind, matchEventKind::halfTime);
        QCOMPARE(all.at(1).minute, 45);
        QCOMPARE(all.at(1).text, QString("Halftime!\nAny outcome is still possible!"));
        QCOMPARE(all.at(1).pause, 0.2);
        QCOMPARE(last.size(), 1);
        QCOMPARE(last.first().kind, matchEventKind::fullTime);
        QCOMPARE(last.first().minute, 90);
        QCOMPARE(last.first().side, matchSide::none);
        QCOMPARE(last.first().text, QString("Match ends!\nThere is no winner today!"));

        // 88 ordinary minutes, one draw each
        QCOMPARE(random.ranges().size(), 2 + 88);
        // Every draw after the kick-off is an attack draw, so for level teams at 0:0 neither the
        // half-time text nor the final text takes a number.
        QCOMPARE(random.ranges().mid(2), QStringList(88, "1..200"));
        QCOMPARE(random.remaining(), 0);
        QVERIFY(random.faults().isEmpty());
        QCOMPARE(engine.endGameText(), QString("Zembra FC:0:Vale Rovers:0"));
    }

    // The half-time and final texts read the score as it stands.
    void theFixedMomentsReadTheScore()
    {
        // d = 3: minute 2 a goal of team 2 (b 81), then nothing; half time and final draw 2 each
        QList<int> script = kickOff + QList<int>{1, 81, 1} + regularAttack;
        // The goal falls in minute 2, so minutes 3 to 44 need 42 quiet draws before half time, and
        // minutes 46 to 90 need 45 after it.
        script += QList<int>(42, 199);
        // Adding an int to the list appends one draw with the value 2; it does not add two draws.
        // The line for the final text works the same way with the value 1.
        script += 2;                      // half time: the favourite behind
        script += QList<int>(45, 199);
        script += 1;                      // final: the underdog won
        scriptedRandom random(script);
        matchEngine engine(zembra(163), vale(), random);
        const QList<matchEvent> events = engine.playToEnd(0);
        QVERIFY2(random.faults().isEmpty(), qPrintable(random.faults().join("; ")));
        QCOMPARE(random.remaining(), 0);
        // With no attack in the second half, the half-time row is the last but one, directly
        // before the final whistle.
        QCOMPARE(events.at(events.size() - 2).text,
                 "Halftime!\nThere is still 45 min. for " + h("Zembra FC") + " to turn this around!");
        QCOMPARE(events.at(events.size() - 2).team2Goals, 1);
        QCOMPARE(events.last().text, "Match ends!\nUnexpected win by " + h("Vale Rovers") + "!");
        QCOMPARE(engine.endGameText(), QString("Zembra FC:0:Vale Rovers:1"));
    }

    // The tactic is the one of each minute.
    void theTacticOfEachMinute()
    {
        // The same a = 30 is used in minutes 2 and 3. If the engine kept the 5 of minute 2, the
        // second 30 would start an attack and ask for draws the script does not hold.
        scriptedRandom random(kickOff + QList<int>{30, 50, 51} + regularAttack + QList<int>{30});
        matchEngine engine(zembra(), vale(), random);
        (void)engine.playMinute(0);
        QVERIFY(!engine.playMinute(5).isEmpty());   // 30 - 5 <= 25
        QVERIFY(engine.playMinute(0).isEmpty());    // 30 - 0 > 25
        QCOMPARE(random.remaining(), 0);
        QVERIFY(random.faults().isEmpty());
    }

    // Two squads of the same name: the sides stay apart.
    void sidesWithTheSameName()
    {
        matchTeam t1 = zembra(), t2 = vale();
        t1.name = t2.name = "Twins";
        // For level teams b = 51 is the first value that goes to team 2, and c = 1 scores. With
        // equal names, only the side fields and the scorer's id show whose goal it is.
        scriptedRandom random(kickOff + QList<int>{1, 51, 1} + regularAttack);
        matchEngine engine(t1, t2, random);
        (void)engine.playMinute(0);
        const QList<matchEvent> events = engine.playMinute(0);
        QVERIFY(!events.isEmpty());
        QCOMPARE(events.first().side, matchSide::team2);
        QCOMPARE(events.first().text, h("Reed") + " passing the ball");
        QCOMPARE(events.last().kind, matchEventKind::goal);
        QCOMPARE(events.last().side, matchSide::team2);
        QCOMPARE(events.last().scorerId, QString("r30"));
        QCOMPARE(engine.goals(matchSide::team1), 0);
        QCOMPARE(engine.goals(matchSide::team2), 1);
        QCOMPARE(engine.endGameText(), QString("Twins:0:Twins:1"));
    }

    // Whole seeded matches on many shapes: what every attack and every row must be.
    void whatEveryMatchKeeps_data()
    {
        QTest::addColumn<QString>("formation1");
        QTest::addColumn<QString>("formation2");
        QTest::addColumn<int>("overall1");
        QTest::addColumn<int>("tactic");
        QTest::newRow("4-4-2 against 4-3-3") << "4-4-2" << "4-3-3" << 160 << 0;
        QTest::newRow("no wings, attacking") << "4-3-2-1" << "3-5-2" << 170 << 5;
        QTest::newRow("wing-backs, defending") << "5-3-2" << "4-3-2-1" << 150 << -5;
        QTest::newRow("much stronger") << "4-2-3-1" << "4-1-2-1-2" << 200 << 2;
        QTest::newRow("much weaker") << "3-4-3" << "5-2-1-2" << 120 << -2;
        // The empty name is a marker: whatEveryMatchKeeps replaces it with a hand-made shape that
        // has no midfield position, so attacks must also work when that line has nobody to offer.
        QTest::newRow("no midfield") << "" << "4-4-2" << 160 << 3;
    }
    void whatEveryMatchKeeps()
    {
        QFETCH(QString, formation1);
        QFETCH(QString, formation2);
        QFETCH(int, overall1);
        QFETCH(int, tactic);
        const formationTemplate f1 = formation1.isEmpty()
            ? shape({"RB", "CB", "CB", "LB", "GK", "RW", "LW", "ST", "ST", "RF", "LF"})
            : formation(formation1);
        const matchTeam t1 = team("Zembra FC", overall1, f1, team1Names, 1);
        const matchTeam t2 = team("Vale Rovers", 160, formation(formation2), team2Names, 21);
        const QRegularExpression metres("(\\d+)m (away|by)");
        // One generator runs through all 300 matches, so each match goes on where the previous one
        // stopped. The fixed seed makes a failure repeatable, but only by replaying the matches
        // before it too.
        seededRandom random(2019);
        int goals = 0;
        for (int match = 0; match < 300; ++match) {
            matchEngine engine(t1, t2, random);
            const QList<matchEvent> events = engine.playToEnd(tactic);
            QCOMPARE(events.first().kind, matchEventKind::kickOff);
            QCOMPARE(events.last().kind, matchEventKind::fullTime);
            int goals1 = 0, goals2 = 0, minute = 0;
            for (qsizetype i = 0; i < events.size(); ++i) {
                const matchEvent &e = events.at(i);
                QVERIFY(e.minute >= minute && e.minute <= 90);
                minute = e.minute;
                QVERIFY(!e.text.isEmpty());
                QVERIFY2(!e.text.endsWith("/o/"), qPrintable(e.text));
                QVERIFY2(!e.text.contains(h("")), qPrintable(e.text));   // never a blank name
                const bool fixed = e.kind == matchEventKind::kickOff || e.kind == matchEventKind::halfTime
                    || e.kind == matchEventKind::fullTime;
                // Checked in both directions: the three fixed kinds have no side and no attacker,
                // and every other row must have both.
                QCOMPARE(fixed, e.side == matchSide::none);
                QCOMPARE(fixed, e.attacker == matchSide::none);
                if (e.minute == 1 || e.minute == 45)
                    QVERIFY(fixed);
                if (e.kind == matchEventKind::line)
                    QVERIFY2(!e.text.startsWith("GOAL"), qPrintable(e.text));
                if (e.kind == matchEventKind::goalLine) {
                    QVERIFY(e.text.startsWith("GOAL!!!"));
                    QCOMPARE(e.side, e.attacker);
                    QVERIFY(i + 1 < events.size());
                    QCOMPARE(events.at(i + 1).kind, matchEventKind::goal);
                    const auto m = metres.match(e.text);
                    if (m.hasMatch())
                        QVERIFY(m.captured(1).toInt() >= 25 && m.captured(1).toInt() <= 31);
                }
                if (e.kind == matchEventKind::goal) {
                    // Index i - 1 is valid because the first row was checked to be the kick-off,
                    // so a goal row cannot stand at index 0.
                    QCOMPARE(events.at(i - 1).kind, matchEventKind::goalLine);
                    QCOMPARE(e.side, e.attacker);
                    QVERIFY2(inSquad(engine.team(e.attacker).squad, e.scorerId), qPrintable(e.scorerId));
                    QCOMPARE(e.text, e.scorerName);
                    (e.side == matchSide::team1 ? goals1 : goals2) += 1;
                    ++goals;
                }
                // Compared after the goal has been counted, so a goal row must already carry the
                // new score and the rows before it the old one.
                QCOMPARE(e.team1Goals, goals1);
                QCOMPARE(e.team2Goals, goals2);
                // an attack's rows belong to one minute and end with the goal row or a row that is not one
                const bool lastOfMinute = i + 1 == events.size() || events.at(i + 1).minute != e.minute
                    || events.at(i + 1).kind == matchEventKind::fullTime;
                // The final whistle also has minute 90, so an attack in that minute would not end
                // at a change of minute; lastOfMinute therefore looks at the kind of the next row
                // as well.
                if (lastOfMinute && !fixed)
                    QVERIFY(e.kind == matchEventKind::goal || e.kind == matchEventKind::line);
            }
            QCOMPARE(engine.goals(matchSide::team1), goals1);
            QCOMPARE(engine.goals(matchSide::team2), goals2);
            // The text is read back by matchHandOver, so the engine's writing and the parser must
            // agree on the format; the result is checked before it is dereferenced.
            const auto result = matchHandOver::parseEndGame(engine.endGameText());
            QVERIFY(result);
            QCOMPARE(result->team1Goals, goals1);
            QCOMPARE(result->team2Goals, goals2);
        }
        // Without a single goal, the goal checks in the loop would pass without having run.
        QVERIFY(goals > 0);
    }

    // A seed plays the same match again, row by row.
    void aSeedReplaysTheMatch()
    {
        auto play = [](std::uint64_t seed, int tacticAfterHalfTime) {
            seededRandom random(seed);
            matchEngine engine(zembra(165), vale(), random);
            QStringList rows;
            // The minute is read before the call, so the second tactic applies from minute 46 on.
            // The loop ends only after the final whistle, whose row is included.
            while (!engine.isOver())
                for (const matchEvent &e : engine.playMinute(engine.minute() >= 45 ? tacticAfterHalfTime : 0))
                    rows << QString("%1 %2 %3 %4").arg(e.minute).arg(int(e.side)).arg(int(e.kind)).arg(e.text);
            return rows;
        };
        QCOMPARE(play(42, 3), play(42, 3));
        QVERIFY(play(42, 3) != play(43, 3));
        // Both runs share the seed and the tactic up to half time, so the difference must come
        // from the tactic of the second half.
        QVERIFY(play(42, 3) != play(42, -3));
    }

    // Over many seeded matches the odds come out as the rules give them: attacks per minute
    // (25 + tactic) / 199 over 88 minutes, team 1's share of the attacks, and the share of each side's
    // attacks that score, (10 + tactic + advantage) / 51 for team 1 and / 52 for team 2. Each bound is
    // four and a half standard errors of what this many matches can measure.
    void theOddsOverManyMatches_data()
    {
        QTest::addColumn<int>("overall1");
        QTest::addColumn<int>("tactic");
        QTest::addColumn<double>("perMinute");
        QTest::addColumn<double>("team1Share");
        QTest::addColumn<double>("team1Scores");
        QTest::addColumn<double>("team2Scores");
        QTest::newRow("level, tactic 0") << 160 << 0 << 25.0 / 199 << 0.5 << 10.0 / 51 << 10.0 / 52;
        QTest::newRow("level, tactic 5") << 160 << 5 << 30.0 / 199 << 0.5 << 15.0 / 51 << 15.0 / 52;
        QTest::newRow("level, tactic -5") << 160 << -5 << 20.0 / 199 << 0.5 << 5.0 / 51 << 5.0 / 52;
        // d = 181 - 160 = 21 gives team 1 b up to 99 and an advantage of 4, hence 14 / 51. In the
        // next row d = -4 gives team 2 an advantage of 2, hence 12 / 52, and team 1 stays at 10 /
        // 51.
        QTest::newRow("d 21") << 181 << 0 << 25.0 / 199 << 0.99 << 14.0 / 51 << 10.0 / 52;
        QTest::newRow("d -4") << 156 << 0 << 25.0 / 199 << 0.35 << 10.0 / 51 << 12.0 / 52;
    }
    void theOddsOverManyMatches()
    {
        QFETCH(int, overall1);
        QFETCH(int, tactic);
        QFETCH(double, perMinute);
        QFETCH(double, team1Share);
        QFETCH(double, team1Scores);
        QFETCH(double, team2Scores);
        const int matches = 20000;
        const matchTeam t1 = zembra(overall1), t2 = vale();
        seededRandom random(1904);
        // Indexed by the number of the matchSide value, with team1 read at 1 and team2 at 2; rows
        // without an attacker are skipped before counting.
        long attacks[3] = {0, 0, 0};
        long scored[3] = {0, 0, 0};
        for (int match = 0; match < matches; ++match) {
            matchEngine engine(t1, t2, random);
            int minute = 0;
            for (const matchEvent &e : engine.playToEnd(tactic)) {
                if (e.attacker == matchSide::none)
                    continue;
                // An attack has several rows but only one minute, and a minute has at most one
                // attack, so a new minute marks a new attack. The variable restarts at 0 in every
                // match, so equal minutes of two matches are not merged.
                if (e.minute != minute)
                    ++attacks[int(e.attacker)];
                minute = e.minute;
                if (e.kind == matchEventKind::goal)
                    ++scored[int(e.attacker)];
            }
        }
        // Returns a bool and leaves QVERIFY to the caller, because that macro returns without a
        // value and would not compile in here. The warning prints the numbers a bare failed check
        // would hide.
        auto within = [](const char *what, double measured, double expected, double standardError) {
            const double bound = 4.5 * standardError;
            if (std::abs(measured - expected) > bound)
                qWarning("%s: %f, expected %f within %f", what, measured, expected, bound);
            return std::abs(measured - expected) <= bound;
        };
        const long all = attacks[1] + attacks[2];
        // 88 is the 90 minutes less kick-off and half time. At 25 / 199 this gives about 11.06
        // attacks a match.
        const double perMatch = 88 * perMinute;
        // The 88 minutes are independent yes-or-no trials, so one match has variance 88 * p * (1 -
        // p), and the mean of 20000 matches has that divided by 20000. At 25 / 199 the standard
        // error is about 0.022 and the bound about 0.099 attacks.
        QVERIFY(within("attacks a match", double(all) / matches, perMatch,
                       std::sqrt(88 * perMinute * (1 - perMinute) / matches)));
        QVERIFY(within("team 1's share", double(attacks[1]) / all, team1Share,
                       std::sqrt(team1Share * (1 - team1Share) / all)));
        QVERIFY(within("team 1 scores", double(scored[1]) / attacks[1], team1Scores,
                       std::sqrt(team1Scores * (1 - team1Scores) / attacks[1])));
        // The sample is this side's own attacks, so the bound widens when they are few. At d 21
        // team 2 has about 2200 attacks, which allows roughly 0.192 plus or minus 0.038.
        QVERIFY(within("team 2 scores", double(scored[2]) / attacks[2], team2Scores,
                       std::sqrt(team2Scores * (1 - team2Scores) / attacks[2])));
    }
};

// Makes a main function without a GUI application, so the test needs no display. The moc include
// below is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_matchEngine)
#include "tst_matchEngine.moc"
