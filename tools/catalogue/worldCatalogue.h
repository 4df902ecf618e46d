#pragma once
// Nations, leagues and clubs of the catalogue: what info19.db lists and what every card points to.
#include "nameMaker.h"

#include <QString>
#include <vector>

class catalogueRandom;
class sqlConnection;

// How the players of a nation are named: a given-name style and a surname style, with a weight.
struct nameMix
{
    nameStyle given;
    nameStyle family;
    int weight;
};

struct nationInfo
{
    int id;
    QString name;
    int weight;                   // how often a player abroad comes from this nation
    int iconWeight;               // how often a legend comes from this nation
    std::vector<nameMix> names;
};

struct leagueInfo
{
    int id;
    QString name;
    int nationId;
    int strength;                 // 2 (smaller leagues) to 5 (the strongest)
    int homeShare;                // percent of the league's players from its own nation
    bool european;                // plays in the continental cup
    std::vector<int> clubIds;
};

struct clubInfo
{
    int id;
    QString shortName;
    QString name;
    int leagueId;
};

class worldCatalogue
{
public:
    static constexpr int iconsClubId = 112658;
    static constexpr int iconsLeagueId = 99;

    explicit worldCatalogue(catalogueRandom &random);

    [[nodiscard]] const std::vector<nationInfo> &nations() const { return m_nations; }
    [[nodiscard]] const std::vector<leagueInfo> &leagues() const { return m_leagues; }
    [[nodiscard]] const std::vector<clubInfo> &clubs() const { return m_clubs; }
    [[nodiscard]] const nationInfo &nation(int id) const;
    [[nodiscard]] const leagueInfo &league(int id) const;

    // Writes NATIONS, LEAGUES and CLUBS with their indexes (the caller holds the transaction).
    void write(sqlConnection &db) const;

private:
    void buildClubs(catalogueRandom &random);

    std::vector<nationInfo> m_nations;
    std::vector<leagueInfo> m_leagues;
    std::vector<clubInfo> m_clubs;
};
