#pragma once
// The ads service of the desktop build, which has no mobile ads service: it serves the game's own
// promotions. The banner is a strip at the bottom of the window (AdBanner.qml) that shows a pack
// or the daily gift and changes now and then; the interstitial covers the window
// (AdInterstitial.qml) with a close button that can be pressed after a short wait counted by the
// time source. The window reads what to draw from here.
#include "rules/ads/adsService.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

class desktopBanner;
class desktopInterstitial;

class desktopAdsService : public QObject, public adsService
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DesktopAds)
    QML_SINGLETON
    // A banner is loaded and not hidden: the window keeps its strip free.
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY bannerChanged)
    // The promotion on the banner: kind "pack" (with packId and picture) or "gift"; title, text.
    Q_PROPERTY(QVariantMap bannerPromotion READ bannerPromotion NOTIFY bannerChanged)
    Q_PROPERTY(bool interstitialShown READ interstitialShown NOTIFY interstitialChanged)
    Q_PROPERTY(QVariantMap interstitialPromotion READ interstitialPromotion NOTIFY interstitialChanged)
    // Game seconds until the close button can be pressed; 0 once it can.
    Q_PROPERTY(int closeCountdown READ closeCountdown NOTIFY closeCountdownChanged)
    Q_PROPERTY(bool closeEnabled READ closeEnabled NOTIFY closeCountdownChanged)

public:
    // Game seconds the player waits before an interstitial can be closed.
    static constexpr int closeWaitSeconds = 3;
    // Game seconds a banner promotion stays before the next one.
    static constexpr int bannerTurnSeconds = 30;

    static desktopAdsService *instance();
    static desktopAdsService *create(QQmlEngine *, QJSEngine *);

    void setTestDeviceIds(const QStringList &ids) override;
    void initialize(std::function<void()> onComplete) override;
    [[nodiscard]] adsBanner *createBanner(const QString &adUnitId) override;
    void loadInterstitial(const QString &adUnitId, interstitialCallback onLoaded) override;

    [[nodiscard]] bool bannerShown() const { return m_bannerShown; }
    [[nodiscard]] QVariantMap bannerPromotion() const;
    [[nodiscard]] bool interstitialShown() const { return m_showing; }
    [[nodiscard]] QVariantMap interstitialPromotion() const;
    [[nodiscard]] int closeCountdown() const { return m_countdown; }
    [[nodiscard]] bool closeEnabled() const { return m_showing && m_countdown == 0; }

    // The strip was tapped.
    Q_INVOKABLE void bannerTapped();
    // The interstitial's close button: closes it once the wait is over (otherwise nothing).
    Q_INVOKABLE void closeInterstitial();

    // The promotions served, in turn: one map per promotion (see bannerPromotion).
    [[nodiscard]] static QList<QVariantMap> promotions();

    // The banner and the interstitial on screen go at once (a test's new start).
    void reset();

Q_SIGNALS:
    void bannerChanged();
    void interstitialChanged();
    void closeCountdownChanged();

private:
    friend class desktopBanner;
    friend class desktopInterstitial;
    explicit desktopAdsService(QObject *parent = nullptr);

    void showBanner(desktopBanner *banner);
    void hideBanner(desktopBanner *banner);
    void bannerGone(desktopBanner *banner);
    bool present(desktopInterstitial *ad);
    void tick();
    void setBannerShown(bool shown);

    QPointer<desktopBanner> m_banner;
    QPointer<desktopInterstitial> m_shownAd;
    bool m_bannerShown = false;
    bool m_showing = false;
    int m_countdown = 0;
    int m_bannerTurn = 0;
    int m_interstitialTurn = 0;
    int m_shownIndex = 0;
    QTimer m_countdownTimer;
    QTimer m_bannerTimer;
};
