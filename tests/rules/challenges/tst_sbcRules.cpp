/*
 * Checks how a squad is measured against a challenge's objectives and how the outcome is worded.
 * Objectives are read from JSON by the real reader, players come from a short text form, and
 * checkAllObjectives turns both, with a given rating and chemistry, into a judgement. The counter,
 * the permission to submit and the rows of the objectives list are then read from that judgement.
 * Most of this runs on plain values; the test of the names reads the catalogue, and the last test
 * goes from a layout file through a squad model to the players that count.
 */
#include "rules/challenges/challengeLayout.h"
#include "rules/challenges/sbcRules.h"
#include "rules/data/dbAccess.h"
#include "rules/squad/squadModel.h"
#include "testEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Judging a squad against a challenge's objectives: the done flags, the current values, the
// counter on the objectives button, the objectives list and the players that count.
namespace {
// Uses the reader of the rules themselves, so the tests also depend on its key names. Objectives
// it rejects stop the whole run with its messages, since no judgement made from them would mean
// anything.
sbcObjectives objectivesFrom(const QByteArray &json)
{
    QStringList errors;
    const auto o = sbcObjectives::fromJson(QJsonDocument::fromJson(json).object(), &errors);
    if (!o)
        qFatal("bad objectives in the test: %s (%s)", json.constData(), qPrintable(errors.join("; ")));
    return *o;
}

// "name:club:league:nation" joined by ","; a "*n" after an entry repeats it n times.
QList<sbcPlayer> playersFrom(const QString &listed)
{
    QList<sbcPlayer> players;
    // Empty parts are skipped, so "" is a squad without players and not one nameless player.
    for (const QString &entry : listed.split(',', Qt::SkipEmptyParts)) {
        const QStringList times = entry.split('*');
        const QStringList f = times.first().split(':');
        // Empty fields survive the split, so "a::1:1" is a player without a club, while a
        // forgotten colon stops the run.
        if (f.size() != 4)
            qFatal("bad player in the test: %s", qPrintable(entry));
        // "p:1:1:1*10" appends ten equal players; without a star the entry counts once.
        for (int i = 0; i < (times.size() > 1 ? times.at(1).toInt() : 1); ++i)
            players.append({f.at(0), f.at(1), f.at(2), f.at(3)});
    }
    return players;
}

// Names come in the order of sbcObjectives::all(), not in that of the JSON. An expected list has
// to follow it, as playerNum before minRating does below.
QStringList doneNames(const sbcObjectives &o, const sbcJudgement &j)
{
    QStringList names;
    for (sbcObjective objective : sbcObjectives::all())
        if (o.has(objective) && j.isDone(objective))
            names << sbcObjectives::fieldName(objective);
    return names;
}

// Used in place of the catalogue lookup: "clubs" and "41" give "clubs#41". The titles then show
// which list and which id the rules asked for, and no database is needed.
QString names(const QString &list, const QString &id)
{
    return list + "#" + id;
}
} // namespace

class tst_sbcRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aNewRecordSetsNothing()
    {
        const sbcObjectives o;
        QCOMPARE(o.total(), 0);
        for (sbcObjective objective : sbcObjectives::all()) {
            QVERIFY(!o.has(objective));
            // Unset is -1 and not 0, because a challenge can set a number of 0, as one of the
            // judging rows does.
            QCOMPARE(o.number(objective), -1);
        }
        // The wanted card is a text, so its unset mark is the text "-1".
        QCOMPARE(o.playerCard, QString("-1"));
        // A new objective changes this number. Ids such as sameClubId are not among the fifteen:
        // they narrow an objective and do not count as one.
        QCOMPARE(sbcObjectives::all().size(), 15);
        // before any check: nothing done, a red 0 over the total
        sbcJudgement first;
        const sbcObjectives two = objectivesFrom(R"({"playerNum": 11, "minRating": 75})");
        // No check has run on this judgement, so the call only fills in the counter: none done out
        // of the two that are set.
        sbcRules::objectivesCheck(two, first);
        QCOMPARE(first.counterText(), QString("<color=red>0</color>/<color=green>2</color>"));
        QVERIFY(!first.submitAllowed());
    }

    void judging_data()
    {
        // Rating and chemistry are columns of their own, not worked out from the players. That is
        // why many rows can test a rating with no players at all, or players at rating 0.
        QTest::addColumn<QByteArray>("objectives");
        QTest::addColumn<QString>("players");
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("chemistry");
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<QString>("counter");

        // The number of players must match exactly, while the rating is a minimum that includes
        // its limit: 75 passes and 74 does not, and 12 players fail where 11 pass.
        const QByteArray elevenAt75 = R"({"playerNum": 11, "minRating": 75})";
        QTest::newRow("10 players at 80: the rating only") << elevenAt75 << "p:1:1:1*10" << 80 << 50
                                                           << QStringList{"minRating"}
                                                           << "<color=red>1</color>/<color=green>2</color>";
        QTest::newRow("11 players at 74: the number only") << elevenAt75 << "p:1:1:1*11" << 74 << 50
                                                           << QStringList{"playerNum"}
                                                           << "<color=red>1</color>/<color=green>2</color>";
        QTest::newRow("11 players at 75: both") << elevenAt75 << "p:1:1:1*11" << 75 << 50
                                                << QStringList{"playerNum", "minRating"}
                                                << "<color=green>2</color>/<color=green>2</color>";
        QTest::newRow("12 players are not exactly 11") << elevenAt75 << "p:1:1:1*12" << 90 << 50
                                                       << QStringList{"minRating"}
                                                       << "<color=red>1</color>/<color=green>2</color>";

        // The maximum includes its limit too. A rating of 80 passes and 81 fails.
        QTest::newRow("max rating 80 at 80") << QByteArray(R"({"maxRating": 80})") << "" << 80 << 0
                                             << QStringList{"maxRating"} << "<color=green>1</color>/<color=green>1</color>";
        QTest::newRow("max rating 80 at 81") << QByteArray(R"({"maxRating": 80})") << "" << 81 << 0 << QStringList{}
                                             << "<color=red>0</color>/<color=green>1</color>";
        // The exact rating is tested on both sides, so that neither a minimum nor a maximum could
        // pass for it.
        QTest::newRow("exact rating 80 at 80") << QByteArray(R"({"exactRating": 80})") << "" << 80 << 0
                                               << QStringList{"exactRating"} << "<color=green>1</color>/<color=green>1</color>";
        QTest::newRow("exact rating 80 at 79") << QByteArray(R"({"exactRating": 80})") << "" << 79 << 0 << QStringList{}
                                               << "<color=red>0</color>/<color=green>1</color>";
        QTest::newRow("exact rating 80 at 81") << QByteArray(R"({"exactRating": 80})") << "" << 81 << 0 << QStringList{}
                                               << "<color=red>0</color>/<color=green>1</color>";
        // Both limits belong to the range, and each is judged by itself: 59 misses only the
        // minimum of 60 and 91 only the maximum of 90, so either still counts 1 of 2.
        QTest::newRow("chemistry 60 to 90 at 90") << QByteArray(R"({"minChemistry": 60, "maxChemistry": 90})") << "" << 0
                                                  << 90 << QStringList{"minChemistry", "maxChemistry"}
                                                  << "<color=green>2</color>/<color=green>2</color>";
        QTest::newRow("chemistry 60 to 90 at 59") << QByteArray(R"({"minChemistry": 60, "maxChemistry": 90})") << "" << 0
                                                  << 59 << QStringList{"maxChemistry"}
                                                  << "<color=red>1</color>/<color=green>2</color>";
        QTest::newRow("chemistry 60 to 90 at 91") << QByteArray(R"({"minChemistry": 60, "maxChemistry": 90})") << "" << 0
                                                  << 91 << QStringList{"minChemistry"}
                                                  << "<color=red>1</color>/<color=green>2</color>";

        // Without an id any club will do and the largest group decides: A A B A has three of A.
        const QByteArray threeOfAClub = R"({"sameClubNum": 3})";
        QTest::newRow("clubs A A B A") << threeOfAClub << "a:A:1:1,b:A:1:1,c:B:1:1,d:A:1:1" << 0 << 0
                                       << QStringList{"sameClubNum"} << "<color=green>1</color>/<color=green>1</color>";
        // Four players, but two groups of two. Group sizes are not added up, so 2 is still short
        // of 3.
        QTest::newRow("clubs A A B B") << threeOfAClub << "a:A:1:1,b:A:1:1,c:B:1:1,d:B:1:1" << 0 << 0 << QStringList{}
                                       << "<color=red>0</color>/<color=green>1</color>";
        // With an id only players of that club are collected. The id adds nothing to the total,
        // which stays at 1.
        const QByteArray threeOfClubFive = R"({"sameClubNum": 3, "sameClubId": 5})";
        QTest::newRow("three of club 5") << threeOfClubFive << "a:5:1:1,b:7:1:1,c:5:1:1,d:5:1:1" << 0 << 0
                                         << QStringList{"sameClubNum"} << "<color=green>1</color>/<color=green>1</color>";
        // Three of one club would do without the id; here none of them is collected and the group
        // is 0.
        QTest::newRow("three of club 7, none of club 5") << threeOfClubFive << "a:7:1:1,b:7:1:1,c:7:1:1" << 0 << 0
                                                         << QStringList{} << "<color=red>0</color>/<color=green>1</color>";
        // Ids are compared whole, so "50" does not match because it begins with 5.
        QTest::newRow("club 50 is not club 5") << threeOfClubFive << "a:50:1:1*3" << 0 << 0 << QStringList{}
                                               << "<color=red>0</color>/<color=green>1</color>";
        // The largest group of nobody is 0, and 0 would reach the wanted 0. The objective stays
        // open all the same until there is a player to form a group.
        QTest::newRow("no player, no group of 0") << QByteArray(R"({"sameLeagueNum": 0})") << "" << 0 << 0
                                                  << QStringList{} << "<color=red>0</color>/<color=green>1</color>";
        // Four of a and one c are in league 3, which makes five; b in league 4 is left out. The
        // other fields of c differ and play no part.
        QTest::newRow("five of league 3") << QByteArray(R"({"sameLeagueNum": 5, "sameLeagueId": 3})")
                                          << "a:1:3:1*4,b:2:4:1,c:3:3:2" << 0 << 0 << QStringList{"sameLeagueNum"}
                                          << "<color=green>1</color>/<color=green>1</color>";
        QTest::newRow("eleven of one nation") << QByteArray(R"({"sameNationNum": 11})") << "a:1:1:9*11" << 0 << 0
                                              << QStringList{"sameNationNum"}
                                              << "<color=green>1</color>/<color=green>1</color>";
        // Eleven players, but the largest group is ten, one short.
        QTest::newRow("ten of one nation") << QByteArray(R"({"sameNationNum": 11})") << "a:1:1:9*10,b:1:1:8" << 0 << 0
                                           << QStringList{} << "<color=red>0</color>/<color=green>1</color>";

        const QByteArray fourNations = R"({"differentNationNum": 4})";
        const QByteArray fourNationsMin = R"({"differentNationNumMin": 4})";
        // Six players from five nations: e and f share nation 5. The exact objective therefore
        // sees 5 and fails at 4, while the minimum of 4 passes.
        const QString fiveNations = "a:1:1:1,b:1:1:2,c:1:1:3,d:1:1:4,e:1:1:5,f:1:1:5";
        QTest::newRow("exactly 4 nations of 5") << fourNations << fiveNations << 0 << 0 << QStringList{}
                                                << "<color=red>0</color>/<color=green>1</color>";
        QTest::newRow("at least 4 nations of 5") << fourNationsMin << fiveNations << 0 << 0
                                                 << QStringList{"differentNationNumMin"}
                                                 << "<color=green>1</color>/<color=green>1</color>";
        // Five players, yet four nations, since e repeats nation 1. Values are counted, not
        // players.
        QTest::newRow("exactly 4 nations of 4") << fourNations << "a:1:1:1,b:1:1:2,c:1:1:3,d:1:1:4,e:1:1:1" << 0 << 0
                                                << QStringList{"differentNationNum"}
                                                << "<color=green>1</color>/<color=green>1</color>";
        // Two leagues are present: short of exactly 3, enough for at least 2. The two objectives
        // read the same values but are judged and counted separately.
        QTest::newRow("leagues exactly and at least count as two")
            << QByteArray(R"({"differentLeagueNum": 3, "differentLeagueNumMin": 2})") << "a:1:1:1,b:1:2:1" << 0 << 0
            << QStringList{"differentLeagueNumMin"} << "<color=red>1</color>/<color=green>2</color>";
        QTest::newRow("one club with one player") << QByteArray(R"({"differentClubNum": 1})") << "a:4:1:1" << 0 << 0
                                                  << QStringList{"differentClubNum"}
                                                  << "<color=green>1</color>/<color=green>1</color>";
        // Without players there are 0 clubs, which is not the 1 asked for.
        QTest::newRow("one club without a player") << QByteArray(R"({"differentClubNum": 1})") << "" << 0 << 0
                                                   << QStringList{} << "<color=red>0</color>/<color=green>1</color>";

        // The wanted text may stand anywhere in a player's name, whatever the case of the letters.
        const QByteArray silva = R"({"playerCard": "silva"})";
        QTest::newRow("card in any case") << silva << "Jo DA SiLvA:1:1:1" << 0 << 0 << QStringList{"playerCard"}
                                          << "<color=green>1</color>/<color=green>1</color>";
        // "Silvano" contains "silva". Berg comes after it and does not, so this row fails if a
        // later player can undo a match.
        QTest::newRow("card found stays found") << silva << "Silvano:1:1:1,Berg:1:1:1" << 0 << 0
                                                << QStringList{"playerCard"}
                                                << "<color=green>1</color>/<color=green>1</color>";
        // The name has to contain the wanted text, not the other way round: "Silv" is one letter
        // short.
        QTest::newRow("no such card") << silva << "Silv:1:1:1,Berg:1:1:1" << 0 << 0 << QStringList{}
                                      << "<color=red>0</color>/<color=green>1</color>";
        // Nothing set means 0 of 0, which is green and lets the squad be submitted.
        QTest::newRow("no objectives at all") << QByteArray("{}") << "a:1:1:1" << 40 << 10 << QStringList{}
                                              << "<color=green>0</color>/<color=green>0</color>";
    }
    void judging()
    {
        QFETCH(QByteArray, objectives);
        QFETCH(QString, players);
        QFETCH(int, rating);
        QFETCH(int, chemistry);
        QFETCH(QStringList, done);
        QFETCH(QString, counter);
        const sbcObjectives o = objectivesFrom(objectives);
        const sbcJudgement j = sbcRules::checkAllObjectives(o, playersFrom(players), rating, chemistry);
        QCOMPARE(doneNames(o, j), done);
        QCOMPARE(j.counterText(), counter);
        QCOMPARE(j.total, o.total());
        // The stored count, the flags read by doneNames and the counter text must agree; a change
        // that updates only one of them fails here.
        QCOMPARE(j.done, int(done.size()));
        // Submitting depends on all set objectives being done, and on nothing else about the
        // squad.
        QCOMPARE(j.submitAllowed(), done.size() == o.total());
        // an objective the challenge does not set is never done
        for (sbcObjective objective : sbcObjectives::all())
            if (!o.has(objective))
                QVERIFY2(!j.isDone(objective), qPrintable(sbcObjectives::fieldName(objective)));
    }

    void theListsHoldWhatTheChecksRead()
    {
        // The objectives mix the kinds on purpose: a group with an id, a group without one and two
        // counts of different values, while no league group and no nation count is set.
        const sbcObjectives o = objectivesFrom(
            R"({"sameClubNum": 2, "sameClubId": 7, "differentClubNum": 1, "sameNationNum": 2, "differentLeagueNumMin": 1})");
        const sbcJudgement j = sbcRules::checkAllObjectives(o, playersFrom("a:7:2:9,b:8:1:9,c:7:2:4,d:9:2:9"), 0, 0);
        QCOMPARE(j.playerNumCurrent, 4);
        // Clubs in squad order are 7, 8, 7, 9. The group for club 7 keeps only its two entries;
        // the different clubs keep each value once, in order of first appearance, giving 7, 8, 9.
        QCOMPARE(j.sameClubsList, QStringList({"7", "7"}));
        QCOMPARE(j.differentClubsList, QStringList({"7", "8", "9"}));
        // No nation id is set, so each player's nation is kept, repeats included; the largest
        // group is looked for afterwards.
        QCOMPARE(j.sameNationList, QStringList({"9", "9", "4", "9"}));
        QCOMPARE(j.differentLeagueList, QStringList({"2", "1"}));
        // lists no objective reads stay empty
        QVERIFY(j.sameLeagueList.isEmpty());
        QVERIFY(j.differentNationList.isEmpty());
        // The current value is the size of the largest group, three times 9 out of 9, 9, 4, 9, and
        // not the length of the list, which is 4.
        QCOMPARE(j.current(sbcObjective::sameNationNum), 3);
        QCOMPARE(j.current(sbcObjective::differentClubNum), 3);
    }

    void largestGroup_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("largest");
        QTest::newRow("empty") << QStringList{} << 0;
        QTest::newRow("one") << QStringList{"4"} << 1;
        // The three 1s never stand side by side, so counting runs of equal neighbours would give 1
        // and not 3.
        QTest::newRow("apart") << QStringList{"1", "2", "1", "3", "1", "2"} << 3;
        // Equal groups are not added together: the answer is 2, not 4.
        QTest::newRow("two equal groups") << QStringList{"1", "2", "2", "1"} << 2;
    }
    void largestGroup()
    {
        QFETCH(QStringList, values);
        QFETCH(int, largest);
        QCOMPARE(sbcRules::largestGroup(values), largest);
    }

    void counterMarkup_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("none of three") << 0 << 3 << "<color=red>0</color>/<color=green>3</color>";
        QTest::newRow("two of three") << 2 << 3 << "<color=red>2</color>/<color=green>3</color>";
        // The first number turns green only when it reaches the total; the total is green in each
        // case.
        QTest::newRow("all three") << 3 << 3 << "<color=green>3</color>/<color=green>3</color>";
        QTest::newRow("nothing to do") << 0 << 0 << "<color=green>0</color>/<color=green>0</color>";
    }
    void counterMarkup()
    {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(QString, text);
        QCOMPARE(sbcRules::counterMarkup(done, total), text);
    }

    void theListShowsEveryObjectiveInItsOrder()
    {
        // written in another order than the list shows them
        const sbcObjectives o = objectivesFrom(R"({
            "differentNationNumMin": 1, "differentNationNum": 4, "sameNationNum": 11, "differentLeagueNumMin": 2,
            "differentLeagueNum": 3, "sameLeagueNum": 2, "sameLeagueId": 1, "differentClubNum": 2, "sameClubNum": 10,
            "maxChemistry": 100, "minChemistry": 5, "maxRating": 90, "exactRating": 30, "minRating": 20,
            "playerNum": 4, "playerCard": "an"})");
        // By column the squad has clubs 3, 3, 4, 5, leagues 1, 1, 2, 3 and nations 6, 6, 6, 7. The
        // expected values follow from these: a largest club group of 2, three leagues, a largest
        // nation group of 3 and two nations. "an" is found in Hannah.
        const QList<sbcPlayer> squad = playersFrom("Hannah:3:1:6,Bo:3:1:6,Cy:4:2:6,Di:5:3:7");
        const sbcJudgement j = sbcRules::checkAllObjectives(o, squad, 30, 12);
        const QList<sbcObjectiveRow> rows = sbcRules::objectiveRows(o, j, names);
        // The requirement is green whether met or not; the current value carries the result. Two
        // nations, for example, are red against exactly 4 and green against at least 1.
        const QStringList expected{
            "AN Card|Exactly <color=green>1</color>|Currently: <color=green>1</color>",
            "Number of players|Exactly <color=green>4</color>|Currently: <color=green>4</color>",
            "Team rating|Min. <color=green>20</color>|Currently: <color=green>30</color>",
            "Team rating|Exactly <color=green>30</color>|Currently: <color=green>30</color>",
            "Team rating|Max. <color=green>90</color>|Currently: <color=green>30</color>",
            "Team chemistry|Min. <color=green>5</color>|Currently: <color=green>12</color>",
            "Team chemistry|Max. <color=green>100</color>|Currently: <color=green>12</color>",
            "Players from same club|Min. <color=green>10</color>|Currently: <color=red>2</color>",
            "Players from different clubs|Min. <color=green>2</color>|Currently: <color=green>3</color>",
            "Players from leagues#1|Min. <color=green>2</color>|Currently: <color=green>2</color>",
            "Players from different leagues|Exactly <color=green>3</color>|Currently: <color=green>3</color>",
            "Players from different leagues|Min. <color=green>2</color>|Currently: <color=green>3</color>",
            // at least 11 of at most eleven players reads as exactly 11
            "Players from same nation|Exactly <color=green>11</color>|Currently: <color=red>3</color>",
            "Players from different nations|Exactly <color=green>4</color>|Currently: <color=red>2</color>",
            "Players from different nations|Min. <color=green>1</color>|Currently: <color=green>2</color>",
        };
        QStringList shown;
        for (const sbcObjectiveRow &row : rows)
            shown << row.title + "|" + row.requirement + "|" + row.current;
        QCOMPARE(shown, expected);
        // One row for each set objective: sameLeagueId only changes the title of its row and gets
        // none of its own.
        QCOMPARE(rows.size(), o.total());
        // Each row also carries its objective and its done flag. Row 7 is the club group, 2 of the
        // wanted 10, so it must not be marked done.
        QCOMPARE(rows.at(7).objective, sbcObjective::sameClubNum);
        QVERIFY(!rows.at(7).done);
    }

    // A group objective with an id is titled with the looked-up name; without one the title says
    // "same" and no lookup shows in it.
    void theListNamesTheGroup_data()
    {
        QTest::addColumn<QByteArray>("objectives");
        QTest::addColumn<QString>("title");
        QTest::newRow("club") << QByteArray(R"({"sameClubNum": 2, "sameClubId": 41})") << "Players from clubs#41";
        QTest::newRow("league") << QByteArray(R"({"sameLeagueNum": 2, "sameLeagueId": 3})") << "Players from leagues#3";
        QTest::newRow("nation") << QByteArray(R"({"sameNationNum": 2, "sameNationId": 9})") << "Players from nations#9";
        QTest::newRow("any club") << QByteArray(R"({"sameClubNum": 2})") << "Players from same club";
        QTest::newRow("any league") << QByteArray(R"({"sameLeagueNum": 2})") << "Players from same league";
        QTest::newRow("any nation") << QByteArray(R"({"sameNationNum": 2})") << "Players from same nation";
    }
    void theListNamesTheGroup()
    {
        QFETCH(QByteArray, objectives);
        QFETCH(QString, title);
        const sbcObjectives o = objectivesFrom(objectives);
        // An empty squad keeps the current value at a red 0 in each case, so only the title
        // differs between the rows.
        const QList<sbcObjectiveRow> rows = sbcRules::objectiveRows(o, sbcRules::checkAllObjectives(o, {}, 0, 0), names);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().title, title);
        // A group of 2 is worded as a minimum; the change to "Exactly" shown in the test above
        // belongs to a group of 11.
        QCOMPARE(rows.first().requirement, QString("Min. <color=green>2</color>"));
        QCOMPARE(rows.first().current, QString("Currently: <color=red>0</color>"));
    }

    void theNamesComeFromTheCatalogue()
    {
        testEnvironment env;
        dbAccess db;
        db.OpenDB(dbAccess::infoFile());
        // Takes whichever row comes first in each list, so the test does not depend on particular
        // ids staying in the catalogue.
        sqlStatement club(db.connection(), "SELECT id, name FROM CLUBS ORDER BY id LIMIT 1");
        QVERIFY(club.step());
        const QString clubId = club.text(0), clubName = club.text(1);
        // Each statement is reset once its values are copied, so none is left in the middle of a
        // read when the database is closed below.
        club.reset();
        sqlStatement league(db.connection(), "SELECT id, name FROM LEAGUES ORDER BY id LIMIT 1");
        QVERIFY(league.step());
        const QString leagueId = league.text(0), leagueName = league.text(1);
        league.reset();
        sqlStatement nation(db.connection(), "SELECT id, name FROM NATIONS WHERE id != 'NONE' ORDER BY id LIMIT 1");
        QVERIFY(nation.step());
        const QString nationId = nation.text(0), nationName = nation.text(1);
        nation.reset();
        db.CloseDB();
        // An unknown id gives an empty name. If the catalogue's own names were empty, the
        // comparisons below could not tell a hit from a miss.
        QVERIFY(!clubName.isEmpty() && !leagueName.isEmpty() && !nationName.isEmpty());

        QCOMPARE(sbcRules::getWhereId("clubs", clubId), clubName);
        QCOMPARE(sbcRules::getWhereId("leagues", leagueId), leagueName);
        QCOMPARE(sbcRules::getWhereId("nations", nationId), nationName);
        QCOMPARE(sbcRules::getWhereId("clubs", "999999999"), QString());
        // only the three lists of names
        QCOMPARE(sbcRules::getWhereId("SBC", clubId), QString());
        QCOMPARE(sbcRules::getWhereId("savedPlayers", clubId), QString());
        // an id with a quote is a value, never statement text
        QCOMPARE(sbcRules::getWhereId("clubs", clubId + "' OR '1'='1"), QString());

        // the list as the screen shows it, names from the catalogue
        const sbcObjectives o = objectivesFrom(QStringLiteral(R"({"sameClubNum": 3, "sameClubId": %1})").arg(clubId).toUtf8());
        // No naming function is passed here, unlike in the tests above, so objectiveRows falls
        // back on the catalogue. The test's own connection is closed by now, and the lookup has to
        // manage without it.
        const QList<sbcObjectiveRow> rows = sbcRules::objectiveRows(o, sbcRules::checkAllObjectives(o, {}, 0, 0));
        QCOMPARE(rows.first().title, "Players from " + clubName);
        // an id that names no club still says which one it is
        const sbcObjectives unknown = objectivesFrom(R"({"sameNationNum": 3, "sameNationId": 999999999})");
        // The lookup finds no such nation, so the title is put together from the kind and the id
        // instead of ending in a blank.
        QCOMPARE(sbcRules::objectiveRows(unknown, sbcRules::checkAllObjectives(unknown, {}, 0, 0)).first().title,
                 QString("Players from nation 999999999"));
    }

    void countedPlayersAreTheFilledOpenSlots()
    {
        QStringList errors;
        const auto layout = challengeLayout::load("testLocked", ZEMBRA_LAYOUT_DIR, &errors);
        // Checked before the first use of layout, which is dereferenced from here on; the loader's
        // messages say why it failed.
        QVERIFY2(layout, qPrintable(errors.join("; ")));
        squadModel squad;
        squad.setFormation(layout->formation, "testLocked");
        // Builds a card marked as having a catalogue row. The unknown card further down sets only
        // its id, and that difference decides whether a player counts.
        const auto card = [](const QString &id, const QString &name, const QString &club) {
            squadPlayer p;
            p.playerId = id;
            p.hasRow = true;
            p.name = name;
            p.rating = "80";
            p.position = "CM";
            p.clubId = club;
            p.leagueId = "2";
            p.nationId = "3";
            return p;
        };
        QVERIFY(sbcRules::countedPlayers(squad).isEmpty());
        // Offers a card to each slot, the locked ones too. The slot's number doubles as the club
        // id, so the clubs that come back tell which slots were counted.
        for (int slot = 0; slot < squad.slotCount(); ++slot)
            squad.setPlayer(slot, card(QString("r%1").arg(slot + 1), QString("Name %1").arg(slot), QString::number(slot)));
        // the two locked slots took nobody
        QVERIFY(squad.isLocked(squad.indexOfSlot("CB-2")));
        QVERIFY(squad.isLocked(squad.indexOfSlot("ST-1")));
        QVERIFY(squad.playerId(squad.indexOfSlot("CB-2")).isEmpty());
        // The lock can also be read through the model's role, for a view that has only an index;
        // it must agree with isLocked.
        QCOMPARE(squad.data(squad.index(squad.indexOfSlot("ST-1")), squadModel::LockedRole).toBool(), true);
        QCOMPARE(squad.data(squad.index(squad.indexOfSlot("ST-2")), squadModel::LockedRole).toBool(), false);
        QList<sbcPlayer> counted = sbcRules::countedPlayers(squad);
        QStringList clubs;
        for (const sbcPlayer &p : counted)
            clubs << p.clubId;
        // Clubs 2 and 4 are missing because those slots are locked. The others keep their slot
        // order.
        QCOMPARE(clubs, QStringList({"0", "1", "3", "5"}));
        QCOMPARE(counted.first().name, QString("Name 0"));

        // an emptied slot and an id the catalogue does not know count for nothing
        squad.clearPlayer(squad.indexOfSlot("CM"));
        // Only the id is filled in, and the card takes the place of the counted one in GK. The
        // slot is occupied but adds nobody.
        squadPlayer unknown;
        unknown.playerId = "r999999";
        squad.setPlayer(squad.indexOfSlot("GK"), unknown);
        counted = sbcRules::countedPlayers(squad);
        // Four counted before, less the emptied CM and the unknown card in GK.
        QCOMPARE(counted.size(), 2);
        // Judged by the layout's own two objectives: with two players and rating and chemistry at
        // 0, one is met and the counter stays red.
        const sbcJudgement j = sbcRules::checkAllObjectives(layout->objectives, counted, 0, 0);
        QCOMPARE(j.playerNumCurrent, 2);
        QCOMPARE(j.counterText(), QString("<color=red>1</color>/<color=green>2</color>"));
    }
};

// Runs without a GUI application, so the rules and the squad model have to work without a window
// system. The moc include that follows is needed because the Q_OBJECT class is declared in a
// source file.
QTEST_GUILESS_MAIN(tst_sbcRules)
#include "tst_sbcRules.moc"
