/*
 * Turns squad names, figures and match results into colon-separated texts and back, and stores the
 * chosen squads. The two formats treat a colon inside a name differently: the team text is read
 * from its right end and leaves the name alone, while the result text holds two names, so they are
 * escaped on writing and restored on reading. Both readers accept a number only through
 * wholeNumber. The two writers open the saved database, set their keys inside one transaction and
 * commit last.
 */
#include "rules/match/matchHandOver.h"

#include "rules/data/dbAccess.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QStringList>

namespace {
const QChar separator = QLatin1Char(':');
const QChar escape = QLatin1Char('\\');

QString escaped(const QString &name)
{
    if (!name.contains(separator) && !name.contains(escape))
        return name;
    QString out;
    out.reserve(name.size() + 4);
    for (const QChar c : name) {
        // The escape character is escaped too; otherwise a name ending in "\" would swallow the
        // separator after it and run into the goals.
        if (c == separator || c == escape)
            out += escape;
        out += c;
    }
    return out;
}

// Splits at every ":" that has no "\" before it and takes the escapes out of the fields.
QStringList unescapedFields(const QString &text)
{
    QStringList fields;
    QString field;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A "\" before any other character, or at the very end, is kept as an ordinary character.
        if (c == escape && i + 1 < text.size() && (text.at(i + 1) == separator || text.at(i + 1) == escape)) {
            field += text.at(++i);
        } else if (c == separator) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // No separator follows the last field, so it is added here; an empty text therefore gives one
    // empty field.
    fields.append(field);
    return fields;
}
} // namespace

std::optional<int> matchHandOver::wholeNumber(QStringView text)
{
    QStringView digits = text;
    if (digits.startsWith(QLatin1Char('-')))
        digits = digits.mid(1);
    // Nine digits always fit a 32-bit int, so toInt below cannot overflow. A lone "-" has no
    // digits left and is refused here.
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return text.toInt();
}

QString matchHandOver::formatTeam(const QString &name, int chemistry, int rating)
{
    return name + separator + QString::number(chemistry) + separator + QString::number(rating);
}

teamHandOver matchHandOver::parseTeam(const QString &text)
{
    teamHandOver team;
    team.name = text;
    const qsizetype last = text.lastIndexOf(separator);
    // Covers no separator (-1) and one at the very start (0), where last - 1 would be -1 and
    // lastIndexOf would search from the end again.
    if (last <= 0)
        return team;
    const qsizetype before = text.lastIndexOf(separator, last - 1);
    if (before < 0)
        return team;
    // In "Zembra FC:87:83" before is 9 and last is 12, so two characters from index 10 give "87".
    const auto chemistry = wholeNumber(QStringView(text).mid(before + 1, last - before - 1));
    const auto rating = wholeNumber(QStringView(text).mid(last + 1));
    // One bad figure makes the whole text the name, as set at the top.
    if (!chemistry || !rating)
        return team;
    team.name = text.left(before);
    team.chemistry = *chemistry;
    team.rating = *rating;
    team.hasFigures = true;
    return team;
}

QString matchHandOver::formatEndGame(const QString &team1Name, int team1Goals, const QString &team2Name,
                                     int team2Goals)
{
    return escaped(team1Name) + separator + QString::number(team1Goals) + separator + escaped(team2Name)
        + separator + QString::number(team2Goals);
}

std::optional<endGameHandOver> matchHandOver::parseEndGame(const QString &text)
{
    const QStringList fields = unescapedFields(text);
    if (fields.size() < 4)
        return std::nullopt;
    const auto team2Goals = wholeNumber(fields.last());
    if (!team2Goals)
        return std::nullopt;
    // fields: name 1 (one or more), goals 1, name 2 (one or more), goals 2
    for (qsizetype goals1 = 1; goals1 + 2 < fields.size(); ++goals1) {
        const auto team1Goals = wholeNumber(fields.at(goals1));
        if (!team1Goals)
            continue;
        endGameHandOver result;
        result.team1Name = fields.mid(0, goals1).join(separator);
        result.team1Goals = *team1Goals;
        result.team2Name = fields.mid(goals1 + 1, fields.size() - goals1 - 2).join(separator);
        result.team2Goals = *team2Goals;
        return result;
    }
    return std::nullopt;
}

void matchHandOver::writeChosenSquads(const QString &team1Name, const QString &team2Name)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction both = saved.transaction();
    settingsStore::setString(keys::team1, team1Name);
    settingsStore::setString(keys::team2, team2Name);
    // An exception from either write leaves before this line, so one name is not committed without
    // the other.
    both.commit();
}

void matchHandOver::writePrepared(const std::optional<QString> &team1, int t1Tactic, const std::optional<QString> &team2)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction all = saved.transaction();
    // The tactic belongs to team 1's choice: without team1, t1Tactic is ignored and the stored one
    // stays.
    if (team1) {
        settingsStore::setString(keys::team1, *team1);
        settingsStore::setInt(keys::t1Tactic, t1Tactic);
    }
    if (team2)
        settingsStore::setString(keys::team2, *team2);
    all.commit();
}
