#pragma once
// The objectives of one squad-building challenge. A challenge sets any of fifteen objectives: how
// many players, the team rating (at least, exactly, at most), the team chemistry (at most, at
// least), a named player's card, players from one club, league or nation, and how many different
// clubs, leagues or nations. An objective the challenge does not set holds -1 ("-1" for the card).
// sbcRules judges a squad against them.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QJsonObject;

// The objectives in the order the objectives list shows them.
enum class sbcObjective {
    playerCard,
    playerNum,
    minRating,
    exactRating,
    maxRating,
    minChemistry,
    maxChemistry,
    sameClubNum,
    differentClubNum,
    sameLeagueNum,
    differentLeagueNum,
    differentLeagueNumMin,
    sameNationNum,
    differentNationNum,
    differentNationNumMin,
};

// The objective record of a challenge.
struct sbcObjectives
{
    static constexpr int notSet = -1;
    static inline const QString cardNotSet = QStringLiteral("-1");

    int playerNum = notSet;          // exactly this many counted players
    int minRating = notSet;          // team rating at least
    int exactRating = notSet;        // team rating exactly
    int maxRating = notSet;          // team rating at most
    int maxChemistry = notSet;       // team chemistry at most
    int minChemistry = notSet;       // team chemistry at least
    QString playerCard = cardNotSet; // a card whose player name contains this text (any case)
    int sameClubNum = notSet;        // at least this many players of one club ...
    int sameClubId = notSet;         // ... of this club, or of any club when -1
    int differentClubNum = notSet;   // at least this many different clubs
    int sameLeagueNum = notSet;
    int sameLeagueId = notSet;
    int differentLeagueNum = notSet; // exactly this many different leagues
    int differentLeagueNumMin = notSet; // at least this many different leagues
    int sameNationNum = notSet;
    int sameNationId = notSet;
    int differentNationNum = notSet;
    int differentNationNumMin = notSet;

    // Every objective in list order.
    [[nodiscard]] static const QList<sbcObjective> &all();
    // The field name of an objective (as a layout file writes it).
    [[nodiscard]] static QString fieldName(sbcObjective objective);
    // True when the challenge sets that objective.
    [[nodiscard]] bool has(sbcObjective objective) const;
    // The objective's number (1 for the card: exactly one such card).
    [[nodiscard]] int number(sbcObjective objective) const;
    // How many objectives the challenge sets.
    [[nodiscard]] int total() const;

    // The "objectives" object of a challenge layout: only the objectives the challenge sets, by
    // their field names; numbers are whole numbers of 0 or more (-1 is taken as not set), the card
    // a text. No record when a field is unknown, of the wrong type or out of range, or when a club,
    // league or nation id comes without its number; the reasons go to *errors.
    [[nodiscard]] static std::optional<sbcObjectives> fromJson(const QJsonObject &object,
                                                               QStringList *errors = nullptr);
};
