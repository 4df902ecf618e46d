#pragma once
// The preset opponents of info19.db (table preSavedSquads): squads of rising strength, each with
// the reward for beating it.
#include <QString>
#include <array>
#include <vector>

class catalogueRandom;
class playerCatalogue;
class sqlConnection;

struct opponentSquad
{
    QString name;
    QString formation;
    std::array<QString, 11> players;   // player ids in slot order
    int rating;
    int chemistry;
    QString rewardPack;
    QString rewardCoins;
};

class opponentSquads
{
public:
    opponentSquads(const playerCatalogue &players, catalogueRandom &random);

    [[nodiscard]] const std::vector<opponentSquad> &squads() const { return m_squads; }

    // The position code of each slot of a formation, in the slot order of its template in
    // content/Formations (the defence from the right flank to the left, then the goalkeeper, the
    // midfield and the attack, each from the right flank to the left). The match takes the last
    // GK, RB, CB or LB slot for the keeper, so the keeper's id sits at the GK slot's index.
    [[nodiscard]] static std::array<QString, 11> slotsOf(const QString &formation);

    // The squad rating the squad editor shows for these card ratings.
    [[nodiscard]] static int squadRating(const std::vector<int> &ratings);

    // Creates and fills preSavedSquads with its index (the caller holds the transaction).
    void write(sqlConnection &db) const;

private:
    std::vector<opponentSquad> m_squads;
};
