/*
 * Picks at most one reward prompt for a store visit and pays its reward. takeTodaysPrompt() reads
 * the settings, lets choose() decide on plain values and stores the day, while grant() is a
 * separate step. The flag that grant() sets is what choose() is given next time, which moves the
 * prompts on from follow to rate and then to none.
 */
#include "rules/home/promoRules.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

promoPrompt promoRules::choose(const QString &lastShownWeekday, int followShown, int rateShown, int timesPlayed,
                               const QString &today)
{
    // The day test comes first: a follow prompt shown on Monday and granted at once does not bring
    // the rate prompt until the weekday's name changes.
    if (lastShownWeekday == today || timesPlayed <= 0)
        return promoPrompt::none;
    if (followShown != 1)
        return promoPrompt::follow;
    if (rateShown != 1)
        return promoPrompt::rate;
    return promoPrompt::none;
}

promoPrompt promoRules::takeTodaysPrompt(const QString &today)
{
    const promoPrompt prompt = choose(settingsStore::getString(keys::SpecialPromoStuff),
                                      settingsStore::getInt(keys::SpecialFollowShown, 0),
                                      settingsStore::getInt(keys::SpecialRateShown, 0),
                                      settingsStore::getInt(keys::timesPlayed, 0), today);
    // A visit without a prompt leaves the stored day alone, so a pack opened later that day can
    // still bring one.
    if (prompt != promoPrompt::none)
        settingsStore::setString(keys::SpecialPromoStuff, today);
    return prompt;
}

promoRules::rewards promoRules::rewardsOf(promoPrompt prompt)
{
    switch (prompt) {
    case promoPrompt::follow:
        // a ZEMBRA Pack and a Jumbo Gold Pack for following
        return {QString(), QStringLiteral("5000"), QStringLiteral("7:1/10:1")};
    case promoPrompt::rate:
        // a Mega Gold Pack and an 86+ Player Pack for a rating
        return {QString(), QStringLiteral("10000"), QStringLiteral("101:1/103:1")};
    case promoPrompt::none:
        break;
    }
    return {};
}

QString promoRules::flagOf(promoPrompt prompt)
{
    switch (prompt) {
    case promoPrompt::follow:
        return keys::SpecialFollowShown;
    case promoPrompt::rate:
        return keys::SpecialRateShown;
    case promoPrompt::none:
        break;
    }
    return QString();
}

std::optional<rewardGrant> promoRules::grant(promoPrompt prompt)
{
    const QString flag = flagOf(prompt);
    if (flag.isEmpty())
        return std::nullopt;
    const rewards texts = rewardsOf(prompt);
    const rewardList list = rewardList::parse(texts.players, texts.coins, texts.packs);
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    // Read inside the transaction, so that this test and the setInt() below belong to the same
    // unit of work; leaving here commits nothing.
    if (settingsStore::getInt(flag, 0) == 1) {
        qCInfo(lcShell).noquote() << flag << "is set: the prompt's reward was granted already";
        return std::nullopt;
    }
    rewardGrant receipt = rewardList::grant(saved, list);
    settingsStore::setInt(flag, 1);
    scope.commit();
    qCInfo(lcShell).noquote() << "prompt reward granted: packs" << receipt.packs.join(QLatin1Char(':')) << "cards"
                              << receipt.players.join(QLatin1Char('/')) << "coins (shown only)" << receipt.coins;
    return receipt;
}
