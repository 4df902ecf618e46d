/*
 * Turns a challenge's JSON text into a checked layout, or into a list of reasons for refusing it.
 * load checks the id, builds the path and hands the file's bytes to fromJson, where the formation,
 * objectives and reward readers all add to one problem list before anything is decided. A layout
 * comes back only when that list is empty, so a caller does not get a half-read one. layoutIds
 * puts a folder listing through the same id check that load uses.
 */
#include "rules/challenges/challengeLayout.h"

#include "rules/data/devLog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
const QString prefabs = QStringLiteral("Sbc/Prefabs");

QString joinRoot(const QString &root, const QString &relative)
{
    // The default root ":/" already ends in a slash, so it gives ":/Sbc/Prefabs" and not a doubled
    // slash; an empty root leaves the path relative.
    if (root.isEmpty() || root.endsWith(QLatin1Char('/')))
        return root + relative;
    return root + QLatin1Char('/') + relative;
}

// A reward list as text.
void readReward(const QJsonObject &rewards, const char *key, QString &out, QStringList &problems)
{
    const QJsonValue value = rewards.value(QLatin1String(key));
    // A missing key leaves the text empty without complaint. JSON null is not undefined, so
    // "coins": null is reported, and so is a bare number such as 5000.
    if (value.isUndefined())
        return;
    if (value.isString())
        out = value.toString().trimmed();
    else
        problems.append(QStringLiteral("the reward \"%1\" is not a reward list").arg(QLatin1String(key)));
}
} // namespace

bool challengeLayout::isSafeId(const QString &challengeId)
{
    if (challengeId.isEmpty() || challengeId.size() > 64)
        return false;
    // Only ASCII ranges pass, so "é" fails. With "." and "/" ruled out, an id cannot step out of
    // its folder or bring its own extension.
    for (const QChar c : challengeId) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!plain)
            return false;
    }
    return true;
}

QString challengeLayout::resourcePath(const QString &challengeId)
{
    return prefabs + QLatin1Char('/') + challengeId;
}

std::optional<challengeLayout> challengeLayout::fromJson(const QByteArray &json, QStringList *errors)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (errors)
            errors->append(parseError.error != QJsonParseError::NoError
                               ? QStringLiteral("not JSON: %1 at %2").arg(parseError.errorString()).arg(parseError.offset)
                               : QStringLiteral("the layout is not a JSON object"));
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    QStringList problems;

    // The slots and links sit at the top level, so the whole root object is passed on. A failure
    // here does not stop the parse, which lets one run report the faults of every section.
    std::optional<formationTemplate> formation =
        formationTemplate::fromJsonObject(root, &problems, formationTemplate::kind::challenge);

    const QJsonValue objectivesValue = root.value(QLatin1String("objectives"));
    std::optional<sbcObjectives> objectives;
    if (objectivesValue.isUndefined())
        objectives = sbcObjectives(); // a challenge without objectives
    else if (!objectivesValue.isObject())
        problems.append(QStringLiteral("\"objectives\" is not an object"));
    else
        objectives = sbcObjectives::fromJson(objectivesValue.toObject(), &problems);

    challengeLayout layout;
    const QJsonValue rewardsValue = root.value(QLatin1String("rewards"));
    if (rewardsValue.isObject()) {
        const QJsonObject rewards = rewardsValue.toObject();
        readReward(rewards, "players", layout.rewardPlayer, problems);
        readReward(rewards, "coins", layout.rewardCoins, problems);
        readReward(rewards, "packs", layout.rewardPack, problems);
        // A misspelt key such as "coin" refuses the layout instead of quietly losing the reward.
        for (auto it = rewards.begin(); it != rewards.end(); ++it)
            if (!QStringList{"players", "coins", "packs"}.contains(it.key()))
                problems.append(QStringLiteral("no reward is called %1").arg(it.key()));
    } else if (!rewardsValue.isUndefined()) {
        problems.append(QStringLiteral("\"rewards\" is not an object"));
    }

    // The comparison needs both parts, so it waits until both were read. With 11 slots of which 3
    // are locked, 8 are open: playerNum 8 passes and 9 is a problem.
    if (formation && objectives) {
        int open = 0;
        for (const formationSlot &s : formation->playerSlots)
            open += s.locked ? 0 : 1;
        if (objectives->playerNum > open)
            problems.append(QStringLiteral("playerNum %1 asks for more players than the %2 open slots")
                                .arg(objectives->playerNum).arg(open));
    }

    // A problem in the rewards alone is enough to refuse, even when formation and objectives were
    // both read.
    if (!formation || !objectives || !problems.isEmpty()) {
        if (errors)
            errors->append(problems);
        return std::nullopt;
    }
    layout.formation = *formation;
    layout.objectives = *objectives;
    return layout;
}

std::optional<challengeLayout> challengeLayout::load(const QString &challengeId, const QString &root, QStringList *errors)
{
    if (!isSafeId(challengeId)) {
        qCWarning(lcChallenges) << "refusing challenge id" << challengeId;
        if (errors)
            errors->append(QStringLiteral("not a challenge id: %1").arg(challengeId));
        return std::nullopt;
    }
    QFile file(joinRoot(root, resourcePath(challengeId) + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcChallenges) << "no layout for the challenge" << challengeId << "at" << file.fileName();
        if (errors)
            errors->append(QStringLiteral("no layout at %1").arg(file.fileName()));
        return std::nullopt;
    }
    // Collected locally so that the log can show the reasons even when the caller passed no error
    // list.
    QStringList problems;
    std::optional<challengeLayout> layout = fromJson(file.readAll(), &problems);
    if (!layout)
        qCWarning(lcChallenges) << "broken layout" << file.fileName() << problems;
    if (errors)
        errors->append(problems);
    return layout;
}

QStringList challengeLayout::layoutIds(const QString &root)
{
    QDir dir(joinRoot(root, prefabs));
    QStringList ids;
    for (const QString &file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        // Cuts the five characters of ".json". A file whose name is not a valid id is left out,
        // because load would refuse it.
        const QString id = file.chopped(5);
        if (isSafeId(id))
            ids.append(id);
    }
    return ids;
}

int challengeLayout::openSlots() const
{
    int n = 0;
    for (const formationSlot &s : formation.playerSlots)
        n += s.locked ? 0 : 1;
    return n;
}
