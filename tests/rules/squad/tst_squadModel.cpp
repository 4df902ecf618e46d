#include "rules/squad/formationTemplate.h"
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadModel.h"
#include "testEnvironment.h"

#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The squad as the screens bind to it: slots, players, link kinds, the rating and the chemistry
// pass, against the delivered templates and catalogue.
namespace {
formationTemplate templateNamed(const QString &name)
{
    QStringList errors;
    const auto f = formationTemplate::loadFormation(name, ZEMBRA_CONTENT_DIR, &errors);
    if (!f)
        qFatal("cannot load %s: %s", qPrintable(name), qPrintable(errors.join(' ')));
    return *f;
}

squadPlayer card(const QString &id, const QString &position, const QString &club, const QString &league,
                 const QString &nation, const QString &rating = QStringLiteral("80"))
{
    squadPlayer p;
    p.playerId = id;
    p.hasRow = true;
    p.rating = rating;
    p.position = position;
    p.clubId = club;
    p.leagueId = league;
    p.nationId = nation;
    p.classWorth = QStringLiteral("1");
    return p;
}

int slotOf(const squadModel &squad, const QString &name)
{
    const int i = squad.indexOfSlot(name);
    if (i < 0)
        qFatal("no slot %s", qPrintable(name));
    return i;
}

// The line of a template between two named slots, in either direction.
int lineBetween(const squadModel &squad, const QString &a, const QString &b)
{
    const int i = slotOf(squad, a), j = slotOf(squad, b);
    for (int line = 0; line < squad.lineCount(); ++line)
        if ((squad.lineStart(line) == i && squad.lineEnd(line) == j) || (squad.lineStart(line) == j && squad.lineEnd(line) == i))
            return line;
    return -1;
}
} // namespace

class tst_squadModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFreshTemplateIsEmptyAndRed()
    {
        squadModel squad;
        QAbstractItemModelTester tester(&squad, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy formation(&squad, &squadModel::formationChanged);
        squad.setFormation(templateNamed(QStringLiteral("4-4-2")), QStringLiteral("4-4-2"));
        QCOMPARE(formation.size(), 1);
        QCOMPARE(squad.rowCount(), 11);
        QCOMPARE(squad.formationName(), QStringLiteral("4-4-2"));
        QVERIFY(squad.isEmpty());
        QCOMPARE(squad.playerIds(), QStringList(11));
        QCOMPARE(squad.lineCount(), 17);
        QVERIFY(!squad.linesActive());
        for (linkKind kind : squad.kinds())
            QCOMPARE(int(kind), int(linkKind::none));
        // the rows carry what a slot card draws
        const int cb = slotOf(squad, QStringLiteral("CB-2"));
        const QModelIndex at = squad.index(cb);
        const QHash<int, QByteArray> roles = squad.roleNames();
        QCOMPARE(squad.data(at, roles.key("name")).toString(), QStringLiteral("CB-2"));
        QCOMPARE(squad.data(at, roles.key("position")).toString(), QStringLiteral("CB"));
        QCOMPARE(squad.data(at, roles.key("slotIndex")).toInt(), cb);
        QCOMPARE(squad.data(at, roles.key("px")).toDouble(), squad.slotPoint(cb).x());
        QCOMPARE(squad.data(at, roles.key("playerId")).toString(), QString());
        QCOMPARE(squad.rating(), 0);
    }

    // Before the template has faded in every line is of kind none, whoever stands in its slots:
    // the pass then counts the position fits only. Once active, the kinds follow the players.
    void linesWaitForTheFade()
    {
        squadModel squad;
        QAbstractItemModelTester tester(&squad, QAbstractItemModelTester::FailureReportingMode::QtTest);
        squad.setFormation(templateNamed(QStringLiteral("4-4-2")), QStringLiteral("4-4-2"));
        const int gk = slotOf(squad, QStringLiteral("GK")), cb = slotOf(squad, QStringLiteral("CB-1"));
        const int line = lineBetween(squad, QStringLiteral("GK"), QStringLiteral("CB-1"));
        QVERIFY(line >= 0);
        squad.setPlayer(gk, card(QStringLiteral("r1"), QStringLiteral("GK"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("5")));
        squad.setPlayer(cb, card(QStringLiteral("r2"), QStringLiteral("CB"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("5")));
        QCOMPARE(int(squad.kinds().at(line)), int(linkKind::none));
        QCOMPARE(squad.chemistryPass(), 6); // 3 + 3: the fits, no links yet

        QSignalSpy links(&squad, &squadModel::linksChanged);
        squad.setLinesActive(true);
        QCOMPARE(links.size(), 1);
        QCOMPARE(int(squad.kinds().at(line)), int(linkKind::strong));
        QCOMPARE(squad.linkKinds().at(line).toInt(), int(linkKind::strong));
        QCOMPARE(squad.chemistryPass(), 20);
        QCOMPARE(squad.card(gk).playerMaxChem, 10);

        // another club of the same nation: a weak link; a stranger: none
        squad.setPlayer(cb, card(QStringLiteral("r3"), QStringLiteral("CB"), QStringLiteral("11"), QStringLiteral("2"), QStringLiteral("5")));
        QCOMPARE(int(squad.kinds().at(line)), int(linkKind::weak));
        squad.setPlayer(cb, card(QStringLiteral("r4"), QStringLiteral("CB"), QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("6")));
        QCOMPARE(int(squad.kinds().at(line)), int(linkKind::none));
        QCOMPARE(squad.chemistryPass(), 6);
        // an emptied slot links with nobody and leaves the sums
        squad.setPlayer(cb, card(QStringLiteral("r2"), QStringLiteral("CB"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("5")));
        squad.clearPlayer(cb);
        QCOMPARE(int(squad.kinds().at(line)), int(linkKind::none));
        QCOMPARE(squad.chemistryPass(), 3);
        QCOMPARE(squad.playerId(cb), QString());

        // a new template starts red again, its slots empty
        QSignalSpy active(&squad, &squadModel::linesActiveChanged);
        squad.setFormation(templateNamed(QStringLiteral("4-3-3")), QStringLiteral("4-3-3"));
        QCOMPARE(active.size(), 1);
        QVERIFY(!squad.linesActive());
        QVERIFY(squad.isEmpty());
        for (linkKind kind : squad.kinds())
            QCOMPARE(int(kind), int(linkKind::none));
    }

    // On every template the model's pass gives what the whole computation from the players gives:
    // the same fits from the slot labels, the same kinds on the same lines, the same cards.
    void thePassAgreesWithTheWholeComputation_data()
    {
        QTest::addColumn<QString>("formation");
        for (const QString &name : formationTemplate::formationNames(ZEMBRA_CONTENT_DIR))
            QTest::newRow(qPrintable(name)) << name;
    }
    void thePassAgreesWithTheWholeComputation()
    {
        QFETCH(QString, formation);
        const formationTemplate f = templateNamed(formation);
        squadModel squad;
        squad.setFormation(f, formation);
        squad.setLinesActive(true);
        // clubs, leagues and nations cycle at different lengths so every kind of link occurs;
        // every third card plays out of position, one slot stays empty
        const QStringList positions = formationTemplate::positionCodes();
        QList<chemPlayer> players(f.playerSlots.size());
        for (int i = 0; i < f.playerSlots.size(); ++i) {
            if (i == 7)
                continue;
            const QString position = i % 3 == 2 ? positions.at((i * 5) % positions.size()) : f.playerSlots.at(i).position;
            const squadPlayer p = card(QStringLiteral("r%1").arg(100 + i), position, QString::number(i % 4), QString::number(i % 3),
                                       QString::number(i % 5));
            squad.setPlayer(i, p);
            players[i] = chemPlayer{p.playerId, p.position, p.clubId, p.leagueId, p.nationId};
        }
        const chemistryResult expected = squadChemistry::evaluate(f, players);
        QCOMPARE(squad.chemistryPass(), expected.squadChemistry);
        for (int i = 0; i < f.playerSlots.size(); ++i) {
            const chemCard got = squad.card(i), want = expected.cards.at(i);
            QCOMPARE(got.playerChem, want.playerChem);
            QCOMPARE(got.playerMaxChem, want.playerMaxChem);
            QCOMPARE(got.hasRed, want.hasRed);
            QCOMPARE(got.stringLinkNum, want.stringLinkNum);
        }
    }

    void fitFollowsTheSlot_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("fit");
        QTest::newRow("in position") << "CB-1" << "CB" << 3;
        QTest::newRow("a keeper up front") << "ST-1" << "GK" << 0;
        QTest::newRow("the keeper's own slot") << "GK" << "GK" << 3;
    }
    void fitFollowsTheSlot()
    {
        QFETCH(QString, slot);
        QFETCH(QString, position);
        QFETCH(int, fit);
        squadModel squad;
        squad.setFormation(templateNamed(QStringLiteral("4-4-2")), QStringLiteral("4-4-2"));
        const int i = slotOf(squad, slot);
        squad.setPlayer(i, card(QStringLiteral("r7"), position, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")));
        QCOMPARE(squad.card(i).playerChem, fit);
        QCOMPARE(squad.data(squad.index(i), squadModel::PlayerChemRole).toInt(), fit);
        squad.clearPlayer(i);
        QCOMPARE(squad.card(i).playerChem, 0);
    }

    void theRating_data()
    {
        QTest::addColumn<QStringList>("ratings"); // one per filled slot; "-" for an id without a row
        QTest::addColumn<int>("rating");
        QTest::newRow("nobody") << QStringList{} << 0;
        QTest::newRow("eleven of 80") << QStringList(11, QStringLiteral("80")) << 80;
        QTest::newRow("ten of 80 and a gap") << QStringList(10, QStringLiteral("80")) << 79;
        QTest::newRow("ten of 80 and an unknown id") << (QStringList(10, QStringLiteral("80")) << QStringLiteral("-")) << 79;
        QTest::newRow("a star lifts the squad") << (QStringList(10, QStringLiteral("80")) << QStringLiteral("91")) << 82;
    }
    void theRating()
    {
        QFETCH(QStringList, ratings);
        QFETCH(int, rating);
        squadModel squad;
        squad.setFormation(templateNamed(QStringLiteral("4-4-2")), QStringLiteral("4-4-2"));
        for (int i = 0; i < ratings.size(); ++i) {
            squadPlayer p = card(QStringLiteral("r%1").arg(i + 1), squad.slotPosition(i), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("1"), ratings.at(i));
            if (ratings.at(i) == QLatin1String("-"))
                p = squadPlayer{QStringLiteral("r999"), false, {}, {}, {}, {}, {}, {}};
            squad.setPlayer(i, p);
        }
        QCOMPARE(squad.rating(), rating);
    }

    // A player put in by id has his row read from the catalogue; an id without a row fills the
    // slot but counts as nobody.
    void playersComeFromTheCatalogue()
    {
        testEnvironment env;
        const queryResult rows = playerController::loadPlayer(QStringLiteral("r1"));
        QVERIFY(!rows.empty());
        const playerRow row = playerRow::fromRow(rows.front());
        squadModel squad;
        squad.setFormation(templateNamed(QStringLiteral("4-4-2")), QStringLiteral("4-4-2"));
        const int gk = slotOf(squad, QStringLiteral("GK"));
        squad.setPlayer(gk, QStringLiteral("r1"));
        const squadPlayer placed = squad.player(gk);
        QVERIFY(placed.hasRow);
        QCOMPARE(placed.rating, row.rating);
        QCOMPARE(placed.position, row.position);
        QCOMPARE(placed.clubId, row.clubId);
        QCOMPARE(placed.nationId, row.nationId);
        QVERIFY(squad.contains(QStringLiteral("r1")));
        QVERIFY(squad.rating() > 0);

        squad.setPlayer(gk, QStringLiteral("r999999999"));
        QCOMPARE(squad.playerId(gk), QStringLiteral("r999999999"));
        QVERIFY(!squad.player(gk).hasRow);
        QCOMPARE(squad.rating(), 0);
        QVERIFY(!squad.isEmpty());
        squad.setPlayer(gk, QString());
        QVERIFY(squad.isEmpty());
    }

    // A saved squad fills the slots in order; an empty entry leaves its slot as it is.
    void fillingFromASavedList()
    {
        testEnvironment env;
        squadModel squad;
        squad.setFormation(templateNamed(QStringLiteral("4-4-2")), QStringLiteral("4-4-2"));
        squad.setPlayer(0, QStringLiteral("r3"));
        QStringList saved(11);
        saved[1] = QStringLiteral("r1");
        saved[10] = QStringLiteral("r2");
        QSignalSpy changed(&squad, &squadModel::slotChanged);
        squad.fill(saved);
        QCOMPARE(changed.size(), 2);
        QStringList expected(11);
        expected[0] = QStringLiteral("r3");
        expected[1] = QStringLiteral("r1");
        expected[10] = QStringLiteral("r2");
        QCOMPARE(squad.playerIds(), expected);
        // a list longer than the squad stops at its last slot
        squad.fill(QStringList(14, QStringLiteral("r4")));
        QCOMPARE(squad.playerIds(), QStringList(11, QStringLiteral("r4")));
    }

    // A template read from a damaged file may join slots that are not there or hold more lines
    // than the painter draws: those lines are left out.
    void linesOnlyBetweenSlotsThatExist()
    {
        formationTemplate f = templateNamed(QStringLiteral("4-4-2"));
        f.links.prepend({3, 11});
        f.links.prepend({-1, 2});
        for (int a = 0; a < 11; ++a)
            for (int b = a + 1; b < 11; ++b)
                f.links.append({a, b});
        squadModel squad;
        squad.setFormation(f, QStringLiteral("4-4-2"));
        QCOMPARE(squad.lineCount(), formationTemplate::maxLinks);
        for (int line = 0; line < squad.lineCount(); ++line) {
            QVERIFY(squad.lineStart(line) >= 0 && squad.lineStart(line) < 11);
            QVERIFY(squad.lineEnd(line) >= 0 && squad.lineEnd(line) < 11);
        }
        QCOMPARE(squad.lineStart(0), f.links.at(2).object1);
        QCOMPARE(squad.lineStart(squad.lineCount()), -1);
        // slots out of range are ignored, not a crash
        squad.setPlayer(11, card(QStringLiteral("r1"), QStringLiteral("GK"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")));
        squad.setPlayer(-1, QStringLiteral("r1"));
        QVERIFY(squad.isEmpty());
        QCOMPARE(squad.slotName(11), QString());
    }
};

QTEST_GUILESS_MAIN(tst_squadModel)
#include "tst_squadModel.moc"
