#pragma once
// The advertisements as the screens see them: a full-screen (interstitial) advertisement on
// request. One manager lives for the whole run, or none at all (a build without advertisements):
// callers ask instance() and skip the advertisement when there is no manager.
#include <QObject>

class adManager : public QObject
{
    Q_OBJECT

public:
    explicit adManager(QObject *parent = nullptr);
    ~adManager() override;

    // The one manager of the running game, or null.
    [[nodiscard]] static adManager *instance();
    // Becomes the one manager; false when another one already is (this one should then go).
    bool becomeInstance();
    // Stops being the one manager (also when destroyed).
    void stepDown();

    // Shows the loaded interstitial, or asks for the next one when none is ready.
    virtual void ShowInterstitial() = 0;
    // True when an interstitial is held and can be shown now.
    [[nodiscard]] virtual bool IsInterstitialLoaded() const = 0;

    // After the last card of a pack is shown: with a manager, the interstitial when it is due
    // (the count of openings starts again); without one the count stays for a screen that has one.
    static void showWhenDue();
};
