#pragma once
// When the game shows a full-screen advertisement after a pack: "timesPlayed" counts the packs
// opened since the last one.
class adRules
{
public:
    // Openings after which an interstitial is due: it shows from the sixth on.
    static constexpr int openingsBeforeInterstitial = 5;

    [[nodiscard]] static bool interstitialDue(int timesPlayed);
    // When one is due: true, and "timesPlayed" starts again at 0. Otherwise false, nothing changes.
    [[nodiscard]] static bool takeDueInterstitial();
};
