#include "opponentSquads.h"

#include "catalogueRandom.h"
#include "playerCatalogue.h"
#include "data/sqliteDb.h"

#include <QSet>
#include <cmath>
#include <stdexcept>

namespace {

struct opponentPlan
{
    const char *name;
    const char *formation;
    const char *classes;     // the card classes the squad is made of
    int low;                 // rating range of its cards
    int high;
    int leagueId;            // 0: any league
    int chemistry;
    const char *rewardPack;
    const char *rewardCoins;
};

const std::vector<opponentPlan> &plans()
{
    static const std::vector<opponentPlan> list{
        {"Sunday Strollers", "4-4-2", "n", 75, 76, 0, 48, "1:1", "500"},
        {"Weekend Warriors", "5-3-2", "n", 77, 80, 2, 67, "10:1", "1000"},
        {"Coastal Select", "4-3-3", "r", 79, 82, 1, 81, "101:1", "2500"},
        {"Continental XI", "4-2-3-1", "ri", 83, 86, 3, 88, "102:1", "5000"},
        {"Golden Generation", "3-5-2", "gtyuc", 88, 93, 1, 86, "103:1/3:1", "10000"},
        {"Legends of the Game", "4-3-3", "le", 92, 99, 0, 100, "104:1/4:1", "25000"},
    };
    return list;
}

struct candidate
{
    char letter;
    const catalogueCard *card;
};

} // namespace

std::array<QString, 11> opponentSquads::slotsOf(const QString &formation)
{
    static const std::vector<std::pair<const char *, std::array<const char *, 11>>> layouts{
        {"4-4-2", {"RB", "CB", "CB", "LB", "GK", "RM", "CM", "CM", "LM", "ST", "ST"}},
        {"4-3-3", {"RB", "CB", "CB", "LB", "GK", "CM", "CM", "CM", "RW", "ST", "LW"}},
        {"4-2-3-1", {"RB", "CB", "CB", "LB", "GK", "CDM", "CDM", "RM", "CAM", "LM", "ST"}},
        {"3-5-2", {"CB", "CB", "CB", "GK", "CDM", "CDM", "RM", "CAM", "LM", "ST", "ST"}},
        {"5-3-2", {"RWB", "CB", "CB", "CB", "LWB", "GK", "CM", "CM", "CM", "ST", "ST"}},
    };
    for (const auto &[name, codes] : layouts) {
        if (formation == QLatin1String(name)) {
            std::array<QString, 11> result;
            for (std::size_t i = 0; i < 11; ++i)
                result[i] = QLatin1String(codes[i]);
            return result;
        }
    }
    throw std::logic_error("unknown formation");
}

int opponentSquads::squadRating(const std::vector<int> &ratings)
{
    // Single precision throughout, halves to the even neighbour, always divided by eleven.
    float total = 0.0f;
    for (int r : ratings)
        total += float(r);
    const float average = total / 11.0f;
    float extra = 0.0f;
    for (int r : ratings)
        if (average < float(r))
            extra += float(r) - average;
    const float sum = std::nearbyint(extra + total);
    return int(std::nearbyint(sum / 11.0f));
}

opponentSquads::opponentSquads(const playerCatalogue &players, catalogueRandom &random)
{
    for (const opponentPlan &plan : plans()) {
        opponentSquad squad;
        squad.name = QString::fromUtf8(plan.name);
        squad.formation = QString::fromUtf8(plan.formation);
        squad.chemistry = plan.chemistry;
        squad.rewardPack = QString::fromUtf8(plan.rewardPack);
        squad.rewardCoins = QString::fromUtf8(plan.rewardCoins);

        const std::array<QString, 11> slotCodes = slotsOf(squad.formation);
        // The keeper is chosen first, then the other slots in slot order; the cards and ratings
        // of the delivered squads follow from this order of draws.
        std::vector<std::size_t> drawOrder;
        for (std::size_t s = 0; s < 11; ++s)
            if (slotCodes[s] == QLatin1String("GK"))
                drawOrder.push_back(s);
        for (std::size_t s = 0; s < 11; ++s)
            if (slotCodes[s] != QLatin1String("GK"))
                drawOrder.push_back(s);
        QSet<QString> usedNames;
        std::vector<int> ratings;
        for (const std::size_t s : drawOrder) {
            // Widen the search step by step until the slot's exact position is found.
            std::vector<candidate> found;
            for (int relax = 0; found.empty(); ++relax) {
                if (relax > 6)
                    throw std::runtime_error("no card for an opponent slot");
                const int low = plan.low - (relax >= 2 ? relax : 0);
                const int high = plan.high + (relax >= 2 ? relax : 0);
                for (const char *letter = plan.classes; *letter; ++letter) {
                    for (const catalogueCard &card : players.byLetter(*letter).cards) {
                        if (card.position != slotCodes[s] || card.rating < low || card.rating > high)
                            continue;
                        if (plan.leagueId != 0 && relax < 1 && card.leagueId != plan.leagueId)
                            continue;
                        if (usedNames.contains(card.name))
                            continue;
                        found.push_back({*letter, &card});
                    }
                }
            }
            const candidate &chosen = found[std::size_t(random.below(found.size()))];
            usedNames.insert(chosen.card->name);
            squad.players[s] = QLatin1Char(chosen.letter) + QString::number(chosen.card->id);
            ratings.push_back(chosen.card->rating);
        }
        squad.rating = squadRating(ratings);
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
