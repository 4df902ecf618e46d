#include "opponentSquads.h"

#include "catalogueRandom.h"
#include "playerCatalogue.h"
#include "worldCatalogue.h"
#include "rules/data/sqliteDb.h"
#include "rules/squad/formationTemplate.h"
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadRules.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

// One opponent: the shape of its squad and the figures it aims at. The club that gives it its
// name is the one whose league has most of the cards it can be made of.
struct opponentPlan
{
    const char *formation;
    const char *classes;     // the card classes the squad is made of
    int low;                 // rating range of its cards
    int high;
    int rating;              // the squad rating it aims at
    int chemistry;           // and the chemistry
    const char *rewardPack;
    const char *rewardCoins;
};

// From an easy side (overall about 120) to a very strong one (about 190), each clearly stronger
// than the one before.
const std::vector<opponentPlan> &plans()
{
    static const std::vector<opponentPlan> list{
        {"4-4-2", "n", 75, 75, 75, 45, "1:1", "500"},
        {"4-5-1", "n", 75, 76, 76, 50, "1:1", "750"},
        {"5-3-2", "n", 76, 77, 77, 54, "10:1", "1000"},
        {"4-1-4-1", "nr", 77, 78, 78, 58, "10:1", "1500"},
        {"4-3-3", "nr", 78, 79, 79, 63, "101:1", "2000"},
        {"4-4-1-1", "nr", 79, 80, 80, 67, "101:1", "2500"},
        {"3-5-2", "r", 80, 81, 81, 71, "102:1", "3000"},
        {"4-2-3-1", "ri", 81, 82, 82, 75, "102:1", "4000"},
        {"5-2-1-2", "ri", 82, 83, 83, 80, "30:1", "5000"},
        {"4-3-2-1", "ri", 83, 85, 84, 84, "103:1", "7500"},
        {"4-1-2-1-2", "iuot", 85, 86, 86, 87, "103:1/3:1", "10000"},
        {"3-4-3", "gtuvyzl", 86, 88, 87, 92, "301:1", "15000"},
        {"4-3-3", "gtyle", 88, 90, 89, 95, "104:1/2:1", "20000"},
        {"4-4-2", "ley", 90, 92, 91, 99, "104:1/4:1", "25000"},
    };
    return list;
}

constexpr int attempts = 200;
constexpr int refinements = 3000;

struct candidate
{
    char letter;
    const catalogueCard *card;
};

QString idOf(const candidate &c)
{
    return QLatin1Char(c.letter) + QString::number(c.card->id);
}

chemPlayer chemOf(const candidate &c)
{
    return {idOf(c), c.card->position, QString::number(c.card->clubId), QString::number(c.card->leagueId),
            QString::number(c.card->nationId)};
}

// The cards of a plan's classes for one position: its rating range, widened step by step until
// there are enough to fill every slot of that position with a choice left.
std::vector<candidate> cardsFor(const playerCatalogue &players, const opponentPlan &plan, const QString &position)
{
    for (int widen = 0; widen <= 6; ++widen) {
        std::vector<candidate> found;
        for (const char *letter = plan.classes; *letter; ++letter)
            for (const catalogueCard &card : players.byLetter(*letter).cards)
                if (card.position == position && card.rating >= plan.low - widen && card.rating <= plan.high + widen)
                    found.push_back({*letter, &card});
        if (found.size() >= 12)
            return found;
    }
    throw std::runtime_error("too few cards for an opponent's position");
}

bool linked(const catalogueCard &a, const catalogueCard &b)
{
    return a.clubId == b.clubId || a.leagueId == b.leagueId || a.nationId == b.nationId
        || a.clubId == worldCatalogue::iconsClubId || b.clubId == worldCatalogue::iconsClubId;
}

} // namespace

int opponentSquads::squadRating(const std::vector<int> &ratings)
{
    return squadRules::squadRating(QList<int>(ratings.begin(), ratings.end()));
}

opponentSquads::opponentSquads(const worldCatalogue &world, const playerCatalogue &players, const QString &contentDir,
                               catalogueRandom &random)
{
    QSet<int> usedClubs;
    QSet<int> usedLeagues;
    for (const opponentPlan &plan : plans()) {
        QStringList errors;
        const auto formation = formationTemplate::loadFormation(QString::fromUtf8(plan.formation), contentDir, &errors);
        if (!formation)
            throw std::runtime_error(("no formation " + QString::fromUtf8(plan.formation) + ": " + errors.join("; "))
                                         .toStdString());

        // the cards each slot can take
        std::vector<std::vector<candidate>> slotCards;
        std::map<QString, std::vector<candidate>> byPosition;
        for (const formationSlot &slot : formation->playerSlots) {
            auto it = byPosition.find(slot.position);
            if (it == byPosition.end())
                it = byPosition.emplace(slot.position, cardsFor(players, plan, slot.position)).first;
            slotCards.push_back(it->second);
        }

        // the club: of the league (not played by an earlier opponent when there is one left) with
        // the most of those cards, the club with the most of them that has not given a name yet
        std::map<int, int> perLeague;
        std::map<int, int> perClub;
        for (const auto &[position, cards] : byPosition)
            for (const candidate &c : cards)
                if (c.card->leagueId != worldCatalogue::iconsLeagueId) {
                    ++perLeague[c.card->leagueId];
                    ++perClub[c.card->clubId];
                }
        const clubInfo *home = nullptr;
        for (int pass = 0; pass < 2 && !home; ++pass) {
            int bestLeague = -1;
            for (const auto &[league, count] : perLeague) {
                if (pass == 0 && usedLeagues.contains(league))
                    continue;
                bool clubLeft = false;
                for (const clubInfo &club : world.clubs())
                    clubLeft = clubLeft || (club.leagueId == league && !usedClubs.contains(club.id));
                if (clubLeft && (bestLeague < 0 || count > perLeague[bestLeague]))
                    bestLeague = league;
            }
            for (const clubInfo &club : world.clubs())
                if (club.leagueId == bestLeague && !usedClubs.contains(club.id)
                    && (!home || perClub[club.id] > perClub[home->id]))
                    home = &club;
        }
        if (!home)
            throw std::runtime_error("no club left to name an opponent");
        usedClubs.insert(home->id);
        usedLeagues.insert(home->leagueId);

        // The keeper first, then the other slots in slot order. Each attempt mixes four kinds of
        // picks in its own shares: a card linked to nobody placed so far, one of the club, one of
        // its league, or any; the attempt closest to the plan's figures is kept.
        std::vector<std::size_t> drawOrder;
        for (std::size_t s = 0; s < slotCards.size(); ++s)
            if (formation->playerSlots.at(qsizetype(s)).position == QLatin1String("GK"))
                drawOrder.push_back(s);
        for (std::size_t s = 0; s < slotCards.size(); ++s)
            if (formation->playerSlots.at(qsizetype(s)).position != QLatin1String("GK"))
                drawOrder.push_back(s);

        const auto costOf = [&](const std::vector<candidate> &placed, int &rating, int &chemistry) {
            QList<chemPlayer> inSlots;
            std::vector<int> ratings;
            for (const candidate &c : placed) {
                inSlots.append(chemOf(c));
                ratings.push_back(c.card->rating);
            }
            rating = squadRating(ratings);
            chemistry = squadChemistry::evaluate(*formation, inSlots).shown;
            return 4 * std::abs(rating - plan.rating) + std::abs(chemistry - plan.chemistry);
        };

        std::vector<candidate> best;
        int bestCost = -1;
        int bestRating = 0;
        int bestChemistry = 0;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const int stranger = random.between(0, 100);
            const int club = random.between(0, 100 - stranger);
            const int league = random.between(0, 100 - stranger - club);
            std::vector<candidate> placed(slotCards.size(), candidate{0, nullptr});
            QSet<QString> usedNames;
            for (const std::size_t s : drawOrder) {
                std::vector<candidate> free;
                for (const candidate &c : slotCards[s])
                    if (!usedNames.contains(c.card->name))
                        free.push_back(c);
                const int draw = random.between(0, 99);
                const auto only = [&](auto keep) {
                    std::vector<candidate> kept;
                    std::copy_if(free.begin(), free.end(), std::back_inserter(kept), keep);
                    return kept;
                };
                std::vector<candidate> pool;
                if (draw < stranger)
                    pool = only([&](const candidate &c) {
                        return std::none_of(placed.begin(), placed.end(), [&](const candidate &p) {
                            return p.card && linked(*p.card, *c.card);
                        });
                    });
                else if (draw < stranger + club)
                    pool = only([&](const candidate &c) { return c.card->clubId == home->id; });
                else if (draw < stranger + club + league)
                    pool = only([&](const candidate &c) { return c.card->leagueId == home->leagueId; });
                if (pool.empty())
                    pool = free;
                if (pool.empty())
                    throw std::runtime_error("no card left for an opponent slot");
                placed[s] = random.pick(pool);
                usedNames.insert(placed[s].card->name);
            }
            int rating = 0;
            int chemistry = 0;
            const int cost = costOf(placed, rating, chemistry);
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = placed;
                bestRating = rating;
                bestChemistry = chemistry;
            }
        }
        // then one card at a time: a change that brings the figures no further from the aim stays
        for (int step = 0; step < refinements && bestCost > 0; ++step) {
            const std::size_t s = std::size_t(random.below(best.size()));
            const candidate &offer = random.pick(slotCards[s]);
            const bool nameTaken = std::any_of(best.begin(), best.end(), [&](const candidate &c) {
                return c.card->name == offer.card->name;
            });
            if (nameTaken)
                continue;
            std::vector<candidate> changed = best;
            changed[s] = offer;
            int rating = 0;
            int chemistry = 0;
            const int cost = costOf(changed, rating, chemistry);
            if (cost <= bestCost) {
                bestCost = cost;
                best = std::move(changed);
                bestRating = rating;
                bestChemistry = chemistry;
            }
        }

        opponentSquad squad;
        for (std::size_t s = 0; s < best.size(); ++s)
            squad.players[s] = idOf(best[s]);
        squad.rating = bestRating;
        squad.chemistry = bestChemistry;
        squad.name = home->name;
        squad.formation = QString::fromUtf8(plan.formation);
        squad.rewardPack = QString::fromUtf8(plan.rewardPack);
        squad.rewardCoins = QString::fromUtf8(plan.rewardCoins);
        if (!m_squads.empty() && squad.overall() <= m_squads.back().overall())
            throw std::runtime_error(("opponent " + squad.name + " is not stronger than " + m_squads.back().name)
                                         .toStdString());
        m_squads.push_back(std::move(squad));
    }
}

void opponentSquads::write(sqlConnection &db) const
{
    QString columns;
    QString marks;
    for (int i = 0; i < 11; ++i) {
        columns += QStringLiteral(", player%1 TEXT").arg(i);
        marks += QStringLiteral(", ?%1").arg(i + 3);
    }
    db.exec(QStringLiteral("CREATE TABLE preSavedSquads (squadName TEXT, formation TEXT%1, rating TEXT, chemistry TEXT, "
                           "rewardPack TEXT, rewardCoins TEXT)")
                .arg(columns));
    sqlStatement insert(db, QStringLiteral("INSERT INTO preSavedSquads VALUES (?1, ?2%1, ?14, ?15, ?16, ?17)").arg(marks));
    // from the easiest to the hardest: the order the match set-up lists them in
    for (const opponentSquad &squad : m_squads) {
        insert.bind(1, squad.name).bind(2, squad.formation);
        for (int i = 0; i < 11; ++i)
            insert.bind(3 + i, squad.players[std::size_t(i)]);
        insert.bind(14, QString::number(squad.rating))
            .bind(15, QString::number(squad.chemistry))
            .bind(16, squad.rewardPack)
            .bind(17, squad.rewardCoins);
        insert.run();
        insert.reset();
    }
    db.exec(QStringLiteral("CREATE INDEX preSavedSquads_name ON preSavedSquads (squadName)"));
}
