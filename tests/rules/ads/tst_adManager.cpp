/*
 * Checks the ad manager's log lines, its requests to the service and the lifetime of the
 * advertisements it holds. A test drives both sides: it calls the manager, makes the scripted
 * service answer, and compares the captured log and the service's counters with what is expected.
 * Tests that need a running manager go through started(), which leaves one banner requested and
 * one interstitial load unanswered. Deletion is deferred, so settle() has to run before a guarded
 * pointer is expected to be null.
 */
#include "rules/ads/adManager.h"
#include "logCapture.h"
#include "scriptedAdsService.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {
// The tests compare these texts word for word, so a message changed in the manager has to be
// changed here as well.
const QString notReady = QStringLiteral("Interstitial not ready to show.");
const QString noInterstitialYet = QStringLiteral("The ads service is not initialized yet: no interstitial can be requested.");
const QString noBannerYet = QStringLiteral("The ads service is not initialized yet: no banner can be requested.");
QString requestingInterstitial()
{
    return QStringLiteral("Requesting interstitial ad (adUnitId=") + adManager::interstitialAdUnitId() + QStringLiteral(")...");
}
QString requestingBanner()
{
    return QStringLiteral("Requesting banner ad (adUnitId=") + adManager::bannerAdUnitId() + QStringLiteral(")...");
}

// Lets objects given to deleteLater go.
void settle()
{
    // A plain processEvents() does not deliver deferred deletions, so they are sent explicitly;
    // the null receiver means those of every object. The second call then handles whatever else is
    // queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

// The ad manager against a service the test answers by hand.
class tst_adManager : public QObject
{
    Q_OBJECT

    scriptedAdsService service;
    // Declared after service and therefore destroyed before it, though cleanup() has normally
    // emptied it by then.
    std::unique_ptr<adManager> manager;

    // A manager that has become the one and whose service reported it ready.
    adManager &started()
    {
        manager = std::make_unique<adManager>(service);
        manager->awake();
        // Finishing the initialisation makes the manager request its banner and its first
        // interstitial. That load is still pending on return, so the first answerLoad() of a test
        // answers it.
        service.finishInitialization();
        return *manager;
    }

private Q_SLOTS:
    // One test object serves all test functions and data rows, so assigning a fresh service clears
    // the counters, lists and unanswered callbacks of the previous run.
    void init() { service = scriptedAdsService(); }
    void cleanup()
    {
        // The order matters: the manager goes first, then the deferred deletions, and only then
        // comes the check that no instance is registered. A manager left over would turn the next
        // test's manager into the second one, which destroys itself.
        manager.reset();
        settle();
        QVERIFY(adManager::Instance() == nullptr);
    }

    void startsTheServiceOnceThenTheBannerAndTheInterstitial()
    {
        logCapture log("zembra.ads");
        manager = std::make_unique<adManager>(service);
        // True means this manager is the registered instance; a second manager gets false.
        QVERIFY(manager->awake());
        QCOMPARE(adManager::Instance(), manager.get());
        QCOMPARE(service.testDevices, QStringList{adManager::testDeviceId()});
        QCOMPARE(service.initializations, 1);
        QVERIFY(!manager->isAdsServiceInitialized());
        // nothing is asked of the service before it is ready
        QVERIFY(service.banners.isEmpty());
        QVERIFY(service.interstitialUnits.isEmpty());
        // the one manager woken again starts nothing twice
        QVERIFY(manager->awake());
        QCOMPARE(service.initializations, 1);

        service.finishInitialization();
        QVERIFY(manager->isAdsServiceInitialized());
        QCOMPARE(service.banners.size(), 1);
        QCOMPARE(service.lastBanner()->adUnitId, adManager::bannerAdUnitId());
        QCOMPARE(service.lastBanner()->loads, 1);
        QVERIFY(manager->bannerRequested());
        QVERIFY(manager->IsBannerLoaded()); // held, though not loaded yet
        QCOMPARE(service.interstitialUnits, QStringList{adManager::interstitialAdUnitId()});
        QVERIFY(!manager->IsInterstitialLoaded());
        const QStringList texts = log.texts();
        // indexOf() gives -1 for a missing line, so the first condition is needed: without it, a
        // missing banner line at -1 would count as coming before an interstitial line at 0.
        QVERIFY2(texts.indexOf(requestingBanner()) >= 0 && texts.indexOf(requestingInterstitial()) > texts.indexOf(requestingBanner()),
                 qPrintable(texts.join('\n')));

        service.answerLoad();
        QVERIFY(manager->IsInterstitialLoaded());
        QVERIFY(log.has(QStringLiteral("Interstitial loaded successfully."), QtInfoMsg));
        // Holding an advertisement is not enough: once canShow() says false, the same held object
        // counts as not loaded.
        service.interstitials.last()->ready = false; // the service may say it cannot show it now
        QVERIFY(!manager->IsInterstitialLoaded());
    }

    void aShowBeforeTheServiceIsReadyShowsNothing()
    {
        logCapture log("zembra.ads");
        manager = std::make_unique<adManager>(service);
        manager->awake();
        // A show with nothing held warns and then requests an interstitial. Before the
        // initialisation that request is refused too, which gives the second warning and leaves
        // the service unasked.
        manager->ShowInterstitial();
        QCOMPARE(log.lines().size(), 3); // the start, then the two warnings
        QCOMPARE(log.lines().at(1).text, notReady);
        QCOMPARE(log.lines().at(1).type, QtWarningMsg);
        QCOMPARE(log.lines().at(2).text, noInterstitialYet);
        QCOMPARE(log.lines().at(2).type, QtWarningMsg);
        QVERIFY(service.interstitialUnits.isEmpty());
        manager->RequestBanner();
        QVERIFY(log.has(noBannerYet, QtWarningMsg));
        QVERIFY(service.banners.isEmpty());
    }

    // The first show shows the held advertisement; its opening lets it go and loads the next, which
    // the second show shows only once it has come.
    void twoShowsInARow_data()
    {
        QTest::addColumn<bool>("successorLoaded");
        QTest::newRow("the next one has come") << true;
        QTest::newRow("the next one is still loading") << false;
    }
    void twoShowsInARow()
    {
        QFETCH(bool, successorLoaded);
        adManager &ads = started();
        QPointer<scriptedInterstitial> first = service.answerLoad();
        logCapture log("zembra.ads");

        ads.ShowInterstitial();
        QCOMPARE(first->shows, 1);
        QCOMPARE(log.texts(), QStringList{QStringLiteral("Showing interstitial ad...")});
        // The signal is delivered synchronously, so the log and the new request can be checked
        // right away; only the deletion of the shown advertisement has to wait for settle().
        first->open();
        QCOMPARE(log.texts().mid(1), (QStringList{QStringLiteral("Interstitial ad opened."), requestingInterstitial()}));
        QCOMPARE(service.pendingLoads.size(), 1);
        QVERIFY(!ads.IsInterstitialLoaded());
        settle();
        QVERIFY2(first.isNull(), "the advertisement shown is let go when it opens");

        // This answers the load that the opening of the first advertisement asked for.
        QPointer<scriptedInterstitial> second = successorLoaded ? service.answerLoad() : nullptr;
        log.clear();
        ads.ShowInterstitial();
        if (successorLoaded) {
            QCOMPARE(second->shows, 1);
            QCOMPARE(log.texts(), QStringList{QStringLiteral("Showing interstitial ad...")});
            // Showing alone asks for nothing. The next load is requested when the advertisement
            // opens, and the second one is not opened here.
            QCOMPARE(service.pendingLoads.size(), 0);
        } else {
            QCOMPARE(log.texts(), (QStringList{notReady, requestingInterstitial()}));
            QCOMPARE(log.lines().first().type, QtWarningMsg);
            // One load comes from the first advertisement's opening and one from the refused show
            // just now: a load still pending does not hold back another request.
            QCOMPARE(service.pendingLoads.size(), 2); // asked again
            // whichever answer comes last is the one held
            service.answerLoad();
            QPointer<scriptedInterstitial> newest = service.answerLoad();
            settle();
            // Index 0 is the advertisement shown first, index 1 the answer to the load from its
            // opening, and index 2 the newest. Accepting the newest released the one at index 1,
            // although it was never shown.
            QCOMPARE(service.interstitials.size(), 3);
            QVERIFY(service.interstitials.at(1).isNull());
            log.clear();
            ads.ShowInterstitial();
            QCOMPARE(newest->shows, 1);
        }
    }

    // Every event of a held advertisement is logged and asks for the next one.
    void theInterstitialsEventsAskForTheNext_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<int>("type");
        // The event numbers pick the branch in the test below. Of the three, only the failure to
        // show is logged as a warning.
        QTest::newRow("opened") << 0 << "Interstitial ad opened." << int(QtInfoMsg);
        QTest::newRow("closed") << 1 << "Interstitial ad closed." << int(QtInfoMsg);
        QTest::newRow("failed to show") << 2 << "Interstitial ad failed to show: no activity" << int(QtWarningMsg);
    }
    void theInterstitialsEventsAskForTheNext()
    {
        QFETCH(int, event);
        QFETCH(QString, logged);
        QFETCH(int, type);
        adManager &ads = started();
        scriptedInterstitial *ad = service.answerLoad();
        logCapture log("zembra.ads");
        if (event == 0)
            ad->open();
        else if (event == 1)
            ad->close();
        else
            ad->failShow(QStringLiteral("no activity"));
        QCOMPARE(log.texts(), (QStringList{logged, requestingInterstitial()}));
        QCOMPARE(int(log.lines().first().type), type);
        // The load from started() has been answered, so the one pending entry is the request this
        // event caused. The held advertisement is given up in all three cases, which is why none
        // counts as loaded afterwards.
        QCOMPARE(service.pendingLoads.size(), 1);
        QVERIFY(!ads.IsInterstitialLoaded());
    }

    void aFailedLoadWaitsForTheNextShow()
    {
        adManager &ads = started();
        logCapture log("zembra.ads");
        // A non-empty error makes the service answer with a null advertisement and this text.
        service.answerLoad(QStringLiteral("no fill"));
        QVERIFY(log.has(QStringLiteral("Failed to load interstitial: no fill"), QtWarningMsg));
        QVERIFY(!ads.IsInterstitialLoaded());
        // interstitialUnits grows with each request and does not shrink when a load is answered,
        // unlike pendingLoads, so 1 is still the request made at the start.
        QCOMPARE(service.interstitialUnits.size(), 1); // no retry by itself
        ads.ShowInterstitial();
        QVERIFY(log.has(notReady, QtWarningMsg));
        // The refused show is what sends the second request. Its answer is then held and shown by
        // the next call.
        QCOMPARE(service.interstitialUnits.size(), 2);
        service.answerLoad();
        ads.ShowInterstitial();
        QCOMPARE(service.interstitials.last()->shows, 1);
    }

    void aFailedBannerIsRequestedAgainLater()
    {
        adManager &ads = started();
        QPointer<scriptedBanner> first = service.lastBanner();
        logCapture log("zembra.ads");
        ads.RequestBanner();
        // The banner requested by started() blocks a second request even though it has not been
        // answered yet.
        QVERIFY(log.has(QStringLiteral("Banner already requested."), QtInfoMsg));
        QCOMPARE(service.banners.size(), 1);

        first->answerFailed(QStringLiteral("timeout"));
        QVERIFY(log.has(QStringLiteral("Banner failed to load: timeout"), QtWarningMsg));
        // The failure clears the request state, and that lets the RequestBanner() below go through
        // where the same call above was turned down.
        QVERIFY(!ads.bannerRequested());
        QVERIFY(ads.IsBannerLoaded()); // the failed view is still held until the next request

        log.clear();
        ads.RequestBanner();
        QVERIFY(log.has(requestingBanner(), QtInfoMsg));
        QCOMPARE(service.banners.size(), 2);
        QCOMPARE(service.lastBanner()->loads, 1);
        QVERIFY(ads.bannerRequested());
        settle();
        QVERIFY2(first.isNull(), "the failed banner is destroyed before the new one is made");
    }

    void theBannersEventsAreLogged_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("logged");
        QTest::newRow("loaded") << 0 << "Banner loaded successfully.";
        QTest::newRow("clicked") << 1 << "Banner ad clicked.";
        QTest::newRow("impression") << 2 << "Banner ad impression recorded.";
    }
    void theBannersEventsAreLogged()
    {
        QFETCH(int, event);
        QFETCH(QString, logged);
        adManager &ads = started();
        logCapture log("zembra.ads");
        scriptedBanner *banner = service.lastBanner();
        if (event == 0)
            banner->answerLoaded();
        else if (event == 1)
            banner->tap();
        else
            banner->impression();
        // The whole log is compared: a banner event writes one line and, unlike an interstitial's
        // event, asks for nothing new.
        QCOMPARE(log.texts(), QStringList{logged});
        QVERIFY(ads.bannerRequested());
    }

    void hidingAndDestroyingTheBanner()
    {
        adManager &ads = started();
        QPointer<scriptedBanner> banner = service.lastBanner();
        logCapture log("zembra.ads");
        ads.HideBanner();
        QVERIFY(log.has(QStringLiteral("Hiding banner."), QtInfoMsg));
        QCOMPARE(banner->hides, 1);
        ads.DestroyBanner();
        QVERIFY(log.has(QStringLiteral("Destroying banner."), QtInfoMsg));
        // The manager lets go of the banner at once, so both answers are already false before
        // settle(); only the deletion of the object is waited for.
        QVERIFY(!ads.IsBannerLoaded());
        QVERIFY(!ads.bannerRequested());
        settle();
        QVERIFY(banner.isNull());
        log.clear();
        ads.HideBanner();
        QVERIFY(log.has(QStringLiteral("No banner to hide."), QtWarningMsg));
        ads.DestroyBanner(); // nothing to destroy: nothing happens
        // The one line is the warning from HideBanner(), so the second DestroyBanner() logged
        // nothing.
        QCOMPARE(log.texts().size(), 1);
        // a destroyed banner may be requested again
        ads.RequestBanner();
        // The list keeps the null entry of the destroyed banner, so 2 means one new request.
        QCOMPARE(service.banners.size(), 2);
    }

    void aSecondManagerGoesAndTheFirstKeepsItsAdvertisements()
    {
        adManager &first = started();
        QPointer<scriptedInterstitial> ad = service.answerLoad();
        QPointer<scriptedBanner> banner = service.lastBanner();
        logCapture log("zembra.ads");

        // Not put into a unique_ptr: a second instance deletes itself after awake(), and an owner
        // would then delete it once more.
        QPointer<adManager> second = new adManager(service);
        QVERIFY(!second->awake());
        QVERIFY(log.has(QStringLiteral("Another instance exists, destroying this one."), QtInfoMsg));
        settle();
        QVERIFY2(second.isNull(), "the second manager destroys itself");
        QCOMPARE(adManager::Instance(), &first);
        // This and the banner count are still those of the first manager: the second one left
        // without initialising the service or requesting anything.
        QCOMPARE(service.initializations, 1);
        QCOMPARE(service.banners.size(), 1);
        QVERIFY(!banner.isNull());
        QVERIFY(first.IsBannerLoaded());
        QVERIFY(!ad.isNull());
        QVERIFY(first.IsInterstitialLoaded());
        QCOMPARE(service.testDevices.size(), 1);
    }

    void theManagerGoingReleasesBoth()
    {
        started();
        QPointer<scriptedInterstitial> ad = service.answerLoad();
        QPointer<scriptedBanner> banner = service.lastBanner();
        manager.reset();
        settle();
        QVERIFY(ad.isNull());
        QVERIFY(banner.isNull());
        QVERIFY(adManager::Instance() == nullptr);
        // an answer that comes after the manager has gone is dropped
        manager = std::make_unique<adManager>(service);
        manager->awake();
        service.finishInitialization();
        QPointer<adManager> gone = manager.get();
        manager.reset();
        // The load requested during the initialisation is still queued in the service, so its
        // callback runs without its manager. The advertisement handed to it has no other owner and
        // must still be deleted, which the null entry below proves.
        service.answerLoad();
        settle();
        QVERIFY(service.interstitials.last().isNull());
        QVERIFY(gone.isNull());
    }
};

// Runs the tests with a QCoreApplication, without a GUI. The moc output is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_adManager)
#include "tst_adManager.moc"
