/*
 * Checks formation templates, which are JSON files naming eleven slots and the links between them,
 * from both sides: shipped ones must load and keep the layout rules, and altered ones must be
 * refused with the right reason. The helpers read a shipped file as plain JSON, change one thing
 * in a copy and pass the bytes to fromJson, so the loader is not used to prepare its own input.
 * Much of it protects one rule of slot order: the match takes the last GK, RB, CB or LB for the
 * keeper. The remaining tests cover how a slot name yields its position and which names may be
 * looked up in the folder. The tests only read the content folder and share no changing state.
 */
#include "rules/squad/formationTemplate.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <cmath>

namespace {
// The build must define the macro as a string literal for the folder that contains Formations.
const QString contentDir = QStringLiteral(ZEMBRA_CONTENT_DIR);

// The groups of the slot order: 0 defender, 1 keeper, 2 midfielder, 3 forward
int lineOf(const QString &code)
{
    // Wing-backs count as defenders here, although matchDefenceLine leaves them out.
    if (QStringList{"RB", "CB", "LB", "RWB", "LWB"}.contains(code))
        return 0;
    // The keeper's number lies between defenders and midfielders, so comparing neighbours with >=
    // is enough to check the slot order.
    if (code == "GK")
        return 1;
    if (QStringList{"CDM", "CM", "CAM", "RM", "LM"}.contains(code))
        return 2;
    // Any other code ends up here, even an unknown one, so this function cannot be used to detect
    // bad codes.
    return 3;
}

// The slot names the match puts into its defence line, in slot order: every slot coded GK, RB,
// CB or LB. The match takes the last of them for the keeper.
QStringList matchDefenceLine(const formationTemplate &f)
{
    // Stays empty if no slot has one of the four codes. Callers use last(), which needs at least
    // one entry.
    QStringList line;
    for (const formationSlot &s : f.playerSlots)
        if (QStringList{"GK", "RB", "CB", "LB"}.contains(s.position))
            line.append(s.name);
    return line;
}

// A sound 4-4-2 as JSON, for breaking one rule at a time.
QJsonObject soundTemplate()
{
    QFile f(contentDir + "/Formations/4-4-2.json");
    // Ends the whole program, because without this file the rows built from it would mean nothing.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no 4-4-2 in the content folder");
    return QJsonDocument::fromJson(f.readAll()).object();
}

QByteArray toJson(const QJsonObject &o)
{
    return QJsonDocument(o).toJson();
}

// Replaces one slot in a copy of the template and leaves the links alone. If the new slot has
// another name, links to the old one no longer match, so more than one rule can be broken.
QJsonObject withSlot(QJsonObject t, int index, const QJsonObject &slot)
{
    // toArray gives a copy, so the changed array has to be stored back under "slots" or the edit
    // is lost.
    QJsonArray playerSlots = t["slots"].toArray();
    playerSlots[index] = slot;
    t["slots"] = playerSlots;
    return t;
}

// Replaces the whole list, so a caller that wants to add a link first copies the sound ones.
QJsonObject withLinks(QJsonObject t, const QJsonArray &links)
{
    t["links"] = links;
    return t;
}

// Coordinates are fractions of the pitch. x grows to the right with 0.5 as the centre, and y grows
// towards the own goal, where a keeper stands at about 0.9.
QJsonObject slotAt(const QString &name, double x, double y)
{
    return QJsonObject{{"name", name}, {"x", x}, {"y", y}};
}

// Returns the raw JSON without any rule being checked, so it can be altered before fromJson sees
// it.
QJsonObject shippedTemplate(const QString &name)
{
    QFile f(contentDir + "/Formations/" + name + ".json");
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no %s in the content folder", qPrintable(name));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The template with the named slot moved to another place in the slot order.
QJsonObject withSlotMoved(QJsonObject t, const QString &name, int index)
{
    QJsonArray playerSlots = t["slots"].toArray();
    for (qsizetype i = 0; i < playerSlots.size(); ++i) {
        if (playerSlots.at(i).toObject()["name"].toString() == name) {
            const QJsonValue slot = playerSlots.takeAt(i);
            // The index counts places after the slot has been taken out. With RB, CB-1, CB-2, LB,
            // GK, moving CB-2 to 4 gives RB, CB-1, LB, GK, CB-2.
            playerSlots.insert(index, slot);
            t["slots"] = playerSlots;
            // Returns at once, because the array has just changed under the loop.
            return t;
        }
    }
    // qFatal does not return, so a mistyped slot name stops the run and no unchanged template is
    // passed on.
    qFatal("no slot %s", qPrintable(name));
}

// The template with one slot renamed, in its links too, so that only the name changes.
QJsonObject withSlotRenamed(QJsonObject t, const QString &from, const QString &to)
{
    QJsonArray playerSlots = t["slots"].toArray();
    for (qsizetype i = 0; i < playerSlots.size(); ++i) {
        QJsonObject slot = playerSlots.at(i).toObject();
        if (slot["name"].toString() == from) {
            slot["name"] = to;
            // slot is a copy, so the new name takes effect only when it is written back into the
            // array.
            playerSlots[i] = slot;
        }
    }
    QJsonArray links;
    for (const QJsonValue &l : t["links"].toArray()) {
        QJsonArray pair = l.toArray();
        // Both ends are compared, since the renamed slot may stand first or second in a link.
        for (qsizetype k = 0; k < pair.size(); ++k)
            if (pair.at(k).toString() == from)
                pair[k] = to;
        links.append(pair);
    }
    t["slots"] = playerSlots;
    t["links"] = links;
    return t;
}
} // namespace

class tst_formationTemplate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theGameShipsTheFormationsPlayersKnow()
    {
        // The names below are a minimum: the folder may hold more formations, and the next test
        // covers those as well.
        const QStringList names = formationTemplate::formationNames(contentDir);
        for (const char *known : {"4-4-2", "4-3-3", "4-2-3-1", "4-1-2-1-2", "4-3-2-1", "4-5-1", "3-5-2", "3-4-3",
                                  "5-3-2", "5-2-1-2"})
            QVERIFY2(names.contains(QString(known)), known);
        // every file in the folder is a formation the game can name
        QCOMPARE(QDir(contentDir + "/Formations").entryList({"*.json"}, QDir::Files).size(), names.size());
    }

    void everyShippedFormationIsSound_data()
    {
        QTest::addColumn<QString>("name");
        // One row per formation found in the folder, so a newly added file is tested without a
        // change here.
        for (const QString &name : formationTemplate::formationNames(contentDir))
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyShippedFormationIsSound()
    {
        QFETCH(QString, name);
        QStringList errors;
        const auto loaded = formationTemplate::loadFormation(name, contentDir, &errors);
        QVERIFY2(loaded, qPrintable(errors.join("; ")));
        const formationTemplate &f = *loaded;
        // Loading has already succeeded, so this checks that validate agrees when it is called on
        // the finished object.
        QVERIFY2(f.validate().isEmpty(), qPrintable(f.validate().join("; ")));
        QCOMPARE(f.playerSlots.size(), 11);
        QVERIFY(!f.links.isEmpty());
        QVERIFY(f.links.size() <= 23);

        // the formation's name tells its lines from the back: "4-2-3-1" has four defenders, ...
        const QList<QString> counts = name.split('-');
        int outfield = 0;
        for (const QString &c : counts)
            outfield += c.toInt();
        // The keeper is not part of the name: 4+2+3+1 makes 10, and the GK slot is the eleventh.
        QCOMPARE(outfield, 10);
        int defenders = 0;
        for (const formationSlot &s : f.playerSlots)
            defenders += lineOf(s.position) == 0 ? 1 : 0;
        // Wing-backs are included in this count, so 5-3-2 has five defenders although two of them
        // are RWB and LWB.
        QCOMPARE(defenders, counts.first().toInt());

        // the match takes the last of its defence line for the keeper: that must be the GK slot,
        // the only one of its kind
        const int keeper = f.slotIndex("GK");
        // slotIndex gives -1 for a name that does not exist, and the index is used for lookups
        // further down.
        QVERIFY2(keeper >= 0, "no slot named GK");
        QCOMPARE(matchDefenceLine(f).last(), QString("GK"));
        // Counts position codes and not names, so a second keeper called GK-2 would be found too.
        QCOMPARE(f.slotPositions().count("GK"), 1);

        // slot order: defenders from the right flank to the left, the keeper, midfielders,
        // forwards; the keeper alone stands lowest
        for (int i = 1; i < f.playerSlots.size(); ++i)
            QVERIFY2(lineOf(f.playerSlots.at(i).position) >= lineOf(f.playerSlots.at(i - 1).position),
                     qPrintable(f.playerSlots.at(i).name));
        // Every slot before the keeper must be a defender, and x must fall strictly from one to
        // the next, which is right to left.
        for (int i = 0; i < keeper; ++i) {
            QCOMPARE(lineOf(f.playerSlots.at(i).position), 0);
            if (i > 0)
                QVERIFY2(f.playerSlots.at(i).x < f.playerSlots.at(i - 1).x, qPrintable(f.playerSlots.at(i).name));
        }
        // The strict comparison means that no other slot may even share the keeper's height.
        for (int i = 0; i < f.playerSlots.size(); ++i)
            if (i != keeper)
                QVERIFY2(f.playerSlots.at(i).y < f.playerSlots.at(keeper).y, qPrintable(f.playerSlots.at(i).name));

        // suffixes only where a code repeats
        for (const formationSlot &s : f.playerSlots) {
            // The slot counts itself, so 1 means the code is unique. LB stands without a suffix,
            // while two centre-backs must be CB-1 and CB-2.
            int same = 0;
            for (const formationSlot &t : f.playerSlots)
                same += t.position == s.position ? 1 : 0;
            QCOMPARE(s.name.contains('-'), same > 1);
        }

        // the keeper links only with the back line; right-side players stand right of the centre
        for (const formationLink &l : f.links) {
            // A link may name the keeper at either end, so the other end is picked before its line
            // is checked.
            if (l.object1 == keeper || l.object2 == keeper)
                QCOMPARE(lineOf(f.playerSlots.at(l.object1 == keeper ? l.object2 : l.object1).position), 0);
        }
        for (const formationSlot &s : f.playerSlots) {
            // The first letter covers RB, RWB and RM at once. A flank player exactly on the centre
            // line fails, here and on the left.
            if (s.position.startsWith('R'))
                QVERIFY2(s.x > 0.5, qPrintable(s.name));
            if (s.position.startsWith('L'))
                QVERIFY2(s.x < 0.5, qPrintable(s.name));
        }

        // each player links with his nearest teammate, and every card can reach every other
        for (int i = 0; i < f.playerSlots.size(); ++i) {
            int nearest = -1;
            // Larger than any distance on a pitch whose sides are 1 long, so the first teammate
            // looked at always replaces it.
            double best = 1e9;
            for (int j = 0; j < f.playerSlots.size(); ++j) {
                if (j == i)
                    continue;
                const double d = std::hypot(f.playerSlots.at(i).x - f.playerSlots.at(j).x, f.playerSlots.at(i).y - f.playerSlots.at(j).y);
                // Strictly less, so of two teammates at the same distance the one earlier in the
                // slot order counts as nearest.
                if (d < best) {
                    best = d;
                    nearest = j;
                }
            }
            QVERIFY2(f.linked(i, nearest), qPrintable(f.playerSlots.at(i).name + " - " + f.playerSlots.at(nearest).name));
        }
        // Starts from slot 0 and spreads along the links. If any part of the team is cut off, the
        // set ends up smaller than eleven.
        QSet<int> reached{0};
        for (bool grew = true; grew;) {
            grew = false;
            for (const formationLink &l : f.links) {
                // True when exactly one end has been reached, and then both are inserted, which
                // adds the missing one. Passes repeat until nothing is added, because a link may
                // come earlier in the list than the one that makes it reachable.
                if (reached.contains(l.object1) != reached.contains(l.object2)) {
                    reached.insert(l.object1);
                    reached.insert(l.object2);
                    grew = true;
                }
            }
        }
        QCOMPARE(reached.size(), 11);
    }

    void aTemplateReadsAsWritten()
    {
        const auto f = formationTemplate::loadFormation("4-2-3-1", contentDir);
        QVERIFY(f);
        QCOMPARE(f->slotPositions(),
                 (QStringList{"RB", "CB", "CB", "LB", "GK", "CDM", "CDM", "RM", "CAM", "LM", "ST"}));
        QCOMPARE(f->playerSlots.at(1).name, QString("CB-1"));
        QCOMPARE(f->playerSlots.at(4).name, QString("GK"));
        QCOMPARE(f->playerSlots.at(4).x, 0.5);
        QCOMPARE(f->playerSlots.at(4).y, 0.9);
        QCOMPARE(f->slotIndex("CDM-2"), 6);
        // The lookup needs the full name: CDM is only the position of CDM-1 and CDM-2, so it finds
        // nothing.
        QCOMPARE(f->slotIndex("CDM"), -1);
        // the first link joins the keeper and the first centre-back, in that order
        QCOMPARE(f->links.at(0).object1, 4);
        // The file names its slots, but a loaded link holds their indexes: 4 is GK and 1 is CB-1.
        QCOMPARE(f->links.at(0).object2, 1);
        // Asked the other way round from how the link is written, since a link has no direction.
        QVERIFY(f->linked(1, 4));
        QVERIFY(!f->linked(4, 10));
    }

    void slotPositionIsTheNameBeforeTheHyphen()
    {
        QCOMPARE(formationTemplate::positionOf("CB-1"), QString("CB"));
        QCOMPARE(formationTemplate::positionOf("ST"), QString("ST"));
        // The cut is made at the first hyphen, so later ones do not matter.
        QCOMPARE(formationTemplate::positionOf("CM-left-2"), QString("CM"));
        // A name that starts with a hyphen has an empty position, which is no known code.
        QCOMPARE(formationTemplate::positionOf("-1"), QString(""));
    }

    void brokenTemplatesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        const QJsonObject sound = soundTemplate();

        QJsonObject ten = sound;
        QJsonArray playerSlots = ten["slots"].toArray();
        // Takes out ST-2, the last slot. Its links are removed below as well, so that the number
        // of slots is the only thing wrong.
        playerSlots.removeLast();
        ten["slots"] = playerSlots;
        QJsonArray links;
        for (const QJsonValue &l : sound["links"].toArray())
            if (!l.toArray().contains(QJsonValue("ST-2")))
                links.append(l);
        ten["links"] = links;
        QTest::newRow("ten slots") << toJson(ten) << "has 10 slots, not 11";

        QTest::newRow("two slots of one name")
            << toJson(withSlot(sound, 10, slotAt("ST-1", 0.4, 0.2))) << "two slots are named ST-1";
        QTest::newRow("unknown position code")
            << toJson(withSlot(sound, 10, slotAt("XX-2", 0.4, 0.2))) << "no known position code";
        // Codes are compared with their case, so "st" is not accepted as ST.
        QTest::newRow("code in small letters")
            << toJson(withSlot(sound, 10, slotAt("st-2", 0.4, 0.2))) << "st-2 has no known position code";
        QTest::newRow("off the pitch")
            << toJson(withSlot(sound, 10, slotAt("ST-2", 1.2, 0.2))) << "ST-2 stands off the pitch";

        QJsonArray badLinks = sound["links"].toArray();
        badLinks.append(QJsonArray{"ST-1", "ST-3"});
        QTest::newRow("link to a missing slot") << toJson(withLinks(sound, badLinks)) << "does not exist";
        // Starts again from the sound links, so the bad link of the row before is not carried
        // over.
        badLinks = sound["links"].toArray();
        badLinks.append(QJsonArray{"LM", "LM"});
        QTest::newRow("self link") << toJson(withLinks(sound, badLinks)) << "joins LM with itself";
        badLinks = sound["links"].toArray();
        // The row depends on the shipped 4-4-2 already joining these two.
        badLinks.append(QJsonArray{"CB-2", "GK"});
        QTest::newRow("a link twice") << toJson(withLinks(sound, badLinks)) << "joins CB-2 and GK a second time";
        badLinks = sound["links"].toArray();
        badLinks.append(QJsonArray{"ST-1"});
        QTest::newRow("half a link") << toJson(withLinks(sound, badLinks)) << "not a pair of slot names";

        // 24 distinct pairs
        QJsonArray many = sound["links"].toArray();
        const QJsonArray all = sound["slots"].toArray();
        // Adds pairs until there are 24, one above the limit. Eleven slots allow 55 pairs, so
        // there are enough to choose from.
        for (int a = 0; a < 11 && many.size() < 24; ++a)
            for (int b = a + 1; b < 11 && many.size() < 24; ++b) {
                const QJsonArray pair{all[a].toObject()["name"], all[b].toObject()["name"]};
                const QJsonArray back{all[b].toObject()["name"], all[a].toObject()["name"]};
                // Skips a pair that is present in either direction, since a repeated link would
                // break another rule as well.
                if (!many.contains(pair) && !many.contains(back))
                    many.append(pair);
            }
        QTest::newRow("24 links") << toJson(withLinks(sound, many)) << "24 links, at most 23";

        // Drops every link that names LB but keeps the slot, which leaves it standing alone.
        QJsonArray lonely;
        for (const QJsonValue &l : sound["links"].toArray())
            if (!l.toArray().contains(QJsonValue("LB")))
                lonely.append(l);
        QTest::newRow("a slot without link") << toJson(withLinks(sound, lonely)) << "slot LB has no link";

        QTest::newRow("not JSON") << QByteArray("{ \"slots\": [") << "not JSON";
        QTest::newRow("no links") << QByteArray("{ \"slots\": [] }") << "needs a \"slots\" and a \"links\" array";
        // The y value is missing. The message gives the slot's index counted from zero, so "slot
        // 2" is the third one.
        QTest::newRow("slot without position")
            << toJson(withSlot(sound, 2, QJsonObject{{"name", "CB-2"}, {"x", 0.3}})) << "slot 2 needs";

        // the match would take the last back-line player for the keeper
        QTest::newRow("keeper first")
            << toJson(withSlotMoved(sound, "GK", 0)) << "slot LB comes after the keeper";
        // The order becomes RB, CB-1, GK, CB-2, LB. Both CB-2 and LB follow the keeper, and the
        // reason names LB, the one the match would take.
        QTest::newRow("keeper between the centre-backs")
            << toJson(withSlotMoved(sound, "GK", 2)) << "slot LB comes after the keeper";
        QTest::newRow("a centre-back behind the keeper")
            << toJson(withSlotMoved(sound, "CB-2", 4)) << "slot CB-2 comes after the keeper";
        // Once RB is out, the keeper is at 3 and the midfield at 4 to 7, so index 8 lies just
        // behind the midfield.
        QTest::newRow("right-back moved behind the midfield")
            << toJson(withSlotMoved(sound, "RB", 8)) << "slot RB comes after the keeper";
        // The links are renamed along with the slot, so the missing keeper is not hidden behind
        // links to a slot that is gone.
        QTest::newRow("no keeper")
            << toJson(withSlotRenamed(sound, "GK", "CB-3")) << "has 0 keepers, not 1";
        QTest::newRow("two keepers")
            << toJson(withSlotRenamed(sound, "ST-2", "GK-2")) << "has 2 keepers, not 1";
    }
    void brokenTemplatesAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        QStringList errors;
        QVERIFY(!formationTemplate::fromJson(json, &errors));
        // Searches all the messages joined together, because one change can break several rules
        // and only the named reason matters here.
        QVERIFY2(errors.join("\n").contains(reason), qPrintable(errors.join("; ")));
        // the sound template itself passes
        QVERIFY(formationTemplate::fromJson(toJson(soundTemplate())));
    }

    void wingBacksMayStandAfterTheKeeper()
    {
        // RWB and LWB are not in the match's defence line, so they may follow the keeper; a
        // centre-back may not
        const QJsonObject fiveThreeTwo = shippedTemplate("5-3-2");
        QStringList errors;
        const auto moved = formationTemplate::fromJson(toJson(withSlotMoved(fiveThreeTwo, "GK", 4)), &errors);
        QVERIFY2(moved, qPrintable(errors.join("; ")));
        // The order is now RWB, three centre-backs, GK and LWB, so the wing-back really does stand
        // behind the keeper.
        QCOMPARE(moved->playerSlots.at(5).name, QString("LWB"));
        QCOMPARE(matchDefenceLine(*moved).last(), QString("GK"));
        // The list is used again, and old messages must not be mistaken for those of the second
        // attempt.
        errors.clear();
        // One place further forward, CB-3 falls behind the keeper and would be the last of the
        // defence line.
        QVERIFY(!formationTemplate::fromJson(toJson(withSlotMoved(fiveThreeTwo, "GK", 3)), &errors));
        QVERIFY2(errors.join("\n").contains("slot CB-3 comes after the keeper"), qPrintable(errors.join("; ")));
    }

    void aNameNeverLeavesTheFormationsFolder_data()
    {
        QTest::addColumn<QString>("name");
        // This path leads back to a file that exists, so the refusal must come from the name and
        // not from a failed lookup.
        QTest::newRow("parent folder") << "../Formations/4-4-2";
        QTest::newRow("dots") << "..";
        QTest::newRow("sub folder") << "x/4-4-2";
        QTest::newRow("absolute") << "/etc/passwd";
        // A back slash separates folders on Windows, so it is refused like the forward one.
        QTest::newRow("back slash") << "..\\4-4-2";
        QTest::newRow("hidden") << ".4-4-2";
        // Qt reads a path starting with ":/" from the resources built into the program and not
        // from the disk.
        QTest::newRow("resource root") << ":/Formations/4-4-2";
        QTest::newRow("empty") << "";
        // A pattern ending in $ also matches just before a final line break, so a check written
        // that way would accept this name.
        QTest::newRow("line break") << "4-4-2\n";
    }
    void aNameNeverLeavesTheFormationsFolder()
    {
        QFETCH(QString, name);
        QVERIFY(!formationTemplate::isSafeName(name));
        QStringList errors;
        // The name must be refused by each way in: the check itself, loading by name, which has to
        // give a reason, and loading by path.
        QVERIFY(!formationTemplate::loadFormation(name, contentDir, &errors));
        QVERIFY(!errors.isEmpty());
        QVERIFY(!formationTemplate::loadPath("Formations/" + name, contentDir));
    }

    void namesAndPaths()
    {
        QVERIFY(formationTemplate::isSafeName("4-4-2"));
        // Blanks and parentheses are allowed, so a variant of a formation can have a name of its
        // own.
        QVERIFY(formationTemplate::isSafeName("4-1-2-1-2 (wide)"));
        QVERIFY(formationTemplate::loadPath("Formations/5-3-2", contentDir));
        // The content folder may be given with or without a slash at its end.
        QVERIFY(formationTemplate::loadPath("Formations/5-3-2", contentDir + "/"));
        QStringList errors;
        // The name is acceptable but has no file, so the error is about the missing template and
        // not about the name.
        QVERIFY(!formationTemplate::loadFormation("9-0-1", contentDir, &errors));
        QVERIFY(errors.join("").contains("no template"));
        // The dots would lead to an existing formation, but the path does not start in Formations
        // and is refused.
        QVERIFY(!formationTemplate::loadPath("Sbc/Prefabs/../../Formations/4-4-2", contentDir));
        // A folder that does not exist gives an empty list and no failure.
        QVERIFY(formationTemplate::formationNames(contentDir + "/nowhere").isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_formationTemplate)
#include "tst_formationTemplate.moc"
