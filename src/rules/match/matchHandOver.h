#pragma once
// The texts the match screens hand over through the settings store:
//
//   "team1", "team2"  the squad's name, chemistry and rating joined by ":"  ("Zembra FC:87:83").
//                     The squad list writes the bare name first; the match preparation rewrites it
//                     with the figures. A squad name may hold ":" itself: the figures are always
//                     the last two fields, so everything before them is the name.
//   "endGame"         team 1's name and goals, then team 2's: "Zembra FC:2:Vale Rovers:1".
//                     Here two names stand in the text, so a ":" or "\" inside a name is written
//                     with a "\" before it ("Old:Boys" -> "Old\:Boys"); a name without either
//                     reads exactly as it always did.
//   "t1Tactic"        the player's tactic, written with the match preparation's "team1".
//
// The writers below put their keys into saved19.db in one transaction: all of them, or (when they
// throw sqlError) none, so the match never starts from one squad of this choice and one of the last.
#include <QString>

#include <optional>

struct teamHandOver
{
    QString name;
    int chemistry = 0;
    int rating = 0;
    bool hasFigures = false;   // false for a bare name (the figures are then 0)

    [[nodiscard]] int overall() const { return chemistry + rating; }
};

struct endGameHandOver
{
    QString team1Name;
    int team1Goals = 0;
    QString team2Name;
    int team2Goals = 0;
};

class matchHandOver
{
public:
    // name + ":" + chemistry + ":" + rating
    [[nodiscard]] static QString formatTeam(const QString &name, int chemistry, int rating);
    // Reads either form: a text whose last two fields are whole numbers gives the name before them
    // and the figures; any other text is a bare name.
    [[nodiscard]] static teamHandOver parseTeam(const QString &text);

    [[nodiscard]] static QString formatEndGame(const QString &team1Name, int team1Goals,
                                               const QString &team2Name, int team2Goals);
    // The four fields, or nothing when the text is not a result. A text written without the
    // escapes (a name with a bare ":") still reads when one split leaves numbers in both goal fields
    // (the first such split when there are several).
    [[nodiscard]] static std::optional<endGameHandOver> parseEndGame(const QString &text);

    // The squad list's choice: both bare names.
    static void writeChosenSquads(const QString &team1Name, const QString &team2Name);
    // The match preparation's: "team1" (name:chemistry:rating) with the player's tactic, and
    // "team2"; a side given as nothing keeps what is stored.
    static void writePrepared(const std::optional<QString> &team1, int t1Tactic, const std::optional<QString> &team2);

    // A decimal whole number ("0", "87", "-3"); nothing for anything else (blanks, "+1", "1.5", "").
    [[nodiscard]] static std::optional<int> wholeNumber(QStringView text);
};
