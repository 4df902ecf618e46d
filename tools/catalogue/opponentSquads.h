#pragma once
// The preset opponents of info19.db (table preSavedSquads): clubs of the generated world fielding
// squads of rising strength, from an easy side to a very strong one, each with the reward for
// beating it. They are written from the easiest to the hardest, and the match set-up lists them in
// that order.
#include <QString>
#include <array>
#include <vector>

class catalogueRandom;
class playerCatalogue;
class sqlConnection;
class worldCatalogue;

struct opponentSquad
{
    QString name;                      // the full name of one of the world's clubs
    QString formation;
    std::array<QString, 11> players;   // player ids in slot order
    int rating;                        // the squad rating the squad editor shows for these cards
    int chemistry;                     // the chemistry the editor shows for them (at most 100)
    QString rewardPack;
    QString rewardCoins;

    [[nodiscard]] int overall() const { return rating + chemistry; }
};

class opponentSquads
{
public:
    // contentDir holds the formation templates (Formations/<name>.json) the squads stand in.
    opponentSquads(const worldCatalogue &world, const playerCatalogue &players, const QString &contentDir,
                   catalogueRandom &random);

    [[nodiscard]] const std::vector<opponentSquad> &squads() const { return m_squads; }

    // The squad rating the squad editor shows for these card ratings.
    [[nodiscard]] static int squadRating(const std::vector<int> &ratings);

    // Creates and fills preSavedSquads with its index (the caller holds the transaction).
    void write(sqlConnection &db) const;

private:
    std::vector<opponentSquad> m_squads;
};
