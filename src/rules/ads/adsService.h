#pragma once
// What the ad manager needs from a mobile ads service. A phone build plugs its vendor's service in
// behind these classes; the desktop build serves the game's own promotions (desktopAdsService).
//
// The service delivers its callbacks and events on the main thread, possibly from inside a call
// the manager made; the manager may start new requests and destroy advertisements from inside
// them. An advertisement object belongs to whoever asked for it: deleting it destroys it, and a
// destroyed advertisement sends no more events.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// A banner view: the standard banner size at the bottom of the screen.
class adsBanner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Loads (and shows) an advertisement with a plain request.
    virtual void load() = 0;
    virtual void hide() = 0;

Q_SIGNALS:
    void loaded();
    void failedToLoad(const QString &error);
    void clicked();
    void impressionRecorded();
};

// A loaded full-screen advertisement.
class adsInterstitial : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    [[nodiscard]] virtual bool canShow() const = 0;
    virtual void show() = 0;

Q_SIGNALS:
    void opened();
    void closed();
    void failedToShow(const QString &error);
};

class adsService
{
public:
    // The interstitial load's answer: the advertisement (the caller owns it) or null and an error.
    using interstitialCallback = std::function<void(adsInterstitial *ad, const QString &error)>;

    virtual ~adsService() = default;
    // The request configuration: the devices that get test advertisements.
    virtual void setTestDeviceIds(const QStringList &ids) = 0;
    // Starts the service; onComplete runs once it is ready.
    virtual void initialize(std::function<void()> onComplete) = 0;
    // A banner view for the ad unit, standard size, bottom of the screen (not loaded yet).
    [[nodiscard]] virtual adsBanner *createBanner(const QString &adUnitId) = 0;
    // Loads an interstitial for the ad unit with a plain request; onLoaded runs once, later.
    virtual void loadInterstitial(const QString &adUnitId, interstitialCallback onLoaded) = 0;
};
