/*
 * Plays the part of an ad network inside the process: callers receive banner and interstitial
 * objects, while one shared service holds what is on screen and tells the window through its
 * signals. Loads are answered through timers, so the answer comes after the caller's own call has
 * returned. A banner reports to the service through showBanner, hideBanner and bannerGone; an
 * interstitial asks present() for the screen and hears of its end from closeInterstitial(). Both
 * sides point at each other weakly, so either may be destroyed first.
 */
#include "ui/ads/desktopAdsService.h"

#include "rules/data/devLog.h"
#include "rules/data/timeSource.h"
#include "rules/rewards/rewardList.h"
#include "rules/packs/packCatalogue.h"

#include <QJSEngine>

// The banner view the desktop service hands out: it shows its promotion on the window's strip.
class desktopBanner : public adsBanner
{
public:
    explicit desktopBanner(desktopAdsService *service) : m_service(service) {}
    ~desktopBanner() override
    {
        // This runs before QObject's destructor clears the weak pointers, so bannerGone() can
        // still recognise this banner.
        if (m_service)
            m_service->bannerGone(this);
    }
    void load() override
    {
        // as a network would: the answer comes a moment later
        QTimer::singleShot(timeSource::ms(0.2), this, [this] {
            if (!m_service)
                return;
            // The strip is up before loaded() is sent, so a listener already reads bannerShown as
            // true.
            m_service->showBanner(this);
            Q_EMIT loaded();
            Q_EMIT impressionRecorded();
        });
    }
    void hide() override
    {
        if (m_service)
            m_service->hideBanner(this);
    }
    void tapped() { Q_EMIT clicked(); }

private:
    QPointer<desktopAdsService> m_service;
};

// A loaded interstitial of the desktop service: it can be shown once.
class desktopInterstitial : public adsInterstitial
{
public:
    desktopInterstitial(desktopAdsService *service, int turn) : m_service(service), m_turn(turn) {}
    [[nodiscard]] bool canShow() const override { return m_service && !m_shown; }
    void show() override
    {
        if (!canShow()) {
            QTimer::singleShot(0, this, [this] { Q_EMIT failedToShow(QStringLiteral("this advertisement was shown already")); });
            return;
        }
        if (!m_service->present(this)) {
            QTimer::singleShot(0, this, [this] { Q_EMIT failedToShow(QStringLiteral("another advertisement is on screen")); });
            return;
        }
        // Set only once the service has accepted: an advertisement refused because another is on
        // screen can still be shown later.
        m_shown = true;
        // the service reports the opening once the advertisement stands, not inside the call
        QTimer::singleShot(0, this, [this] { Q_EMIT opened(); });
    }
    // The place in the order of loading, from which present() picks the promotion.
    [[nodiscard]] int turn() const { return m_turn; }
    void closedByPlayer() { Q_EMIT closed(); }

private:
    QPointer<desktopAdsService> m_service;
    int m_turn = 0;
    bool m_shown = false;
};

namespace {
QVariantMap packPromotion(int packId, const QString &title, const QString &text)
{
    const QString id = QString::number(packId);
    return {{QStringLiteral("kind"), QStringLiteral("pack")},
            {QStringLiteral("packId"), id},
            {QStringLiteral("picture"), QStringLiteral("qrc:/") + rewardList::packPicture(id) + QStringLiteral(".png")},
            {QStringLiteral("packName"), packCatalogue::getPackName(packId)},
            {QStringLiteral("title"), title},
            {QStringLiteral("text"), text}};
}
} // namespace

QList<QVariantMap> desktopAdsService::promotions()
{
    return {
        packPromotion(7, QStringLiteral("ZEMBRA PACK"),
                      QStringLiteral("The best odds for every special player. Open it three times a day in the pack store!")),
        {{QStringLiteral("kind"), QStringLiteral("gift")},
         {QStringLiteral("title"), QStringLiteral("DAILY GIFT")},
         {QStringLiteral("text"), QStringLiteral("A new gift waits on the home screen every day. Seven days, seven gifts!")}},
        packPromotion(10, QStringLiteral("JUMBO GOLD PACK"),
                      QStringLiteral("Twelve players in one pack. Win it with the daily gift and in squad challenges!")),
        {{QStringLiteral("kind"), QStringLiteral("challenge")},
         {QStringLiteral("title"), QStringLiteral("SQUAD CHALLENGES")},
         {QStringLiteral("text"), QStringLiteral("Build the squad, meet the objectives and win players and packs!")}},
    };
}

desktopAdsService::desktopAdsService(QObject *parent) : QObject(parent)
{
    m_countdownTimer.setSingleShot(false);
    connect(&m_countdownTimer, &QTimer::timeout, this, &desktopAdsService::tick);
    connect(&m_bannerTimer, &QTimer::timeout, this, [this] {
        // The turn is not set back when the strip hides, so a later banner goes on with the
        // promotion where the last one stopped. Each change counts as a new impression.
        ++m_bannerTurn;
        Q_EMIT bannerChanged();
        if (m_banner)
            Q_EMIT m_banner->impressionRecorded();
    });
}

desktopAdsService *desktopAdsService::instance()
{
    // Made on first use and never deleted, so C++ callers and QML share one object for the whole
    // run.
    static desktopAdsService *service = new desktopAdsService;
    return service;
}

desktopAdsService *desktopAdsService::create(QQmlEngine *, QJSEngine *)
{
    desktopAdsService *service = instance();
    // Keeps the QML engine from owning, and deleting, an object that C++ goes on using.
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

void desktopAdsService::setTestDeviceIds(const QStringList &ids)
{
    qCDebug(lcAds) << "the desktop promotions serve every device alike; test devices:" << ids;
}

void desktopAdsService::initialize(std::function<void()> onComplete)
{
    QTimer::singleShot(timeSource::ms(0.1), this, [onComplete = std::move(onComplete)] { onComplete(); });
}

adsBanner *desktopAdsService::createBanner(const QString &adUnitId)
{
    Q_UNUSED(adUnitId)
    return new desktopBanner(this);
}

void desktopAdsService::loadInterstitial(const QString &adUnitId, interstitialCallback onLoaded)
{
    Q_UNUSED(adUnitId)
    const int turn = m_interstitialTurn++;
    // The turn was drawn at the request, so overlapping loads keep the order in which they were
    // asked for. The new advertisement has no parent, and the service keeps no owning pointer to
    // it.
    QTimer::singleShot(timeSource::ms(0.3), this, [this, turn, onLoaded = std::move(onLoaded)] {
        onLoaded(new desktopInterstitial(this, turn), QString());
    });
}

QVariantMap desktopAdsService::bannerPromotion() const
{
    const QList<QVariantMap> all = promotions();
    // The turn only ever counts up and the remainder picks the promotion: with four of them, turn
    // 5 gives index 1, the daily gift.
    return all.at(m_bannerTurn % all.size());
}

QVariantMap desktopAdsService::interstitialPromotion() const
{
    return promotions().at(m_shownIndex);
}

void desktopAdsService::setBannerShown(bool shown)
{
    if (m_bannerShown == shown)
        return;
    m_bannerShown = shown;
    // Starting the timer anew gives the current promotion its full 30 game seconds whenever the
    // strip comes back.
    if (shown)
        m_bannerTimer.start(timeSource::ms(bannerTurnSeconds));
    else
        m_bannerTimer.stop();
    Q_EMIT bannerChanged();
}

void desktopAdsService::showBanner(desktopBanner *banner)
{
    m_banner = banner;
    setBannerShown(true);
}

void desktopAdsService::hideBanner(desktopBanner *banner)
{
    // A banner that was replaced by a newer one must not hide its successor's strip.
    if (m_banner == banner)
        setBannerShown(false);
}

void desktopAdsService::bannerGone(desktopBanner *banner)
{
    // An empty m_banner counts as well: no banner is left to hide the strip later, so it goes now.
    if (m_banner == banner || !m_banner) {
        m_banner = nullptr;
        setBannerShown(false);
    }
}

void desktopAdsService::bannerTapped()
{
    if (m_banner && m_bannerShown)
        m_banner->tapped();
}

bool desktopAdsService::present(desktopInterstitial *ad)
{
    if (m_showing)
        return false;
    m_shownAd = ad;
    // the full-screen one never repeats the banner's promotion of the moment
    const int count = int(promotions().size());
    // With four promotions, an advertisement of turn 6 picks index 2. If the shown banner stands
    // at turn 10, also index 2, the advertisement moves on to 3; from 3 it would wrap to 0.
    m_shownIndex = ad->turn() % count;
    if (m_bannerShown && m_shownIndex == m_bannerTurn % count)
        m_shownIndex = (m_shownIndex + 1) % count;
    m_showing = true;
    m_countdown = closeWaitSeconds;
    m_countdownTimer.start(timeSource::ms(1));
    Q_EMIT interstitialChanged();
    Q_EMIT closeCountdownChanged();
    return true;
}

void desktopAdsService::tick()
{
    // From 3 the ticks give 2, 1 and 0. The tick that reaches 0 stops the timer, and its signal
    // also announces closeEnabled, which has no signal of its own.
    if (m_countdown > 0)
        --m_countdown;
    if (m_countdown == 0)
        m_countdownTimer.stop();
    Q_EMIT closeCountdownChanged();
}

void desktopAdsService::closeInterstitial()
{
    if (!closeEnabled())
        return;
    m_showing = false;
    Q_EMIT interstitialChanged();
    Q_EMIT closeCountdownChanged();
    // the manager may have let this advertisement go when it opened: then nobody hears the close
    if (desktopInterstitial *ad = m_shownAd) {
        // The pointer and m_showing are cleared before closed() goes out, so a listener that shows
        // the next advertisement at once finds the service free.
        m_shownAd = nullptr;
        ad->closedByPlayer();
    }
}

void desktopAdsService::reset()
{
    // The pointers are dropped without a word to the advertisements, so no closed() is sent. The
    // turn counters keep their values, and the promotions go on from there.
    m_countdownTimer.stop();
    m_shownAd = nullptr;
    m_banner = nullptr;
    m_showing = false;
    m_countdown = 0;
    setBannerShown(false);
    Q_EMIT interstitialChanged();
    Q_EMIT closeCountdownChanged();
}
