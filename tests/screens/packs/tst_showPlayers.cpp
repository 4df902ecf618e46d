// The results screen: the cards' appearances, the score and the high score, the collection and
// the "new" badges from one delivery, saving by name, "Next", the back key, the zoom panel, and
// the pending pack a start-up hands over.
#include "rules/data/dbAccess.h"
#include "app/gameStartup.h"
#include "screens/packs/loadPlayerImageFull.h"
#include "rules/packs/pendingPack.h"
#include "rules/data/playerController.h"
#include "ui/screenSwitcher.h"
#include "screenTest.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/ads/adManager.h"
#include "rules/data/timeSource.h"
#include "ui/transferObjectScript.h"
#include "ui/windowShow.h"
#include "testTimeout.h"
#include "tornPack.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// The ids are all different, so after one delivery every one of them must have exactly one copy in
// the collection.
const QStringList sixCards{QStringLiteral("r11"), QStringLiteral("r12"), QStringLiteral("g5"),
                           QStringLiteral("r13"), QStringLiteral("i3"), QStringLiteral("r14")};

// Expected scores come from the same card lookup the game offers, so the tests check that the
// screen adds up correctly without fixing any card's worth here.
int worthOf(const QStringList &ids)
{
    int sum = 0;
    for (const QString &id : ids)
        sum += playerController::getCardWorth(playerController::loadPlayer(id));
    return sum;
}

// copies of a card in the collection
qint64 copies(const QString &id)
{
    // A connection of its own, opened for each call, reads what has reached the saved file and not
    // what the screen holds in memory.
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    sqlStatement statement(saved.connection(), QStringLiteral("SELECT count FROM savedPlayers WHERE playerName = ?"));
    statement.bind(1, id);
    // A card that was never given has no row and counts as 0.
    return statement.step() ? statement.integer(0) : 0;
}

// Counts packs saved under exactly this name, blanks included, which lets savingByName tell "
// Keepers " from "Keepers".
qint64 savedPacksNamed(const QString &name)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    sqlStatement statement(saved.connection(), QStringLiteral("SELECT count(*) FROM savedPacks WHERE packName = ?"));
    statement.bind(1, name);
    return statement.step() ? statement.integer(0) : 0;
}

// The ad manager is not part of this build: a stand-in that counts the interstitials asked for.
class interstitialCounter : public adManager
{
    Q_OBJECT
public:
    int shown = 0;
    void ShowInterstitial() override { ++shown; }
    // An interstitial is reported as ready at all times, so a count of 0 means that the screen did
    // not ask for one.
    [[nodiscard]] bool IsInterstitialLoaded() const override { return true; }
};

// A clock that a signal can start. It is a QObject with a slot because the loader is known only as
// a QObject and has to be connected by signal name.
class stopwatch : public QObject
{
    Q_OBJECT
public:
    // Gives -1 until the clock has been started, which fails the lower bounds that the timing test
    // sets.
    [[nodiscard]] qint64 elapsed() const { return m_clock.isValid() ? m_clock.elapsed() : -1; }
public Q_SLOTS:
    void start()
    {
        // Only the first call starts the clock; a later loaded() signal does not move the zero
        // point.
        if (!m_clock.isValid())
            m_clock.start();
    }
private:
    QElapsedTimer m_clock;
};

// The results of `ids` as the pack-opening screen leaves them: the carrier holds them and the
// torn pack's record waits.
struct resultsScreen
{
    screenHarness game;
    // Borrowed from the loaded screen and null if the screen did not come up. It must not be used
    // once another screen, or a second ShowPlayers, has replaced that one.
    loadPlayerImageFull *results = nullptr;
    qint64 pendingId = 0;
    stopwatch timing;

    // The settings and the torn pack have to be in place before the switch, since the screen
    // delivers the cards while it is being built. A negative highScore leaves the stored one
    // untouched.
    explicit resultsScreen(const QStringList &ids, const QString &pack = QStringLiteral("1"), int highScore = -1)
    {
        settingsStore::setString(keys::mySelectedPack, pack);
        if (highScore >= 0)
            settingsStore::setInt(keys::HighScore, highScore);
        pendingId = tornPack::handOver(pack, ids);
        // the screen's waits start while it is built: time is counted from the moment it stands
        QObject *loader = game.find(QStringLiteral("screenLoader"));
        QObject::connect(loader, SIGNAL(loaded()), &timing, SLOT(start()));
        // An early return leaves results null; tests ask ready() before they touch it.
        if (!game.switchTo(QStringLiteral("ShowPlayers")))
            return;
        results = game.screen()->findChild<loadPlayerImageFull *>();
    }
    [[nodiscard]] bool ready() const { return results != nullptr; }
    // Runs the event loop until the buttons are usable or the time is up. It dereferences results,
    // so ready() has to be checked first.
    [[nodiscard]] bool waitForButtons() { return QTest::qWaitFor([&] { return results->buttonsEnabled(); }, testTimeout::ms(8000)); }
    QString text(const QString &name) const { return game.item(name)->property("text").toString(); }
};
} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows, and calls init() before every run.
class tst_showPlayers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Game time runs at a fiftieth, so the 3.7 s until the buttons are usable take about 74
        // ms. Tests that need another pace set it themselves, and this line undoes it for the next
        // one.
        timeSource::setScale(0.02);
        windowShow::instance()->clearHistory();
    }

    // Six cards appear at 0.7, 1.2 ... 3.2 s; the buttons half a second after the last fade began.
    void appearancesAndScore()
    {
        // Cards follow each other by 250 ms at this pace. At the 0.02 set by init() the gap would
        // be 10 ms, less than the 30 ms of tolerance used below.
        timeSource::setScale(0.5);
        resultsScreen s(sixCards);
        QVERIFY(s.ready());
        QList<qint64> appeared;
        qint64 buttonsAt = -1;
        // One time is noted per card: a signal that covers two new cards adds the same time twice,
        // and one without a new card adds nothing. The list index is therefore the card's
        // position.
        QObject::connect(s.results, &loadPlayerImageFull::scoreChanged, s.results,
                         [&] { while (appeared.size() < s.results->cardsShown()) appeared << s.timing.elapsed(); });
        QObject::connect(s.results, &loadPlayerImageFull::buttonsEnabledChanged, s.results,
                         [&] { buttonsAt = s.timing.elapsed(); });

        // every card is in the collection before any of them shows, and the record is gone
        for (const QString &id : sixCards)
            QCOMPARE(copies(id), 1);
        // These checks come before the event loop is waited on, so they show that the delivery is
        // finished when the screen stands and does not depend on the appearances.
        QVERIFY(!pendingPack::find(s.pendingId));
        QVERIFY(transferObjectScript::Instance()->getSelectedPlayers().isEmpty());
        QCOMPARE(s.text("score"), QStringLiteral("SCORE:\n0"));
        QVERIFY(!s.game.item("buttonNext")->property("enabled").toBool());

        QVERIFY(s.waitForButtons());
        // Milliseconds of real time in one second of game time, here 500.
        const double unit = 1000 * timeSource::scale();
        QCOMPARE(appeared.size(), 6);
        for (int k = 0; k < 6; ++k) {
            // Only lower bounds are checked, so a slow machine does not fail the test. The first
            // card may not come before 0.7 * 500 - 30 = 320 ms, the sixth not before 1570 ms. The
            // 30 ms allow for waits that began before the clock did.
            QVERIFY2(appeared[k] >= (0.7 + 0.5 * k) * unit - 30, qPrintable(QString::number(appeared[k])));
            // The nominal gap is 0.5 s; 0.4 s is accepted because a card that came late shortens
            // the gap to the one after it.
            if (k > 0)
                QVERIFY2(appeared[k] - appeared[k - 1] >= 0.4 * unit, qPrintable(QString::number(appeared[k])));
        }
        // The last card's 3.2 s plus half a second make 3.7 s, which gives a bound of 1820 ms. If
        // the signal never came, buttonsAt is still -1 and fails here.
        QVERIFY2(buttonsAt >= 3.7 * unit - 30, qPrintable(QString::number(buttonsAt)));
        QVERIFY(buttonsAt >= appeared[5]);
        const int expected = worthOf(sixCards);
        // Without this, cards that are all worth 0 would make the score comparisons pass on a
        // screen that adds nothing.
        QVERIFY(expected > 0);
        QCOMPARE(s.results->fullScore(), expected);
        QCOMPARE(s.text("score"), QStringLiteral("SCORE:\n") + QString::number(expected));
        QVERIFY(s.game.item("buttonNext")->property("enabled").toBool());
        // all six were new: each shows its badge
        for (int k = 0; k < 6; ++k)
            QVERIFY(s.game.item(QString::number(k))->findChild<QQuickItem *>("newBadge")->isVisible());
        // The last card may still be fading in when the buttons become usable, so its opacity is
        // waited for before its final scale is read.
        QTRY_COMPARE_WITH_TIMEOUT(s.game.item("5")->opacity(), 1.0, testTimeout::ms(5000));
        QCOMPARE(s.game.item("5")->scale(), 1.0);
    }

    // A card already owned gets one more copy and no badge; an id without a row adds nothing.
    void badgesAndEmptyCards()
    {
        // The first visit puts r21 into the collection, so that the second visit finds it already
        // owned.
        resultsScreen first(QStringList{QStringLiteral("r21")});
        QVERIFY(first.ready());
        QVERIFY(first.waitForButtons());
        QCOMPARE(copies(QStringLiteral("r21")), 1);

        const QStringList again{QStringLiteral("r21"), QStringLiteral("r22"), QStringLiteral("r")};
        tornPack::handOver(QStringLiteral("1"), again);
        QVERIFY(first.game.switchTo(QStringLiteral("ShowPlayers")));
        // The switch built a new screen, so the object is looked up again; first.results belongs
        // to the screen that was replaced.
        auto *results = first.game.screen()->findChild<loadPlayerImageFull *>();
        QVERIFY(results);
        // There is one flag for each carried card, in order. The id without a row keeps its place
        // with false, so positions still match the cards on screen.
        QCOMPARE(results->newCards(), (QVariantList{false, true, false}));
        QCOMPARE(copies(QStringLiteral("r21")), 2);
        QCOMPARE(copies(QStringLiteral("r22")), 1);
        QCOMPARE(copies(QStringLiteral("r")), 0);
        QVERIFY(QTest::qWaitFor([&] { return results->buttonsEnabled(); }, testTimeout::ms(8000)));
        // Only the two real cards are summed, which shows that "r" adds nothing to the score.
        QCOMPARE(results->fullScore(), worthOf({QStringLiteral("r21"), QStringLiteral("r22")}));
        QVERIFY(!first.game.item("0")->findChild<QQuickItem *>("newBadge")->isVisible());
        QVERIFY(first.game.item("1")->findChild<QQuickItem *>("newBadge")->isVisible());
        // An id that cannot be given does not keep its pack waiting: the record goes all the same.
        QVERIFY(pendingPack::all().isEmpty());
    }

    // The stored high score is the pack's score minus "below": 1 stores a value one lower, which
    // is beaten, and -50 stores one 50 higher, which stands. Only a strictly higher score replaces
    // it.
    void highScore_data()
    {
        QTest::addColumn<int>("below"); // how far under the pack's score the stored high score is
        QTest::addColumn<bool>("replaced");
        QTest::newRow("equal score keeps it") << 0 << false;
        QTest::newRow("one higher replaces it") << 1 << true;
        QTest::newRow("a lower score keeps it") << -50 << false;
    }
    void highScore()
    {
        QFETCH(int, below);
        QFETCH(bool, replaced);
        const int score = worthOf(sixCards);
        const int stored = score - below;
        resultsScreen s(sixCards, QStringLiteral("1"), stored);
        QVERIFY(s.ready());
        // The stored value is shown first; a new high score is expected only by the time the
        // buttons are usable.
        QCOMPARE(s.text("highScore"), QStringLiteral("HIGH SCORE:\n") + QString::number(stored));
        QVERIFY(s.waitForButtons());
        const int now = replaced ? score : stored;
        // The setting and the label are checked separately, since either could be updated without
        // the other.
        QCOMPARE(settingsStore::getInt(keys::HighScore), now);
        QCOMPARE(s.text("highScore"), QStringLiteral("HIGH SCORE:\n") + QString::number(now));
    }

    // Saving through the dialog: blanks are refused, a name is taken once, blanks are kept.
    void savingByName()
    {
        resultsScreen s(sixCards);
        QVERIFY(s.ready());
        QVERIFY(s.waitForButtons());
        QVERIFY(s.game.tap(QStringLiteral("buttonSave")));
        QQuickItem *panel = s.game.item("savePanel");
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), testTimeout::ms(5000));
        QObject *field = s.game.find("packName");

        // Puts the name straight into the field and taps the confirm button. It returns whether
        // the tap worked; the outcome of the save is read from the toast and the database.
        const auto trySave = [&](const QString &name) {
            field->setProperty("text", name);
            return s.game.tap(QStringLiteral("confirmSave"));
        };
        QVERIFY(trySave(QStringLiteral("   ")));
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("FAILED: Invalid name!"));
        QVERIFY(trySave(QString()));
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("FAILED: Invalid name!"));
        QCOMPARE(savedPacksNamed(QStringLiteral("   ")), 0);
        // A panel that had begun to close would still be visible right after the tap, so the check
        // that a refused save leaves it open comes after a pause.
        s.game.wait(0.6);
        QVERIFY(panel->isVisible());

        field->setProperty("text", QStringLiteral(" Keepers "));
        s.game.wait(0.6);
        s.game.screenshot(QStringLiteral("ShowPlayers-save"));
        QVERIFY(trySave(QStringLiteral(" Keepers ")));
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("Pack saved!"));
        // The name is stored as typed: the blanks around it are neither trimmed nor a reason to
        // refuse it.
        QCOMPARE(savedPacksNamed(QStringLiteral(" Keepers ")), 1);
        QCOMPARE(savedPacksNamed(QStringLiteral("Keepers")), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), testTimeout::ms(5000));

        // the same name a second time
        QVERIFY(s.game.tap(QStringLiteral("buttonSave")));
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), testTimeout::ms(5000));
        QVERIFY(trySave(QStringLiteral(" Keepers ")));
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("FAILED: There is pack with same name!"));
        // The refused second save neither adds a row nor removes the first one.
        QCOMPARE(savedPacksNamed(QStringLiteral(" Keepers ")), 1);
        s.game.wait(0.6);
        QVERIFY(panel->isVisible());
        // the pack saves its score
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        sqlStatement score(saved.connection(), QStringLiteral("SELECT score FROM savedPacks WHERE packName = ?"));
        score.bind(1, QStringLiteral(" Keepers "));
        QVERIFY(score.step());
        // The row must hold the full sum of the six cards' worth, the same figure the results
        // show.
        QCOMPARE(score.integer(0), qint64(worthOf(sixCards)));
    }

    // Only the space character counts as blank. An empty text counts as blank too, which is why
    // saving without a name is refused.
    void whiteSpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("three blanks") << "   " << true;
        QTest::newRow("a tab is not a blank") << "\t" << false;
        QTest::newRow("a name") << " a " << false;
    }
    void whiteSpace()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(loadPlayerImageFull::ConsistsOfWhiteSpace(text), blank);
    }

    // The pack's origin matters as well as its number: pack 1 leads back to the opener when it is
    // a regular pack, but to the store when it came from the inventory. Pack 7 leads to the store
    // even as a regular pack.
    void nextScreen_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<bool>("fromInventory");
        QTest::addColumn<QString>("screen");
        QTest::newRow("regular 1") << "1" << false << "PackOpener";
        QTest::newRow("regular 4") << "4" << false << "PackOpener";
        QTest::newRow("pack 7") << "7" << false << "SelectPack";
        QTest::newRow("inventory 102") << "102" << true << "SelectPack";
        QTest::newRow("inventory 10") << "10" << true << "SelectPack";
        QTest::newRow("a pack 1 won as a reward") << "1" << true << "SelectPack";
    }
    void nextScreen()
    {
        QFETCH(QString, pack);
        QFETCH(bool, fromInventory);
        QFETCH(QString, screen);
        // The choice is a static function of its two arguments, so this table needs neither a
        // screen nor any settings.
        QCOMPARE(loadPlayerImageFull::nextScreen(pack, fromInventory), screen);
    }

    // "Next" on screen, and the back key that runs it once the buttons are usable.
    void nextOnScreen_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<bool>("byBackKey");
        QTest::addColumn<QString>("screen");
        QTest::newRow("regular pack, Next") << "1" << false << "PackOpener";
        QTest::newRow("regular pack, back key") << "3" << true << "PackOpener";
        QTest::newRow("pack 7, Next") << "7" << false << "SelectPack";
    }
    void nextOnScreen()
    {
        QFETCH(QString, pack);
        QFETCH(bool, byBackKey);
        QFETCH(QString, screen);
        // Where the wanted screen is not registered, the game is expected to land on StartScene
        // instead.
        const QString target = screenSwitcher::instance()->hasScreen(screen) ? screen : QStringLiteral("StartScene");
        resultsScreen s(sixCards, pack);
        QVERIFY(s.ready());
        // the back key does nothing before the buttons are usable
        screenSwitcher::instance()->back();
        // Gives a switch that was wrongly begun by the back key time to happen before the current
        // screen is checked.
        s.game.wait(0.2);
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("ShowPlayers"));
        QVERIFY(s.waitForButtons());
        if (byBackKey)
            screenSwitcher::instance()->back();
        else
            QVERIFY(s.game.tap(QStringLiteral("buttonNext")));
        QVERIFY(s.game.waitForScreen(target));
    }

    // Results that have no card to show still let the player leave, by NEXT or by the back key:
    // a pack drawn without cards, and cards that no torn pack holds (they are not given).
    void resultsWithoutCards_data()
    {
        QTest::addColumn<QStringList>("carried");
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("no cards, NEXT") << QStringList() << false;
        QTest::newRow("no cards, back key") << QStringList() << true;
        QTest::newRow("cards of no torn pack, NEXT") << sixCards << false;
        QTest::newRow("cards of no torn pack, back key") << sixCards << true;
    }
    void resultsWithoutCards()
    {
        QFETCH(QStringList, carried);
        QFETCH(bool, byBackKey);
        // The harness is used directly because resultsScreen would hand over a torn pack, and
        // these cases need a carrier without a record behind it.
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setString(keys::mySelectedPack, QStringLiteral("1"));
        // A recognisable count, compared at the end to show that neither the results nor leaving
        // them changes the player's packs.
        settingsStore::setString(keys::myPacks, QStringLiteral("30"));
        transferObjectScript::Instance()->setSelectedPlayers(carried);
        QVERIFY(game.switchTo(QStringLiteral("ShowPlayers")));
        auto *results = game.screen()->findChild<loadPlayerImageFull *>();
        QVERIFY(results);
        QVERIFY(results->selectedPlayers().isEmpty());
        // In the rows that carry sixCards this is the main check: ids in the carrier alone give no
        // cards, because only a pending record entitles the player to them.
        for (const QString &id : sixCards)
            QCOMPARE(copies(id), 0);
        QVERIFY(pendingPack::all().isEmpty());
        QCOMPARE(game.item("score")->property("text").toString(), QStringLiteral("SCORE:\n0"));
        // With no appearances to wait for, the way out must still open.
        QTRY_VERIFY_WITH_TIMEOUT(game.item("buttonNext")->property("enabled").toBool(), testTimeout::ms(5000));
        // there is nothing to save
        QVERIFY(!game.item("buttonSave")->property("enabled").toBool());
        // Pack 1 is selected, which would normally lead to PackOpener; with no pack delivered the
        // store is expected instead.
        const QString store =
            screenSwitcher::instance()->hasScreen(QStringLiteral("SelectPack")) ? QStringLiteral("SelectPack") : QStringLiteral("StartScene");
        if (byBackKey)
            screenSwitcher::instance()->back();
        else
            QVERIFY(game.tap(QStringLiteral("buttonNext")));
        // no pack was opened here, so the player chooses the next one in the store
        QVERIFY(game.waitForScreen(store));
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("30"));
        QVERIFY(pendingPack::all().isEmpty());
    }

    // After the sixth opening since the last advertisement the results ask for one at the end.
    void advertisement_data()
    {
        QTest::addColumn<int>("timesPlayed");
        QTest::addColumn<bool>("withAds");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("timesPlayedAfter");
        QTest::newRow("sixth opening") << 6 << true << 1 << 0;
        QTest::newRow("fifth opening") << 5 << true << 0 << 5;
        QTest::newRow("no ad manager") << 6 << false << 0 << 6;
    }
    void advertisement()
    {
        QFETCH(int, timesPlayed);
        QFETCH(bool, withAds);
        QFETCH(int, shown);
        QFETCH(int, timesPlayedAfter);
        // Declared before the screen, so it is destroyed after it and outlives any request the
        // screen makes.
        interstitialCounter ads;
        if (withAds)
            QVERIFY(ads.becomeInstance());
        resultsScreen s(sixCards);
        QVERIFY(s.ready());
        // the fresh environment started at home, which put the counter to 0
        settingsStore::setInt(keys::timesPlayed, timesPlayed);
        // Nothing has been asked for yet. The screen looks at the counter at the end of the
        // appearances, so the value set just above still counts.
        QCOMPARE(ads.shown, 0);
        QVERIFY(s.waitForButtons());
        // The counter gives up its role before the comparisons, because a failing QCOMPARE leaves
        // the function at once and destroys the object.
        if (withAds)
            ads.stepDown();
        QCOMPARE(ads.shown, shown);
        QCOMPARE(settingsStore::getInt(keys::timesPlayed), timesPlayedAfter);
    }

    void zoomPanel()
    {
        resultsScreen s(sixCards);
        QVERIFY(s.ready());
        QVERIFY(s.waitForButtons());
        // Cards are named by their position from 0, so "2" is the third card, g5.
        QVERIFY(s.game.tap(QStringLiteral("2")));
        QTRY_VERIFY_WITH_TIMEOUT(s.game.item("zoomPanel")->isVisible(), testTimeout::ms(5000));
        QCOMPARE(s.game.find("zoomCard")->property("playerId").toString(), sixCards[2]);
        // Waits for the panel to finish fading in, so that the screenshot shows it fully opaque.
        QTRY_COMPARE_WITH_TIMEOUT(s.game.item("zoomPanel")->opacity(), 1.0, testTimeout::ms(5000));
        s.game.screenshot(QStringLiteral("ShowPlayers-zoom"));
        QVERIFY(s.game.tap(QStringLiteral("zoomClose")));
        QTRY_VERIFY_WITH_TIMEOUT(!s.game.item("zoomPanel")->isVisible(), testTimeout::ms(5000));
    }

    // Two packs wait with the same cards (the first could not be delivered when it was opened): the
    // results deliver the one the carrier names, once, and "Next" follows that pack's kind.
    void theRecordHandedOverIsTheOneDelivered_data()
    {
        QTest::addColumn<bool>("newer"); // the carrier names the pack torn last
        QTest::addColumn<QString>("screen");
        QTest::newRow("the pack just torn, a regular one") << true << "PackOpener";
        QTest::newRow("the older pack, from the inventory") << false << "SelectPack";
    }
    void theRecordHandedOverIsTheOneDelivered()
    {
        QFETCH(bool, newer);
        QFETCH(QString, screen);
        const QString target = screenSwitcher::instance()->hasScreen(screen) ? screen : QStringLiteral("StartScene");
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setString(keys::mySelectedPack, QStringLiteral("1"));
        settingsStore::setString(keys::myPacks, QStringLiteral("1"));
        // Both records hold pack 1 with the same six cards; they differ in their ids and their
        // origin. The older one is only torn, not handed to the carrier.
        const qint64 older = pendingPack::tear(QStringLiteral("1"), sixCards, packOrigin::inventory);
        const qint64 torn = tornPack::handOver(QStringLiteral("1"), sixCards);
        QVERIFY(older > 0 && torn > older);
        // The hand-over above left the carrier naming its own record; this points it at the older
        // one.
        if (!newer)
            transferObjectScript::Instance()->setPendingId(older);
        const qint64 handed = newer ? torn : older;
        const qint64 waiting = newer ? older : torn;

        QVERIFY(game.switchTo(QStringLiteral("ShowPlayers")));
        auto *results = game.screen()->findChild<loadPlayerImageFull *>();
        QVERIFY(results);
        // The cards are the same for both packs, so this cannot tell which was delivered. The two
        // record checks that follow do.
        QCOMPARE(results->selectedPlayers(), sixCards);
        QVERIFY(!pendingPack::find(handed));
        QVERIFY(pendingPack::find(waiting));
        // One copy and not two: the pack that still waits has not been delivered along with the
        // other.
        for (const QString &id : sixCards)
            QCOMPARE(copies(id), 1);
        QTRY_VERIFY_WITH_TIMEOUT(results->buttonsEnabled(), testTimeout::ms(8000));
        QVERIFY(game.tap(QStringLiteral("buttonNext")));
        QVERIFY(game.waitForScreen(target));
    }

    // A pack torn by a game that died before its results: the next start shows them.
    void startUpDelivery()
    {
        // Only the environment is set up, without the harness, because this test runs the game's
        // own start-up.
        testEnvironment environment;
        settingsStore::setString(keys::myPacks, QStringLiteral("30"));
        settingsStore::setString(keys::mySelectedPack, QStringLiteral("1")); // not the torn pack
        const QStringList torn{QStringLiteral("r31"), QStringLiteral("r32"), QStringLiteral("g7")};
        settingsStore::addPacks(QStringLiteral("102"), 1);
        const qint64 id = pendingPack::tear(QStringLiteral("102"), torn, packOrigin::inventory);
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("30"));
        // The carrier lives in memory and would be lost with the game. Emptying it leaves the
        // pending record as the only trace of the pack.
        transferObjectScript::Instance()->deleteSelectedPlayers();

        QQmlApplicationEngine engine;
        gameStartup::prepare(*qGuiApp, false);
        QVERIFY(gameStartup::loadWindow(engine));
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("ShowPlayers"));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        auto *results = window->findChild<loadPlayerImageFull *>();
        QVERIFY(results);
        QCOMPARE(results->selectedPlayers(), torn);
        QVERIFY(!pendingPack::find(id));
        for (const QString &card : torn)
            QCOMPARE(copies(card), 1);
        // An inventory pack is not paid for from the regular packs, neither when it is torn nor
        // when it is delivered.
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("30"));
        QVERIFY(QTest::qWaitFor([&] { return results->buttonsEnabled(); }, testTimeout::ms(8000)));
        QCOMPARE(results->fullScore(), worthOf(torn));
        // the torn inventory pack, not the selected regular one, decides: back to the store
        const int switches = screenSwitcher::instance()->switchCount();
        results->NewGame();
        QVERIFY(QTest::qWaitFor([&] { return screenSwitcher::instance()->switchCount() > switches; }, testTimeout::ms(3000)));
        QCOMPARE(screenSwitcher::instance()->currentScreen(),
                 screenSwitcher::instance()->hasScreen(QStringLiteral("SelectPack")) ? QStringLiteral("SelectPack")
                                                                                      : QStringLiteral("StartScene"));
        // An empty source makes the loader drop its screen, so the first game's screen is gone
        // before the second one starts. The results pointer is no longer valid after this.
        if (auto *loader = window->findChild<QObject *>(QStringLiteral("screenLoader")))
            loader->setProperty("source", QUrl());

        // with nothing pending the game starts at home
        QQmlApplicationEngine second;
        QVERIFY(gameStartup::loadWindow(second));
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("StartScene"));
        // The second screen is unloaded as well while its engine and the test environment still
        // exist.
        if (auto *w = second.rootObjects().value(0))
            if (auto *loader = w->findChild<QObject *>(QStringLiteral("screenLoader")))
                loader->setProperty("source", QUrl());
        QCoreApplication::processEvents();
    }

    void screenshot()
    {
        timeSource::setScale(0.05);
        QStringList sixteen;
        // Every fifth card from the third on is an "i" card: k = 2, 7 and 12 give i3, i8 and i13.
        // The rest run from r40 to r55, so no id occurs twice.
        for (int k = 0; k < 16; ++k)
            sixteen << (k % 5 == 2 ? QStringLiteral("i%1").arg(k + 1) : QStringLiteral("r%1").arg(k + 40));
        resultsScreen s(sixteen, QStringLiteral("101"));
        QVERIFY(s.ready());
        QVERIFY(s.waitForButtons());
        s.game.wait(1.0);
        // the grid followed the cards down
        QVERIFY(s.game.item("resultsList")->property("contentY").toDouble() > 0);
        s.game.screenshot(QStringLiteral("ShowPlayers"));
    }
};

// Supplies main() and the application object that startUpDelivery reaches through qGuiApp. The
// .moc file is included below because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(tst_showPlayers)
#include "tst_showPlayers.moc"
