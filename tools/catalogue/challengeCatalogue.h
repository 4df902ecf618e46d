#pragma once
// The squad-building challenges of info19.db (table SBC): main categories, their sub-categories
// and the challenges of each sub-category, with the rewards they pay.
//
// The content is written by hand under content/Sbc: catalogue.json lists the categories and the
// challenges with their names, descriptions and the sub-categories' rewards; each challenge's own
// rewards come from its layout, content/Sbc/Prefabs/<id>.json, the same file the challenge screen
// loads, so a reward is written in one place only.
//
// catalogue.json:
//   { "mainCategories": [ { "id": "main1", "name": ..., "description": ..., "emblem": "ball",
//       "subCategories": [ { "id": "sub1", "name": ..., "description": ..., "emblem": "boot",
//           "rewards": { "players": "c66", "coins": "10000", "packs": "102:1" },
//           "challenges": [ { "id": "sbc1", "name": ..., "description": ..., "icon": "bolt" }, ... ] } ] } ] }
// A main category without sub-categories is listed as coming soon. "emblem" and "icon" are for the
// art (tools/art draws the icons): a challenge with an "icon" gets its own, the others show their
// sub-category's challenge icon.
#include <QString>
#include <optional>
#include <vector>

class playerCatalogue;
class sqlConnection;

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
    // Reads <contentDir>/Sbc. Throws std::runtime_error, naming the file and the fault, when the
    // content is broken: a missing or unreadable file, an id that cannot name a resource or is
    // used twice, a layout without a challenge or a challenge without a layout, a reward card
    // that is not in the player catalogue, a reward pack that is not a pack, or a card objective
    // whose text the cards of no player or of more than one player hold.
    challengeCatalogue(const QString &contentDir, const playerCatalogue &players);

    [[nodiscard]] const std::vector<challengeRow> &rows() const { return m_rows; }

    // Creates and fills the SBC table with its indexes (the caller holds the transaction).
    void write(sqlConnection &db) const;

private:
    std::vector<challengeRow> m_rows;
};
