/*
 * Checks the texts of the match commentary word for word by replacing chance with a fixed list of
 * draws. Two teams from matchFixture and a scriptedRandom go into a matchCommentary, which takes
 * the draws in order, both to pick players from a line and to choose among wordings. The
 * commentary remembers the player picked last, and that state decides later picks and names the
 * scorer, so the order of calls matters. Besides the text, the cases check how many draws were
 * used, since one draw too many or too few would shift what follows. The script choice is checked
 * with equal seeds instead of a list.
 */
#include "rules/match/matchCommentary.h"
#include "rules/data/randomSource.h"
#include "matchFixture.h"
#include "scriptedRandom.h"

#include <QTest>

using namespace matchFixture;

namespace {
using script = QStringList (matchCommentary::*)(bool);
// Turns a table's script name into a member function pointer. A name without a line of its own
// gives regularAttack, so a new script has to be added here before a table can use it.
script scriptNamed(const QString &name)
{
    if (name == "dribbleAttack") return &matchCommentary::dribbleAttack;
    if (name == "longShot") return &matchCommentary::longShot;
    if (name == "wingAttack") return &matchCommentary::wingAttack;
    if (name == "counterAttack") return &matchCommentary::counterAttack;
    if (name == "notCounterAttack") return &matchCommentary::notCounterAttack;
    if (name == "oneTwoAttack") return &matchCommentary::oneTwoAttack;
    return &matchCommentary::regularAttack;
}

// The expected texts hold team names in their highlighted form, so the tables build them with the
// same function the commentary offers.
const QString Z = h("Zembra FC");
const QString V = h("Vale Rovers");
} // namespace

// The cases build their own commentary for each row, because the last pick stays in the object and
// would change the draws of a following script.
class tst_matchCommentary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void highlightedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Zembra FC" << "<color=#ffff00ff>Zembra FC</color>";
        QTest::newRow("a colon") << "Old:Boys" << "<color=#ffff00ff>Old:Boys</color>";
        // a typed name never opens or closes a colour tag
        QTest::newRow("markup in a name") << "<color=red>X</color>"
                                          << QString("<color=#ffff00ff><\u2060color=red>X<\u2060/color></color>");
        QTest::newRow("a lone bracket") << "a<b" << QString("<color=#ffff00ff>a<\u2060b</color>");
    }
    void highlightedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(matchCommentary::highlight(name), text);
    }

    // The kick-off text: the opening by the first draw, the second line by |d| and the second draw.
    void kickOffText_data()
    {
        QTest::addColumn<int>("overall1");
        QTest::addColumn<int>("overall2");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("text");
        const QString welcome = "Welcome to todays match!";
        const QString start = "Todays match is about to start!";
        // The row names give d, the first team's overall minus the second's, and then the two
        // draws. The first draw picks the opening: 1 for the welcome, 2 for the announcement. The
        // bands of |d| seen here are 0 to 2 for equal teams, 3 to 5 for a slight favourite, 6 to
        // 16 for a definite one and 17 upwards for an easy win.
        QTest::newRow("0, 1 1") << 160 << 160 << QList<int>{1, 1}
                                << welcome + "\nBoth teams are evenly matched, there is no way predicting who'll win!";
        QTest::newRow("2, 2 2") << 162 << 160 << QList<int>{2, 2} << start + "\nTeams are equally good, this will be exciting match!";
        QTest::newRow("-2, 1 2") << 158 << 160 << QList<int>{1, 2} << welcome + "\nTeams are equally good, this will be exciting match!";
        QTest::newRow("3, 1 1") << 163 << 160 << QList<int>{1, 1} << welcome + "\n" + Z + " is slight favorite, however anything is possible!";
        // d is 155 - 160 = -5, so the second team is the favourite. This wording names the weaker
        // team first, unlike the one for draw 1.
        QTest::newRow("-5, 2 2") << 155 << 160 << QList<int>{2, 2}
                                 << start + "\nCould " + Z + " surprise slightly stronger " + V + "?";
        QTest::newRow("6, 1 1") << 166 << 160 << QList<int>{1, 1}
                                << welcome + "\n" + Z + " is definitely favorite, but " + V + " won't surrender until the end!";
        QTest::newRow("16, 1 1") << 176 << 160 << QList<int>{1, 1}
                                 << welcome + "\n" + Z + " is definitely favorite, but " + V + " won't surrender until the end!";
        QTest::newRow("16, 1 2") << 176 << 160 << QList<int>{1, 2} << welcome + "\nWill " + Z + " justify their role as favourites?";
        QTest::newRow("17, 1 1") << 177 << 160 << QList<int>{1, 1} << welcome + "\nThis should be easy win for " + Z + "!";
        QTest::newRow("17, 2 2") << 177 << 160 << QList<int>{2, 2} << start + "\n" + Z + " should win this without problems!";
        // A negative d swaps the names: at -16 the text is that of 16 with the second team as
        // favourite.
        QTest::newRow("-16, 2 1") << 144 << 160 << QList<int>{2, 1}
                                  << start + "\n" + V + " is definitely favorite, but " + Z + " won't surrender until the end!";
        QTest::newRow("-17, 1 1") << 143 << 160 << QList<int>{1, 1} << welcome + "\nThis should be easy win for " + V + "!";
    }
    void kickOffText()
    {
        QFETCH(int, overall1);
        QFETCH(int, overall2);
        QFETCH(QList<int>, draws);
        QFETCH(QString, text);
        // The fixture splits the overall into chemistry and rating without losing a point: 163
        // becomes 81 and 82, so the rows can state d through overall values alone.
        const matchTeam t1 = zembra(overall1), t2 = vale(overall2);
        scriptedRandom random(draws);
        matchCommentary commentary(t1, t2, random);
        QCOMPARE(commentary.matchStartText(), text);
        // Two draws are asked for, both over the same range, even when the teams are equal. The
        // rows feed them 1 and 2.
        QCOMPARE(random.ranges(), (QStringList{"1..3", "1..3"}));
        QVERIFY(random.faults().isEmpty());
    }

    // Half time and the final whistle by the score and d; without a favourite there is no draw.
    void halfTimeAndFinalTexts_data()
    {
        QTest::addColumn<int>("overall1");
        QTest::addColumn<int>("overall2");
        QTest::addColumn<int>("goals1");
        QTest::addColumn<int>("goals2");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("halfTime");
        QTest::addColumn<QString>("final");
        // At |d| up to 2 there is no favourite, so the draw list is empty and the text depends on
        // the score alone.
        QTest::newRow("2, team 1 ahead") << 162 << 160 << 1 << 0 << QList<int>{}
                                         << "Halftime!\n" + Z + " currently has the lead!"
                                         << "Match ends!\n" + Z + " was better team this game!";
        QTest::newRow("-2, team 2 ahead") << 158 << 160 << 0 << 2 << QList<int>{}
                                          << "Halftime!\n" + V + " currently has the lead!"
                                          << "Match ends!\n" + V + " was better team this game!";
        QTest::newRow("0, level") << 160 << 160 << 1 << 1 << QList<int>{} << "Halftime!\nAny outcome is still possible!"
                                  << "Match ends!\nThere is no winner today!";
        QTest::newRow("3, favourite ahead, 1") << 163 << 160 << 2 << 1 << QList<int>{1}
                                               << "Halftime!\n" + Z + " doing as expected!" << "Match ends!\n" + Z + " won this one!";
        QTest::newRow("3, favourite ahead, 2") << 163 << 160 << 2 << 1 << QList<int>{2}
                                               << "Halftime!\n" + Z + " leading at half time!"
                                               << "Match ends!\n" + Z + " takes the victory!";
        // At d = -3 the second team is the favourite, so its 0:1 lead counts as the expected
        // course.
        QTest::newRow("-3, favourite ahead") << 157 << 160 << 0 << 1 << QList<int>{2}
                                             << "Halftime!\n" + V + " leading at half time!"
                                             << "Match ends!\n" + V + " takes the victory!";
        QTest::newRow("3, favourite behind, 1") << 163 << 160 << 0 << 1 << QList<int>{1}
                                                << "Halftime!\nWill " + Z + " be able to rebound?"
                                                << "Match ends!\nUnexpected win by " + V + "!";
        // The two texts name different teams: at half time the favourite that is behind, at the
        // end the outsider that won 3:0.
        QTest::newRow("-20, favourite behind, 2") << 140 << 160 << 3 << 0 << QList<int>{2}
                                                  << "Halftime!\nThere is still 45 min. for " + V + " to turn this around!"
                                                  << "Match ends!\n" + Z + " surprised everyone with victory!";
        QTest::newRow("3, level, 1") << 163 << 160 << 0 << 0 << QList<int>{1} << "Halftime!\nAny outcome is still possible!"
                                     << "Match ends!\nThere is no winner today!";
        // A level score still costs a draw when there is a favourite. With draw 2 the half time
        // text also depends on the sign of d, as the next row shows, while the final text is the
        // same for both.
        QTest::newRow("3, level, 2") << 163 << 160 << 0 << 0 << QList<int>{2} << "Halftime!\nCurrently it's a draw!"
                                     << "Match ends!\nIt's a draw!";
        QTest::newRow("-3, level, 2") << 157 << 160 << 2 << 2 << QList<int>{2}
                                      << "Halftime!\nCurrently a draw, but anything can happen in second half!"
                                      << "Match ends!\nIt's a draw!";
    }
    void halfTimeAndFinalTexts()
    {
        QFETCH(int, overall1);
        QFETCH(int, overall2);
        QFETCH(int, goals1);
        QFETCH(int, goals2);
        QFETCH(QList<int>, draws);
        QFETCH(QString, halfTime);
        QFETCH(QString, final);
        const matchTeam t1 = zembra(overall1), t2 = vale(overall2);
        // The row's draws are given twice, once for half time and once for the final whistle, so
        // both texts are made from the same draw.
        scriptedRandom random(draws + draws);
        matchCommentary commentary(t1, t2, random);
        QCOMPARE(commentary.matchHalftimeText(goals1, goals2), halfTime);
        // Counting after the first call shows that half time used its own share; a total at the
        // end would not tell which call drew.
        QCOMPARE(random.drawn(), draws.size());
        QCOMPARE(commentary.matchOverText(goals1, goals2), final);
        QCOMPARE(random.drawn(), 2 * draws.size());
        QVERIFY(random.faults().isEmpty());
    }

    // Each script told line by line from scripted draws: every text as the commentator says it, every
    // draw used, and the player picked last (the scorer of a goal).
    void scripts_data()
    {
        // A row's draws mix two kinds: an index into a line of players, counted from 0, and the
        // number of a wording or outcome. The lines end in /o/ exactly where they name a player of
        // the defending side.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("willScore");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("lastPick");
        const QString ash = h("Ash"), dane = h("Dane"), finn = h("Finn"), gale = h("Gale"), hart = h("Hart"),
                      ives = h("Ives"), jude = h("Jude"), kent = h("Kent"), lowe = h("Lowe"), moss = h("Moss"),
                      nash = h("Nash"), oakes = h("Oakes"), pike = h("Pike"), reed = h("Reed"), tate = h("Tate"),
                      umar = h("Umar");

        // Draw 1 picks Kent, the second striker, and 2 the wording. The third draw is 1, as in the
        // two rows where the dribble is lost, yet the attack goes on because willScore is true.
        QTest::newRow("dribble, goal") << "dribbleAttack" << 1 << true << QList<int>{1, 2, 1, 1, 2, 3}
            << QStringList{kent + " showing off his dribbling skills",
                           "Incredible skill, " + kent + " left defense behind him!",
                           "But will he be able to score?",
                           "GOAL!!! \nGoalkeeper didn't stand a chance against " + kent + "'s powerful shot"}
            << "r11";
        // The index 2 in the other side's defence is Nash. He is the last pick, so r23 stands
        // where a goal would have the scorer.
        QTest::newRow("dribble, a defender") << "dribbleAttack" << 1 << false << QList<int>{0, 1, 1, 2, 2}
            << QStringList{jude + " trying to dribble past his opponents",
                           "But there is no getting past amazing " + nash + "!/o/"}
            << "r23";
        // The third draw is 2, which lets the striker past the defence even though no goal is due;
        // the attack then ends at the keeper.
        QTest::newRow("dribble, the keeper") << "dribbleAttack" << 1 << false << QList<int>{0, 3, 2, 3, 3}
            << QStringList{jude + " trying to get past defense",
                           "Somehow he done it, now there is just goalkeeper to beat!",
                           "Brilliant save by " + pike + ", he just did impossible!/o/"}
            << "r25";
        // No defender is named in this ending, so none is picked and Kent stays the last pick.
        QTest::newRow("dribble, lost ball") << "dribbleAttack" << 1 << false << QList<int>{1, 1, 1, 3}
            << QStringList{kent + " trying to dribble past his opponents",
                           "Unfortunately " + kent + " lost control of the ball, throw-in for opponents"}
            << "r11";
        QTest::newRow("dribble, wasted") << "dribbleAttack" << 1 << false << QList<int>{0, 1, 2, 2, 1, 1}
            << QStringList{jude + " trying to dribble past his opponents",
                           jude + " just got past whole opposition defense with his amazing moves!",
                           "Will he be able to beat the goalkeeper too?",
                           "Wasted chance by " + jude + ", it wasn't a very good shot!"}
            << "r10";
        // The fourth draw is the distance itself: 27 appears in the text as 27m.
        QTest::newRow("long shot, goal") << "longShot" << 1 << true << QList<int>{1, 3, 2, 27, 3}
            << QStringList{ives + " is all alone with the ball",
                           "Will " + ives + " actually try to strike ball from this distance?",
                           "And he shoots...",
                           "GOAL!!! \nUnexpected shot from 27m by " + ives + " ended up inside a goal!"}
            << "r9";
        QTest::newRow("long shot, goal from 31m") << "longShot" << 1 << true << QList<int>{0, 2, 3, 31, 2}
            << QStringList{"No one even near " + finn + " who has the ball",
                           "Could " + finn + " surprise goalkeeper with shot from this far away?",
                           "And he shoots...",
                           "GOAL!!! \nWhat a surprise from 31m away from goal!"}
            << "r6";
        // The four draws go to Finn, the two wordings and the ending. The keeper is named and
        // becomes the last pick without a draw of his own, and no distance is drawn without a
        // goal.
        QTest::newRow("long shot, caught") << "longShot" << 1 << false << QList<int>{0, 1, 1, 3}
            << QStringList{finn + " has a lot of free space with the ball",
                           "It seems that " + finn + " is setting up for a shot!",
                           "And he shoots...",
                           "He's shot was an easy catch for " + pike + "./o/"}
            << "r25";
        // The cross hands the ball on: Finn starts the run, but the striker Kent is the last pick
        // and so the scorer. The goal texts of this script have no blank before the line break,
        // while those of the other scripts do.
        QTest::newRow("wing, header after a cross") << "wingAttack" << 1 << true << QList<int>{0, 2, 1, 3, 1, 2, 1}
            << QStringList{"Lot of free space along the wing, " + finn + " will definitely use it!",
                           finn + " is looking to cross the ball!",
                           "It's amazing cross, will anyone be able to find the net?",
                           "GOAL!!!\nSuper strike from " + kent + ", who scores with great header!"}
            << "r11";
        QTest::newRow("wing, header") << "wingAttack" << 1 << true << QList<int>{1, 3, 2, 1, 0, 1}
            << QStringList{ives + " after a nice dribble starts to run along the wing",
                           "He is in a position to cross!",
                           "GOAL!!!\nCross finds " + jude + " who scores with great header!"}
            << "r10";
        // With side 2 attacking, the roles turn round: Tate is the second winger of Vale Rovers,
        // and the last draw, 0, takes Ash from the defence of Zembra FC.
        QTest::newRow("wing, cleared by team 1") << "wingAttack" << 2 << false << QList<int>{1, 1, 2, 2, 3, 0}
            << QStringList{"Long ball finds " + tate + " who is now sprinting along the wing!",
                           "Pretty good position for a cross!",
                           ash + " heads it clear before anyone from " + V + " could get to it!/o/"}
            << "r1";
        QTest::newRow("wing, blocked") << "wingAttack" << 1 << false << QList<int>{0, 3, 1, 3}
            << QStringList{finn + " after a nice dribble starts to run along the wing", "He tries a long shot!",
                           "But shot is blocked, didn't even got near the goal."}
            << "r6";
        // The script opens with the side that does not attack: draw 1 is Moss, who loses the ball
        // to Gale, drawn as 0 from the midfield. The fifth draw is 1, which ends the attack in the
        // two rows where the ball is lost, but a goal is due here.
        QTest::newRow("counter, goal") << "counterAttack" << 1 << true << QList<int>{1, 2, 0, 2, 1, 2, 1}
            << QStringList{"Long pass from " + moss + "!/o/",
                           "But " + gale + " saw right throught him and intercepted the pass!",
                           "This could be dangerous counter-attack for " + Z + ".",
                           "Double pass with his teamate and " + gale + " got closer to goal!",
                           "Just a keeper left...",
                           "GOAL!!! \nThis was too easy for " + gale + "!"}
            << "r7";
        QTest::newRow("counter, confusion") << "counterAttack" << 1 << false << QList<int>{3, 3, 1, 3, 1, 3}
            << QStringList{oakes + " setting up for a long pass/o/",
                           "What an interception by " + hart + "!",
                           "Here comes counter-attack for " + Z + ".",
                           hart + " uses his pace to get closer to opponents goal!",
                           "But in the moment of confusion he gave ball back to " + V + "'s defense!"}
            << "r8";
        // The same opening as in the other Lowe rows, but a fifth draw of 2 brings the player
        // through to the keeper. The keeper is then the last pick, so r25 and not Gale's r7 is
        // expected.
        QTest::newRow("counter, keeper first") << "counterAttack" << 1 << false << QList<int>{0, 1, 0, 1, 2, 3, 4}
            << QStringList{lowe + " looking for players in the middle to make pass/o/",
                           "Amazing " + gale + " intercepted the pass!",
                           "Here comes counter-attack for " + Z + ".",
                           gale + " uses his pace to get closer to opponents goal!",
                           "And he made it!",
                           "Just a keeper to beat, will he do it?!",
                           "But before he could shoot, " + pike + " took the ball right in front of him!/o/"}
            << "r25";
        // The miss names nobody from the defending side, so Hart remains the last pick although no
        // goal is told.
        QTest::newRow("counter, past the post") << "counterAttack" << 1 << false << QList<int>{0, 1, 1, 1, 2, 1, 2}
            << QStringList{lowe + " looking for players in the middle to make pass/o/",
                           "Amazing " + hart + " intercepted the pass!",
                           "Here comes counter-attack for " + Z + ".",
                           "He dribbles one player", "And than another one",
                           hart + " is alone with the keeper",
                           "Nice shot, but ball went past left post!",
                           "How did " + hart + " managed to miss this?"}
            << "r8";
        QTest::newRow("counter, lost control") << "counterAttack" << 1 << false << QList<int>{0, 1, 1, 1, 1, 1}
            << QStringList{lowe + " looking for players in the middle to make pass/o/",
                           "Amazing " + hart + " intercepted the pass!",
                           "Here comes counter-attack for " + Z + ".",
                           "He dribbles one player!", "But unfortunately loses a control of a ball...",
                           "What a shame, ball for " + V + "."}
            << "r8";
        // Here the first pass comes from the attacking side's own defence: draw 3 is Dane, and 0
        // then takes the striker Jude. Dane's line therefore has no /o/, unlike the same kind of
        // pass in the counter-attack.
        QTest::newRow("build-up, goal") << "notCounterAttack" << 1 << true << QList<int>{3, 2, 0, 3, 3}
            << QStringList{"Long pass from " + dane + "!",
                           "It's a successful pass, " + jude + " with the ball!",
                           jude + " uses his amazing skill to lose opponent defense!",
                           "Can he put this one inside a goal?",
                           "GOAL!!! \nThis seemed even a bit to easy for " + jude + ", goalkeeper didn't stand a chance!"}
            << "r10";
        QTest::newRow("build-up, saved by a defender") << "notCounterAttack" << 1 << false << QList<int>{0, 1, 1, 1, 3, 3}
            << QStringList{ash + " looking for players in the middle to make pass",
                           "He actually did it, " + kent + " got the ball!",
                           "Good reaction by " + oakes + " saves " + V + " from this attack!/o/"}
            << "r24";
        // Both midfielders are drawn before the first wording: 0 is Gale, 1 is Hart. The seventh
        // draw, 0, then picks the striker Jude, who scores.
        QTest::newRow("one-two, through ball") << "oneTwoAttack" << 1 << true << QList<int>{0, 1, 1, 3, 1, 1, 0, 2}
            << QStringList{gale + " has a lot of free space with the ball",
                           "What an incredible one-two passing from " + hart + " and " + gale + "!",
                           "What an through ball by " + hart + "!",
                           "It went over " + V + " defense and got to the " + jude,
                           "He shoots...",
                           "GOAL!!! \nGreat strike, " + jude + " done it!"}
            << "r10";
        // the second midfielder drawn like the first is drawn again
        QTest::newRow("one-two, late save") << "oneTwoAttack" << 1 << false << QList<int>{0, 0, 1, 2, 2, 2, 2, 3}
            << QStringList{gale + " is all alone with the ball",
                           "Incredible passing between " + hart + " and " + gale + "!",
                           hart + " noticed space between " + V + " defenders!",
                           "He shoots...",
                           "Last second save by " + pike + " even when everyone saw it inside a goal!/o/"}
            << "r25";
        // Hart is drawn first and opens the text, but Gale is drawn second, so the last pick is r7
        // when no further player comes in.
        QTest::newRow("one-two, defence ready") << "oneTwoAttack" << 1 << false << QList<int>{1, 0, 1, 1, 1, 3}
            << QStringList{hart + " has a lot of free space with the ball",
                           gale + " and " + hart + " with their amazing one-two passing!",
                           "They tried it again, but " + V + " defense was ready for it!"}
            << "r7";
        QTest::newRow("regular, goal") << "regularAttack" << 1 << true << QList<int>{1, 2, 1, 3, 1, 2}
            << QStringList{hart + " trying to find a teamate",
                           "Ball made it to the " + kent + ", what will he do with it?",
                           "He shoots...",
                           "GOAL!!! \n" + kent + " slots it into the bottom corner with ease!"}
            << "r11";
        // The third draw, 1, lets the pass fail, the fourth chooses the tackle and the fifth is
        // the index of Nash.
        QTest::newRow("regular, tackle") << "regularAttack" << 1 << false << QList<int>{0, 3, 1, 1, 2}
            << QStringList{gale + " looking for a pass", nash + " takes the ball with amazing sliding tackle!/o/"}
            << "r23";
        // The keeper is mentioned but not by name, so he is not picked: the line has no /o/ and
        // Jude stays the last pick.
        QTest::newRow("regular, saved") << "regularAttack" << 1 << false << QList<int>{0, 1, 2, 2, 0, 3}
            << QStringList{gale + " passing the ball",
                           jude + " got the ball after amazing pass!",
                           "He shoots...",
                           "Unlucky, great shot by " + jude + ", but opponent goalkeeper saved it"}
            << "r10";
        QTest::newRow("regular, bad pass") << "regularAttack" << 1 << false << QList<int>{1, 1, 1, 3}
            << QStringList{hart + " passing the ball", "Bad pass, " + hart + " gave the ball straight to oposition"}
            << "r8";
        // The same indexes lead to the other squad: 0 is Reed in the midfield and 0 is Umar in the
        // attack of Vale Rovers.
        QTest::newRow("regular, team 2 scores") << "regularAttack" << 2 << true << QList<int>{0, 1, 2, 1, 0, 1}
            << QStringList{reed + " passing the ball",
                           "Amazing pass, " + umar + " got the ball!",
                           "He shoots...",
                           "GOAL!!! \n" + umar + " finds the net!"}
            << "r30";
    }
    void scripts()
    {
        QFETCH(QString, name);
        QFETCH(int, side);
        QFETCH(bool, willScore);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, lines);
        QFETCH(QString, lastPick);
        const matchTeam t1 = zembra(), t2 = vale();
        scriptedRandom random(draws);
        matchCommentary commentary(t1, t2, random);
        // The side has to be set before the script runs, because the picks for att, mid and the
        // wings are made from it.
        commentary.setAttackingSide(side == 1 ? matchSide::team1 : matchSide::team2);
        const QStringList told = (commentary.*scriptNamed(name))(willScore);
        QCOMPARE(told, lines);
        QCOMPARE(commentary.currentAttackPlayer(), lastPick);
        // The faults are printed along with the failure, since a text comparison alone does not
        // tell which draw went wrong.
        QVERIFY2(random.faults().isEmpty(), qPrintable(random.faults().join("; ")));
        // Draws left over would mean that the script ended early or skipped a choice, even if the
        // text happened to match.
        QCOMPARE(random.remaining(), 0);
        if (willScore) {
            QVERIFY(told.last().startsWith("GOAL!!!"));
            // The side is compared for goals alone: after a failed attack the last pick may be a
            // defender or keeper of the other team.
            QCOMPARE(commentary.currentAttackPlayerSide(), side == 1 ? matchSide::team1 : matchSide::team2);
        }
    }

    // The fifth draw of a minute chooses the script, at the borders of its bands.
    void scriptChoice_data()
    {
        QTest::addColumn<int>("e");
        QTest::addColumn<QString>("name");
        // The first and the last number of each band are listed. The bands join without gaps from
        // 1 to 105, so moving one border means changing two neighbouring entries.
        const QList<QPair<int, QString>> borders = {
            {1, "dribbleAttack"},     {15, "dribbleAttack"},   {16, "longShot"},      {30, "longShot"},
            {31, "wingAttack"},       {45, "wingAttack"},      {46, "counterAttack"}, {52, "counterAttack"},
            {53, "notCounterAttack"}, {65, "notCounterAttack"}, {66, "oneTwoAttack"}, {80, "oneTwoAttack"},
            {81, "regularAttack"},    {105, "regularAttack"}};
        for (const auto &[e, name] : borders)
            QTest::newRow(qPrintable(QString::number(e))) << e << name;
    }
    void scriptChoice()
    {
        QFETCH(int, e);
        QFETCH(QString, name);
        const matchTeam t1 = zembra(), t2 = vale();
        const QStringList scripts = {"dribbleAttack", "longShot", "wingAttack", "counterAttack",
                                     "notCounterAttack", "oneTwoAttack", "regularAttack"};
        for (const bool willScore : {true, false}) {
            // Equal seeds give equal draws, so the script chosen by e and the same script called
            // by name must tell the same lines.
            seededRandom chosen(77), direct(77);
            matchCommentary byDraw(t1, t2, chosen);
            const QStringList told = byDraw.attackScript(e, willScore);
            for (const QString &other : scripts) {
                // A fresh generator and a fresh commentary for each script: a shared one would
                // carry on from draws already used and from an earlier last pick.
                seededRandom again(77);
                matchCommentary named(t1, t2, again);
                const QStringList lines = (named.*scriptNamed(other))(willScore);
                // The comparison works both ways: the named script has to match and the six others
                // have to differ. For e = 16, longShot alone may give the same lines.
                QCOMPARE(lines == told, other == name);
            }
        }
    }

    // An own pick is drawn again while it names the player picked last, eight picks at most; a pick
    // of the defending side is drawn once.
    void theRetryRule()
    {
        const matchTeam t1 = team("Zembra FC", 160, formation("4-5-1"), team1Names, 1);   // one striker: Kent
        matchTeam t2 = vale();
        t2.squad.defence[0].name = "Kent";   // a defender of the other side with the same name
        // The round brackets matter: they make nineteen zeros, while braces would make a list of
        // the two numbers 19 and 0. Nineteen is the sum of the picks below: 1 + 8 + 1 + 8 + 1.
        scriptedRandom random(QList<int>(19, 0));
        matchCommentary commentary(t1, t2, random);

        // No one has been picked yet, so the first draw stands. No side has been set either, and
        // the pick comes from team 1.
        commentary.selectTeamPlayer("att");
        QCOMPARE(commentary.currentAttackPlayerName(), QString("Kent"));
        QCOMPARE(random.drawn(), 1);
        // The eight counts the first attempt as well, so the total goes from 1 to 9. The limit is
        // what ends the search in a line with a single player.
        commentary.selectTeamPlayer("att");   // nobody else up front: eight picks, and Kent it stays
        QCOMPARE(commentary.currentAttackPlayer(), QString("r11"));
        QCOMPARE(random.drawn(), 9);

        // Naming a side turns the retry off. The renamed defender keeps his id r21, which is how
        // the test tells the two Kents apart.
        commentary.selectTeamPlayer("def", matchSide::team2);   // one pick, even of the same name
        QCOMPARE(commentary.currentAttackPlayer(), QString("r21"));
        QCOMPARE(commentary.currentAttackPlayerSide(), matchSide::team2);
        QCOMPARE(random.drawn(), 10);

        // the comparison is by name, across the sides: after team 2's Kent, team 1's Kent is redrawn
        commentary.selectTeamPlayer("att");
        // The ids differ, r21 and r11, but the names are equal, so all eight attempts are used up
        // again: 10 + 8 = 18.
        QCOMPARE(commentary.currentAttackPlayer(), QString("r11"));
        QCOMPARE(commentary.currentAttackPlayerSide(), matchSide::team1);
        QCOMPARE(random.drawn(), 18);

        commentary.selectTeamPlayer("mid");   // a name other than Kent at the first draw
        QCOMPARE(commentary.currentAttackPlayerName(), QString("Gale"));
        QCOMPARE(random.drawn(), 19);
        QVERIFY(random.faults().isEmpty());

        // A new commentary starts without a last pick. The draws go 0 for Gale, 0 again and
        // refused, 1 for Hart, and 1 for Bell in the defence.
        scriptedRandom more({0, 0, 1, 1});
        matchCommentary again(t1, t2, more);
        again.selectTeamPlayer("mid");                     // Gale
        again.selectTeamPlayer("mid");                     // Gale again, so Hart
        QCOMPARE(again.currentAttackPlayerName(), QString("Hart"));
        // Passing team 1 explicitly counts as naming a side, even though it is the attacking one.
        again.selectTeamPlayer("def", matchSide::team1);   // the own side named: one pick
        QCOMPARE(again.currentAttackPlayerName(), QString("Bell"));
        QCOMPARE(more.drawn(), 4);
        QVERIFY(more.faults().isEmpty());
    }

    void anUnknownPositionPicksNobody()
    {
        const matchTeam t1 = zembra(), t2 = vale();
        // One draw is enough, because the unknown position must not ask for a second.
        scriptedRandom random({0});
        matchCommentary commentary(t1, t2, random);
        commentary.selectTeamPlayer("mid");
        QCOMPARE(commentary.currentAttackPlayerName(), QString("Gale"));
        // Gale was picked before, so the empty id and name below show that an unknown position
        // clears the last pick and does not leave the old one standing.
        commentary.selectTeamPlayer("keeper");
        QVERIFY(commentary.currentAttackPlayer().isEmpty());
        QVERIFY(commentary.currentAttackPlayerName().isEmpty());
        QCOMPARE(random.drawn(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_matchCommentary)
#include "tst_matchCommentary.moc"
