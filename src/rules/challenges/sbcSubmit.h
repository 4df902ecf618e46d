#pragma once
// Completing a challenge: in ONE transaction on saved19.db the challenge is marked solved, one
// copy of every card of the squad leaves the collection, and the challenge's rewards are granted
// (cards into the collection, packs into the inventory). A kill at any moment leaves all of it or
// none of it; a challenge already solved gives nothing again, so a second submit, a double tap or
// a restart never grants twice.
#include "rules/rewards/rewardList.h"

#include <QString>
#include <QStringList>

#include <optional>

struct sbcSubmitResult
{
    enum class outcome {
        solved,          // everything written
        alreadySolved,   // the challenge was solved before: nothing changed
        notAChallenge,   // no challenge row of that id in the catalogue: nothing changed
        cardMissing,     // a card of the squad is not in the collection: nothing changed
    };
    outcome result = outcome::notAChallenge;
    QString subCategory;  // the challenge's sub-category (from its row)
    QString missingCard;  // for cardMissing
    rewardGrant granted;  // for solved
};

class sbcSubmit
{
public:
    // Completes the challenge with the cards of the squad (one copy is taken per entry; empty
    // entries are skipped) and the reward texts of its layout. Throws sqlError when a file cannot
    // be read or written; nothing is kept then.
    static sbcSubmitResult submit(const QString &challengeId, const QStringList &cardIds, const QString &rewardPlayer,
                                  const QString &rewardCoins, const QString &rewardPack);

    // The sub-category of a challenge row of info19.db; no value when there is no such challenge.
    [[nodiscard]] static std::optional<QString> subCategoryOf(const QString &challengeId);
};
