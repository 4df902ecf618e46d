#include "rules/challenges/sbcSubmit.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"

#include <optional>

namespace {
// Takes one copy of a card: the row goes with its last copy. False when there is none to take.
bool takeCopy(dbAccess &saved, const QString &playerId)
{
    const qint64 copies = saved.playerCopies(playerId);
    if (copies < 1)
        return false;
    sqlStatement change(saved.connection(), copies == 1 ? QStringLiteral("DELETE FROM savedPlayers WHERE playerName = ?")
                                                        : QStringLiteral("UPDATE savedPlayers SET count = count - 1 WHERE playerName = ?"));
    change.bind(1, playerId);
    change.run();
    if (saved.playerCopies(playerId) != copies - 1)
        throw sqlError(QStringLiteral("the card %1 did not leave the collection").arg(playerId));
    return true;
}
} // namespace

std::optional<QString> sbcSubmit::subCategoryOf(const QString &challengeId)
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    const queryResult rows = info.SingleSelectWhere(QStringLiteral("SBC"), QStringLiteral("*"), QStringLiteral("id"),
                                                    QStringLiteral(" = '"), challengeId + QLatin1Char('\''));
    info.CloseDB();
    // a challenge names its sub-category; a category row is no challenge to solve
    if (rows.empty() || entryText(rows.front(), 4).isEmpty())
        return std::nullopt;
    return entryText(rows.front(), 4);
}

sbcSubmitResult sbcSubmit::submit(const QString &challengeId, const QStringList &cardIds, const QString &rewardPlayer,
                                  const QString &rewardCoins, const QString &rewardPack)
{
    sbcSubmitResult result;
    const std::optional<QString> subCategory = subCategoryOf(challengeId);
    if (!subCategory) {
        qCWarning(lcChallenges) << "no challenge" << challengeId << "in the catalogue: nothing submitted";
        result.result = sbcSubmitResult::outcome::notAChallenge;
        return result;
    }
    result.subCategory = *subCategory;
    // the reward cards' rows come from the catalogue before the collection is touched
    const rewardList rewards = rewardList::parse(rewardPlayer, rewardCoins, rewardPack);

    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    // checked inside the transaction: a submit that was committed before gives nothing twice
    if (saved.sbcDone(challengeId)) {
        qCInfo(lcChallenges) << "the challenge" << challengeId << "is solved already: nothing submitted";
        result.result = sbcSubmitResult::outcome::alreadySolved;
        return result;
    }
    for (const QString &card : cardIds) {
        if (card.isEmpty())
            continue;
        if (!takeCopy(saved, card)) {
            qCWarning(lcChallenges) << "the card" << card << "of the challenge" << challengeId
                                    << "is not in the collection: nothing submitted";
            result.result = sbcSubmitResult::outcome::cardMissing;
            result.missingCard = card;
            return result; // the transaction rolls back what was taken
        }
    }
    saved.insertSBC(challengeId, *subCategory);
    result.granted = rewardList::grant(saved, rewards);
    scope.commit();
    result.result = sbcSubmitResult::outcome::solved;
    return result;
}
