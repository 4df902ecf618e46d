#include "challengeCatalogue.h"

#include "playerCatalogue.h"
#include "data/sqliteDb.h"
#include "worldCatalogue.h"

#include <stdexcept>

namespace {

// The id of a card of the class: the best one rated at most maxRating.
QString rewardCard(const playerCatalogue &players, char letter, int maxRating)
{
    for (const catalogueCard &card : players.byLetter(letter).cards)
        if (card.rating <= maxRating)
            return QLatin1Char(letter) + QString::number(card.id);
    throw std::logic_error("no card for a reward");
}

QString nationName(const worldCatalogue &world, int id)
{
    return world.nation(id).name;
}

} // namespace

challengeCatalogue::challengeCatalogue(const playerCatalogue &players, const worldCatalogue &world)
{
    const QString topLeague = world.league(1).name;
    const QString topNation = nationName(world, world.league(1).nationId);
    const std::nullopt_t none = std::nullopt;
    auto text = [](const char *value) { return std::optional<QString>(QString::fromUtf8(value)); };

    // Main categories: both parents NULL, no rewards of their own.
    m_rows.push_back({QStringLiteral("main1"), QStringLiteral("Squad Foundations"),
                      QStringLiteral("Your first squad building challenges"), none, none, none, none, none});
    m_rows.push_back({QStringLiteral("main2"), QStringLiteral("Leagues and Nations"),
                      QStringLiteral("Build your squad around one league or many nations"), none, none, none, none,
                      none});
    m_rows.push_back({QStringLiteral("main3"), QStringLiteral("Legends"),
                      QStringLiteral("Challenges for the greatest players of all time"), none, none, none, none,
                      none});

    // Sub-categories: their reward is paid once every challenge in them is solved.
    m_rows.push_back({QStringLiteral("sub1"), QStringLiteral("First Steps"),
                      QStringLiteral("Solve all three challenges to earn a reward player"), text("main1"), none,
                      rewardCard(players, 'c', 86), text("10000"), text("102:1")});
    m_rows.push_back({QStringLiteral("sub2"), QStringLiteral("Rising Quality"),
                      QStringLiteral("Higher ratings, better rewards"), text("main1"), none,
                      rewardCard(players, 'c', 99), text("25000"), text("103:1")});
    m_rows.push_back({QStringLiteral("sub3"), topLeague + QStringLiteral(" Stars"),
                      QStringLiteral("Challenges around the clubs of the ") + topLeague, text("main2"), none,
                      rewardCard(players, 'p', 99), text("20000"), text("3:2")});
    m_rows.push_back({QStringLiteral("sub4"), QStringLiteral("Around the World"),
                      QStringLiteral("Bring together players from many nations"), text("main2"), none,
                      rewardCard(players, 'f', 90), text("15000"), text("2:1")});

    // Challenges. The objectives in the descriptions are the ones their layouts check.
    auto challenge = [&](const char *id, const char *name, const QString &description, const char *sub,
                         std::optional<QString> playersReward, const char *coins, const char *pack) {
        m_rows.push_back({QString::fromUtf8(id), QString::fromUtf8(name), description, none, text(sub),
                          std::move(playersReward), text(coins), text(pack)});
    };
    challenge("sbc1", "Full Eleven", QStringLiteral("Fill every position of the squad"), "sub1", none, "1000", "1:1");
    challenge("sbc2", "Rated Squad", QStringLiteral("Team rating at least 78"), "sub1", none, "2000", "10:1");
    challenge("sbc3", "Good Chemistry", QStringLiteral("Team chemistry at least 70"), "sub1", none, "2500", "3:1");
    challenge("sbc4", "Gold Standard", QStringLiteral("Team rating at least 82"), "sub2", none, "5000", "102:1");
    challenge("sbc5", "Top Form", QStringLiteral("Team rating at least 85\nTeam chemistry at least 80"), "sub2",
              rewardCard(players, 'r', 88), "7500", "30:1");
    challenge("sbc6", "Division Regulars", QStringLiteral("At least 5 players from the ") + topLeague, "sub3", none,
              "3000", "101:1");
    challenge("sbc7", "Home Grown",
              QStringLiteral("At least 4 players from ") + topNation + QStringLiteral("\nAt least 3 players from the ") +
                  topLeague,
              "sub3", none, "4000", "10:1");
    challenge("sbc8", "Five Nations", QStringLiteral("At least 5 different nations"), "sub4", none, "2000", "1:2");
    challenge("sbc9", "Three Leagues", QStringLiteral("Exactly 3 different leagues\nTeam chemistry at least 60"),
              "sub4", none, "3500", "102:1");
    challenge("sbc10", "Club Mates", QStringLiteral("At least 3 players from the same club\nTeam rating at least 80"),
              "sub4", none, "5000", "301:1");
}

void challengeCatalogue::write(sqlConnection &db) const
{
    db.exec(QStringLiteral("CREATE TABLE SBC (id TEXT, name TEXT, description TEXT, Category TEXT, SubCategory TEXT, "
                           "rewardPlayers TEXT, rewardCoins TEXT, rewardPack TEXT)"));
    sqlStatement insert(db, QStringLiteral("INSERT INTO SBC VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    auto bindOptional = [&insert](int index, const std::optional<QString> &value) {
        if (value)
            insert.bind(index, *value);
        else
            insert.bindNull(index);
    };
    for (const challengeRow &row : m_rows) {
        insert.bind(1, row.id).bind(2, row.name).bind(3, row.description);
        bindOptional(4, row.category);
        bindOptional(5, row.subCategory);
        bindOptional(6, row.rewardPlayers);
        bindOptional(7, row.rewardCoins);
        bindOptional(8, row.rewardPack);
        insert.run();
        insert.reset();
    }
    db.exec(QStringLiteral("CREATE INDEX SBC_id ON SBC (id);\n"
                           "CREATE INDEX SBC_category ON SBC (Category);\n"
                           "CREATE INDEX SBC_subcategory ON SBC (SubCategory);\n"));
}
