/*
 * Reads formation templates from JSON and checks them against the rules of a formation or of a
 * challenge layout. A load by name passes through the path loader and the text parser to the
 * object parser, and a failure at any stage returns no template and adds its reasons to the
 * optional error list. The object parser reads the slots before the links, because links name
 * slots in the file but are held as slot indices, and it ends with the same rule check that is
 * open to callers. Changing the slot order of a finished template would therefore break its links
 * as well as the keeper rule.
 */
#include "rules/squad/formationTemplate.h"

#include "rules/data/devLog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

namespace {
// Adds a slash only where one is needed: ":/" and "Formations" give ":/Formations", "data" gives
// "data/Formations", and an empty root leaves the path relative.
QString joinRoot(const QString &root, const QString &relative)
{
    if (root.isEmpty() || root.endsWith(QLatin1Char('/')))
        return root + relative;
    return root + QLatin1Char('/') + relative;
}

// The error list is optional; with a null pointer the text is dropped.
void note(QStringList *errors, const QString &text)
{
    if (errors)
        errors->append(text);
}
} // namespace

// Built once on the first call and shared by reference. The comparison with it is case-sensitive,
// so "gk" is no known code.
const QStringList &formationTemplate::positionCodes()
{
    static const QStringList codes = {
        "GK",
        "RB", "CB", "LB", "RWB", "LWB",
        "CDM", "CM", "CAM", "RM", "LM",
        "RW", "LW", "RF", "LF", "CF", "ST",
    };
    return codes;
}

// "CB-1" gives "CB". A name that starts with the hyphen gives an empty code, which validate
// reports as unknown.
QString formationTemplate::positionOf(const QString &slotName)
{
    const qsizetype hyphen = slotName.indexOf(QLatin1Char('-'));
    return hyphen < 0 ? slotName : slotName.left(hyphen);
}

// Works by a list of permitted characters, so both kinds of slash fail without being named: "4-4-2
// (2)" passes, "a/b" does not.
bool formationTemplate::isSafeName(const QString &name)
{
    if (name.isEmpty() || name.size() > 64 || name.contains(QLatin1String("..")))
        return false;
    // A single "." gets past the ".." test above and is stopped here.
    if (name.front() == QLatin1Char('.') || name.front() == QLatin1Char(' '))
        return false;
    // The ranges are spelled out because QChar::isLetter would also admit letters outside ASCII.
    for (const QChar c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!plain && !QStringLiteral(" -_.()").contains(c))
            return false;
    }
    return true;
}

std::optional<formationTemplate> formationTemplate::fromJson(const QByteArray &json, QStringList *errors, kind rules)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Checked before the shape: a failed parse leaves a null document, which would otherwise be
    // reported as not being an object and lose the position of the error.
    if (parseError.error != QJsonParseError::NoError) {
        note(errors, QStringLiteral("not JSON: %1 at %2").arg(parseError.errorString()).arg(parseError.offset));
        return std::nullopt;
    }
    if (!doc.isObject()) {
        note(errors, QStringLiteral("the template is not a JSON object"));
        return std::nullopt;
    }
    return fromJsonObject(doc.object(), errors, rules);
}

std::optional<formationTemplate> formationTemplate::fromJsonObject(const QJsonObject &root, QStringList *errors,
                                                                   kind rules)
{
    // A missing key reads as undefined, so absent and mistyped arrays are caught together. Nothing
    // further can be checked without both.
    if (!root.value(QLatin1String("slots")).isArray() || !root.value(QLatin1String("links")).isArray()) {
        note(errors, QStringLiteral("a template needs a \"slots\" and a \"links\" array"));
        return std::nullopt;
    }

    formationTemplate t;
    // Problems are gathered instead of stopping at the first, so one attempt tells the author of a
    // template everything that was found.
    QStringList problems;
    const QJsonArray slotArray = root.value(QLatin1String("slots")).toArray();
    for (qsizetype i = 0; i < slotArray.size(); ++i) {
        // An entry that is not an object becomes an empty one here and fails the test of its
        // fields below.
        const QJsonObject s = slotArray.at(i).toObject();
        const QJsonValue name = s.value(QLatin1String("name"));
        const QJsonValue x = s.value(QLatin1String("x"));
        const QJsonValue y = s.value(QLatin1String("y"));
        if (!name.isString() || !x.isDouble() || !y.isDouble()) {
            problems.append(QStringLiteral("slot %1 needs a text \"name\" and numbers \"x\" and \"y\"").arg(i));
            // Skipping a slot shifts the indices of those after it. That does no harm, because the
            // recorded problem already keeps the template from being returned.
            continue;
        }
        formationSlot slot;
        slot.name = name.toString();
        slot.position = positionOf(slot.name);
        slot.x = x.toDouble();
        slot.y = y.toDouble();
        const QJsonValue locked = s.value(QLatin1String("locked"));
        // A missing "locked" means an open slot, but a value of another type is reported, since
        // toBool would quietly turn it into false.
        if (!locked.isUndefined() && !locked.isBool())
            problems.append(QStringLiteral("slot %1 has a \"locked\" that is not true or false").arg(slot.name));
        slot.locked = locked.toBool(false);
        t.playerSlots.append(slot);
    }

    const QJsonArray linkArray = root.value(QLatin1String("links")).toArray();
    for (qsizetype i = 0; i < linkArray.size(); ++i) {
        const QJsonArray pair = linkArray.at(i).toArray();
        if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString()) {
            problems.append(QStringLiteral("link %1 is not a pair of slot names").arg(i + 1));
            continue;
        }
        formationLink link;
        // Names become indices here, which is why all slots must have been read. An unknown name
        // gives -1, and of two slots with one name the first is taken.
        link.object1 = t.slotIndex(pair.at(0).toString());
        link.object2 = t.slotIndex(pair.at(1).toString());
        if (link.object1 < 0 || link.object2 < 0)
            problems.append(QStringLiteral("link %1 (%2, %3) names a slot that does not exist")
                                .arg(i + 1).arg(pair.at(0).toString(), pair.at(1).toString()));
        // A link with an index of -1 is added all the same. validate then reports it in shorter
        // words, and the loop below drops that repeat.
        t.links.append(link);
    }

    // an unknown slot name was reported above, with the names
    for (const QString &p : t.validate(rules))
        if (!problems.contains(p) && !p.endsWith(QLatin1String("names a slot that does not exist")))
            problems.append(p);
    if (!problems.isEmpty()) {
        if (errors)
            errors->append(problems);
        return std::nullopt;
    }
    return t;
}

// The path is checked part by part because a slash is not a permitted character:
// "Formations/4-4-2" passes as two parts, while a leading or doubled slash leaves an empty part
// and is refused. The root is not checked.
std::optional<formationTemplate> formationTemplate::loadPath(const QString &resourcePath, const QString &root,
                                                             QStringList *errors)
{
    const QStringList parts = resourcePath.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (!isSafeName(part)) {
            qCWarning(lcSquad) << "refusing template path" << resourcePath;
            note(errors, QStringLiteral("not a template path: %1").arg(resourcePath));
            return std::nullopt;
        }
    }
    QFile file(joinRoot(root, resourcePath + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSquad) << "no template" << file.fileName();
        note(errors, QStringLiteral("no template at %1").arg(file.fileName()));
        return std::nullopt;
    }
    // A list of its own lets the log show the reasons even when the caller passes no error list.
    QStringList problems;
    // No kind is passed, so the rules of a formation apply: eleven slots and none of them locked.
    std::optional<formationTemplate> t = fromJson(file.readAll(), &problems);
    if (!t)
        qCWarning(lcSquad) << "broken template" << file.fileName() << problems;
    if (errors)
        errors->append(problems);
    return t;
}

std::optional<formationTemplate> formationTemplate::loadFormation(const QString &name, const QString &root,
                                                                  QStringList *errors)
{
    // The name must be checked whole before it is joined: loadPath would split "a/b" into two
    // acceptable parts and look in a subfolder.
    if (!isSafeName(name)) {
        qCWarning(lcSquad) << "refusing formation name" << name;
        note(errors, QStringLiteral("not a formation name: %1").arg(name));
        return std::nullopt;
    }
    return loadPath(QStringLiteral("Formations/") + name, root, errors);
}

QStringList formationTemplate::formationNames(const QString &root)
{
    QDir dir(joinRoot(root, QStringLiteral("Formations")));
    QStringList names;
    for (const QString &file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        // Cuts off the five characters of ".json". Names that loadFormation would refuse are left
        // out, but the files are not opened, so a listed formation can still fail to load.
        const QString name = file.chopped(5);
        if (isSafeName(name))
            names.append(name);
    }
    return names;
}

// Needs no parsed file: it also checks what the parser guarantees, such as the position field and
// the index range of links, so it works on a template filled in by code.
QStringList formationTemplate::validate(kind rules) const
{
    QStringList problems;
    const bool challenge = rules == kind::challenge;
    if (!challenge && playerSlots.size() != slotCount)
        problems.append(QStringLiteral("the formation has %1 slots, not %2").arg(playerSlots.size()).arg(slotCount));
    if (challenge && (playerSlots.isEmpty() || playerSlots.size() > slotCount))
        problems.append(QStringLiteral("the layout has %1 slots, 1 to %2").arg(playerSlots.size()).arg(slotCount));

    // Names must be unique because links are resolved by name and slotIndex returns the first
    // match.
    QSet<QString> names;
    for (const formationSlot &s : playerSlots) {
        if (s.name.isEmpty())
            problems.append(QStringLiteral("a slot has no name"));
        else if (names.contains(s.name))
            problems.append(QStringLiteral("two slots are named %1").arg(s.name));
        names.insert(s.name);
        if (s.position != positionOf(s.name))
            problems.append(QStringLiteral("slot %1 carries the position %2").arg(s.name, s.position));
        if (!positionCodes().contains(positionOf(s.name)))
            problems.append(QStringLiteral("slot %1 has no known position code").arg(s.name));
        // Written as a negated range so that NaN, which fails every comparison, is reported too.
        // The edges 0 and 1 are on the pitch.
        if (!(s.x >= 0.0 && s.x <= 1.0 && s.y >= 0.0 && s.y <= 1.0))
            problems.append(QStringLiteral("slot %1 stands off the pitch").arg(s.name));
        if (s.locked && !challenge)
            problems.append(QStringLiteral("slot %1 is locked; only a challenge layout locks slots").arg(s.name));
    }

    // The match sorts the players into lines by slot code in slot order and takes the last of the
    // back line (GK, RB, CB, LB) for its keeper: one keeper, and no back-line slot after him.
    const QStringList backLine = {QStringLiteral("GK"), QStringLiteral("RB"), QStringLiteral("CB"),
                                  QStringLiteral("LB")};
    int keepers = 0;
    // Ends as the last back-line slot: RB, CB-1, CB-2, LB, GK leaves "GK", while GK followed by RB
    // leaves "RB" and is reported. The order is only judged once there is exactly one keeper.
    QString lastOfBackLine;
    for (const formationSlot &s : playerSlots) {
        const QString code = positionOf(s.name);
        keepers += code == QLatin1String("GK") ? 1 : 0;
        if (backLine.contains(code))
            lastOfBackLine = s.name;
    }
    // a challenge squad never plays a match, so it may have any back line
    if (!challenge && keepers != 1)
        problems.append(QStringLiteral("the formation has %1 keepers, not 1").arg(keepers));
    else if (!challenge && positionOf(lastOfBackLine) != QLatin1String("GK"))
        problems.append(QStringLiteral("slot %1 comes after the keeper; the keeper must be the last of GK, RB, CB and LB")
                            .arg(lastOfBackLine));

    if (links.size() > maxLinks)
        problems.append(QStringLiteral("%1 links, at most %2").arg(links.size()).arg(maxLinks));
    const int n = int(playerSlots.size());
    QSet<QPair<int, int>> seen;
    QList<int> linkCount(n, 0);
    for (qsizetype i = 0; i < links.size(); ++i) {
        const formationLink &l = links.at(i);
        // Comes first because the indices are used below to read slot names and to count links,
        // where one out of range would be invalid.
        if (l.object1 < 0 || l.object1 >= n || l.object2 < 0 || l.object2 >= n) {
            problems.append(QStringLiteral("link %1 names a slot that does not exist").arg(i + 1));
            continue;
        }
        if (l.object1 == l.object2) {
            problems.append(QStringLiteral("link %1 joins %2 with itself").arg(i + 1).arg(playerSlots.at(l.object1).name));
            continue;
        }
        // The smaller index goes first, so 2 to 5 and 5 to 2 make the same key and count as one
        // link.
        const QPair<int, int> key(qMin(l.object1, l.object2), qMax(l.object1, l.object2));
        if (seen.contains(key))
            problems.append(QStringLiteral("link %1 joins %2 and %3 a second time")
                                .arg(i + 1).arg(playerSlots.at(l.object1).name, playerSlots.at(l.object2).name));
        seen.insert(key);
        ++linkCount[l.object1];
        ++linkCount[l.object2];
    }
    // every slot that takes a player links to another, unless a challenge has only one such slot
    int open = 0;
    for (const formationSlot &s : playerSlots)
        open += s.locked ? 0 : 1;
    // Nameless slots were reported above and are passed over. A link to a locked slot counts as a
    // link. In a challenge with a single open slot that slot may stand alone; with two open slots,
    // each without a link is reported.
    for (int i = 0; i < n; ++i)
        if (linkCount.at(i) == 0 && !playerSlots.at(i).name.isEmpty() && !playerSlots.at(i).locked
            && (!challenge || open > 1))
            problems.append(QStringLiteral("slot %1 has no link").arg(playerSlots.at(i).name));
    return problems;
}

int formationTemplate::slotIndex(const QString &slotName) const
{
    for (qsizetype i = 0; i < playerSlots.size(); ++i)
        if (playerSlots.at(i).name == slotName)
            return int(i);
    return -1;
}

QStringList formationTemplate::slotPositions() const
{
    QStringList positions;
    for (const formationSlot &s : playerSlots)
        positions.append(s.position);
    return positions;
}

// An index of -1 from slotIndex gives false on a validated template, whose links hold only
// existing slots.
bool formationTemplate::linked(int a, int b) const
{
    for (const formationLink &l : links)
        if ((l.object1 == a && l.object2 == b) || (l.object1 == b && l.object2 == a))
            return true;
    return false;
}
