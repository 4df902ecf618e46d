#pragma once
// The cards of players19.db: one table per card class, ids 1..N, best card first.
#include <QString>
#include <array>
#include <span>
#include <vector>

class catalogueRandom;
class nameMaker;
class sqlConnection;
class worldCatalogue;

// One row of a class table.
struct catalogueCard
{
    int id = 0;                  // set once the table is sorted
    int person = -1;             // the player behind the card (index into the players)
    QString name;
    int rating = 0;
    QString position;
    std::array<int, 6> stats{};
    int nationId = 0;
    int clubId = 0;
    QString pictureId;
    int leagueId = 0;
    bool newThisWeek = false;    // INFORM only: the team of the week
    int order = 0;               // creation order, the last tie-break of the sort
};

struct catalogueClass
{
    char letter;
    QString table;
    QString worth;               // class worth as written in the table
    std::vector<catalogueCard> cards;
};

class playerCatalogue
{
public:
    playerCatalogue(const worldCatalogue &world, nameMaker &names, catalogueRandom &random);

    [[nodiscard]] const std::vector<catalogueClass> &classes() const { return m_classes; }
    [[nodiscard]] const catalogueClass &byLetter(char letter) const;

    // Creates and fills the 21 class tables with their indexes (the caller holds the transaction).
    void write(sqlConnection &db) const;

    static const std::vector<QString> &positions();

private:
    struct player
    {
        QString name;
        QString position;
        int positionCode;        // index of the position in positions()
        int rating;
        std::array<int, 6> stats;
        int nationId;
        int clubId;
        int leagueId;
        int headPicture;
        int figurePicture;       // 0 until the player gets a special card
        bool rare;
    };

    void makeBasePlayers();
    void makeInforms();
    void makeSpecials();
    void makeIcons();
    void sortTables();

    [[nodiscard]] int addPlayer(int rating, const QString &position, bool rare, int strongLeagueBonus);
    [[nodiscard]] int drawLeague(int rating, int strongLeagueBonus);
    [[nodiscard]] int drawForeignNation(int homeNation);
    [[nodiscard]] QString drawName(int nationId);
    [[nodiscard]] std::array<int, 6> statsFor(const QString &position, int rating);
    [[nodiscard]] std::array<int, 6> upgradedStats(const player &p, int rating);
    [[nodiscard]] QString figureOf(int playerIndex);
    [[nodiscard]] catalogueCard cardOf(int playerIndex, int rating, const QString &pictureId);
    [[nodiscard]] catalogueClass &classOf(char letter);
    // The club players whose base rating lies in [low, high], lowest first.
    [[nodiscard]] std::span<const int> ratingWindow(int low, int high) const;

    const worldCatalogue &m_world;
    nameMaker &m_names;
    catalogueRandom &m_random;
    std::vector<player> m_players;
    std::vector<int> m_byRating;  // indexes of the club players, lowest base rating first
    std::vector<int> m_legends;   // indexes of the icon players
    std::vector<catalogueClass> m_classes;
    int m_order = 0;
};
