#pragma once
// The club's own rules: its name and the first-start prompt, the club reset, the saved pack and
// squad lists, and the completion of a card class in the collection. Plain QtCore and SQLite.
#include <QString>
#include <QStringList>
#include <vector>

class clubRules
{
public:
    // The name the club labels show: "clubName", or "Zembra FC" when it was never written.
    [[nodiscard]] static QString clubName();
    // Stores a typed name as typed (no trimming) unless it is empty or blanks only; false when refused.
    static bool storeClubName(const QString &typed);
    // The first-start test of a club name label as the screen opens: the name was never written and
    // the prompt was never shown. When it holds, "newClub" becomes 1 and the caller opens the prompt.
    [[nodiscard]] static bool takeFirstStartPrompt();
    // The same test after a rename (read with the shown default).
    [[nodiscard]] static bool takePromptAfterUpdate();

    // "BEST PACK: " and the best saved pack score ("0" when none).
    [[nodiscard]] static QString bestPackText();
    // The number of saved packs (rows whose name is not NULL).
    [[nodiscard]] static int savedPackCount();
    [[nodiscard]] static int savedSquadCount();

    // Deletes the whole collection, every saved pack, squad and solved challenge and every setting,
    // all in one transaction: a kill during it leaves everything or nothing deleted.
    static void resetClub();

    // One tile of a saved list, in table order: the name and its detail (formation or score).
    struct savedTile
    {
        QString name;
        QString caption;
        QString detail;
        // a squad's stored rating and chemistry (columns 13 and 14); empty for a pack
        QString rating;
        QString chemistry;
    };
    [[nodiscard]] static std::vector<savedTile> savedList(bool isSquad);

    // The cards of a saved pack in column order (NULL columns skipped) and its stored score;
    // found is false when no pack has that name.
    struct savedPack
    {
        bool found = false;
        QStringList players;
        QString score;
    };
    [[nodiscard]] static savedPack loadSavedPack(const QString &packName);

    // The completion of a class: floor(count / max * 100) in single precision, and the bar's fill.
    [[nodiscard]] static int completionPercent(int count, int max);
    [[nodiscard]] static QString completionText(int count, int max);
    [[nodiscard]] static double fillAmount(int count, int max);
    // "<color=yellow>45%</color> of <color=yellow>RARE</color> players."
    [[nodiscard]] static QString summaryLine(const QString &percent, const QString &className);
};
