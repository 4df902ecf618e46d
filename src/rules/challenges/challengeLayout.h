#pragma once
// A challenge layout: the slots and links of the challenge's squad (read as a formation template
// is, with locked slots), the challenge's objectives and its rewards. One JSON file per challenge,
// loaded by its resource path "Sbc/Prefabs/" + challenge id.
//
// File shape:
//   { "slots": [ { "name": "GK", "x": 0.5, "y": 0.9 }, { "name": "CB-1", "x": 0.62, "y": 0.74, "locked": true }, ... ],
//     "links": [ ["GK", "CB-1"], ... ],
//     "objectives": { "playerNum": 11, "minRating": 75, "sameLeagueNum": 5, "playerCard": "SILVA" },
//     "rewards": { "players": "r12/r40", "coins": "5000", "packs": "3:1" } }
// "objectives" holds only the objectives the challenge sets (sbcObjectives); "rewards" holds the
// reward lists, any of them may be missing (no reward of that kind).
#include "rules/challenges/sbcObjectives.h"
#include "rules/squad/formationTemplate.h"

#include <QString>
#include <QStringList>

#include <optional>

class challengeLayout
{
public:
    formationTemplate formation;
    sbcObjectives objectives;
    // The reward lists: player ids joined by "/", a coin amount, pack entries "pack:count" joined by "/".
    QString rewardPlayer;
    QString rewardCoins;
    QString rewardPack;

    // Whether a challenge id may become part of a resource path: letters, digits, "_" and "-",
    // at most 64 of them.
    [[nodiscard]] static bool isSafeId(const QString &challengeId);
    // "Sbc/Prefabs/" + id.
    [[nodiscard]] static QString resourcePath(const QString &challengeId);

    // Parses a layout; no layout when the text is not one or breaks the rules (reasons in *errors).
    [[nodiscard]] static std::optional<challengeLayout> fromJson(const QByteArray &json, QStringList *errors = nullptr);
    // Loads "<root>/Sbc/Prefabs/<id>.json"; no layout for an unsafe id or a missing or broken file.
    [[nodiscard]] static std::optional<challengeLayout> load(const QString &challengeId,
                                                             const QString &root = QStringLiteral(":/"),
                                                             QStringList *errors = nullptr);
    // The ids of the layouts under <root>/Sbc/Prefabs, in name order.
    [[nodiscard]] static QStringList layoutIds(const QString &root = QStringLiteral(":/"));

    // The slots that take a player.
    [[nodiscard]] int openSlots() const;
};
