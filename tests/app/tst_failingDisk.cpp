// Every screen of the game on a folder the game may not write and on a disk that is full, walked
// by taps as a player walks it: the club is played on a working disk up to the tap that matters,
// then the disk fails and the walk goes on. The game never stops, each tap leads where it should
// (or, where the screen cannot go on without saving, keeps the screen it is on), and every tap
// during which the disk refused a write tells the player why.
//
// Whether the disk refused a write is read from SQLite's own error log: every statement that
// fails is reported there, whoever ran it.
#include "clubFixture.h"
#include "clubScreens.h"
#include "ui/screenSwitcher.h"
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "faultVfs.h"
#include "homeGift.h"
#include "testTimeout.h"
#include "homeScreen.h"
#include "screens/match/MatchMain.h"
#include "screens/match/preMatchMain.h"
#include "screens/packs/loadPlayerImage.h"
#include "rules/packs/packStore.h"
#include "rules/packs/pendingPack.h"
#include "playerWithoutRights.h"
#include "screenTest.h"
#include "screens/home/dailyGiftPanel.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"
#include "squadScreen.h"
#include "toastWatch.h"

#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <sqlite3.h>

using namespace clubScreens;

namespace {
const QDate today(2025, 3, 12); // a Wednesday

// Statements the disk refused, as SQLite reports them (the last few kept to tell which).
std::atomic<int> refusedStatements{0};
QMutex refusedLock;
QStringList &lastRefused()
{
    static QStringList messages;
    return messages;
}

QString refusedSoFar()
{
    const QMutexLocker lock(&refusedLock);
    return lastRefused().join(QStringLiteral("; "));
}

void sqliteLog(void *, int code, const char *message)
{
    const int primary = code & 0xff;
    const bool diskRefused = primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN
        || primary == SQLITE_IOERR || primary == SQLITE_PERM;
    if (diskRefused && qstrncmp(message, "statement aborts", 16) == 0) {
        ++refusedStatements;
        const QMutexLocker lock(&refusedLock);
        lastRefused() << QString::fromUtf8(message);
        if (lastRefused().size() > 4)
            lastRefused().removeFirst();
    }
}

// The notices that tell the player the disk refused a write.
QStringList failureNotices()
{
    QStringList notices{
        pendingPack::notRecordedNotice,
        pendingPack::notDeliveredNotice,
        dailyGiftPanel::failedNotice,
        preMatchMain::handOverFailedNotice,
        MatchMain::resultFailedNotice,
        QStringLiteral("The match could not be set up: the game could not be saved.\nPlease try again."),
        QStringLiteral("The setting could not be saved, try again!"),
    };
    for (const QString &head : {screenWrites::notSavedHead, screenWrites::packNotOpenedHead})
        for (const int code : {SQLITE_FULL, SQLITE_READONLY, SQLITE_IOERR})
            notices << screenWrites::noticeFor(code, head);
    return notices;
}

// The item's opacity as the player sees it: its own and that of everything it stands in.
double seenOpacity(const QQuickItem *item)
{
    double opacity = 1.0;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// Waits until the item stands wholly visible, usable and opaque inside the window, then taps it.
bool tapShown(screenHarness &game, const std::function<QQuickItem *()> &find)
{
    QQuickItem *target = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            target = find();
            if (!target || !target->isVisible() || !target->isEnabled() || target->width() <= 0
                || seenOpacity(target) < 0.99)
                return false;
            const QRectF r = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
            return r.top() >= 0 && r.bottom() <= game.window()->height() && r.left() >= 0
                && r.right() <= game.window()->width();
        },
        testTimeout::ms(10000));
    return shown && game.tapAt(target);
}

bool tapShown(screenHarness &game, const QString &name)
{
    return tapShown(game, [&] { return game.item(name); });
}

// Taps and waits for the screen the tap leads to.
bool go(screenHarness &game, const QString &name, const QString &screen)
{
    return tapShown(game, name) && game.waitForScreen(screen, 10000);
}

// The store's tile of a pack.
bool tapPack(screenHarness &game, const QString &packId)
{
    return tapShown(game, [&]() -> QQuickItem * {
        QQuickItem *list = game.item(QStringLiteral("packList"));
        auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!content)
            return nullptr;
        for (QQuickItem *child : content->childItems())
            if (child->objectName() == packId)
                return child;
        return nullptr;
    });
}

// A saved pack's tile on the list of saved packs.
bool tapSavedTile(screenHarness &game, const QString &name)
{
    return tapShown(game, [&]() -> QQuickItem * {
        for (QQuickItem *item : inOrder(game.screen(), QStringLiteral("savedTile")))
            if (childText(item, QStringLiteral("tileName")) == name)
                return item;
        return nullptr;
    });
}

// The squad list to the match preparation, with the first squad against the first opponent.
bool toPreMatch(screenHarness &game)
{
    return go(game, QStringLiteral("squadsButton"), QStringLiteral("SquadBuilderMain"))
        && tapShown(game, QStringLiteral("playMatchButton"))
        && go(game, QStringLiteral("matchStartButton"), QStringLiteral("PreMatch"));
}

// The preparation's button, pressed until it reads PLAY (a press while a squad fades in does nothing).
bool toPlay(screenHarness &game)
{
    return tapShown(game, QStringLiteral("playButton")) && QTest::qWaitFor([&] {
               QQuickItem *play = game.item(QStringLiteral("playButton"));
               if (play && play->property("text").toString() == QLatin1String("PLAY"))
                   return true;
               game.wait(0.5);
               if (play && play->isVisible() && play->isEnabled())
                   game.tapAt(play);
               return false;
           }, testTimeout::ms(30000));
}

// Taps a commentary button until `done` (again when the first tap came while its row glided in).
bool tapUntil(screenHarness &game, const QString &name, const std::function<bool()> &done)
{
    return QTest::qWaitFor(
        [&] {
            if (done())
                return true;
            QQuickItem *target = game.item(name);
            if (target && target->isVisible() && target->isEnabled() && seenOpacity(target) > 0.99) {
                const QRectF r = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
                if (r.top() >= 0 && r.bottom() <= game.window()->height())
                    game.tapAt(target);
            }
            game.wait(0.25);
            return done();
        },
        testTimeout::ms(60000));
}

// A disk that refuses every write from now on, until the object goes.
class failingDisk
{
public:
    failingDisk(const QString &fault, const QString &folder)
    {
        if (fault == QLatin1String("full")) {
            faultVfs::arm(faultVfs::kind::write, 1, SQLITE_FULL, true);
            return;
        }
        m_folder = folder;
        setModes(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        m_player.emplace(folder);
    }
    ~failingDisk()
    {
        faultVfs::disarm();
        if (m_folder.isEmpty())
            return;
        m_player.reset();
        setModes(QFile::ReadOwner | QFile::WriteOwner);
    }
    failingDisk(const failingDisk &) = delete;
    failingDisk &operator=(const failingDisk &) = delete;

    [[nodiscard]] bool ok() const { return !m_player || m_player->ok(); }

private:
    // Every file of the folder gets `files`; the folder itself the same and may be entered.
    void setModes(QFile::Permissions files)
    {
        QDirIterator it(m_folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        while (it.hasNext())
            QFile::setPermissions(it.next(), files);
        QFile::setPermissions(m_folder, files | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
    QString m_folder;
    std::optional<playerWithoutRights> m_player;
};

// One tap (or a few that belong together) of a walk: what it does, and the screen it leaves open
// ("A|B": either, where the disk decides: a full disk still takes a value that is already stored).
struct step
{
    QString label;
    std::function<bool(screenHarness &)> run;
    QString screen;
};

bool onOneOf(screenHarness &game, const QString &screens)
{
    return QTest::qWaitFor([&] {
        const QQuickItem *open = game.screen();
        return open && screens.split(QLatin1Char('|')).contains(open->objectName());
    }, testTimeout::ms(10000));
}

step tap(const QString &name, const QString &screen)
{
    return {name, [name](screenHarness &game) { return tapShown(game, name); }, screen};
}

struct walk
{
    std::function<void()> prepare;   // on the working disk, before the game starts again
    QList<step> before;              // on the working disk
    QList<step> after;               // on the failing disk
    bool writeRefused = false;       // the part on the failing disk meets a write that is refused
};
} // namespace

class tst_failingDisk : public QObject
{
    Q_OBJECT

    std::map<QString, walk> m_walks;

    void defineWalks()
    {
        const auto nothing = [] {};
        const step toClub = tap(QStringLiteral("clubButton"), QStringLiteral("MyClub"));
        const step toStore = tap(QStringLiteral("packsButton"), QStringLiteral("SelectPack"));
        const step packOne{QStringLiteral("pack 1"), [](screenHarness &g) { return tapPack(g, QStringLiteral("1")); },
                           QStringLiteral("PackOpener")};
        const step packOneRefused{packOne.label, packOne.run, QStringLiteral("SelectPack")};
        const step tear{QStringLiteral("tear and wait for the reveal"),
                        [](screenHarness &g) {
                            auto *draw = g.screen()->findChild<loadPlayerImage *>();
                            return draw && tapShown(g, QStringLiteral("fullPack"))
                                && QTest::qWaitFor([&] { return draw->tappable(); }, testTimeout::ms(10000));
                        },
                        QStringLiteral("PackOpener")};
        const step toSavedPacks = tap(QStringLiteral("savedPacksButton"), QStringLiteral("ShowPacks"));
        const step keeperTile{QStringLiteral("the saved pack"),
                              [](screenHarness &g) { return tapSavedTile(g, QStringLiteral("Keeper")); },
                              QStringLiteral("ShowPacks")};
        const step toClasses = tap(QStringLiteral("myPlayersButton"), QStringLiteral("MyPlayers"));
        const step toSquads = tap(QStringLiteral("squadsButton"), QStringLiteral("SquadBuilderMain"));
        const step preMatch{QStringLiteral("play match, start"), toPreMatch, QStringLiteral("PreMatch")};
        const step play{QStringLiteral("the preparation up to PLAY"), toPlay, QStringLiteral("PreMatch")};
        const step toChallenges = tap(QStringLiteral("challengesButton"), QStringLiteral("SelectSBC"));
        const step mainOne = tap(QStringLiteral("main1"), QStringLiteral("SelectSBC"));
        const step subOne = tap(QStringLiteral("sub1"), QStringLiteral("SelectSBC"));

        m_walks["StartScene"] = {[] { settingsStore::setInt(keys::timesPlayed, 3); },
                                 {toClub},
                                 {tap(QStringLiteral("backButton"), QStringLiteral("StartScene"))},
                                 true};
        m_walks["StartScene, its sound switch"] = {nothing,
                                                   {},
                                                   {tap(QStringLiteral("settingsButton"), QStringLiteral("StartScene")),
                                                    tap(QStringLiteral("soundButton"), QStringLiteral("StartScene"))},
                                                   true};
        m_walks["SelectPack"] = {nothing, {}, {toStore}, true};
        m_walks["SelectPack, a pack tapped"] = {nothing, {toStore}, {packOneRefused}, true};
        // the pack is not torn: it stays whole on the opening screen
        // a full disk still takes the pack chosen last time, as it is stored already: the opening
        // screen then cannot keep its draw and says so
        m_walks["SelectPack, the same pack again"] = {
            [] { settingsStore::setString(keys::mySelectedPack, QStringLiteral("1")); },
            {toStore},
            {{packOne.label, packOne.run, QStringLiteral("SelectPack|PackOpener")}},
            true};
        m_walks["PackOpener"] = {nothing, {toStore, packOne}, {tap(QStringLiteral("fullPack"), QStringLiteral("PackOpener"))}, true};
        m_walks["ShowPlayers"] = {nothing,
                                  {toStore, packOne, tear},
                                  {tap(QStringLiteral("revealTap"), QStringLiteral("ShowPlayers")),
                                   tap(QStringLiteral("buttonNext"), QStringLiteral("ShowPlayers|PackOpener"))},
                                  true};
        m_walks["MyClub"] = {nothing, {}, {toClub}, false};
        m_walks["ShowPacks"] = {nothing, {toClub}, {toSavedPacks}, false};
        m_walks["LoadSavedPack, the pack chosen"] = {nothing,
                                                     {toClub, toSavedPacks, keeperTile},
                                                     {tap(QStringLiteral("showButton"), QStringLiteral("ShowPacks"))},
                                                     true};
        // shown again: the value it hands over is already stored
        m_walks["LoadSavedPack"] = {[] { settingsStore::setString(keys::choosenPack, QStringLiteral("Keeper")); },
                                    {toClub, toSavedPacks, keeperTile},
                                    {tap(QStringLiteral("showButton"), QStringLiteral("LoadSavedPack"))},
                                    false};
        m_walks["MyPlayers"] = {nothing, {toClub}, {toClasses}, false};
        m_walks["ShowMyPlayers, a class chosen"] = {nothing,
                                                    {toClub, toClasses},
                                                    {tap(QStringLiteral("classTile_r"), QStringLiteral("MyPlayers"))},
                                                    true};
        // the wheel down the cards: the next page's place is written as the grid nears its end
        const step wheelDown{QStringLiteral("the wheel down the cards"),
                             [](screenHarness &g) {
                                 QQuickItem *grid = g.item(QStringLiteral("playerList"));
                                 if (!grid || !QTest::qWaitFor([&] { return seenOpacity(grid) > 0.99; }, testTimeout::ms(10000)))
                                     return false;
                                 const int before = refusedStatements;
                                 const QPointF at = grid->mapToScene(QPointF(grid->width() / 2, grid->height() / 2));
                                 return QTest::qWaitFor([&] {
                                     QWheelEvent wheel(at, g.window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                                       Qt::NoModifier, Qt::NoScrollPhase, false);
                                     QCoreApplication::sendEvent(g.window(), &wheel);
                                     g.wait(0.1);
                                     return refusedStatements > before
                                         || (grid->property("atYEnd").toBool() && !grid->property("moving").toBool());
                                 }, testTimeout::ms(10000));
                             },
                             QStringLiteral("ShowMyPlayers")};
        m_walks["ShowMyPlayers, the wheel"] = {
            [] { clubFixture::own(clubFixture::catalogueIds(QStringLiteral("r"), 40)); },
            {toClub, toClasses, tap(QStringLiteral("classTile_r"), QStringLiteral("ShowMyPlayers"))},
            {wheelDown},
            true};
        m_walks["ShowMyPlayers"] = {nothing,
                                    {toClub, toClasses, tap(QStringLiteral("classTile_r"), QStringLiteral("ShowMyPlayers"))},
                                    {tap(QStringLiteral("backButton"), QStringLiteral("MyPlayers"))},
                                    false};
        m_walks["SquadBuilderMain"] = {nothing, {}, {toSquads}, false};
        m_walks["CreateSquad"] = {nothing,
                                  {toSquads},
                                  {tap(QStringLiteral("newSquadButton"), QStringLiteral("CreateSquad"))},
                                  false};
        // a search goes back to the first page of the collection: a page scrolled to before must be
        // forgotten, which the disk refuses
        const step searchGoalkeeper{QStringLiteral("the goalkeeper's slot, search"),
                                    [](screenHarness &g) {
                                        QQuickItem *panel = g.item(QStringLiteral("playerChooser"));
                                        QQuickItem *slot = nullptr;
                                        return QTest::qWaitFor([&] {
                                                   return (slot = squadScreen::slotNamed(
                                                               squadScreen::formationIn(g.item(QStringLiteral("mySquad"))),
                                                               QStringLiteral("GK")));
                                               }, testTimeout::ms(10000))
                                            && tapShown(g, [&] { return slot; }) && panel
                                            && QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(5000))
                                            && tapShown(g, QStringLiteral("searchButton"));
                                    },
                                    QStringLiteral("CreateSquad")};
        m_walks["CreateSquad, a search"] = {[] { settingsStore::setInt(keys::maxSearch, 22); },
                                            {toSquads},
                                            {tap(QStringLiteral("newSquadButton"), QStringLiteral("CreateSquad")),
                                             searchGoalkeeper},
                                            true};
        m_walks["CreateSquad, a squad shown before"] = {
            [] { settingsStore::setString(keys::choosenSquad, QStringLiteral("First XI")); },
            {toSquads},
            {tap(QStringLiteral("newSquadButton"), QStringLiteral("SquadBuilderMain"))},
            true};
        m_walks["PreMatch, the squads chosen"] = {nothing,
                                                  {toSquads, tap(QStringLiteral("playMatchButton"), QStringLiteral("SquadBuilderMain"))},
                                                  {tap(QStringLiteral("matchStartButton"), QStringLiteral("SquadBuilderMain"))},
                                                  true};
        // (a press while the squad still fades in does nothing: pressed until it leads on)
        m_walks["PreMatch"] = {nothing,
                               {preMatch},
                               {{QStringLiteral("the player's side handed over"),
                                 [](screenHarness &g) {
                                     return tapUntil(g, QStringLiteral("playButton"), [] {
                                         return windowShow::instance()->history().contains(preMatchMain::handOverFailedNotice);
                                     });
                                 },
                                 QStringLiteral("PreMatch")}},
                               true};
        m_walks["Match"] = {nothing,
                            {preMatch, play, tap(QStringLiteral("playButton"), QStringLiteral("Match"))},
                            {tap(QStringLiteral("fastForward"), QStringLiteral("Match")),
                             {QStringLiteral("resume at half time"),
                              [](screenHarness &g) {
                                  return tapUntil(g, QStringLiteral("resumeButton"), [&] {
                                      QQuickItem *resume = g.item(QStringLiteral("resumeButton"));
                                      return resume && !resume->isEnabled();
                                  });
                              },
                              QStringLiteral("Match")},
                             {QStringLiteral("continue at the final whistle"),
                              [](screenHarness &g) {
                                  return tapUntil(g, QStringLiteral("continueButton"), [] {
                                      return windowShow::instance()->history().contains(MatchMain::resultFailedNotice);
                                  });
                              },
                              QStringLiteral("Match")}},
                            true};
        m_walks["SelectSBC"] = {nothing, {}, {toChallenges, mainOne, subOne}, false};
        m_walks["SelectSBC, a category remembered"] = {
            [] { settingsStore::setString(keys::mainCategory, QStringLiteral("main1")); }, {}, {toChallenges}, true};
        // every challenge of the first sub-category solved: showing its list pays the sub-category
        m_walks["SelectSBC, a sub-category completed"] = {[] {
                                                              dbAccess info;
                                                              info.OpenDB(dbAccess::infoFile());
                                                              const QStringList ids = info.MultipleSelectWhere(
                                                                  "SBC", "*", "SubCategory", " = '", "sub1'", 0);
                                                              info.CloseDB();
                                                              QVERIFY(!ids.isEmpty());
                                                              for (const QString &id : ids)
                                                                  clubFixture::solveChallenge(id, QStringLiteral("sub1"));
                                                          },
                                                          {toChallenges},
                                                          {mainOne},
                                                          true};
        m_walks["SBC, a challenge chosen"] = {nothing,
                                              {toChallenges, mainOne, subOne},
                                              {tap(QStringLiteral("sbc1"), QStringLiteral("SelectSBC"))},
                                              true};
        m_walks["SBC"] = {nothing,
                          {toChallenges, mainOne, subOne, tap(QStringLiteral("sbc1"), QStringLiteral("SBC"))},
                          {tap(QStringLiteral("backButton"), QStringLiteral("SelectSBC"))},
                          true};
    }

    // A club that has played, in `folder`: named, today's gift and news seen, cards, a saved pack
    // and a saved squad of eleven.
    static void playedClub(const QString &folder)
    {
        screenHarness first(QStringLiteral("StartScene"), folder);
        QVERIFY(first.loaded());
        if (QTest::qWaitFor([&] { return dialogOpen(first, QStringLiteral("clubNameDialog")); }, testTimeout::ms(3000))) {
            QVERIFY(first.tap(QStringLiteral("clubNameCancel")));
            QVERIFY(QTest::qWaitFor([&] { return dialogClosed(first, QStringLiteral("clubNameDialog")); }, testTimeout::ms(5000)));
        }
        QVERIFY(homeScreen::putAwayNews(first));
        QVERIFY(homeGift::putAway(first));
        const QStringList eleven = clubFixture::catalogueIds(QStringLiteral("r"), 11);
        QCOMPARE(eleven.size(), 11);
        clubFixture::own(eleven, 2);
        clubFixture::savePack(QStringLiteral("Keeper"), eleven.mid(0, 4), 321);
        clubFixture::saveSquad(QStringLiteral("First XI"), QStringLiteral("4-4-2"), eleven);
        settingsStore::setString(keys::SpecialPromoStuff, gameClock::weekdayName());
    }

private Q_SLOTS:
    void initTestCase()
    {
        sqlite3_shutdown();
        QCOMPARE(sqlite3_config(SQLITE_CONFIG_LOG, sqliteLog, nullptr), SQLITE_OK);
        faultVfs::install();
        faultVfs::setRealSyncs(false);
        defineWalks();
    }
    void init() { timeSource::setScale(0.02); }
    void cleanup() { faultVfs::disarm(); }

    void everyScreenGoesOn_data()
    {
        QTest::addColumn<QString>("walkName");
        QTest::addColumn<QString>("fault");
        for (const auto &[name, w] : m_walks)
            for (const QString fault : {"readOnly", "full"})
                QTest::newRow(qPrintable(name + QStringLiteral(", ") + fault)) << name << fault;
    }
    void everyScreenGoesOn()
    {
        QFETCH(QString, walkName);
        QFETCH(QString, fault);
        const walk &w = m_walks.at(walkName);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        gameClock::setToday(today);
        playedClub(folder.path());
        if (QTest::currentTestFailed())
            return;

        gameClock::setToday(today);
        screenHarness game(QStringLiteral("StartScene"), folder.path());
        QVERIFY(game.loaded());
        w.prepare();
        QVERIFY(game.waitForScreen(QStringLiteral("StartScene")));
        for (const step &s : w.before) {
            QVERIFY2(s.run(game), qPrintable(s.label));
            QVERIFY2(game.waitForScreen(s.screen, 10000), qPrintable(s.label));
        }
        game.wait(0.5);
        // the window keeps its place on its own once it has settled: that write is not a screen's
        const QQuickWindow *window = game.window();
        QVERIFY(QTest::qWaitFor([&] {
            return settingsStore::getString(QStringLiteral("windowGeometry"))
                == QStringLiteral("%1,%2,%3,%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height());
        }, testTimeout::ms(5000)));

        toastWatch watch(game);
        QVERIFY(watch.found());
        int refused = 0;
        {
            failingDisk disk(fault, folder.path());
            QVERIFY(disk.ok());
            for (const step &s : w.after) {
                windowShow::instance()->clearHistory();
                watch.forget();
                const int refusedBefore = refusedStatements;
                QVERIFY2(s.run(game), qPrintable(s.label));
                // what the tap set off has run its course
                game.wait(1.0);
                QVERIFY2(onOneOf(game, s.screen), qPrintable(s.label + QStringLiteral(" left ") + game.screen()->objectName()));
                QVERIFY(game.window()->isExposed());
                const int refusedNow = refusedStatements - refusedBefore;
                refused += refusedNow;
                const QStringList told = windowShow::instance()->history();
                const QStringList failures = failureNotices();
                const bool toldOfIt = std::any_of(told.cbegin(), told.cend(),
                                                  [&](const QString &n) { return failures.contains(n); });
                if (refusedNow > 0)
                    QVERIFY2(toldOfIt, qPrintable(s.label + QStringLiteral(": %1 writes refused (%2), told: ").arg(refusedNow)
                                                  .arg(refusedSoFar())
                                                  + told.join(QStringLiteral(" / "))));
                else
                    QVERIFY2(!toldOfIt, qPrintable(s.label + QStringLiteral(": nothing refused, told: ")
                                                   + told.join(QStringLiteral(" / "))));
                // and the player sees it: the toast comes up with it (after the notices before it)
                if (refusedNow > 0)
                    QVERIFY2(QTest::qWaitFor([&] {
                                 const QStringList seen = watch.texts();
                                 return std::any_of(seen.cbegin(), seen.cend(), [&](const QString &n) { return failures.contains(n); });
                             }, testTimeout::ms(10000)),
                             qPrintable(s.label + QStringLiteral(": the toast showed ") + watch.describe()));
            }
            if (w.writeRefused && QTest::qWaitFor([&] { return game.item(QStringLiteral("toastBox"))->opacity() > 0.99; }, testTimeout::ms(2000)))
                game.screenshot(QStringLiteral("failingDisk-") + QString(walkName).replace(QLatin1Char(' '), QLatin1Char('-'))
                                    .remove(QLatin1Char(',')));
        }
        // (the window's place may be written at any time: only a refusal the walk must meet is checked)
        if (w.writeRefused)
            QVERIFY2(refused > 0, "no write was refused: the walk does not test what it should");
    }
};

QTEST_MAIN(tst_failingDisk)
#include "tst_failingDisk.moc"
