// Every delivered challenge can be solved with the delivered cards. For each challenge a small
// search builds squads on its layout from the cards of players19.db: the squad model works out
// the rating and the chemistry as the gauges show them, and the objective rules judge the counted
// players; the search keeps changing one slot at a time towards a squad that meets every
// objective. A challenge no squad can meet is caught here, before a player meets it.
#include "rules/challenges/challengeLayout.h"
#include "rules/challenges/sbcRules.h"
#include "rules/data/cardClasses.h"
#include "rules/data/sqliteDb.h"
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadModel.h"
#include "testEnvironment.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

namespace {

const QString contentDir = QStringLiteral(ZEMBRA_CONTENT_DIR);

struct card
{
    squadPlayer player;
    QString upperName;
};

// Every card of the catalogue, and the cards by position and by position with a club, league or
// nation, which the search draws from.
struct cardPool
{
    std::vector<card> cards;
    QHash<QString, std::vector<int>> byKey;

    // Position, group letter and id run together: an ST of club 5 is filed under "STc5", and for
    // any position under "c5". Without a group the key is the position alone, so the empty key
    // lists the whole catalogue. The letters c, l and n have to match those used by squadSearch.
    static QString key(const QString &position, char group = 0, const QString &id = {})
    {
        return group == 0 ? position : position + QLatin1Char(group) + id;
    }

    cardPool()
    {
        sqlConnection db(testEnvironment::deliveredDir() + QStringLiteral("/players19.db"), sqlConnection::mode::readOnly);
        for (const cardClass &c : cardClassTable) {
            const QString table = QString::fromLatin1(c.table.data(), qsizetype(c.table.size()));
            sqlStatement s(db, QStringLiteral("SELECT id, name, rating, position, clubId, leagueId, nationId, classWorth "
                                              "FROM %1").arg(quoteIdentifier(table)));
            while (s.step()) {
                squadPlayer p;
                // A card's id is the letter of its class and the row's id: letter r and row 12
                // make r12.
                p.playerId = QLatin1Char(c.letter) + s.text(0);
                p.hasRow = true;
                p.name = s.text(1);
                p.rating = s.text(2);
                p.position = s.text(3);
                p.clubId = s.text(4);
                p.leagueId = s.text(5);
                p.nationId = s.text(6);
                p.classWorth = s.text(7);
                const int index = int(cards.size());
                cards.push_back({p, p.name.toUpper()});
                // "" stands for any position
                for (const QString &position : {p.position, QString()}) {
                    // Each card is filed eight times: in four lists for its own position and the
                    // same four for any position.
                    byKey[key(position)].push_back(index);
                    byKey[key(position, 'c', p.clubId)].push_back(index);
                    byKey[key(position, 'l', p.leagueId)].push_back(index);
                    byKey[key(position, 'n', p.nationId)].push_back(index);
                }
            }
        }
    }
};

const cardPool &pool()
{
    static const cardPool p;
    return p;
}

// How far a squad is from meeting the objectives: 0 when it meets them all.
int distance(const sbcObjectives &o, const sbcJudgement &j)
{
    // Misses add up over the objectives that are set. A rating 2 away from exactRating costs 4 * 2
    // = 8 and chemistry 5 short costs 5, so that squad is 13 away.
    int d = 0;
    for (sbcObjective objective : sbcObjectives::all()) {
        if (!o.has(objective))
            continue;
        const int wanted = o.number(objective);
        const int now = j.current(objective);
        int miss = 0;
        // Exact figures count a miss in both directions, upper limits only what is over.
        // Everything else is taken as a minimum, so a new objective that is a limit or an exact
        // figure needs its own case here.
        switch (objective) {
        case sbcObjective::playerNum:
        case sbcObjective::exactRating:
        case sbcObjective::differentLeagueNum:
        case sbcObjective::differentNationNum:
            miss = std::abs(now - wanted);
            break;
        case sbcObjective::maxRating:
        case sbcObjective::maxChemistry:
            miss = std::max(0, now - wanted);
            break;
        default:
            miss = std::max(0, wanted - now);
            break;
        }
        // chemistry moves in bigger steps than the other figures
        const bool chemistry = objective == sbcObjective::minChemistry || objective == sbcObjective::maxChemistry;
        d += chemistry ? miss : 4 * miss;
    }
    return d;
}

struct searchResult
{
    bool solved = false;
    QStringList ids;
    sbcJudgement judgement;
};

// A random local search: fill the open slots, swap one card at a time, keep swaps that do not
// raise the distance, and start afresh when the steps run out. The layout is held by reference and
// has to outlive the search.
class squadSearch
{
public:
    squadSearch(const challengeLayout &layout, quint32 seed) : m_layout(layout), m_random(seed)
    {
        m_squad.setFormation(layout.formation, QStringLiteral("challenge"));
        m_squad.setLinesActive(true);
        for (int slot = 0; slot < m_squad.slotCount(); ++slot)
            if (!m_squad.isLocked(slot))
                m_open.push_back(slot);
        const sbcObjectives &o = layout.objectives;
        // draw() favours the groups collected here; without them a card of the one club wanted
        // would turn up only by chance.
        if (o.sameClubId != sbcObjectives::notSet)
            m_focus.push_back({'c', QString::number(o.sameClubId)});
        if (o.sameLeagueId != sbcObjectives::notSet)
            m_focus.push_back({'l', QString::number(o.sameLeagueId)});
        if (o.sameNationId != sbcObjectives::notSet)
            m_focus.push_back({'n', QString::number(o.sameNationId)});
        if (o.has(sbcObjective::playerCard)) {
            const QString wanted = o.playerCard.toUpper();
            for (int i = 0; i < int(pool().cards.size()); ++i)
                if (pool().cards[std::size_t(i)].upperName.contains(wanted))
                    m_named.push_back(i);
        }
    }

    searchResult run(int restarts, int steps)
    {
        searchResult best;
        int bestDistance = std::numeric_limits<int>::max();
        for (int r = 0; r < restarts && !best.solved; ++r) {
            // a full squad of cards in their own positions, as a player starts
            const int wanted = m_layout.objectives.playerNum == sbcObjectives::notSet
                ? int(m_open.size()) : m_layout.objectives.playerNum;
            for (int slot = 0; slot < m_squad.slotCount(); ++slot)
                m_squad.clearPlayer(slot);
            std::vector<int> order = m_open;
            // Steps never fill an empty slot, so with 4 players wanted and 7 slots open the
            // shuffle decides anew for each restart which 3 stay empty.
            std::shuffle(order.begin(), order.end(), m_random);
            for (int k = 0; k < wanted && k < int(order.size()); ++k) {
                const int slot = order[std::size_t(k)];
                // A draw can find no card, or one whose player is already in the squad, so each
                // slot gets 20 tries. If all fail it stays empty for this restart, because the
                // steps below skip empty slots.
                for (int attempt = 0; attempt < 20 && m_squad.player(slot).playerId.isEmpty(); ++attempt) {
                    const int next = draw(slot);
                    if (next >= 0 && !taken(slot, pool().cards[std::size_t(next)]))
                        place(slot, next);
                }
            }
            int current = judge().first;
            for (int step = 0; step < steps && current > 0; ++step) {
                const int slot = m_open[m_random.bounded(int(m_open.size()))];
                // Kept whole so that a rejected swap can be undone.
                const squadPlayer before = m_squad.player(slot);
                if (before.playerId.isEmpty())
                    continue; // the squad keeps its number of players
                const int next = draw(slot);
                if (next < 0 || taken(slot, pool().cards[std::size_t(next)]))
                    continue;
                place(slot, next);
                // From a distance of 12, a swap that gives 12 or less stays; one that gives 14
                // stays about once in a hundred times, and otherwise the old card goes back.
                const int d = judge().first;
                // sideways steps keep the search moving over flat ground; now and then a step back
                if (d <= current || m_random.bounded(100) == 0)
                    current = d;
                else
                    m_squad.setPlayer(slot, before);
            }
            // Judged again, as the last swap may have been undone and its figures would no longer
            // describe the squad.
            const auto [d, judgement] = judge();
            if (d < bestDistance) {
                bestDistance = d;
                // The verdict comes from the objective rules and not from the distance. A
                // challenge without objectives has distance 0 at once, so total > 0 keeps it from
                // counting as solved.
                best.solved = judgement.submitAllowed() && judgement.total > 0;
                best.ids = m_squad.playerIds();
                best.judgement = judgement;
            }
        }
        return best;
    }

private:
    std::pair<int, sbcJudgement> judge()
    {
        const int rating = m_squad.rating();
        const int chemistry = squadChemistry::shownChemistry(m_squad.chemistryPass());
        sbcJudgement j = sbcRules::checkAllObjectives(m_layout.objectives, sbcRules::countedPlayers(m_squad), rating,
                                                      chemistry);
        return {distance(m_layout.objectives, j), j};
    }

    void place(int slot, int index)
    {
        if (index >= 0)
            m_squad.setPlayer(slot, pool().cards[std::size_t(index)].player);
    }

    // The same card, or another card of the same player, is already in another slot.
    [[nodiscard]] bool taken(int slot, const card &c) const
    {
        // The slot itself is left out, so a card may give way to another of the same player. Names
        // decide: two players who share one are treated as the same, and an empty name never
        // clashes.
        for (int other : m_open)
            if (other != slot && m_squad.player(other).name == c.player.name && !c.player.name.isEmpty())
                return true;
        return false;
    }

    int pick(const QString &key)
    {
        // -1 stands for no card under this key; callers have to test for it before using the
        // result as an index.
        const auto it = pool().byKey.constFind(key);
        if (it == pool().byKey.cend() || it->empty())
            return -1;
        return (*it)[std::size_t(m_random.bounded(int(it->size())))];
    }

    // A card for a slot: mostly one of its position, often one that shares a club, league or
    // nation with another player of the squad or with what the objectives name.
    int draw(int slot)
    {
        const QString position = m_squad.slotPosition(slot);
        // One roll picks the way of drawing. With named cards and groups both set: 0 to 4 a named
        // card, 5 to 34 a group, 35 to 74 a mate's club, league or nation, 75 to 94 the position,
        // 95 to 99 any card. Where names or groups are missing, their share falls to the next way.
        const int roll = m_random.bounded(100);
        if (!m_named.empty() && roll < 5)
            return m_named[std::size_t(m_random.bounded(int(m_named.size())))];
        if (!m_focus.empty() && roll < 35) {
            const auto &[group, id] = m_focus[std::size_t(m_random.bounded(int(m_focus.size())))];
            const int inPosition = pick(cardPool::key(position, group, id));
            return inPosition >= 0 ? inPosition : pick(cardPool::key(QString(), group, id));
        }
        if (roll < 75) {
            // The mate may be this slot itself or an empty one. An empty one, or a key without
            // cards, falls through to the draw by position.
            const int mate = m_open[m_random.bounded(int(m_open.size()))];
            const squadPlayer p = m_squad.player(mate);
            if (!p.playerId.isEmpty()) {
                const int by = m_random.bounded(3);
                const int found = pick(cardPool::key(position, "cln"[by], by == 0 ? p.clubId : by == 1 ? p.leagueId : p.nationId));
                if (found >= 0)
                    return found;
            }
        }
        if (roll < 95)
            return pick(cardPool::key(position));
        return pick(cardPool::key(QString()));
    }

    const challengeLayout &m_layout;
    QRandomGenerator m_random;
    squadModel m_squad;
    // Indexes of the slots that are not locked; cards are drawn for no other.
    std::vector<int> m_open;
    std::vector<std::pair<char, QString>> m_focus;
    std::vector<int> m_named;
};

QStringList challengeIds()
{
    sqlConnection info(testEnvironment::deliveredDir() + QStringLiteral("/info19.db"), sqlConnection::mode::readOnly);
    sqlStatement s(info, QStringLiteral("SELECT id FROM SBC WHERE SubCategory IS NOT NULL ORDER BY rowid"));
    QStringList ids;
    while (s.step())
        ids << s.text(0);
    return ids;
}

} // namespace

class tst_challengeSolvable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Loads the pool before the first challenge; when the catalogue is empty Qt Test stops
        // here instead of failing each challenge.
        testEnvironment env;
        QVERIFY(!pool().cards.empty());
    }

    void everyChallengeHasASolution_data()
    {
        QTest::addColumn<QString>("id");
        testEnvironment env;
        for (const QString &id : challengeIds())
            QTest::newRow(qPrintable(id)) << id;
    }
    void everyChallengeHasASolution()
    {
        QFETCH(QString, id);
        testEnvironment env;
        QStringList errors;
        const std::optional<challengeLayout> layout = challengeLayout::load(id, contentDir, &errors);
        QVERIFY2(layout, qPrintable(errors.join("; ")));
        // The seed comes from the id and not from the clock, so a repeated run of the same build
        // tries the same squads and a failure can be repeated.
        squadSearch search(*layout, quint32(qHash(id)));
        // At most 12 * 6000 = 72000 swaps are tried, so a failure says that no squad was found
        // within that, not that none exists.
        const searchResult found = search.run(12, 6000);
        QStringList squad = found.ids;
        squad.removeAll(QString());
        const sbcJudgement &j = found.judgement;
        const QString figures = QStringLiteral("rating %1, chemistry %2, %3 of %4 objectives: %5")
                                    .arg(j.rating).arg(j.chemistry).arg(j.done).arg(j.total).arg(squad.join(' '));
        QVERIFY2(found.solved, qPrintable("no squad found; nearest " + figures));
        qInfo("%s: %s", qPrintable(id), qPrintable(figures));
    }
};

QTEST_GUILESS_MAIN(tst_challengeSolvable)
#include "tst_challengeSolvable.moc"
