/*
 * Three fakes that turn an asynchronous ads interface into plain calls. Requests are counted or
 * stored in public fields, and the answering methods run the stored callback or emit the signal at
 * once, inside the test's own call. Interstitial loads queue up first in, first out, while only
 * the latest initialisation callback is kept. Advertisements are created without a parent and
 * remembered through QPointer, so a test can see when the code under test has deleted them.
 */
#pragma once
// An ads service a test drives by hand: it records what the manager asks for, and answers
// (initialisation, loads, the advertisements' events) only when the test says so.
#include "rules/ads/adsService.h"

#include <QList>
#include <QPointer>
#include <functional>

class scriptedBanner : public adsBanner
{
public:
    QString adUnitId;
    int loads = 0;
    int hides = 0;
    void load() override { ++loads; }
    void hide() override { ++hides; }
    void answerLoaded() { Q_EMIT loaded(); }
    void answerFailed(const QString &error) { Q_EMIT failedToLoad(error); }
    void tap() { Q_EMIT clicked(); }
    void impression() { Q_EMIT impressionRecorded(); }
};

class scriptedInterstitial : public adsInterstitial
{
public:
    bool ready = true;
    int shows = 0;
    [[nodiscard]] bool canShow() const override { return ready; }
    void show() override { ++shows; }
    void open() { Q_EMIT opened(); }
    void close() { Q_EMIT closed(); }
    void failShow(const QString &error) { Q_EMIT failedToShow(error); }
};

class scriptedAdsService : public adsService
{
public:
    QStringList testDevices;
    int initializations = 0;
    std::function<void()> pendingInitialization;
    // An entry turns null when its banner is deleted but stays in the list, so the size counts the
    // banners created so far, not those still alive.
    QList<QPointer<scriptedBanner>> banners;
    QStringList interstitialUnits; // one per load asked for
    QList<interstitialCallback> pendingLoads;
    QList<QPointer<scriptedInterstitial>> interstitials;

    void setTestDeviceIds(const QStringList &ids) override { testDevices = ids; }
    void initialize(std::function<void()> onComplete) override
    {
        ++initializations;
        pendingInitialization = std::move(onComplete);
    }
    adsBanner *createBanner(const QString &adUnitId) override
    {
        auto *banner = new scriptedBanner;
        banner->adUnitId = adUnitId;
        banners << banner;
        return banner;
    }
    void loadInterstitial(const QString &adUnitId, interstitialCallback onLoaded) override
    {
        interstitialUnits << adUnitId;
        pendingLoads << std::move(onLoaded);
    }

    void finishInitialization()
    {
        // The field is emptied before the callback runs, so a second call finds nothing to answer.
        if (auto done = std::exchange(pendingInitialization, {}))
            done();
    }
    // Answers the oldest load still open: an advertisement, or the error.
    scriptedInterstitial *answerLoad(const QString &error = QString())
    {
        if (pendingLoads.isEmpty())
            return nullptr;
        // Taken off the queue before it is called, since the callback may ask for another load and
        // append to the same list.
        interstitialCallback answer = pendingLoads.takeFirst();
        if (!error.isEmpty()) {
            answer(nullptr, error);
            return nullptr;
        }
        auto *ad = new scriptedInterstitial;
        interstitials << ad;
        answer(ad, QString());
        return ad;
    }
    [[nodiscard]] scriptedBanner *lastBanner() const { return banners.isEmpty() ? nullptr : banners.last().data(); }
};
