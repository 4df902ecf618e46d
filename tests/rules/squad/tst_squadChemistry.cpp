#include "rules/squad/formationTemplate.h"
#include "rules/squad/squadChemistry.h"

#include <QTest>

Q_DECLARE_METATYPE(linkKind)

namespace {
chemPlayer player(const QString &id, const QString &position, const QString &club, const QString &league,
                  const QString &nation)
{
    return chemPlayer{id, position, club, league, nation};
}

// A card in slot 0 linked to slots 1..n in that order, one line per entry of `kinds`; the
// partner of line j holds a player unless `emptyPartners` names j.
struct starSquad
{
    QList<chemPlayer> players;
    QList<formationLink> lines;
    QList<chemCard> cards;

    starSquad(int fit, int lineCount, const QList<int> &emptyPartners = {})
    {
        players.resize(11);
        cards.resize(11);
        players[0].playerId = "p0";
        cards[0].playerChem = fit;
        for (int j = 0; j < lineCount; ++j) {
            if (!emptyPartners.contains(j))
                players[j + 1].playerId = QString("p%1").arg(j + 1);
            lines.append({0, j + 1});
        }
    }
};

// Eleven players of one club, each in the position of its slot.
QList<chemPlayer> perfectCards(const formationTemplate &f)
{
    QList<chemPlayer> players;
    for (int i = 0; i < f.playerSlots.size(); ++i)
        players.append(player(QString("g%1").arg(i), f.playerSlots.at(i).position, "900", "13", "7"));
    return players;
}

formationTemplate shipped(const QString &name)
{
    QStringList errors;
    const auto f = formationTemplate::loadFormation(name, ZEMBRA_CONTENT_DIR, &errors);
    if (!f)
        qFatal("cannot load %s: %s", qPrintable(name), qPrintable(errors.join("; ")));
    return *f;
}
} // namespace

class tst_squadChemistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positionFit_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("own");
        QTest::addColumn<int>("fit");
        QTest::newRow("ST in ST") << "ST" << "ST" << 3;
        QTest::newRow("GK in GK") << "GK" << "GK" << 3;
        QTest::newRow("CF in ST") << "ST" << "CF" << 2;
        QTest::newRow("ST in CF") << "CF" << "ST" << 2;
        QTest::newRow("RF in ST") << "ST" << "RF" << 1;
        QTest::newRow("CB in ST") << "ST" << "CB" << 0;
        QTest::newRow("CB in GK") << "GK" << "CB" << 0;
        QTest::newRow("GK in CB") << "CB" << "GK" << 0;
        QTest::newRow("CDM in CM") << "CM" << "CDM" << 2;
        QTest::newRow("CDM in CAM") << "CAM" << "CDM" << 1;
        QTest::newRow("CDM in CB") << "CB" << "CDM" << 1;
        QTest::newRow("LB in RB") << "RB" << "LB" << 1;
        QTest::newRow("CM in RB") << "RB" << "CM" << 1;
        QTest::newRow("LW in ST") << "ST" << "LW" << 0;
        QTest::newRow("RF in RM") << "RM" << "RF" << 2;
        // the groups are searched as text: "RW" is found inside "RWB", "LW" inside "LWB"
        QTest::newRow("RW in RB") << "RB" << "RW" << 2;
        QTest::newRow("RB in RW") << "RW" << "RB" << 2;
        QTest::newRow("LW in LB") << "LB" << "LW" << 2;
        QTest::newRow("LB in LW") << "LW" << "LB" << 2;
        QTest::newRow("RW in RWB") << "RWB" << "RW" << 2;
        QTest::newRow("RWB in RW") << "RW" << "RWB" << 2;
        QTest::newRow("LW in LWB") << "LWB" << "LW" << 2;
        QTest::newRow("LWB in LW") << "LW" << "LWB" << 2;
        QTest::newRow("LW in RM") << "RM" << "LW" << 1;
        QTest::newRow("RW in LM") << "LM" << "RW" << 1;
        QTest::newRow("RM in LW") << "LW" << "RM" << 1;
        QTest::newRow("LWB in CB") << "CB" << "LWB" << 0;
        QTest::newRow("case counts") << "st" << "ST" << 0;
    }
    void positionFit()
    {
        QFETCH(QString, slot);
        QFETCH(QString, own);
        QFETCH(int, fit);
        QCOMPARE(squadChemistry::setChem(slot, own), fit);
    }

    void linkKinds_data()
    {
        QTest::addColumn<chemPlayer>("a");
        QTest::addColumn<chemPlayer>("b");
        QTest::addColumn<linkKind>("kind");
        const QString wild = squadChemistry::wildcardClub;
        QTest::newRow("same club only") << player("a", "ST", "10", "1", "5") << player("b", "ST", "10", "2", "6")
                                        << linkKind::strong;
        QTest::newRow("same league and nation") << player("a", "ST", "10", "1", "5") << player("b", "ST", "11", "1", "5")
                                                << linkKind::strong;
        QTest::newRow("same league only") << player("a", "ST", "10", "1", "5") << player("b", "ST", "11", "1", "6")
                                          << linkKind::weak;
        QTest::newRow("same nation only") << player("a", "ST", "10", "1", "5") << player("b", "ST", "11", "2", "5")
                                          << linkKind::weak;
        QTest::newRow("nothing shared") << player("a", "ST", "10", "1", "5") << player("b", "ST", "11", "2", "6")
                                        << linkKind::none;
        QTest::newRow("wildcard, same nation") << player("a", "ST", wild, "1", "5") << player("b", "ST", "11", "2", "5")
                                               << linkKind::strong;
        QTest::newRow("same nation, wildcard") << player("a", "ST", "11", "2", "5") << player("b", "ST", wild, "1", "5")
                                               << linkKind::strong;
        QTest::newRow("wildcard, other nation") << player("a", "ST", wild, "1", "5") << player("b", "ST", "11", "2", "6")
                                                << linkKind::weak;
        QTest::newRow("two wildcards") << player("a", "ST", wild, "1", "5") << player("b", "ST", wild, "2", "6")
                                       << linkKind::strong;
        QTest::newRow("wildcard, no club") << player("a", "ST", wild, "1", "5") << player("b", "ST", "", "2", "6")
                                           << linkKind::none;
        QTest::newRow("no club, wildcard, same nation") << player("a", "ST", "", "2", "5") << player("b", "ST", wild, "1", "5")
                                                        << linkKind::weak;
        QTest::newRow("both without club") << player("a", "ST", "", "3", "8") << player("b", "ST", "", "4", "9")
                                           << linkKind::none;
        QTest::newRow("without club, same league and nation")
            << player("a", "ST", "", "3", "8") << player("b", "ST", "", "3", "8") << linkKind::strong;
        QTest::newRow("empty slot") << player("a", "ST", "10", "1", "5") << chemPlayer{} << linkKind::none;
        QTest::newRow("two empty slots") << chemPlayer{} << chemPlayer{} << linkKind::none;
    }
    void linkKinds()
    {
        QFETCH(chemPlayer, a);
        QFETCH(chemPlayer, b);
        QFETCH(linkKind, kind);
        QCOMPARE(squadChemistry::getLinkKind(a, b), kind);
    }

    void weakLinksAreKnownByTheirColour()
    {
        using sc = squadChemistry;
        QCOMPARE(sc::kindOfColour(sc::colourOf(linkKind::strong)), linkKind::strong);
        QCOMPARE(sc::kindOfColour(sc::colourOf(linkKind::weak)), linkKind::weak);
        QCOMPARE(sc::kindOfColour(sc::colourOf(linkKind::none)), linkKind::none);
        // squared distance below 1e-10 is the same colour
        QVERIFY(sc::sameColour(sc::orange, linkColour{1.0f, 0.6f + 5e-6f, 0.0f, 1.0f}));
        QCOMPARE(sc::kindOfColour(linkColour{1.0f, 0.6f + 5e-6f, 0.0f, 1.0f}), linkKind::weak);
        QVERIFY(!sc::sameColour(sc::orange, linkColour{1.0f, 0.6f + 1e-4f, 0.0f, 1.0f}));
        QCOMPARE(sc::kindOfColour(linkColour{1.0f, 0.6f + 1e-4f, 0.0f, 1.0f}), linkKind::none);
        QCOMPARE(sc::kindOfColour(linkColour{1.0f, 0.6f, 0.0f, 0.5f}), linkKind::none);
        // a screen whose weak colour drifted from the painter's would lose every weak link
        QCOMPARE(sc::kindOfColour(sc::orange, linkColour{1.0f, 0.5f, 0.0f, 1.0f}), linkKind::none);
        QCOMPARE(sc::kindOfColour(linkColour{1.0f, 0.5f, 0.0f, 1.0f}, linkColour{1.0f, 0.5f, 0.0f, 1.0f}),
                 linkKind::weak);
    }

    void cardChemistry_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<QList<linkKind>>("kinds");
        QTest::addColumn<QList<int>>("emptyPartners");
        QTest::addColumn<int>("maxChem");
        QTest::addColumn<int>("hasRed");
        const auto S = linkKind::strong;
        const auto W = linkKind::weak;
        const auto N = linkKind::none;
        using K = QList<linkKind>;
        QTest::newRow("own position, all strong") << 3 << K{S, S, S} << QList<int>{} << 10 << 0;
        QTest::newRow("strong then two reds") << 3 << K{S, N, N} << QList<int>{} << 9 << 3;
        QTest::newRow("reds then strong") << 3 << K{N, N, S} << QList<int>{} << 10 << 0;
        QTest::newRow("strong then one red uses the strong link") << 3 << K{S, N} << QList<int>{} << 9 << 0;
        QTest::newRow("two strong then two reds") << 3 << K{S, S, N, N} << QList<int>{} << 9 << 0;
        QTest::newRow("red then strong then red") << 3 << K{N, S, N} << QList<int>{} << 9 << 0;
        QTest::newRow("red to an empty slot after strong") << 3 << K{S, N, N} << QList<int>{1, 2} << 10 << 0;
        QTest::newRow("reds only lift to the fit") << 2 << K{N, N} << QList<int>{} << 2 << 0;
        QTest::newRow("no link at all") << 3 << K{} << QList<int>{} << 0 << 0;
        QTest::newRow("fit 0, weak only") << 0 << K{W, W} << QList<int>{} << 2 << 0;
        QTest::newRow("fit 1, weak only") << 1 << K{W, W} << QList<int>{} << 6 << 0;
        QTest::newRow("fit 2, weak") << 2 << K{W} << QList<int>{} << 8 << 0;
        QTest::newRow("fit 3, weak") << 3 << K{W} << QList<int>{} << 10 << 0;
        QTest::newRow("fit 0, strong") << 0 << K{S} << QList<int>{} << 6 << 0;
        QTest::newRow("fit 1, strong") << 1 << K{S} << QList<int>{} << 7 << 0;
        QTest::newRow("fit 2, strong") << 2 << K{S} << QList<int>{} << 9 << 0;
        QTest::newRow("a weak link never lowers a strong one") << 2 << K{S, W} << QList<int>{} << 9 << 0;
        // a weak link of fit 1 reaches 6, so a later red pulls to 9 and brings the penalty
        QTest::newRow("fit 1, weak then red") << 1 << K{W, N} << QList<int>{} << 9 << 3;
        QTest::newRow("fit 0, weak then red") << 0 << K{W, N} << QList<int>{} << 2 << 0;
    }
    void cardChemistry()
    {
        QFETCH(int, fit);
        QFETCH(QList<linkKind>, kinds);
        QFETCH(QList<int>, emptyPartners);
        QFETCH(int, maxChem);
        QFETCH(int, hasRed);
        starSquad squad(fit, int(kinds.size()), emptyPartners);
        // leftovers of an earlier pass must not count
        squad.cards[0].playerMaxChem = 10;
        squad.cards[0].hasRed = 3;
        squad.cards[0].stringLinkNum = 4;
        const int c = squadChemistry::setChemistry(0, squad.players, squad.lines, kinds, squad.cards);
        QCOMPARE(squad.cards[0].playerMaxChem, maxChem);
        QCOMPARE(squad.cards[0].hasRed, hasRed);
        int others = 0;
        for (int i = 1; i < 11; ++i)
            others += squad.cards[i].playerMaxChem - squad.cards[i].hasRed;
        QCOMPARE(c, maxChem - hasRed + others);
    }

    void theOverrideAndTheMissingLines()
    {
        starSquad squad(3, 2);
        const QList<linkKind> kinds{linkKind::strong, linkKind::strong};
        squad.cards[0].playerMaxChem = 4;
        QCOMPARE(squadChemistry::setChemistry(87, squad.players, squad.lines, kinds, squad.cards), 87);
        QCOMPARE(squad.cards[0].playerMaxChem, 4);

        QCOMPARE(squadChemistry::setChemistry(0, squad.players, squad.lines, kinds, squad.cards, false), 0);
        for (const chemCard &card : squad.cards) {
            QCOMPARE(card.playerMaxChem, 0);
            QCOMPARE(card.hasRed, 0);
        }
        QCOMPARE(squad.cards[0].playerChem, 3);

        // two passes in a row give the same squad chemistry
        const int first = squadChemistry::setChemistry(0, squad.players, squad.lines, kinds, squad.cards);
        QCOMPARE(squadChemistry::setChemistry(0, squad.players, squad.lines, kinds, squad.cards), first);
        QCOMPARE(squad.cards[0].playerMaxChem, 10);
        QCOMPARE(squad.cards[0].stringLinkNum, 2);
    }

    void elevenPerfectCardsShowAHundred()
    {
        for (const QString &name : formationTemplate::formationNames(ZEMBRA_CONTENT_DIR)) {
            const formationTemplate f = shipped(name);
            const chemistryResult r = squadChemistry::evaluate(f, perfectCards(f));
            QCOMPARE(r.squadChemistry, 110);
            QCOMPARE(r.shown, 100);
            QCOMPARE(r.colour, QString("green"));
            for (const chemCard &card : r.cards) {
                QCOMPARE(card.playerChem, 3);
                QCOMPARE(card.playerMaxChem, 10);
            }
        }
    }

    void beforeTheLinesHaveTheirColours()
    {
        // until the template has faded in every line is red: each card only reaches its fit
        const formationTemplate f = shipped("4-3-3");
        const QList<chemPlayer> players = perfectCards(f);
        QList<chemCard> cards(11);
        for (int i = 0; i < 11; ++i)
            cards[i].playerChem = squadChemistry::setChem(f.playerSlots.at(i).position, players.at(i).position);
        const QList<linkKind> allRed(f.links.size(), linkKind::none);
        QCOMPARE(squadChemistry::setChemistry(0, players, f.links, allRed, cards), 33);
        for (const chemCard &card : cards)
            QCOMPARE(card.playerMaxChem, 3);
    }

    void aCardPlacedTwiceIsFoundByItsId()
    {
        // the same card in two linked slots: a line is matched by the card's id, its first end
        // first, so the line between the two copies lands on its first end both times
        QList<chemPlayer> players(11);
        players[0] = player("r7", "CB", "10", "1", "5");
        players[1] = player("r7", "CB", "10", "1", "5");
        const QList<linkKind> kinds{linkKind::strong};
        QList<chemCard> cards(11);
        cards[0].playerChem = 3;
        cards[1].playerChem = 3;
        QCOMPARE(squadChemistry::setChemistry(0, players, {{0, 1}}, kinds, cards), 10);
        QCOMPARE(cards[0].playerMaxChem, 10);
        QCOMPARE(cards[0].stringLinkNum, 2);
        QCOMPARE(cards[1].playerMaxChem, 0);
        QCOMPARE(squadChemistry::setChemistry(0, players, {{1, 0}}, kinds, cards), 10);
        QCOMPARE(cards[0].playerMaxChem, 0);
        QCOMPARE(cards[1].playerMaxChem, 10);
    }

    void aSquadFromItsPlayers()
    {
        const formationTemplate f = shipped("4-4-2");
        const int gk = f.slotIndex("GK");
        const int cb1 = f.slotIndex("CB-1");
        const int cb2 = f.slotIndex("CB-2");
        QVERIFY(gk >= 0 && cb1 >= 0 && cb2 >= 0);
        QList<chemPlayer> players(11);
        // keeper and right centre-back of one club: both lines of the keeper lead to them or to an
        // empty slot, so each card is 10
        players[gk] = player("k", "GK", "500", "1", "3");
        players[cb1] = player("c", "CB", "500", "1", "3");
        chemistryResult r = squadChemistry::evaluate(f, players);
        QCOMPARE(r.cards[gk].playerMaxChem, 10);
        QCOMPARE(r.cards[cb1].playerMaxChem, 10);
        QCOMPARE(r.squadChemistry, 20);
        QCOMPARE(r.colour, QString("red"));

        // the other centre-back from elsewhere: the keeper's second line (to CB-2) comes after the
        // strong one and uses it up, his card stays 9; CB-2 has only red lines and lifts to its fit
        players[cb2] = player("d", "RB", "600", "2", "4");
        r = squadChemistry::evaluate(f, players);
        QCOMPARE(r.cards[cb2].playerChem, 1);
        QCOMPARE(r.cards[gk].playerMaxChem, 9);
        QCOMPARE(r.cards[gk].hasRed, 0);
        QCOMPARE(r.cards[cb2].playerMaxChem, 1);
        // CB-1: lines GK (strong), RB (empty), CB-2 (red, partner filled) -> 9, strong link used up
        QCOMPARE(r.cards[cb1].playerMaxChem, 9);
        QCOMPARE(r.cards[cb1].hasRed, 0);
        QCOMPARE(r.squadChemistry, 19);

        // a keeper out of position fits nowhere: his strong link lifts him to 6 only, and the red
        // line to the filled CB-2 after it pulls him to 9 at the cost of that strong link
        players[gk].position = "ST";
        r = squadChemistry::evaluate(f, players);
        QCOMPARE(r.cards[gk].playerChem, 0);
        QCOMPARE(r.cards[gk].playerMaxChem, 9);
        QCOMPARE(r.cards[gk].hasRed, 0);
        players[cb2] = chemPlayer{};
        r = squadChemistry::evaluate(f, players);
        QCOMPARE(r.cards[gk].playerMaxChem, 6);
        QCOMPARE(r.squadChemistry, 16);
    }

    void theCapAtAHundred_data()
    {
        QTest::addColumn<int>("chemistry");
        QTest::addColumn<int>("shown");
        QTest::newRow("110") << 110 << 100;
        QTest::newRow("101") << 101 << 100;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("80") << 80 << 80;
        QTest::newRow("0") << 0 << 0;
    }
    void theCapAtAHundred()
    {
        QFETCH(int, chemistry);
        QFETCH(int, shown);
        QCOMPARE(squadChemistry::shownChemistry(chemistry), shown);
    }
};

QTEST_GUILESS_MAIN(tst_squadChemistry)
#include "tst_squadChemistry.moc"
