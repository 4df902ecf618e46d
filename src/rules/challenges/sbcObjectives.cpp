/*
 * Maps a challenge's objectives between JSON keys, enum values and the record's fields. fromJson
 * finds each key in a table of names and member pointers, and refuses the whole record when one
 * key or value is wrong. For a parsed record, number and has read a field through its enum value,
 * and total counts the set ones in the order given by all. The table, the list in all and the two
 * switches are kept separately, so a new number objective needs an entry in each of them.
 */
#include "rules/challenges/sbcObjectives.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {
// The number fields of the record by their names, the objectives and the three group ids.
struct numberField
{
    const char *name;
    // A pointer to member names a field without naming a record, so one table can serve whichever
    // record is being filled.
    int sbcObjectives::*field;
};

const QList<numberField> &numberFields()
{
    // playerCard is absent because it is text and fromJson deals with it before looking here. The
    // order carries no meaning, since entries are found by name.
    static const QList<numberField> fields{
        {"playerNum", &sbcObjectives::playerNum},
        {"minRating", &sbcObjectives::minRating},
        {"exactRating", &sbcObjectives::exactRating},
        {"maxRating", &sbcObjectives::maxRating},
        {"maxChemistry", &sbcObjectives::maxChemistry},
        {"minChemistry", &sbcObjectives::minChemistry},
        {"sameClubNum", &sbcObjectives::sameClubNum},
        {"sameClubId", &sbcObjectives::sameClubId},
        {"differentClubNum", &sbcObjectives::differentClubNum},
        {"sameLeagueNum", &sbcObjectives::sameLeagueNum},
        {"sameLeagueId", &sbcObjectives::sameLeagueId},
        {"differentLeagueNum", &sbcObjectives::differentLeagueNum},
        {"differentLeagueNumMin", &sbcObjectives::differentLeagueNumMin},
        {"sameNationNum", &sbcObjectives::sameNationNum},
        {"sameNationId", &sbcObjectives::sameNationId},
        {"differentNationNum", &sbcObjectives::differentNationNum},
        {"differentNationNumMin", &sbcObjectives::differentNationNumMin},
    };
    return fields;
}
} // namespace

const QList<sbcObjective> &sbcObjectives::all()
{
    // total goes through this list, so an objective left out here would not be counted. The three
    // group ids are left out on purpose of the count: they narrow a number and are no objectives
    // of their own.
    static const QList<sbcObjective> order{
        sbcObjective::playerCard,         sbcObjective::playerNum,          sbcObjective::minRating,
        sbcObjective::exactRating,        sbcObjective::maxRating,          sbcObjective::minChemistry,
        sbcObjective::maxChemistry,       sbcObjective::sameClubNum,        sbcObjective::differentClubNum,
        sbcObjective::sameLeagueNum,      sbcObjective::differentLeagueNum, sbcObjective::differentLeagueNumMin,
        sbcObjective::sameNationNum,      sbcObjective::differentNationNum, sbcObjective::differentNationNumMin,
    };
    return order;
}

QString sbcObjectives::fieldName(sbcObjective objective)
{
    // The names equal the JSON keys that fromJson accepts. Without a default case compilers can
    // warn about an enum value that is not handled; the return below covers a value outside the
    // enum.
    switch (objective) {
    case sbcObjective::playerCard: return QStringLiteral("playerCard");
    case sbcObjective::playerNum: return QStringLiteral("playerNum");
    case sbcObjective::minRating: return QStringLiteral("minRating");
    case sbcObjective::exactRating: return QStringLiteral("exactRating");
    case sbcObjective::maxRating: return QStringLiteral("maxRating");
    case sbcObjective::minChemistry: return QStringLiteral("minChemistry");
    case sbcObjective::maxChemistry: return QStringLiteral("maxChemistry");
    case sbcObjective::sameClubNum: return QStringLiteral("sameClubNum");
    case sbcObjective::differentClubNum: return QStringLiteral("differentClubNum");
    case sbcObjective::sameLeagueNum: return QStringLiteral("sameLeagueNum");
    case sbcObjective::differentLeagueNum: return QStringLiteral("differentLeagueNum");
    case sbcObjective::differentLeagueNumMin: return QStringLiteral("differentLeagueNumMin");
    case sbcObjective::sameNationNum: return QStringLiteral("sameNationNum");
    case sbcObjective::differentNationNum: return QStringLiteral("differentNationNum");
    case sbcObjective::differentNationNumMin: return QStringLiteral("differentNationNumMin");
    }
    return QString();
}

int sbcObjectives::number(sbcObjective objective) const
{
    switch (objective) {
    // The card name has no number, so a set name counts as 1, which lets callers treat it like the
    // other objectives.
    case sbcObjective::playerCard: return playerCard == cardNotSet ? notSet : 1;
    case sbcObjective::playerNum: return playerNum;
    case sbcObjective::minRating: return minRating;
    case sbcObjective::exactRating: return exactRating;
    case sbcObjective::maxRating: return maxRating;
    case sbcObjective::minChemistry: return minChemistry;
    case sbcObjective::maxChemistry: return maxChemistry;
    case sbcObjective::sameClubNum: return sameClubNum;
    case sbcObjective::differentClubNum: return differentClubNum;
    case sbcObjective::sameLeagueNum: return sameLeagueNum;
    case sbcObjective::differentLeagueNum: return differentLeagueNum;
    case sbcObjective::differentLeagueNumMin: return differentLeagueNumMin;
    case sbcObjective::sameNationNum: return sameNationNum;
    case sbcObjective::differentNationNum: return differentNationNum;
    case sbcObjective::differentNationNumMin: return differentNationNumMin;
    }
    return notSet;
}

bool sbcObjectives::has(sbcObjective objective) const
{
    if (objective == sbcObjective::playerCard)
        return playerCard != cardNotSet;
    return number(objective) != notSet;
}

int sbcObjectives::total() const
{
    int n = 0;
    // With playerNum, minRating, sameLeagueNum and playerCard set the result is 4; adding
    // sameLeagueId leaves it at 4.
    for (sbcObjective objective : all())
        n += has(objective) ? 1 : 0;
    return n;
}

std::optional<sbcObjectives> sbcObjectives::fromJson(const QJsonObject &object, QStringList *errors)
{
    // Keys that do not occur in the object leave their fields at the defaults.
    sbcObjectives record;
    QStringList problems;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        if (key == QLatin1String("playerCard")) {
            // Trimming serves the test only: "  " is refused, while " SILVA" is stored with its
            // space.
            if (!value.isString() || value.toString().trimmed().isEmpty())
                problems.append(QStringLiteral("playerCard must be a name to look for"));
            else
                record.playerCard = value.toString();
            // The number table has no playerCard, so going on would report it as an unknown
            // objective.
            continue;
        }
        const numberField *field = nullptr;
        for (const numberField &candidate : numberFields())
            if (key == QLatin1String(candidate.name))
                field = &candidate;
        // field is still null when no name matched, so a typo such as "minRatng" is a problem and
        // not an ignored key.
        if (!field) {
            problems.append(QStringLiteral("no objective is called %1").arg(key));
            continue;
        }
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        // 75 passes; 7.5 fails because its floor is 7; the string "75" fails because it is no JSON
        // number. The upper bound is checked before the cast below, since converting a double too
        // large for int is undefined.
        if (!value.isDouble() || std::floor(number) != number || number < notSet
            || number > double(std::numeric_limits<int>::max())) {
            problems.append(QStringLiteral("%1 must be a whole number of 0 or more (or -1)").arg(key));
            continue;
        }
        record.*(field->field) = int(number);
    }

    // a group id says which club, league or nation the number is about
    const struct {
        const char *id;
        const char *num;
        int sbcObjectives::*idField;
        int sbcObjectives::*numField;
    } groups[] = {
        {"sameClubId", "sameClubNum", &sbcObjectives::sameClubId, &sbcObjectives::sameClubNum},
        {"sameLeagueId", "sameLeagueNum", &sbcObjectives::sameLeagueId, &sbcObjectives::sameLeagueNum},
        {"sameNationId", "sameNationNum", &sbcObjectives::sameNationId, &sbcObjectives::sameNationNum},
    };
    // This has to wait until the loop is done: QJsonObject goes through its keys in sorted order,
    // so "sameClubId" arrives before "sameClubNum". A number without an id is accepted, an id
    // without a number is not.
    for (const auto &group : groups)
        if (record.*(group.idField) != notSet && record.*(group.numField) == notSet)
            problems.append(QStringLiteral("%1 is set without %2").arg(QLatin1String(group.id), QLatin1String(group.num)));

    // The loop goes on after a problem, so the caller gets the full list at once, but a single
    // entry is enough to withhold the record.
    if (!problems.isEmpty()) {
        if (errors)
            errors->append(problems);
        return std::nullopt;
    }
    return record;
}
