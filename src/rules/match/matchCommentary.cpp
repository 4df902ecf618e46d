/*
 * Writes the commentary of a match: the texts at the start, half-time and end, and a list of lines
 * for one attack. The caller fixes the result of an attack through willScore, and the draws only
 * choose the course and the wording around it. Scripts name players through own() and other(),
 * which both store their pick in m_playerId, m_playerName and m_playerSide, so a later pick
 * replaces an earlier one. m_attacking decides which team is which and has to be right before a
 * script runs. Draws and player picks share m_random, so moving a call can change later texts.
 */
#include "rules/match/matchCommentary.h"

#include "rules/data/randomSource.h"
#include "rules/match/matchRules.h"

#include <cstdlib>

matchCommentary::matchCommentary(const matchTeam &team1, const matchTeam &team2, randomSource &random)
    : m_team1(team1), m_team2(team2), m_random(random)
{
}

QString matchCommentary::highlight(const QString &name)
{
    // no static texts here: names are highlighted from other files' static set-up too
    const auto openTag = QLatin1String("<color=#ffff00ff>");
    const auto closeTag = QLatin1String("</color>");
    // A name may hold "<" itself. A word joiner (U+2060, no width) goes in after each one, so a
    // name such as "a<b>" keeps its look but no longer contains a tag that the display could act
    // on. Names without "<" skip the replacement.
    if (!name.contains(QLatin1Char('<')))
        return openTag + name + closeTag;
    QString safe = name;
    safe.replace(QLatin1Char('<'), QStringLiteral("<\u2060"));
    return openTag + safe + closeTag;
}

// Passes n + 1 as the upper bound, and the callers count on a result from 1 to n: after draw(3)
// the cases 1 and 2 are tested and default stands for 3.
int matchCommentary::draw(int n)
{
    return matchRules::draw(m_random, 1, n + 1);
}

const matchTeam &matchCommentary::team(matchSide side) const
{
    return side == matchSide::team2 ? m_team2 : m_team1;
}

QString matchCommentary::attackingName() const
{
    return highlight(team(m_attacking).name);
}

QString matchCommentary::defendingName() const
{
    return highlight(team(otherSide(m_attacking)).name);
}

// Picks a player for the position and leaves him in the three m_player fields. A named team gets
// one pick. With matchSide::none the attacking team is used, and up to eight picks are made until
// the name differs from the one picked last, to avoid naming the same man twice in a row. When the
// position is unknown or no pick finds anybody, the id and name stay empty and the side stays
// none.
void matchCommentary::selectTeamPlayer(const QString &position, matchSide team)
{
    // Has to be copied before the clear below, since the repeat test compares with it. It is the
    // last pick of either team, not just of the attacking one.
    const QString remembered = m_playerName;
    m_playerId.clear();
    m_playerName.clear();
    m_playerSide = matchSide::none;

    const auto where = matchSquad::positionNamed(position);
    if (!where)
        return;
    const matchSide side = team != matchSide::none ? team : m_attacking;
    const matchSquad &squad = this->team(side).squad;
    // When all eight tries bring the remembered name, as with only one midfielder in the squad,
    // the last pick stands: the repeat rule gives way rather than leaving no name.
    const int picks = team != matchSide::none ? 1 : 8;
    for (int i = 0; i < picks; ++i) {
        const matchPlayer *picked = squad.pick(*where, m_random);
        if (!picked)
            continue;
        m_playerId = picked->id;
        m_playerName = picked->name;
        m_playerSide = side;
        // Names are compared, not ids, so two players who share a name count as a repeat.
        if (m_playerName != remembered)
            break;
    }
}

// Picks from the attacking side under the repeat rule. Scripts keep the returned text in a local,
// because the next own() or other() overwrites m_playerName.
QString matchCommentary::own(const QString &position)
{
    selectTeamPlayer(position);
    return highlight(m_playerName);
}

// Names a side, so it makes one pick without the repeat rule; if that finds nobody, the text gets
// an empty pair of tags. In the attack scripts each line that carries a name from other() ends in
// "/o/" and no other line does, a pairing that new lines should keep.
QString matchCommentary::other(const QString &position)
{
    selectTeamPlayer(position, otherSide(m_attacking));
    return highlight(m_playerName);
}

QString matchCommentary::matchStartText()
{
    // d is team 1's overall minus team 2's, f the stronger side and w the weaker. With 76 against
    // 80, d is -4, so f is team 2 and the text speaks of a slight favourite. Equal teams make team
    // 1 f, which goes unseen because the texts for a gap up to 2 name nobody.
    const int d = m_team1.overall() - m_team2.overall();
    const QString f = highlight((d >= 0 ? m_team1 : m_team2).name);
    const QString w = highlight((d >= 0 ? m_team2 : m_team1).name);
    const int size = std::abs(d);

    QString text = draw(2) == 1 ? QStringLiteral("Welcome to todays match!") : QStringLiteral("Todays match is about to start!");
    const bool first = draw(2) == 1;
    // The gap sorts into four bands: 0 to 2 even, 3 to 5 slight favourite, 6 to 16 clear
    // favourite, 17 and more an easy win. Each test relies on the ones before it having failed, so
    // the limits must rise.
    if (size <= 2)
        text += first ? QStringLiteral("\nBoth teams are evenly matched, there is no way predicting who'll win!")
                      : QStringLiteral("\nTeams are equally good, this will be exciting match!");
    else if (size <= 5)
        text += first ? QStringLiteral("\n") + f + QStringLiteral(" is slight favorite, however anything is possible!")
                      : QStringLiteral("\nCould ") + w + QStringLiteral(" surprise slightly stronger ") + f + QStringLiteral("?");
    else if (size <= 16)
        text += first ? QStringLiteral("\n") + f + QStringLiteral(" is definitely favorite, but ") + w
                            + QStringLiteral(" won't surrender until the end!")
                      : QStringLiteral("\nWill ") + f + QStringLiteral(" justify their role as favourites?");
    else
        text += first ? QStringLiteral("\nThis should be easy win for ") + f + QStringLiteral("!")
                      : QStringLiteral("\n") + f + QStringLiteral(" should win this without problems!");
    return text;
}

// Teams within 2 points are judged by the score alone: the leader is named, and no draw is made.
// With a wider gap the score is told from the favourite's side, and one draw picks between two
// wordings.
QString matchCommentary::matchHalftimeText(int team1Goals, int team2Goals)
{
    const int d = m_team1.overall() - m_team2.overall();
    QString text = QStringLiteral("Halftime!");
    if (std::abs(d) <= 2) {
        if (team1Goals > team2Goals)
            text += QStringLiteral("\n") + highlight(m_team1.name) + QStringLiteral(" currently has the lead!");
        else if (team2Goals > team1Goals)
            text += QStringLiteral("\n") + highlight(m_team2.name) + QStringLiteral(" currently has the lead!");
        else
            text += QStringLiteral("\nAny outcome is still possible!");
        return text;
    }
    // d cannot be 0 here, as gaps up to 2 have returned, so the sign alone tells the favourite.
    const bool team1Favourite = d > 0;
    const QString f = highlight((team1Favourite ? m_team1 : m_team2).name);
    // Goals are turned from team 1 and team 2 into favourite and underdog. With d = -7 and a score
    // of 1:2, team 2 is the favourite, favouriteGoals is 2 and underdogGoals 1, so the text has
    // the favourite in the lead.
    const int favouriteGoals = team1Favourite ? team1Goals : team2Goals;
    const int underdogGoals = team1Favourite ? team2Goals : team1Goals;
    const bool first = draw(2) == 1;
    if (favouriteGoals > underdogGoals)
        text += first ? QStringLiteral("\n") + f + QStringLiteral(" doing as expected!")
                      : QStringLiteral("\n") + f + QStringLiteral(" leading at half time!");
    else if (favouriteGoals < underdogGoals)
        text += first ? QStringLiteral("\nWill ") + f + QStringLiteral(" be able to rebound?")
                      : QStringLiteral("\nThere is still 45 min. for ") + f + QStringLiteral(" to turn this around!");
    else if (team1Favourite)
        text += first ? QStringLiteral("\nAny outcome is still possible!") : QStringLiteral("\nCurrently it's a draw!");
    else
        text += first ? QStringLiteral("\nAny outcome is still possible!")
                      : QStringLiteral("\nCurrently a draw, but anything can happen in second half!");
    return text;
}

// Follows the same split as matchHalftimeText(): by the score alone within 2 points, otherwise
// from the favourite's side. The weaker team's name is needed here as well, since an upset names
// its winner: with d = 5 and a score of 0:1, w is team 2 and is named as the surprise.
QString matchCommentary::matchOverText(int team1Goals, int team2Goals)
{
    const int d = m_team1.overall() - m_team2.overall();
    QString text = QStringLiteral("Match ends!");
    if (std::abs(d) <= 2) {
        if (team1Goals > team2Goals)
            text += QStringLiteral("\n") + highlight(m_team1.name) + QStringLiteral(" was better team this game!");
        else if (team2Goals > team1Goals)
            text += QStringLiteral("\n") + highlight(m_team2.name) + QStringLiteral(" was better team this game!");
        else
            text += QStringLiteral("\nThere is no winner today!");
        return text;
    }
    const bool team1Favourite = d > 0;
    const QString f = highlight((team1Favourite ? m_team1 : m_team2).name);
    const QString w = highlight((team1Favourite ? m_team2 : m_team1).name);
    const int favouriteGoals = team1Favourite ? team1Goals : team2Goals;
    const int underdogGoals = team1Favourite ? team2Goals : team1Goals;
    const bool first = draw(2) == 1;
    if (favouriteGoals > underdogGoals)
        text += first ? QStringLiteral("\n") + f + QStringLiteral(" won this one!")
                      : QStringLiteral("\n") + f + QStringLiteral(" takes the victory!");
    else if (favouriteGoals < underdogGoals)
        text += first ? QStringLiteral("\nUnexpected win by ") + w + QStringLiteral("!")
                      : QStringLiteral("\n") + w + QStringLiteral(" surprised everyone with victory!");
    else
        text += first ? QStringLiteral("\nThere is no winner today!") : QStringLiteral("\nIt's a draw!");
    return text;
}

// Maps e to one of seven kinds of attack. Each test counts on the ones above having returned, so
// the limits have to rise: 52 still gives counterAttack(), 53 gives notCounterAttack(), and 81 or
// more gives regularAttack(). A number of 0 or below ends up with dribbleAttack().
QStringList matchCommentary::attackScript(int e, bool willScore)
{
    // Rules shared by the seven scripts: with willScore the last line starts with "GOAL!!!", and
    // without it no line does. With willScore the last player picked is also the scorer, so
    // m_playerId, m_playerName and m_playerSide stand on him when the script returns. A call of
    // other() in a goal branch would break that.
    if (e <= 15)
        return dribbleAttack(willScore);
    if (e <= 30)
        return longShot(willScore);
    if (e <= 45)
        return wingAttack(willScore);
    if (e <= 52)
        return counterAttack(willScore);
    if (e <= 65)
        return notCounterAttack(willScore);
    if (e <= 80)
        return oneTwoAttack(willScore);
    return regularAttack(willScore);
}

QStringList matchCommentary::dribbleAttack(bool willScore)
{
    QStringList lines;
    const QString a = own(QStringLiteral("att"));
    switch (draw(3)) {
    case 1: lines << a + QStringLiteral(" trying to dribble past his opponents"); break;
    case 2: lines << a + QStringLiteral(" showing off his dribbling skills"); break;
    default: lines << a + QStringLiteral(" trying to get past defense"); break;
    }
    const int p = draw(2);
    const int q = draw(3);
    // p decides whether the attack is stopped early, and q words either course. Only an attack
    // without a goal may end here, after two lines; with willScore p is still drawn but has no
    // effect, so the script goes on to the shot.
    if (p == 1 && !willScore) {
        if (q == 1)
            lines << QStringLiteral("But ") + other(QStringLiteral("def")) + QStringLiteral(" easily takes the ball!/o/");
        else if (q == 2)
            lines << QStringLiteral("But there is no getting past amazing ") + other(QStringLiteral("def")) + QStringLiteral("!/o/");
        else
            lines << QStringLiteral("Unfortunately ") + a + QStringLiteral(" lost control of the ball, throw-in for opponents");
        return lines;
    }
    // For 1 and 2 a question about the goalkeeper follows, worded by a draw of its own. The line
    // for 3 mentions the goalkeeper already, so it stands alone.
    if (q == 1 || q == 2) {
        lines << (q == 1 ? QStringLiteral("Incredible skill, ") + a + QStringLiteral(" left defense behind him!")
                         : a + QStringLiteral(" just got past whole opposition defense with his amazing moves!"));
        lines << (draw(2) == 1 ? QStringLiteral("Will he be able to beat the goalkeeper too?")
                               : QStringLiteral("But will he be able to score?"));
    } else {
        lines << QStringLiteral("Somehow he done it, now there is just goalkeeper to beat!");
    }
    const int s = draw(3);
    if (willScore) {
        if (s == 1)
            lines << QStringLiteral("GOAL!!! \n") + a + QStringLiteral(" with professional finish, pure class!");
        else if (s == 2)
            lines << QStringLiteral("GOAL!!! \n") + a + QStringLiteral(" blasts it behind the keeper!");
        else
            lines << QStringLiteral("GOAL!!! \nGoalkeeper didn't stand a chance against ") + a + QStringLiteral("'s powerful shot");
    } else {
        if (s == 1)
            lines << QStringLiteral("Wasted chance by ") + a + QStringLiteral(", it wasn't a very good shot!");
        else if (s == 2)
            lines << a + QStringLiteral(" should have done much better, his shot went far away from goal!");
        else
            lines << QStringLiteral("Brilliant save by ") + other(QStringLiteral("gk")) + QStringLiteral(", he just did impossible!/o/");
    }
    return lines;
}

// Has no early end: the script is four lines long in either case, an opening, a guess at the shot,
// the shot itself and its result. The shooter comes from "wings", not "att".
QStringList matchCommentary::longShot(bool willScore)
{
    QStringList lines;
    const QString a = own(QStringLiteral("wings"));
    switch (draw(3)) {
    case 1: lines << a + QStringLiteral(" has a lot of free space with the ball"); break;
    case 2: lines << QStringLiteral("No one even near ") + a + QStringLiteral(" who has the ball"); break;
    default: lines << a + QStringLiteral(" is all alone with the ball"); break;
    }
    switch (draw(3)) {
    case 1: lines << QStringLiteral("It seems that ") + a + QStringLiteral(" is setting up for a shot!"); break;
    case 2: lines << QStringLiteral("Will ") + a + QStringLiteral(" actually try to strike ball from this distance?"); break;
    default: lines << QStringLiteral("Could ") + a + QStringLiteral(" surprise goalkeeper with shot from this far away?"); break;
    }
    lines << QStringLiteral("And he shoots...");
    if (willScore) {
        // The distance is drawn only for a goal. With the upper bound left out, as draw() relies
        // on, it lies between 25 and 31 metres.
        const QString m = QString::number(matchRules::draw(m_random, 25, 32));
        switch (draw(3)) {
        case 1: lines << QStringLiteral("GOAL!!! \n") + a + QStringLiteral(" scores with shot ") + m + QStringLiteral("m away from goal!"); break;
        case 2: lines << QStringLiteral("GOAL!!! \nWhat a surprise from ") + m + QStringLiteral("m away from goal!"); break;
        default:
            lines << QStringLiteral("GOAL!!! \nUnexpected shot from ") + m + QStringLiteral("m by ") + a
                    + QStringLiteral(" ended up inside a goal!");
            break;
        }
    } else {
        switch (draw(3)) {
        case 1: lines << QStringLiteral("But ball didn't went anywhere near the goal, however it was a nice try!"); break;
        case 2: lines << QStringLiteral("As expected, ball went far away from goal!"); break;
        default: lines << QStringLiteral("He's shot was an easy catch for ") + other(QStringLiteral("gk")) + QStringLiteral("./o/"); break;
        }
    }
    return lines;
}

// One player runs down the wing and crosses, and a second pick scores. p and q work as in
// dribbleAttack(): p = 1 without a goal ends the attack before the cross, otherwise q words the
// position for it.
QStringList matchCommentary::wingAttack(bool willScore)
{
    QStringList lines;
    const QString a = own(QStringLiteral("wings"));
    switch (draw(3)) {
    case 1: lines << QStringLiteral("Long ball finds ") + a + QStringLiteral(" who is now sprinting along the wing!"); break;
    case 2: lines << QStringLiteral("Lot of free space along the wing, ") + a + QStringLiteral(" will definitely use it!"); break;
    default: lines << a + QStringLiteral(" after a nice dribble starts to run along the wing"); break;
    }
    const int p = draw(2);
    const int q = draw(3);
    if (p == 1 && !willScore) {
        if (q == 1)
            lines << QStringLiteral("Seemed like a nice chance until ") + other(QStringLiteral("def")) + QStringLiteral(" took the ball!/o/");
        else if (q == 2)
            lines << QStringLiteral("Last second tackle by ") + other(QStringLiteral("def")) + QStringLiteral(" who ends this attack!/o/");
        else
            lines << QStringLiteral("He tries a long shot!") << QStringLiteral("But shot is blocked, didn't even got near the goal.");
        return lines;
    }
    if (q == 1)
        lines << QStringLiteral("He is in a position to cross!");
    else if (q == 2)
        lines << QStringLiteral("Pretty good position for a cross!");
    else
        lines << a + QStringLiteral(" is looking to cross the ball!");
    if (willScore) {
        // Picked only when a goal is to come. The runner was the last pick, so the repeat rule
        // steers away from his name, and the scorer then takes his place in the m_player fields.
        const QString scorer = own(QStringLiteral("att"));
        const int s = draw(3);
        // For s = 1 the goal follows the cross at once; 2 and 3 put a line of suspense before it,
        // worded by another draw.
        if (s == 1) {
            lines << QStringLiteral("GOAL!!!\nCross finds ") + scorer + QStringLiteral(" who scores with great header!");
        } else {
            lines << (draw(2) == 1 ? QStringLiteral("It's amazing cross, will anyone be able to find the net?")
                                   : QStringLiteral("Pretty good cross, this could be a goal!"));
            if (s == 2)
                lines << QStringLiteral("GOAL!!!\nSuper strike from ") + scorer + QStringLiteral(", who scores with great header!");
            else
                lines << QStringLiteral("GOAL!!!\nOverhead kick by ") + scorer + QStringLiteral(" puts ball inside a goal!");
        }
    } else {
        switch (draw(3)) {
        case 1: lines << QStringLiteral("Poor cross, ") + other(QStringLiteral("gk")) + QStringLiteral(" catches the ball!/o/"); break;
        case 2: lines << QStringLiteral("Not a good cross, ball went far away from everyone!"); break;
        default:
            lines << other(QStringLiteral("def")) + QStringLiteral(" heads it clear before anyone from ") + attackingName()
                    + QStringLiteral(" could get to it!/o/");
            break;
        }
    }
    return lines;
}

// The ball starts with the defending side: a defender is about to pass, and a midfielder of the
// attacking side takes it from him. Hence other() comes before own(), and the midfielder is the
// last pick, which a goal needs as he is the scorer.
QStringList matchCommentary::counterAttack(bool willScore)
{
    QStringList lines;
    const QString d = other(QStringLiteral("def"));
    switch (draw(3)) {
    case 1: lines << d + QStringLiteral(" looking for players in the middle to make pass/o/"); break;
    case 2: lines << QStringLiteral("Long pass from ") + d + QStringLiteral("!/o/"); break;
    default: lines << d + QStringLiteral(" setting up for a long pass/o/"); break;
    }
    const QString a = own(QStringLiteral("mid"));
    const QString t = attackingName();
    const QString o = defendingName();
    switch (draw(3)) {
    case 1:
        lines << QStringLiteral("Amazing ") + a + QStringLiteral(" intercepted the pass!")
              << QStringLiteral("Here comes counter-attack for ") + t + QStringLiteral(".");
        break;
    case 2:
        lines << QStringLiteral("But ") + a + QStringLiteral(" saw right throught him and intercepted the pass!")
              << QStringLiteral("This could be dangerous counter-attack for ") + t + QStringLiteral(".");
        break;
    default:
        lines << QStringLiteral("What an interception by ") + a + QStringLiteral("!")
              << QStringLiteral("Here comes counter-attack for ") + t + QStringLiteral(".");
        break;
    }
    // q serves twice: with p = 1 and no goal it picks how the ball is lost to the defending team,
    // otherwise how the midfielder gets alone in front of the keeper.
    const int p = draw(2);
    const int q = draw(3);
    if (p == 1 && !willScore) {
        if (q == 1)
            lines << QStringLiteral("He dribbles one player!") << QStringLiteral("But unfortunately loses a control of a ball...")
                  << QStringLiteral("What a shame, ball for ") + o + QStringLiteral(".");
        else if (q == 2)
            lines << QStringLiteral("He dribbles one player!") << QStringLiteral("And than another one")
                  << QStringLiteral("But his bad pass ended as ball for ") + o + QStringLiteral(".");
        else
            lines << a + QStringLiteral(" uses his pace to get closer to opponents goal!")
                  << QStringLiteral("But in the moment of confusion he gave ball back to ") + o + QStringLiteral("'s defense!");
        return lines;
    }
    if (q == 1)
        lines << QStringLiteral("He dribbles one player") << QStringLiteral("And than another one")
              << a + QStringLiteral(" is alone with the keeper");
    else if (q == 2)
        lines << QStringLiteral("Double pass with his teamate and ") + a + QStringLiteral(" got closer to goal!")
              << QStringLiteral("Just a keeper left...");
    else
        lines << a + QStringLiteral(" uses his pace to get closer to opponents goal!") << QStringLiteral("And he made it!")
              << QStringLiteral("Just a keeper to beat, will he do it?!");
    if (willScore) {
        switch (draw(3)) {
        case 1: lines << QStringLiteral("GOAL!!! \nThis was too easy for ") + a + QStringLiteral("!"); break;
        case 2: lines << QStringLiteral("GOAL!!! \nWhat a strike from ") + a + QStringLiteral(", pure class!"); break;
        default: lines << QStringLiteral("GOAL!!! \nWhat a professional finish by ") + a + QStringLiteral("!"); break;
        }
    } else {
        // Four endings instead of three. For 4 the keeper takes the ball before the shot; 1 to 3
        // are shots that miss, and they share the closing line below.
        const int s = draw(4);
        if (s == 4) {
            lines << QStringLiteral("But before he could shoot, ") + other(QStringLiteral("gk"))
                    + QStringLiteral(" took the ball right in front of him!/o/");
        } else {
            lines << (s == 1   ? QStringLiteral("Nice shot, but ball went past right post!")
                      : s == 2 ? QStringLiteral("Nice shot, but ball went past left post!")
                               : QStringLiteral("Nice shot, but ball went way over the goal!"));
            lines << QStringLiteral("How did ") + a + QStringLiteral(" managed to miss this?");
        }
    }
    return lines;
}

// A long pass by the attacking side itself: here the defender comes from own() and his lines lack
// "/o/", unlike in counterAttack(). There is no early end and no missed shot; without a goal a
// defender stops the attack.
QStringList matchCommentary::notCounterAttack(bool willScore)
{
    QStringList lines;
    const QString b = own(QStringLiteral("def"));
    switch (draw(3)) {
    case 1: lines << b + QStringLiteral(" looking for players in the middle to make pass"); break;
    case 2: lines << QStringLiteral("Long pass from ") + b + QStringLiteral("!"); break;
    default: lines << b + QStringLiteral(" setting up for a long pass"); break;
    }
    const QString a = own(QStringLiteral("att"));
    switch (draw(3)) {
    case 1: lines << QStringLiteral("He actually did it, ") + a + QStringLiteral(" got the ball!"); break;
    case 2: lines << QStringLiteral("Pass went all the way to ") + a + QStringLiteral("!"); break;
    default: lines << QStringLiteral("It's a successful pass, ") + a + QStringLiteral(" with the ball!"); break;
    }
    if (willScore) {
        lines << a + QStringLiteral(" uses his amazing skill to lose opponent defense!")
              << QStringLiteral("Can he put this one inside a goal?");
        switch (draw(3)) {
        case 1: lines << QStringLiteral("GOAL!!! \n") + a + QStringLiteral(" shows his class with great shot!"); break;
        case 2: lines << QStringLiteral("GOAL!!! \nPowerful strike from ") + a + QStringLiteral(" ended up in the net!"); break;
        default:
            lines << QStringLiteral("GOAL!!! \nThis seemed even a bit to easy for ") + a
                    + QStringLiteral(", goalkeeper didn't stand a chance!");
            break;
        }
    } else {
        const int s = draw(3);
        // Picked once, as all three lines need him, and only in this branch: ahead of the
        // willScore test he would replace the scorer as the last pick.
        const QString d = other(QStringLiteral("def"));
        if (s == 1)
            lines << QStringLiteral("But there is no way in getting past ") + d + QStringLiteral(" today!/o/");
        else if (s == 2)
            lines << d + QStringLiteral(" takes the ball with last second sliding tacke!/o/");
        else
            lines << QStringLiteral("Good reaction by ") + d + QStringLiteral(" saves ") + defendingName()
                    + QStringLiteral(" from this attack!/o/");
    }
    return lines;
}

QStringList matchCommentary::oneTwoAttack(bool willScore)
{
    QStringList lines;
    const QString m1 = own(QStringLiteral("mid"));
    // The repeat rule avoids the first midfielder's name for up to eight tries; if none brings
    // another name, the lines name the same man twice.
    const QString m2 = own(QStringLiteral("mid"));
    lines << (draw(3) == 1 ? m1 + QStringLiteral(" has a lot of free space with the ball")
                           : m1 + QStringLiteral(" is all alone with the ball"));
    switch (draw(3)) {
    case 1: lines << m2 + QStringLiteral(" and ") + m1 + QStringLiteral(" with their amazing one-two passing!"); break;
    case 2: lines << QStringLiteral("Incredible passing between ") + m2 + QStringLiteral(" and ") + m1 + QStringLiteral("!"); break;
    default:
        lines << QStringLiteral("What an incredible one-two passing from ") + m2 + QStringLiteral(" and ") + m1 + QStringLiteral("!");
        break;
    }
    const QString o = defendingName();
    const int p = draw(2);
    const int q = draw(3);
    if (p == 1 && !willScore) {
        if (q == 1)
            lines << QStringLiteral("However, that cheap tricks can't fool ") + other(QStringLiteral("def"))
                    + QStringLiteral(" who takes the ball and stops their attack!/o/");
        else if (q == 2)
            lines << QStringLiteral("But their attack is stopped by great defending from ") + other(QStringLiteral("def"))
                    + QStringLiteral("!/o/");
        else
            lines << QStringLiteral("They tried it again, but ") + o + QStringLiteral(" defense was ready for it!");
        return lines;
    }
    // m2 shoots unless q = 1 sends a through ball to an attacker. Either way the shooter is the
    // last player picked, since nobody is picked between m2 and this line when the attack goes on.
    QString shooter = m2;
    if (q == 1) {
        shooter = own(QStringLiteral("att"));
        lines << QStringLiteral("What an through ball by ") + m2 + QStringLiteral("!")
              << QStringLiteral("It went over ") + o + QStringLiteral(" defense and got to the ") + shooter;
    } else {
        lines << m2 + QStringLiteral(" noticed space between ") + o + QStringLiteral(" defenders!");
    }
    lines << QStringLiteral("He shoots...");
    const int s = draw(3);
    if (willScore) {
        if (s == 1)
            lines << QStringLiteral("GOAL!!! \n") + shooter + QStringLiteral(" finds the net!");
        else if (s == 2)
            lines << QStringLiteral("GOAL!!! \nGreat strike, ") + shooter + QStringLiteral(" done it!");
        else
            lines << QStringLiteral("GOAL!!! \nAmazing shot by ") + shooter + QStringLiteral(", goalkeeper didn't stand a chance!");
    } else {
        if (s == 1)
            lines << QStringLiteral("Poor shot by ") + shooter + QStringLiteral(", it goes way over the bar!");
        else if (s == 2)
            lines << QStringLiteral("Weak shot by ") + shooter + QStringLiteral(" ends up in keeper hands!");
        else
            lines << QStringLiteral("Last second save by ") + other(QStringLiteral("gk"))
                    + QStringLiteral(" even when everyone saw it inside a goal!/o/");
    }
    return lines;
}

QStringList matchCommentary::regularAttack(bool willScore)
{
    QStringList lines;
    const QString m = own(QStringLiteral("mid"));
    switch (draw(3)) {
    case 1: lines << m + QStringLiteral(" passing the ball"); break;
    case 2: lines << m + QStringLiteral(" trying to find a teamate"); break;
    default: lines << m + QStringLiteral(" looking for a pass"); break;
    }
    const int p = draw(2);
    const int q = draw(3);
    if (p == 1 && !willScore) {
        if (q == 1)
            lines << other(QStringLiteral("def")) + QStringLiteral(" takes the ball with amazing sliding tackle!/o/");
        else if (q == 2)
            lines << QStringLiteral("But ") + other(QStringLiteral("def")) + QStringLiteral(" intercepts the pass!/o/");
        else
            lines << QStringLiteral("Bad pass, ") + m + QStringLiteral(" gave the ball straight to oposition");
        return lines;
    }
    // Picked after the early end, so a stopped pass uses up no random numbers for him, and picked
    // last, so that a goal leaves him in the m_player fields.
    const QString a = own(QStringLiteral("att"));
    if (q == 1)
        lines << QStringLiteral("Amazing pass, ") + a + QStringLiteral(" got the ball!");
    else if (q == 2)
        lines << a + QStringLiteral(" got the ball after amazing pass!");
    else
        lines << QStringLiteral("Ball made it to the ") + a + QStringLiteral(", what will he do with it?");
    lines << QStringLiteral("He shoots...");
    const int s = draw(3);
    if (willScore) {
        if (s == 1)
            lines << QStringLiteral("GOAL!!! \n") + a + QStringLiteral(" finds the net!");
        else if (s == 2)
            lines << QStringLiteral("GOAL!!! \n") + a + QStringLiteral(" slots it into the bottom corner with ease!");
        else
            lines << QStringLiteral("GOAL!!! \nAmazing shot by ") + a + QStringLiteral(", goalkeeper didn't stand a chance!");
    } else {
        // No ending here calls other(), not even the save for s = 3: its line names no goalkeeper,
        // carries no "/o/" and leaves the attacker as the last pick.
        if (s == 1)
            lines << QStringLiteral("Poor shot by ") + a + QStringLiteral(", it goes way over the bar!");
        else if (s == 2)
            lines << QStringLiteral("Unfortunately shot wasn't strong enough to get past goalkeeper!");
        else
            lines << QStringLiteral("Unlucky, great shot by ") + a + QStringLiteral(", but opponent goalkeeper saved it");
    }
    return lines;
}
