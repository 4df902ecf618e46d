/*
 * Checks how challenge layouts are read from JSON and what the reader refuses. Most cases start
 * from a sound fixture on disk, change one part through the small JSON helpers, turn the result
 * back into bytes and parse it, so a refusal can be traced to that change. Refusals are recognised
 * by a fragment of the error text. Other cases place cards in a squad model to see that a locked
 * slot stays empty, and check which ids may become a file path.
 */
#include "rules/challenges/challengeLayout.h"
#include "rules/squad/squadModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Challenge layouts as files: slots and links as a formation's, locked slots, the objectives and
// the rewards, and the layouts refused before a player meets them.
namespace {
const QString layoutDir = QStringLiteral(ZEMBRA_LAYOUT_DIR);

// Stops the whole run when the file cannot be opened, so a missing fixture is not mistaken for a
// refused layout. Text that is not valid JSON would come back as an empty object.
QJsonObject fixture(const QString &id)
{
    QFile f(layoutDir + "/Sbc/Prefabs/" + id + ".json");
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(id));
    return QJsonDocument::fromJson(f.readAll()).object();
}

QByteArray toJson(const QJsonObject &o)
{
    return QJsonDocument(o).toJson();
}

// The object is taken by value, so the caller's fixture stays as it was and one sound object can
// serve many rows.
QJsonObject with(QJsonObject o, const QString &key, const QJsonValue &value)
{
    o[key] = value;
    return o;
}

// The inner object is a copy, so it is changed and then written back under its key; without the
// last assignment the layout would keep its old objectives. An absent "objectives" starts as an
// empty object.
QJsonObject withObjective(QJsonObject o, const QString &key, const QJsonValue &value)
{
    QJsonObject objectives = o["objectives"].toObject();
    objectives[key] = value;
    o["objectives"] = objectives;
    return o;
}

// index counts slots in the order of the file and has to lie inside the array. Array and slot are
// both copies, so the change is carried back in two steps: slot into array, array into layout.
QJsonObject withSlotField(QJsonObject o, int index, const QString &key, const QJsonValue &value)
{
    QJsonArray slotArray = o["slots"].toArray();
    QJsonObject slot = slotArray[index].toObject();
    slot[key] = value;
    slotArray[index] = slot;
    o["slots"] = slotArray;
    return o;
}
} // namespace

class tst_challengeLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLayoutReadsAsWritten()
    {
        QStringList errors;
        const auto layout = challengeLayout::load("testLocked", layoutDir, &errors);
        QVERIFY2(layout, qPrintable(errors.join("; ")));
        QCOMPARE(layout->formation.playerSlots.size(), 6);
        QCOMPARE(layout->formation.links.size(), 6);
        QStringList locked;
        for (const formationSlot &s : layout->formation.playerSlots)
            if (s.locked)
                locked << s.name;
        QCOMPARE(locked, QStringList({"CB-2", "ST-1"}));
        QCOMPARE(layout->openSlots(), 4);
        QCOMPARE(layout->formation.playerSlots.at(2).position, QString("CB"));
        QCOMPARE(layout->objectives.playerNum, 4);
        QCOMPARE(layout->objectives.differentClubNum, 1);
        // An objective that is not set reads as -1, or as the text -1 for the card, and total()
        // leaves it out: only playerNum and differentClubNum make up the 2.
        QCOMPARE(layout->objectives.minRating, -1);
        QCOMPARE(layout->objectives.playerCard, QString("-1"));
        QCOMPARE(layout->objectives.total(), 2);
        QCOMPARE(layout->rewardPack, QString("1:2"));
        QVERIFY(layout->rewardPlayer.isEmpty());
        QVERIFY(layout->rewardCoins.isEmpty());
    }

    void everyObjectiveAndRewardIsRead()
    {
        QStringList errors;
        const auto layout = challengeLayout::load("testEveryObjective", layoutDir, &errors);
        QVERIFY2(layout, qPrintable(errors.join("; ")));
        const sbcObjectives &o = layout->objectives;
        QCOMPARE(o.total(), 15);
        QCOMPARE(o.playerCard, QString("an"));
        QCOMPARE(o.sameLeagueId, 1);
        QCOMPARE(o.sameClubId, -1);
        QCOMPARE(o.sameNationNum, 11);
        QCOMPARE(o.differentLeagueNum, 3);
        QCOMPARE(o.differentLeagueNumMin, 2);
        QCOMPARE(layout->rewardPlayer, QString("r2/r3"));
        QCOMPARE(layout->rewardCoins, QString("250"));
        QCOMPARE(layout->rewardPack, QString("1:1/10:2"));
        // a layout without a keeper is fine: a challenge squad never plays
        QCOMPARE(layout->formation.playerSlots.size(), 4);
    }

    // Both parts are optional. testLocked does pay a pack, so the empty reward here comes from the
    // removal and not from the fixture.
    void aChallengeWithoutObjectivesOrRewards()
    {
        QJsonObject o = fixture("testLocked");
        o.remove("objectives");
        o.remove("rewards");
        QStringList errors;
        const auto layout = challengeLayout::fromJson(toJson(o), &errors);
        QVERIFY2(layout, qPrintable(errors.join("; ")));
        QCOMPARE(layout->objectives.total(), 0);
        QVERIFY(layout->rewardPack.isEmpty());
    }

    // Each row spoils one sound layout and names a fragment of the error it has to cause. The
    // fragment only has to occur somewhere in the joined errors, and a change in the reader's
    // wording needs the same change here.
    void brokenLayoutsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        const QJsonObject sound = fixture("testLocked");

        QTest::newRow("unknown objective") << toJson(withObjective(sound, "minRatings", 70)) << "no objective is called minRatings";
        QTest::newRow("a number as text") << toJson(withObjective(sound, "minRating", "70")) << "minRating must be a whole number";
        QTest::newRow("a fraction") << toJson(withObjective(sound, "maxRating", 80.5)) << "maxRating must be a whole number";
        // -1 is the value for not set, so -2 is the first whole number below the range.
        QTest::newRow("below -1") << toJson(withObjective(sound, "sameClubNum", -2)) << "sameClubNum must be a whole number";
        QTest::newRow("a card as a number") << toJson(withObjective(sound, "playerCard", 5)) << "playerCard must be a name";
        QTest::newRow("an empty card") << toJson(withObjective(sound, "playerCard", " ")) << "playerCard must be a name";
        QTest::newRow("a club without its number") << toJson(withObjective(sound, "sameClubId", 5))
                                                   << "sameClubId is set without sameClubNum";
        QTest::newRow("a nation without its number") << toJson(withObjective(sound, "sameNationId", 2))
                                                     << "sameNationId is set without sameNationNum";
        // Locked slots do not count: six slots less two locked leave 4, so 5 is refused although
        // the layout has six slots.
        QTest::newRow("more players than open slots") << toJson(withObjective(sound, "playerNum", 5))
                                                      << "playerNum 5 asks for more players than the 4 open slots";
        QTest::newRow("objectives not an object") << toJson(with(sound, "objectives", QJsonArray{1})) << "\"objectives\" is not an object";
        QTest::newRow("rewards not an object") << toJson(with(sound, "rewards", "1:2")) << "\"rewards\" is not an object";
        QTest::newRow("unknown reward") << toJson(with(sound, "rewards", QJsonObject{{"pack", "1:2"}})) << "no reward is called pack";
        QTest::newRow("players as a number") << toJson(with(sound, "rewards", QJsonObject{{"players", 12}}))
                                             << "the reward \"players\" is not a reward list";
        QTest::newRow("coins as a number") << toJson(with(sound, "rewards", QJsonObject{{"coins", 500}}))
                                           << "the reward \"coins\" is not a reward list";
        QTest::newRow("locked as text") << toJson(withSlotField(sound, 1, "locked", "yes")) << "slot CB-1 has a \"locked\"";
        QTest::newRow("unknown position") << toJson(withSlotField(sound, 1, "name", "XB-1")) << "no known position code";
        QTest::newRow("off the pitch") << toJson(withSlotField(sound, 1, "y", 1.5)) << "stands off the pitch";

        // The twelfth slot also gets a link, because an open slot without one is an error of its
        // own and this row is about the count.
        QJsonObject twelve = fixture("testEleven");
        QJsonArray slotArray = twelve["slots"].toArray();
        slotArray.append(QJsonObject{{"name", "CAM"}, {"x", 0.5}, {"y", 0.3}});
        twelve["slots"] = slotArray;
        QJsonArray links = twelve["links"].toArray();
        links.append(QJsonArray{"CAM", "ST-1"});
        twelve["links"] = links;
        QTest::newRow("twelve slots") << toJson(twelve) << "the layout has 12 slots, 1 to 11";
        QTest::newRow("no slots") << toJson(with(with(sound, "slots", QJsonArray{}), "links", QJsonArray{}))
                                  << "the layout has 0 slots";

        // ST-2 stays a slot but loses each line that names it at either end. It has to be an open
        // slot, as a locked one may stand without lines.
        QJsonArray lonely;
        for (const QJsonValue &l : sound["links"].toArray())
            if (!l.toArray().contains(QJsonValue("ST-2")))
                lonely.append(l);
        QTest::newRow("an open slot without link") << toJson(with(sound, "links", lonely)) << "slot ST-2 has no link";
        QJsonArray badLinks = sound["links"].toArray();
        badLinks.append(QJsonArray{"CM", "LW"});
        QTest::newRow("a link to no slot") << toJson(with(sound, "links", badLinks)) << "does not exist";
        // Cut-off text is written as raw bytes, since a QJsonObject always turns into valid JSON.
        QTest::newRow("not JSON") << QByteArray("{ \"slots\": ") << "not JSON";
    }
    void brokenLayoutsAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        QStringList errors;
        QVERIFY(!challengeLayout::fromJson(json, &errors));
        QVERIFY2(errors.join("\n").contains(reason), qPrintable(errors.join("; ")));
        // the layout it was made from passes
        QVERIFY(challengeLayout::fromJson(toJson(fixture("testLocked"))));
    }

    void lockedSlotsNeedNoLinks()
    {
        // the locked slots lose their lines: still a layout
        QJsonObject o = fixture("testLocked");
        QJsonArray links;
        for (const QJsonValue &l : o["links"].toArray())
            if (!l.toArray().contains(QJsonValue("CB-2")) && !l.toArray().contains(QJsonValue("ST-1")))
                links.append(l);
        o["links"] = links;
        QStringList errors;
        QVERIFY2(challengeLayout::fromJson(toJson(o), &errors), qPrintable(errors.join("; ")));

        // one open slot on its own needs no line either
        const QJsonObject single{{"slots", QJsonArray{QJsonObject{{"name", "ST"}, {"x", 0.5}, {"y", 0.3}}}},
                                 {"links", QJsonArray{}},
                                 {"objectives", QJsonObject{{"playerCard", "Berg"}}}};
        const auto one = challengeLayout::fromJson(toJson(single), &errors);
        QVERIFY2(one, qPrintable(errors.join("; ")));
        QCOMPARE(one->openSlots(), 1);
    }

    void onlyAChallengeLocksSlots()
    {
        // a formation read with a formation's rules may not lock a slot
        QJsonObject o = fixture("testEleven");
        o.remove("objectives");
        o.remove("rewards");
        QVERIFY(formationTemplate::fromJson(toJson(o)));
        QStringList errors;
        // Index 3 is the slot LB. The same bytes pass below with the challenge kind, so the kind
        // alone decides whether a lock is allowed.
        QVERIFY(!formationTemplate::fromJson(toJson(withSlotField(o, 3, "locked", true)), &errors));
        QVERIFY2(errors.join("\n").contains("slot LB is locked"), qPrintable(errors.join("; ")));
        QVERIFY(formationTemplate::fromJson(toJson(withSlotField(o, 3, "locked", true)), nullptr,
                                            formationTemplate::kind::challenge));
    }

    void aLockedSlotTakesNoPlayer()
    {
        const auto layout = challengeLayout::load("testLocked", layoutDir);
        QVERIFY(layout);
        squadModel squad;
        squad.setFormation(layout->formation, "testLocked");
        const int locked = squad.indexOfSlot("ST-1");
        const int open = squad.indexOfSlot("ST-2");
        squadPlayer p;
        p.playerId = "r5";
        p.hasRow = true;
        p.rating = "90";
        p.position = "ST";
        squad.setPlayer(locked, p);
        QVERIFY(squad.playerId(locked).isEmpty());
        QVERIFY(squad.isEmpty());
        // setPlayer takes either a filled-in player or just an id; both ways have to respect the
        // lock.
        squad.setPlayer(locked, QStringLiteral("r5"));
        QVERIFY(squad.playerId(locked).isEmpty());
        squad.setPlayer(open, p);
        // 90 / 11 alone is about 8, so the 16 also shows that the excess is counted.
        QCOMPARE(squad.playerId(open), QString("r5"));
        // a squad rating counts only the cards placed: 90 / 11 with the excess, as ever
        QCOMPARE(squad.rating(), 16);
        QVERIFY(squad.isLocked(locked));
        QVERIFY(!squad.isLocked(open));
        // Indexes just outside the slots, -1 and the count itself, are answered with false and not
        // treated as locked.
        QVERIFY(!squad.isLocked(-1));
        QVERIFY(!squad.isLocked(squad.slotCount()));
        QCOMPARE(squad.roleNames().value(squadModel::LockedRole), QByteArray("locked"));
    }

    void anIdNeverLeavesThePrefabsFolder_data()
    {
        QTest::addColumn<QString>("id");
        // Joined to the folder, this path leads back to a real fixture, so only the check of the
        // id can refuse it, not a missing file.
        QTest::newRow("parent folder") << "../Prefabs/testLocked";
        QTest::newRow("dots") << "..";
        QTest::newRow("sub folder") << "x/testLocked";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("back slash") << "..\\testLocked";
        QTest::newRow("resource root") << ":/Sbc/Prefabs/testLocked";
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "test Locked";
        // In a regular expression $ also matches before a final line break, so a pattern that
        // merely ends in $ would let this id through.
        QTest::newRow("line break") << "testLocked\n";
        QTest::newRow("too long") << QString(65, 'a');
    }
    // load() is tried as well as isSafeId(), to show that it refuses the id itself; the error text
    // tells a refused id from a file that is not found.
    void anIdNeverLeavesThePrefabsFolder()
    {
        QFETCH(QString, id);
        QVERIFY(!challengeLayout::isSafeId(id));
        QStringList errors;
        QVERIFY(!challengeLayout::load(id, layoutDir, &errors));
        QVERIFY(errors.join("").contains("not a challenge id"));
    }

    void idsAndPaths()
    {
        QVERIFY(challengeLayout::isSafeId("s1c3"));
        QVERIFY(challengeLayout::isSafeId("Gold_Rush-2"));
        QCOMPARE(challengeLayout::resourcePath("s1c3"), QString("Sbc/Prefabs/s1c3"));
        QStringList errors;
        QVERIFY(!challengeLayout::load("noSuchChallenge", layoutDir, &errors));
        QVERIFY2(errors.join("").contains("no layout at"), qPrintable(errors.join("; ")));
        // Ids come without .json and in this order, so a new fixture in the folder has to be added
        // here.
        QCOMPARE(challengeLayout::layoutIds(layoutDir), QStringList({"testEleven", "testEveryObjective", "testFree", "testLocked"}));
        QVERIFY(challengeLayout::layoutIds(layoutDir + "/nowhere").isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_challengeLayout)
#include "tst_challengeLayout.moc"
