#pragma once
// The challenge catalogue as the challenge list screen browses it, in three levels: the main
// categories, the sub-categories of one main category, and the challenges of one sub-category.
// Rows come from the SBC table of info19.db (by position: [0] id, [1] name, [2] description,
// [3] Category, [4] SubCategory, [5] reward players, [6] reward coins, [7] reward pack); what is
// solved lives in savedSBC of saved19.db.
//
// Each level's items carry the texts the list shows (with the game's colour markup), the icon,
// and what a tap does: open the item, or show a notice instead. Building the sub-category list
// also completes every sub-category whose challenges are all solved and that is not recorded yet:
// the completion row and the sub-category's reward are written in one transaction, so a
// sub-category is paid exactly once, the first time its list is shown after its last challenge
// was solved, also when the game died in between.
#include "rules/rewards/rewardList.h"
#include "rules/data/sqliteDb.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One item of a list.
struct sbcListItem
{
    QString id;           // the row's id: the item's name, its icon name, the key stored in savedSBC
    QString name;
    QString description;  // sub-categories and challenges
    QString solvedText;   // main categories and sub-categories: the count, with markup
    QString rewardText;   // sub-categories and challenges: the reward text without its last ", "
    QString icon;         // a resource path without ".png" ("Sbc/icons/sub1"), "" for none
    QString notice;       // shown instead of opening the item when not empty
    bool solved = false;  // challenges: marked solved (the checkYes mark)
    int full = 0;
    int done = 0;
};

// A sub-category completed by a showing of its list, with what was paid.
struct sbcCompletion
{
    QString id;
    QString name;
    QString title;        // "<color=yellow>" + name + "</color> COMPLETED!"
    QString rewardPlayer; // the row's reward texts, "" for a NULL column
    QString rewardCoins;
    QString rewardPack;
    rewardGrant receipt;  // what the grant wrote
};

struct sbcSubList
{
    queryResult rows;               // the sub-category rows, in query order
    QList<sbcListItem> items;
    QList<sbcCompletion> completed; // paid by this showing, in list order
    int refusedCode = 0;            // the SQLite error of a completion that could not be kept, 0 when none
};

class sbcCatalogue
{
public:
    // Whether a resource ("Sbc/icons/sub1c") exists; the screens pass the resource check.
    using resourceCheck = std::function<bool(const QString &path)>;

    // The rows of each level, in query order (each read with info19.db opened and closed again).
    [[nodiscard]] static queryResult mainRows();
    [[nodiscard]] static queryResult subRows(const QString &mainId);
    [[nodiscard]] static queryResult childRows(const QString &subId);

    // True when savedSBC marks the challenge solved or the sub-category completed.
    [[nodiscard]] static bool checkIfDone(const QString &id);
    // A main category: its sub-categories, and how many of them are completed.
    [[nodiscard]] static int getMainSbcFullCounts(const QString &id);
    [[nodiscard]] static int getMainSbcSolvedCounts(const QString &id);
    // A sub-category: its challenges, and how many of them are solved.
    [[nodiscard]] static int getSubSbcFullCounts(const QString &id);
    [[nodiscard]] static int getSubSbcSolvedCounts(const QString &id);

    // The count labels: "<color=green>3/3</color> solved", "1/3 solved", "Coming soon!" (no
    // sub-categories); for a sub-category "2/5\nsolved" and "<color=green>5/5</color>\nsolved".
    [[nodiscard]] static QString mainSolvedText(int solved, int full);
    [[nodiscard]] static QString subSolvedText(int solved, int full);
    // "<color=yellow>" + name + "</color> COMPLETED!"
    [[nodiscard]] static QString completedTitle(const QString &name);

    // The reward summary of a row, each part ending with ", ": "1x " + card name per reward card,
    // the coins grouped by thousands followed by "coins", count + "x " + pack name for the pack;
    // "1x Alex, 5,000coins, 2x Gold Pack, ". NULL columns give nothing; a card without a row
    // and a pack entry that cannot be read are left out (and logged).
    [[nodiscard]] static QString getRewardText(const dbRow &row);
    // What a list shows: the reward text without its last two characters.
    [[nodiscard]] static QString shownRewardText(const dbRow &row);
    // A whole number written with "," between the thousands ("#,##0"): 5000 -> "5,000".
    [[nodiscard]] static QString groupedNumber(qint64 value);

    // The icon of a main category or sub-category ("Sbc/icons/" + id), "" when it does not exist;
    // a challenge's own icon, else its sub-category's "Sbc/icons/" + sub + "c", else "". An id
    // that cannot name a resource has no icon.
    [[nodiscard]] static QString iconOf(const QString &id, const resourceCheck &exists);
    [[nodiscard]] static QString challengeIconOf(const QString &id, const QString &subId, const resourceCheck &exists);

    // The notices.
    [[nodiscard]] static QString comingSoonNotice() { return QStringLiteral("Coming in future updates!"); }
    [[nodiscard]] static QString allSolvedNotice(const QString &name)
    {
        return QStringLiteral("All ") + name + QStringLiteral(" challanges are solved!");
    }
    [[nodiscard]] static QString alreadySolvedNotice() { return QStringLiteral("SBC already solved!"); }

    // The lists. Building the sub list completes and pays what is due (see the top of this file);
    // a completion that cannot be written is logged and left for the next showing.
    [[nodiscard]] static QList<sbcListItem> mainItems(const queryResult &rows, const resourceCheck &exists);
    [[nodiscard]] static sbcSubList subItems(const queryResult &rows, const resourceCheck &exists);
    [[nodiscard]] static QList<sbcListItem> childItems(const queryResult &rows, const QString &subId,
                                                       const resourceCheck &exists);

    // Records the sub-category of the row as completed and grants its reward, in one transaction
    // on saved19.db; no completion when it is already recorded. Throws sqlError when it cannot be
    // written, and then nothing of it is kept.
    [[nodiscard]] static std::optional<sbcCompletion> completeSubCategory(const dbRow &row);
};
