/*
 * Holds one banner and one preloaded interstitial and drives both through an ads service. Control
 * enters at awake, which claims a process-wide pointer and starts the service; the completion
 * callback then requests both advertisements, and the handlers of the interstitial's events
 * request a replacement. Requests made before that completion are only logged. Held advertisements
 * are children of the manager and are let go through two release functions that cut their signals
 * first.
 */
#include "rules/ads/adManager.h"

#include "rules/ads/adRules.h"
#include "rules/ads/adsService.h"
#include "rules/data/devLog.h"

#include <QPointer>

#ifndef ZEMBRA_AD_BANNER_UNIT
#define ZEMBRA_AD_BANNER_UNIT "zembra-desktop-banner"
#endif
#ifndef ZEMBRA_AD_INTERSTITIAL_UNIT
#define ZEMBRA_AD_INTERSTITIAL_UNIT "zembra-desktop-interstitial"
#endif
#ifndef ZEMBRA_AD_TEST_DEVICE
#define ZEMBRA_AD_TEST_DEVICE "zembra-desktop-test-device"
#endif

namespace {
// Being a QPointer, it reads null by itself once the manager object is gone.
QPointer<adManager> &theManager()
{
    static QPointer<adManager> manager;
    return manager;
}
} // namespace

adManager::adManager(QObject *parent) : QObject(parent) {}

adManager::adManager(adsService &service, QObject *parent) : QObject(parent), m_service(&service) {}

// The QObject base is still alive here, so stepDown can still find this object in the shared
// pointer. The released advertisements are children, so they die with the manager even if the
// event loop never runs again.
adManager::~adManager()
{
    CleanupAds();
    stepDown();
}

adManager *adManager::Instance()
{
    return theManager().data();
}

QString adManager::bannerAdUnitId()
{
    return QStringLiteral(ZEMBRA_AD_BANNER_UNIT);
}

QString adManager::interstitialAdUnitId()
{
    return QStringLiteral(ZEMBRA_AD_INTERSTITIAL_UNIT);
}

QString adManager::testDeviceId()
{
    return QStringLiteral(ZEMBRA_AD_TEST_DEVICE);
}

bool adManager::becomeInstance()
{
    // Repeating the call on the current manager succeeds; only a different live one refuses.
    if (theManager() && theManager() != this)
        return false;
    theManager() = this;
    return true;
}

void adManager::stepDown()
{
    if (theManager() == this)
        theManager() = nullptr;
}

// Only the call that claims the empty pointer starts the service. A repeated call, or one after
// becomeInstance, finds the pointer already set to this object and just returns true.
bool adManager::awake()
{
    if (!theManager()) {
        theManager() = this;
        // Must come before InitializeAds, which hands the list to the service.
        m_testDeviceIds.append(testDeviceId());
        InitializeAds();
        return true;
    }
    if (theManager() != this) {
        qCInfo(lcAds).noquote() << "Another instance exists, destroying this one.";
        // The object stays valid until the event loop deletes it, so the caller can still read the
        // result. Its destructor leaves the real manager in place, because stepDown compares
        // first.
        deleteLater();
        return false;
    }
    return true;
}

void adManager::InitializeAds()
{
    // The second flag covers the time between starting the service and its answer, so the service
    // is not started twice.
    if (m_isAdsServiceInitialized || m_initializing)
        return;
    if (!m_service) {
        qCWarning(lcAds).noquote() << "No ads service in this build: no advertisements are shown.";
        return;
    }
    m_initializing = true;
    m_service->setTestDeviceIds(m_testDeviceIds);
    qCInfo(lcAds).noquote() << "Initializing the ads service...";
    // The answer may come after the manager is destroyed; the guarded pointer then reads null and
    // the callback does nothing.
    QPointer<adManager> self(this);
    m_service->initialize([self] {
        if (!self)
            return;
        qCInfo(lcAds).noquote() << "Ads service initialized.";
        self->m_initializing = false;
        // Set before the two requests below, which would otherwise turn back at their own check.
        self->m_isAdsServiceInitialized = true;
        self->RequestBanner();
        self->RequestInterstitial();
    });
}

void adManager::releaseInterstitial()
{
    if (!m_interstitial)
        return;
    adsInterstitial *ad = m_interstitial;
    // Emptied first, so IsInterstitialLoaded is false at once although the object lives on until
    // the event loop runs.
    m_interstitial = nullptr;
    // no more of its events reach the manager; it goes once its own signal (if any) has returned
    ad->disconnect(this);
    ad->deleteLater();
}

void adManager::releaseBanner()
{
    if (!m_bannerView)
        return;
    adsBanner *banner = m_bannerView;
    m_bannerView = nullptr;
    banner->disconnect(this);
    banner->deleteLater();
}

void adManager::RequestInterstitial()
{
    if (!m_isAdsServiceInitialized) {
        qCWarning(lcAds).noquote() << "The ads service is not initialized yet: no interstitial can be requested.";
        return;
    }
    // From here until the answer arrives no interstitial is held, so ShowInterstitial has nothing
    // to show.
    releaseInterstitial();
    qCInfo(lcAds).noquote() << "Requesting interstitial ad (adUnitId=" + interstitialAdUnitId() + ")...";
    QPointer<adManager> self(this);
    m_service->loadInterstitial(interstitialAdUnitId(), [self](adsInterstitial *ad, const QString &error) {
        if (!self) {
            // The callback owns the advertisement it is given; with no manager left to adopt it,
            // it would leak.
            delete ad;
            return;
        }
        // A failed load is not retried here. The next ShowInterstitial finds nothing ready and
        // sends a new request.
        if (!ad || !error.isEmpty()) {
            qCWarning(lcAds).noquote() << QStringLiteral("Failed to load interstitial: {0}").replace(QStringLiteral("{0}"), error);
            delete ad;
            return;
        }
        // an answer to an earlier request that came after a newer one: the newest is kept
        self->releaseInterstitial();
        ad->setParent(self);
        self->m_interstitial = ad;
        qCInfo(lcAds).noquote() << "Interstitial loaded successfully.";
        // A raw pointer is enough for the handlers below: the manager is also the context object
        // of the connections, so Qt drops them when it is destroyed.
        adManager *manager = self;
        connect(ad, &adsInterstitial::opened, manager, [manager] {
            qCInfo(lcAds).noquote() << "Interstitial ad opened.";
            manager->RequestInterstitial();
        });
        connect(ad, &adsInterstitial::closed, manager, [manager] {
            qCInfo(lcAds).noquote() << "Interstitial ad closed.";
            manager->RequestInterstitial();
        });
        connect(ad, &adsInterstitial::failedToShow, manager, [manager](const QString &why) {
            qCWarning(lcAds).noquote() << QStringLiteral("Interstitial ad failed to show: {0}").replace(QStringLiteral("{0}"), why);
            manager->RequestInterstitial();
        });
    });
}

bool adManager::IsInterstitialLoaded() const
{
    return m_interstitial && m_interstitial->canShow();
}

void adManager::ShowInterstitial()
{
    if (IsInterstitialLoaded()) {
        qCInfo(lcAds).noquote() << "Showing interstitial ad...";
        m_interstitial->show();
        return;
    }
    qCWarning(lcAds).noquote() << "Interstitial not ready to show.";
    // Nothing is shown for this call; the request serves a later one.
    RequestInterstitial();
}

void adManager::RequestBanner()
{
    if (!m_isAdsServiceInitialized) {
        qCWarning(lcAds).noquote() << "The ads service is not initialized yet: no banner can be requested.";
        return;
    }
    // The flag outlives a successful load, so a second banner is refused until a load failure or
    // DestroyBanner clears it.
    if (m_bannerRequested) {
        qCInfo(lcAds).noquote() << "Banner already requested.";
        return;
    }
    // After a failed load the old banner object is still held, so it is let go before its
    // replacement is created.
    releaseBanner();
    qCInfo(lcAds).noquote() << "Requesting banner ad (adUnitId=" + bannerAdUnitId() + ")...";
    adsBanner *banner = m_service->createBanner(bannerAdUnitId());
    // The request flag is still false here, so a later call can try again.
    if (!banner)
        return;
    banner->setParent(this);
    m_bannerView = banner;
    // Signals are connected before load, since the service may emit from inside that call.
    connect(banner, &adsBanner::loaded, this, [] { qCInfo(lcAds).noquote() << "Banner loaded successfully."; });
    connect(banner, &adsBanner::failedToLoad, this, [this](const QString &error) {
        qCWarning(lcAds).noquote() << QStringLiteral("Banner failed to load: {0}").replace(QStringLiteral("{0}"), error);
        m_bannerRequested = false;
    });
    connect(banner, &adsBanner::clicked, this, [] { qCInfo(lcAds).noquote() << "Banner ad clicked."; });
    connect(banner, &adsBanner::impressionRecorded, this,
            [] { qCInfo(lcAds).noquote() << "Banner ad impression recorded."; });
    // a service that answers at once reports a failure before this line: the request stands
    // only while it has not failed
    m_bannerRequested = true;
    banner->load();
}

void adManager::HideBanner()
{
    if (!m_bannerView) {
        qCWarning(lcAds).noquote() << "No banner to hide.";
        return;
    }
    qCInfo(lcAds).noquote() << "Hiding banner.";
    // The banner stays held and requested, so RequestBanner does not bring it back; DestroyBanner
    // has to come first.
    m_bannerView->hide();
}

void adManager::DestroyBanner()
{
    if (!m_bannerView)
        return;
    qCInfo(lcAds).noquote() << "Destroying banner.";
    releaseBanner();
    m_bannerRequested = false;
}

void adManager::CleanupAds()
{
    releaseBanner();
    releaseInterstitial();
}

void adManager::showWhenDue()
{
    adManager *ads = Instance();
    // The manager is tested first because takeDueInterstitial resets the count as it answers;
    // without a manager the count must stay.
    if (ads && adRules::takeDueInterstitial())
        ads->ShowInterstitial();
}
