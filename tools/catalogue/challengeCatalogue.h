#pragma once
// The squad-building challenges of info19.db (table SBC): main categories, their sub-categories
// and the challenges of each sub-category, with the rewards they pay.
#include <QString>
#include <optional>
#include <vector>

class playerCatalogue;
class sqlConnection;
class worldCatalogue;

struct challengeRow
{
    QString id;
    QString name;
    QString description;
    std::optional<QString> category;       // set for a sub-category: its main category
    std::optional<QString> subCategory;    // set for a challenge: its sub-category
    std::optional<QString> rewardPlayers;  // player ids joined by "/"
    std::optional<QString> rewardCoins;    // a whole number
    std::optional<QString> rewardPack;     // pack number ":" count
};

class challengeCatalogue
{
public:
    challengeCatalogue(const playerCatalogue &players, const worldCatalogue &world);

    [[nodiscard]] const std::vector<challengeRow> &rows() const { return m_rows; }

    // Creates and fills the SBC table with its indexes (the caller holds the transaction).
    void write(sqlConnection &db) const;

private:
    std::vector<challengeRow> m_rows;
};
