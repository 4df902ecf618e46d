#pragma once
// The advertisements of the game: one banner at the bottom of the screen for as long as the game
// runs, and one preloaded full-screen (interstitial) advertisement shown on request. One manager
// lives for the whole run, or none at all (advertisements turned off): callers ask Instance() and
// skip the advertisement when there is no manager.
//
//     auto *ads = new adManager(service);
//     ads->awake();          // the one manager now; a second one logs and destroys itself
//     ...
//     if (adManager *ads = adManager::Instance())
//         ads->ShowInterstitial();
//
// Everything it does and every failure goes to the developer log (zembra.ads) only; the player is
// never told. Without a service (a stand-in that shows nothing) every request is just logged.
#include "rules/ads/adsService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class adManager : public QObject
{
    Q_OBJECT

public:
    explicit adManager(QObject *parent = nullptr);
    explicit adManager(adsService &service, QObject *parent = nullptr);
    // CleanupAds, and the game has no manager any more.
    ~adManager() override;

    // The one manager of the running game, or null.
    [[nodiscard]] static adManager *Instance();

    // What a new manager does first: with no manager yet it becomes the one, adds the test device
    // and initialises the service; when another one is the manager it logs "Another instance
    // exists, destroying this one." and destroys itself (later, once control is back in the event
    // loop). True when this is the one manager.
    bool awake();
    // Becomes the one manager without starting anything; false when another one already is.
    bool becomeInstance();
    // Stops being the one manager (also when destroyed).
    void stepDown();

    // Shows the loaded interstitial, or asks for the next one when none is ready.
    virtual void ShowInterstitial();
    // True when an interstitial is held and the service says it can be shown.
    [[nodiscard]] virtual bool IsInterstitialLoaded() const;
    void RequestInterstitial();
    void RequestBanner();
    void HideBanner();
    void DestroyBanner();
    // Destroys the banner and the interstitial, each when held.
    void CleanupAds();
    // True while a banner object is held (requested, not necessarily loaded).
    [[nodiscard]] bool IsBannerLoaded() const { return m_bannerView != nullptr; }

    [[nodiscard]] bool bannerRequested() const { return m_bannerRequested; }
    [[nodiscard]] bool isAdsServiceInitialized() const { return m_isAdsServiceInitialized; }
    [[nodiscard]] const QStringList &testDeviceIds() const { return m_testDeviceIds; }

    // The build's settings (CMake: ZEMBRA_AD_BANNER_UNIT, ZEMBRA_AD_INTERSTITIAL_UNIT,
    // ZEMBRA_AD_TEST_DEVICE).
    [[nodiscard]] static QString bannerAdUnitId();
    [[nodiscard]] static QString interstitialAdUnitId();
    [[nodiscard]] static QString testDeviceId();

    // After the last card of a pack is shown: with a manager, the interstitial when it is due
    // (the count of openings starts again); without one the count stays for a screen that has one.
    static void showWhenDue();

private:
    void InitializeAds();
    void releaseBanner();
    void releaseInterstitial();

    adsService *m_service = nullptr;
    QPointer<adsBanner> m_bannerView;
    QPointer<adsInterstitial> m_interstitial;
    bool m_bannerRequested = false;
    bool m_isAdsServiceInitialized = false;
    bool m_initializing = false;
    QStringList m_testDeviceIds;
};
