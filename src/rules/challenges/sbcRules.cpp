/*
 * Judges a squad in two stages. countedPlayers reduces the squad model to the names and ids the
 * rules read, and checkAllObjectives turns those, with the rating and chemistry, into an
 * sbcJudgement. Its loop over the players only gathers a count, the card match and lists of ids;
 * the group and number flags are decided after it, and objectivesCheck then totals them through
 * isDone. The judgement keeps the lists, so current and objectiveRows can give values later
 * without the players.
 */
#include "rules/challenges/sbcRules.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/squad/squadModel.h"

#include <QHash>

namespace {
const QString green = QStringLiteral("<color=green>");
const QString red = QStringLiteral("<color=red>");
const QString closeTag = QStringLiteral("</color>");

// Ids 13, 13, 53 leave a list of two, so its size can be compared directly with a number of
// different groups.
void appendOnce(QStringList &list, const QString &value)
{
    if (!list.contains(value))
        list.append(value);
}

// A same-group objective: any group when the id is -1, else only that club, league or nation.
void appendQualifying(QStringList &list, int id, const QString &value)
{
    // The ids of the players are texts, so the number is written out before comparing. Clubs 5, 5,
    // 9 all go in when the id is -1, but only 5, 5 when it is 5. Repeats must stay, because
    // largestGroup counts them.
    if (id == sbcObjectives::notSet || value == QString::number(id))
        list.append(value);
}

// Clubs 5, 5, 9 have a largest group of 2, which meets a number of 2 but not 3. The first test
// matters for a number of 0, where 0 >= 0 would pass without a single player.
bool sameGroupDone(const QStringList &list, int number)
{
    // an empty list has no group at all, whatever the number asks
    return !list.isEmpty() && sbcRules::largestGroup(list) >= number;
}

// The number is green whether or not the objective is done; only the current value in
// objectiveRows turns red.
QString requirement(const QString &word, int number)
{
    return word + QLatin1Char(' ') + green + QString::number(number) + closeTag;
}
} // namespace

// An objective that is not set leaves its flag false, so a false flag alone does not mean the
// squad failed; objectivesCheck asks has() to tell the two apart. Rating and chemistry are taken
// as given, not worked out from the players.
sbcJudgement sbcRules::checkAllObjectives(const sbcObjectives &o, const QList<sbcPlayer> &players, int rating,
                                          int chemistry)
{
    constexpr int notSet = sbcObjectives::notSet;
    sbcJudgement j;
    j.rating = rating;
    j.chemistry = chemistry;

    // Without the test against notSet, a rating of 0 would pass a minimum of -1 and mark an unset
    // objective as done. The limits themselves count as met: a rating of 80 passes both a minimum
    // and a maximum of 80.
    if (o.minRating != notSet)
        j.minRatingDone = rating >= o.minRating;
    if (o.exactRating != notSet)
        j.exactRatingDone = rating == o.exactRating;
    if (o.maxRating != notSet)
        j.maxRatingDone = rating <= o.maxRating;
    if (o.minChemistry != notSet)
        j.minChemistryDone = chemistry >= o.minChemistry;
    if (o.maxChemistry != notSet)
        j.maxChemistryDone = chemistry <= o.maxChemistry;

    const bool wantsCard = o.playerCard != sbcObjectives::cardNotSet;
    // contains() minds the case by default, so both sides are upper-cased: "keep" is found in
    // "GoalKeeper".
    const QString card = o.playerCard.toUpper();
    // The exact and the minimum objective read the same list, so it has to be filled when either
    // of them is set.
    const bool differentLeagues = o.differentLeagueNum != notSet || o.differentLeagueNumMin != notSet;
    const bool differentNations = o.differentNationNum != notSet || o.differentNationNumMin != notSet;
    for (const sbcPlayer &p : players) {
        ++j.playerNumCurrent;
        // The first match settles the flag; without the second test a later player who does not
        // match would set it back to false.
        if (wantsCard && !j.playerCardDone)
            j.playerCardDone = p.name.toUpper().contains(card);
        if (o.sameClubNum != notSet)
            appendQualifying(j.sameClubsList, o.sameClubId, p.clubId);
        if (o.differentClubNum != notSet)
            appendOnce(j.differentClubsList, p.clubId);
        if (o.sameLeagueNum != notSet)
            appendQualifying(j.sameLeagueList, o.sameLeagueId, p.leagueId);
        if (differentLeagues)
            appendOnce(j.differentLeagueList, p.leagueId);
        if (o.sameNationNum != notSet)
            appendQualifying(j.sameNationList, o.sameNationId, p.nationId);
        if (differentNations)
            appendOnce(j.differentNationList, p.nationId);
    }

    // These wait for the end of the loop, since the largest group is known only when every player
    // has been sorted in.
    if (o.sameClubNum != notSet)
        j.sameClubNumDone = sameGroupDone(j.sameClubsList, o.sameClubNum);
    if (o.sameLeagueNum != notSet)
        j.sameLeagueNumDone = sameGroupDone(j.sameLeagueList, o.sameLeagueNum);
    if (o.sameNationNum != notSet)
        j.sameNationNumDone = sameGroupDone(j.sameNationList, o.sameNationNum);

    // Clubs differ from leagues and nations here: differentClubNum is a minimum, while
    // differentLeagueNum and differentNationNum want the exact number. With three leagues in the
    // squad, an exact 2 fails and a minimum of 2 passes.
    if (o.differentClubNum != notSet)
        j.differentClubNumDone = j.differentClubsList.size() >= o.differentClubNum;
    if (o.differentLeagueNum != notSet)
        j.differentLeagueNumDone = j.differentLeagueList.size() == o.differentLeagueNum;
    if (o.differentLeagueNumMin != notSet)
        j.differentLeagueNumMinDone = j.differentLeagueList.size() >= o.differentLeagueNumMin;
    if (o.differentNationNum != notSet)
        j.differentNationNumDone = j.differentNationList.size() == o.differentNationNum;
    if (o.differentNationNumMin != notSet)
        j.differentNationNumMinDone = j.differentNationList.size() >= o.differentNationNumMin;

    // One player too many fails just as one too few does: 12 counted players do not meet 11.
    if (o.playerNum != notSet)
        j.playerNumDone = j.playerNumCurrent == o.playerNum;

    // Must come last, because it reads the flags set above.
    objectivesCheck(o, j);
    return j;
}

// Both counts start again from zero, so a second call on the same judgement does not add to the
// first.
void sbcRules::objectivesCheck(const sbcObjectives &objectives, sbcJudgement &judgement)
{
    judgement.total = 0;
    judgement.done = 0;
    for (sbcObjective objective : sbcObjectives::all()) {
        if (!objectives.has(objective))
            continue;
        ++judgement.total;
        judgement.done += judgement.isDone(objective) ? 1 : 0;
    }
}

// The done count turns green when it reaches the total: 2 of 3 is red, 3 of 3 is green. With no
// objective set, 0 of 0 is green too, which agrees with submitAllowed.
QString sbcRules::counterMarkup(int done, int total)
{
    return (done < total ? red : green) + QString::number(done) + QStringLiteral("</color>/") + green
        + QString::number(total) + closeTag;
}

QString sbcJudgement::counterText() const
{
    return sbcRules::counterMarkup(done, total);
}

// The switch has no default label, so a compiler that warns about unhandled enum values can point
// out a new objective missing here. The return below it is reached only by a value that is none of
// the enumerators.
bool sbcJudgement::isDone(sbcObjective objective) const
{
    switch (objective) {
    case sbcObjective::playerCard: return playerCardDone;
    case sbcObjective::playerNum: return playerNumDone;
    case sbcObjective::minRating: return minRatingDone;
    case sbcObjective::exactRating: return exactRatingDone;
    case sbcObjective::maxRating: return maxRatingDone;
    case sbcObjective::minChemistry: return minChemistryDone;
    case sbcObjective::maxChemistry: return maxChemistryDone;
    case sbcObjective::sameClubNum: return sameClubNumDone;
    case sbcObjective::differentClubNum: return differentClubNumDone;
    case sbcObjective::sameLeagueNum: return sameLeagueNumDone;
    case sbcObjective::differentLeagueNum: return differentLeagueNumDone;
    case sbcObjective::differentLeagueNumMin: return differentLeagueNumMinDone;
    case sbcObjective::sameNationNum: return sameNationNumDone;
    case sbcObjective::differentNationNum: return differentNationNumDone;
    case sbcObjective::differentNationNumMin: return differentNationNumMinDone;
    }
    return false;
}

// Same-group sizes are counted afresh from the lists at each call. When such an objective is not
// set, its list is empty and the value is 0.
int sbcJudgement::current(sbcObjective objective) const
{
    switch (objective) {
    case sbcObjective::playerCard: return playerCardDone ? 1 : 0;
    case sbcObjective::playerNum: return playerNumCurrent;
    case sbcObjective::minRating:
    case sbcObjective::exactRating:
    case sbcObjective::maxRating: return rating;
    case sbcObjective::minChemistry:
    case sbcObjective::maxChemistry: return chemistry;
    case sbcObjective::sameClubNum: return sbcRules::largestGroup(sameClubsList);
    case sbcObjective::differentClubNum: return int(differentClubsList.size());
    case sbcObjective::sameLeagueNum: return sbcRules::largestGroup(sameLeagueList);
    case sbcObjective::differentLeagueNum:
    case sbcObjective::differentLeagueNumMin: return int(differentLeagueList.size());
    case sbcObjective::sameNationNum: return sbcRules::largestGroup(sameNationList);
    case sbcObjective::differentNationNum:
    case sbcObjective::differentNationNumMin: return int(differentNationList.size());
    }
    return 0;
}

// One pass is enough: counts[v] starts a new value at 0 and the increment returns its new count.
// Values 5, 9, 5 give 1, 1, 2, so the result is 2.
int sbcRules::largestGroup(const QStringList &values)
{
    QHash<QString, int> counts;
    int largest = 0;
    for (const QString &v : values)
        largest = std::max(largest, ++counts[v]);
    return largest;
}

// The judgement must have been made from these same objectives; with another record, its flags and
// lists would not fit the rows.
QList<sbcObjectiveRow> sbcRules::objectiveRows(const sbcObjectives &o, const sbcJudgement &j, const nameLookup &names)
{
    // Calling an empty std::function throws, so the default argument is replaced before the first
    // lookup.
    const nameLookup lookup = names ? names : nameLookup(&sbcRules::getWhereId);
    // "Players from " + the group's name, or the plain title when any group will do
    const auto groupTitle = [&](int id, const QString &any, const QString &list, const QString &kind) {
        if (id == sbcObjectives::notSet)
            return any;
        // With getWhereId an empty name means an unknown id or a failed read. Club 5 is then
        // titled "Players from club 5".
        const QString name = lookup(list, QString::number(id));
        // an id that names no row still tells the player which group it is about
        return QStringLiteral("Players from ") + (name.isEmpty() ? kind + QLatin1Char(' ') + QString::number(id) : name);
    };

    QList<sbcObjectiveRow> rows;
    for (sbcObjective objective : sbcObjectives::all()) {
        if (!o.has(objective))
            continue;
        sbcObjectiveRow row;
        row.objective = objective;
        row.done = j.isDone(objective);
        const int n = o.number(objective);
        // Only the word changes at 11; sameGroupDone asks for at least n in both cases.
        const QString sameWord = n == 11 ? QStringLiteral("Exactly") : QStringLiteral("Min.");
        switch (objective) {
        case sbcObjective::playerCard:
            row.title = o.playerCard.toUpper() + QStringLiteral(" Card");
            row.requirement = requirement(QStringLiteral("Exactly"), 1);
            break;
        case sbcObjective::playerNum:
            row.title = QStringLiteral("Number of players");
            row.requirement = requirement(QStringLiteral("Exactly"), n);
            break;
        // The three rating rows share one title, so the word before the number is what tells them
        // apart.
        case sbcObjective::minRating:
            row.title = QStringLiteral("Team rating");
            row.requirement = requirement(QStringLiteral("Min."), n);
            break;
        case sbcObjective::exactRating:
            row.title = QStringLiteral("Team rating");
            row.requirement = requirement(QStringLiteral("Exactly"), n);
            break;
        case sbcObjective::maxRating:
            row.title = QStringLiteral("Team rating");
            row.requirement = requirement(QStringLiteral("Max."), n);
            break;
        case sbcObjective::minChemistry:
            row.title = QStringLiteral("Team chemistry");
            row.requirement = requirement(QStringLiteral("Min."), n);
            break;
        case sbcObjective::maxChemistry:
            row.title = QStringLiteral("Team chemistry");
            row.requirement = requirement(QStringLiteral("Max."), n);
            break;
        case sbcObjective::sameClubNum:
            row.title = groupTitle(o.sameClubId, QStringLiteral("Players from same club"), QStringLiteral("clubs"),
                                   QStringLiteral("club"));
            row.requirement = requirement(sameWord, n);
            break;
        case sbcObjective::differentClubNum:
            row.title = QStringLiteral("Players from different clubs");
            row.requirement = requirement(QStringLiteral("Min."), n);
            break;
        case sbcObjective::sameLeagueNum:
            row.title = groupTitle(o.sameLeagueId, QStringLiteral("Players from same league"), QStringLiteral("leagues"),
                                   QStringLiteral("league"));
            row.requirement = requirement(sameWord, n);
            break;
        case sbcObjective::differentLeagueNum:
            row.title = QStringLiteral("Players from different leagues");
            row.requirement = requirement(QStringLiteral("Exactly"), n);
            break;
        case sbcObjective::differentLeagueNumMin:
            row.title = QStringLiteral("Players from different leagues");
            row.requirement = requirement(QStringLiteral("Min."), n);
            break;
        case sbcObjective::sameNationNum:
            row.title = groupTitle(o.sameNationId, QStringLiteral("Players from same nation"), QStringLiteral("nations"),
                                   QStringLiteral("nation"));
            row.requirement = requirement(sameWord, n);
            break;
        case sbcObjective::differentNationNum:
            row.title = QStringLiteral("Players from different nations");
            row.requirement = requirement(QStringLiteral("Exactly"), n);
            break;
        case sbcObjective::differentNationNumMin:
            row.title = QStringLiteral("Players from different nations");
            row.requirement = requirement(QStringLiteral("Min."), n);
            break;
        }
        // The colour follows the done flag, not a comparison made here: a rating of 78 against a
        // minimum of 80 shows in red.
        row.current = QStringLiteral("Currently: ") + (row.done ? green : red) + QString::number(j.current(objective)) + closeTag;
        rows.append(row);
    }
    return rows;
}

// A failed read is logged and answered like an unknown id, so the objectives list can still be
// built without the name.
QString sbcRules::getWhereId(const QString &list, const QString &id)
{
    // the three lists by their table names; anything else names no table of names
    std::size_t column = 1;
    // Columns count from 0, and the name of a club is read one column further on than that of a
    // league or nation.
    if (list == QLatin1String("clubs"))
        column = 2;
    else if (list != QLatin1String("leagues") && list != QLatin1String("nations"))
        return QString();
    try {
        dbAccess db;
        db.OpenDB(dbAccess::infoFile());
        // The condition is put together from pieces: the operator text opens the quote and the
        // value closes it, so neither can be changed alone.
        const queryResult rows = db.SingleSelectWhere(list, QStringLiteral("*"), QStringLiteral("id"), QStringLiteral(" = '"),
                                                      id + QLatin1Char('\''));
        db.CloseDB();
        return rows.empty() ? QString() : entryText(rows.front(), column);
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "cannot read the name of" << list << id << e.text();
        return QString();
    }
}

QList<sbcPlayer> sbcRules::countedPlayers(const squadModel &squad)
{
    QList<sbcPlayer> players;
    for (int slot = 0; slot < squad.slotCount(); ++slot) {
        // Skipped before its card is read, so a card in a locked slot counts towards no objective.
        if (squad.isLocked(slot))
            continue;
        const squadPlayer p = squad.player(slot);
        // an empty slot, or an id the catalogue does not know, shows no card
        if (p.playerId.isEmpty() || !p.hasRow)
            continue;
        // The braces fill sbcPlayer by position. All four values are texts, so a swapped pair
        // would still compile and judge the wrong group.
        players.append({p.name, p.clubId, p.leagueId, p.nationId});
    }
    return players;
}
