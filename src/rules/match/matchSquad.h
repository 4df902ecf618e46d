#pragma once
// A squad as the match sees it: its players sorted into four lines by the position code of their
// slot in the formation template, and the pick of a player from a line.
//
//   defence   GK, RB, CB, LB
//   midfield  CDM, CM, CAM
//   wings     RM, LM, RWB, LWB, RW, LW
//   attack    CF, ST, RW, LW, RF, LF, CAM
//
// A player stands in every line whose codes hold his slot's code (a CAM in midfield and attack,
// RW and LW on the wings and in attack); each line keeps the slot order. The templates put the
// keeper after the back four, so the last of the defence line is the goalkeeper.
#include "rules/data/dbAccess.h"
#include "rules/squad/formationTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class randomSource;

// Team 1 is the player's squad, team 2 the opponent. The match tells the sides apart by this,
// never by their names, which may be the same.
enum class matchSide { none, team1, team2 };

[[nodiscard]] constexpr matchSide otherSide(matchSide side)
{
    return side == matchSide::team1 ? matchSide::team2 : side == matchSide::team2 ? matchSide::team1 : matchSide::none;
}

struct matchPlayer
{
    QString id;     // the card id, "r1234"
    QString name;   // as the catalogue has it; may hold ":" or anything else
    friend bool operator==(const matchPlayer &, const matchPlayer &) = default;
};

class matchSquad
{
public:
    // The picks the commentary asks for.
    enum class position {
        gk,     // the goalkeeper: the last of the defence line, no draw
        def,    // a defender other than the keeper: r from 0 to the line's length - 1 (exclusive)
        mid,    // anyone of the midfield line
        wings,  // anyone of the wing line, or of the midfield line when there are no wings
        att     // anyone of the attack line
    };
    // "gk", "def", "mid", "wings", "att"; nothing for any other text.
    [[nodiscard]] static std::optional<position> positionNamed(const QString &name);

    QList<matchPlayer> defence;
    QList<matchPlayer> midfield;
    QList<matchPlayer> wings;
    QList<matchPlayer> attack;

    // Sorts the players of a squad (in slot order) into the lines of its formation. A slot without
    // a player (no id, or no name in the catalogue) stands in no line.
    [[nodiscard]] static matchSquad sortPlayerList(const formationTemplate &formation,
                                                   const QList<matchPlayer> &players);

    // One pick from the lines, r drawn with minimum 0 and the line's length as exclusive maximum
    // (the defence line's length - 1 for "def"; a draw over an empty range gives 0 and draws
    // nothing). A line that is empty hands the pick to the nearest line that is not, so a
    // formation without some line never leaves a blank name:
    //   gk     defence, midfield, wings, attack (the last entry of the first that has one)
    //   def    defence, midfield, wings, attack
    //   mid    midfield, wings, attack, defence
    //   wings  wings, midfield, attack, defence
    //   att    attack, midfield, wings, defence
    // A pick that lands on the defence line from another position follows the rule of "def".
    // Returns nullptr only when the squad has nobody at all.
    [[nodiscard]] const matchPlayer *pick(position where, randomSource &random) const;

    [[nodiscard]] bool isEmpty() const;

    // The squad record of that name: the formation name, then the eleven player ids in slot order
    // (twelve texts); empty when there is no such squad. The player's squads are in savedSquads of
    // saved19.db, the preset opponents in preSavedSquads of info19.db.
    [[nodiscard]] static QStringList loadSquad(const QString &squadName, bool isPreset);
    // The whole row of the squad of that name (the name compared whole, as a bound parameter):
    // savedSquads of saved19.db, or preSavedSquads of info19.db for a preset; nothing when there is
    // none. Throws sqlError when the file cannot be read.
    [[nodiscard]] static std::optional<dbRow> findRecord(const QString &squadName, bool isPreset);

    // The lines of a squad record (formation name, then eleven ids): the template from
    // "Formations/" + name under root, each player's name from the catalogue. Nothing when the
    // record is too short or the template cannot be read.
    [[nodiscard]] static std::optional<matchSquad> fromRecord(const QStringList &record,
                                                              const QString &root = QStringLiteral(":/"));
};

// One side of a match: its squad's name, figures and lines.
struct matchTeam
{
    QString name;
    int chemistry = 0;
    int rating = 0;
    matchSquad squad;

    [[nodiscard]] int overall() const { return chemistry + rating; }

    // A side as the match screen sets it up: the hand-over text ("team1" or "team2", see
    // matchHandOver), the squad record of that name from the player's squads or the presets, its
    // formation under root. Nothing (and a line in the developer log) when the record or the
    // template is missing.
    [[nodiscard]] static std::optional<matchTeam> load(const QString &handOverText, bool isPreset,
                                                       const QString &root = QStringLiteral(":/"));
};
