#pragma once
// The follow and rate prompts of the pack store: which one comes today, and their rewards.
//
// The prompts go through three phases kept in the settings: follow (until "SpecialFollowShown" is
// 1), rate (until "SpecialRateShown" is 1), then none. A prompt comes only after a pack was opened
// since "timesPlayed" was last reset, and at most once per change of the weekday's name
// ("SpecialPromoStuff" keeps the name of the day one was last shown).
//
// A prompt's reward is granted with its flag in one transaction on saved19.db: the packs and cards
// and "SpecialFollowShown" (or "SpecialRateShown") are all written or none of them, and a grant
// whose flag is already set gives nothing, so the reward never comes twice.
#include "rules/rewards/rewardList.h"

#include <QString>
#include <optional>

enum class promoPrompt { none, follow, rate };

class promoRules
{
public:
    // The three reward texts of a prompt (rewardList.h).
    struct rewards
    {
        QString players;
        QString coins;
        QString packs;
    };

    // The prompt for a visit of the store on `today` (an English weekday name).
    [[nodiscard]] static promoPrompt choose(const QString &lastShownWeekday, int followShown, int rateShown,
                                            int timesPlayed, const QString &today);
    // The same from the settings; when a prompt comes, today's name is stored so that it comes
    // only once that day. Throws sqlError when the settings cannot be read or written.
    [[nodiscard]] static promoPrompt takeTodaysPrompt(const QString &today);

    [[nodiscard]] static rewards rewardsOf(promoPrompt prompt);
    // "SpecialFollowShown" or "SpecialRateShown" ("" for none).
    [[nodiscard]] static QString flagOf(promoPrompt prompt);

    // Grants the prompt's rewards and sets its flag in one transaction. Nothing (and nothing
    // written) when the flag is set already. Throws sqlError, with nothing kept, when a write fails.
    static std::optional<rewardGrant> grant(promoPrompt prompt);
};
