#pragma once
// The judging of a squad against a challenge's objectives. It takes the counted players of the
// squad (the filled slots that are not locked), the rating and the chemistry the gauges show, and
// gives every done flag with the squad's current value; the counter on the objectives button and
// the rows of the objectives list are made from that judgement.
#include "rules/challenges/sbcObjectives.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class squadModel;

// What the judging reads of a counted player: his name and his club, league and nation ids.
struct sbcPlayer
{
    QString name;
    QString clubId;
    QString leagueId;
    QString nationId;
};

// The squad judged against the objectives.
struct sbcJudgement
{
    int rating = 0;            // team rating as the gauge showed it
    int chemistry = 0;         // team chemistry as the gauge showed it
    int playerNumCurrent = 0;  // counted players

    bool playerNumDone = false;
    bool minRatingDone = false;
    bool exactRatingDone = false;
    bool maxRatingDone = false;
    bool maxChemistryDone = false;
    bool minChemistryDone = false;
    bool playerCardDone = false;
    bool sameClubNumDone = false;
    bool differentClubNumDone = false;
    bool sameLeagueNumDone = false;
    bool differentLeagueNumDone = false;
    bool differentLeagueNumMinDone = false;
    bool sameNationNumDone = false;
    bool differentNationNumDone = false;
    bool differentNationNumMinDone = false;

    // The ids of the counted players that qualify for the same-group objectives (repeats kept),
    // and the distinct ids of all counted players in order of first appearance. A list is filled
    // only when an objective reads it.
    QStringList sameClubsList;
    QStringList sameLeagueList;
    QStringList sameNationList;
    QStringList differentClubsList;
    QStringList differentLeagueList;
    QStringList differentNationList;

    // objectivesCheck: how many objectives are set and how many of them are done.
    int total = 0;
    int done = 0;

    [[nodiscard]] bool isDone(sbcObjective objective) const;
    // The squad's current value for an objective: the counted players, the rating or chemistry,
    // the size of the largest same-group or of the different-group list, 1 or 0 for the card.
    [[nodiscard]] int current(sbcObjective objective) const;
    // The submit button is interactable when every objective set is done.
    [[nodiscard]] bool submitAllowed() const { return done >= total; }
    // The counter on the objectives button.
    [[nodiscard]] QString counterText() const;
};

// One row of the objectives list: title, requirement and current value, with the game's markup.
struct sbcObjectiveRow
{
    sbcObjective objective = sbcObjective::playerNum;
    QString title;
    QString requirement;
    QString current;
    bool done = false;
};

class sbcRules
{
public:
    // The display name of a club, league or nation: (list, id) -> name.
    using nameLookup = std::function<QString(const QString &list, const QString &id)>;

    // Judges the counted players, in slot order, with the rating and chemistry the gauges show.
    [[nodiscard]] static sbcJudgement checkAllObjectives(const sbcObjectives &objectives,
                                                         const QList<sbcPlayer> &players, int rating,
                                                         int chemistry);
    // Counts the objectives set and those done into the judgement.
    static void objectivesCheck(const sbcObjectives &objectives, sbcJudgement &judgement);
    // "<color=red>" or "<color=green>" + done + "</color>/<color=green>" + total + "</color>".
    [[nodiscard]] static QString counterMarkup(int done, int total);

    // The size of the largest group of equal values; 0 for an empty list.
    [[nodiscard]] static int largestGroup(const QStringList &values);

    // The rows of the objectives list, one per objective set, in list order. Club, league and
    // nation names come from names (getWhereId unless a caller gives another).
    [[nodiscard]] static QList<sbcObjectiveRow> objectiveRows(const sbcObjectives &objectives,
                                                              const sbcJudgement &judgement,
                                                              const nameLookup &names = nameLookup());

    // The name of a club, league or nation from info19.db: list is "clubs", "leagues" or
    // "nations"; the empty text when the list is another or the id names no row.
    [[nodiscard]] static QString getWhereId(const QString &list, const QString &id);

    // The counted players of a squad in slot order: the slots that hold a card of the catalogue
    // and are not locked.
    [[nodiscard]] static QList<sbcPlayer> countedPlayers(const squadModel &squad);
};
