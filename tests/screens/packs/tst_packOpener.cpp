// The pack-opening screen: the pack cut into halves, the celebration thresholds, the opening
// timeline, the tear record, the second tap, the back action and the tap on the revealed card.
#include "rules/data/gameClock.h"
#include "screens/packs/loadPlayerImage.h"
#include "rules/packs/packCatalogue.h"
#include "ui/music.h"
#include "screens/packs/packScript.h"
#include "rules/packs/packStore.h"
#include "rules/packs/pendingPack.h"
#include "ui/screenSwitcher.h"
#include "screenTest.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "ui/transferObjectScript.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/sqliteDb.h"
#include "scriptedRandom.h"
#include "ui/windowShow.h"
#include "testTimeout.h"
#include "toastWatch.h"
#include "writeLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A picture whose every column has its own colour, so a half tells where it was cut from.
QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, qRgb(x % 256, x / 256, y % 256));
    return image;
}
int columnOf(const QImage &image, int x)
{
    const QRgb c = image.pixel(x, 0);
    return qRed(c) + 256 * qGreen(c);
}

// Opens the pack-opening screen for pack `pack` after the settings a test needs are written.
struct openerScreen
{
    screenHarness game;
    packScript *script = nullptr;
    loadPlayerImage *draw = nullptr;

    explicit openerScreen(const QString &pack, const QString &inventory = QString(),
                          packOrigin origin = packOrigin::regular)
    {
        settingsStore::setString(keys::mySelectedPack, pack);
        settingsStore::setString(keys::myPacks, inventory);
        packStore::setSelectedOrigin(origin);
        if (!game.switchTo(QStringLiteral("PackOpener")))
            return;
        script = game.screen()->findChild<packScript *>();
        draw = game.screen()->findChild<loadPlayerImage *>();
    }
    [[nodiscard]] bool ready() const { return script && draw; }
    [[nodiscard]] bool tapPack() { return game.tap(QStringLiteral("fullPack")); }
    [[nodiscard]] bool emitterOn(const QString &name) const
    {
        QObject *emitter = game.find(name);
        return emitter && emitter->property("enabled").toBool();
    }
};
const QString notDrawn = QStringLiteral("The cards of this pack could not be drawn.\nThe pack was not opened: you still have it.");
const QString notRecorded =
    QStringLiteral("The pack could not be opened: the game could not be saved.\nNothing was taken. Please try again.");

// The delivered files of this build, except that players19.db is random bytes: every working copy
// made from it, and every copy made again after a failed read, is damaged too.
struct damagedDelivery
{
    QTemporaryDir folder;
    [[nodiscard]] bool make()
    {
        for (const QString &name : {dbAccess::infoFile(), dbAccess::savedFile()})
            if (!QFile::copy(testEnvironment::deliveredDir() + QLatin1Char('/') + name, folder.filePath(name)))
                return false;
        QFile players(folder.filePath(dbAccess::playersFile()));
        if (!players.open(QIODevice::WriteOnly))
            return false;
        QRandomGenerator bytes(77);
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        for (char &c : noise)
            c = char(bytes.bounded(256));
        return players.write(noise) == noise.size();
    }
    void use() const
    {
        platform::setPackagedDataDir(folder.path());
        dbAccess::forgetCatalogueCheck();
    }
};

qint64 collectionCopies()
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    sqlStatement statement(saved.connection(), QStringLiteral("SELECT coalesce(sum(count), 0) FROM savedPlayers"));
    return statement.step() ? statement.integer(0) : -1;
}
} // namespace

class tst_packOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { timeSource::setScale(0.02); }

    void halves_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("halfWidth");
        QTest::addColumn<int>("rightX");
        QTest::newRow("301: 150.5 rounds to the even 150") << 301 << 150 << 150;
        QTest::newRow("303: 151.5 rounds to 152") << 303 << 151 << 152;
        QTest::newRow("even width") << 300 << 150 << 150;
        QTest::newRow("305: 152.5 rounds to 152") << 305 << 152 << 152;
    }
    void halves()
    {
        QFETCH(int, width);
        QFETCH(int, halfWidth);
        QFETCH(int, rightX);
        const packHalves halves = packScript::cutPack(stripes(width, 40));
        QCOMPARE(halves.width, halfWidth);
        QCOMPARE(halves.height, 40);
        QCOMPARE(halves.rightX, rightX);
        QCOMPARE(halves.left.size(), QSize(halfWidth, 40));
        QCOMPARE(halves.right.size(), QSize(halfWidth, 40));
        // the pixels come from the right places
        QCOMPARE(columnOf(halves.left, 0), 0);
        QCOMPARE(columnOf(halves.left, halfWidth - 1), halfWidth - 1);
        QCOMPARE(columnOf(halves.right, 0), rightX);
        QCOMPARE(columnOf(halves.right, halfWidth - 1), rightX + halfWidth - 1);
        QCOMPARE(qBlue(halves.right.pixel(0, 39)), 39);
    }

    void celebrationThresholds_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<QString>("classLetter");
        QTest::addColumn<bool>("fireworks");
        QTest::addColumn<bool>("toty");
        QTest::newRow("TOTY 87") << 87 << "y" << true << true;
        QTest::newRow("TOTY 86") << 86 << "y" << false << false;
        QTest::newRow("FUTURE STARS 87") << 87 << "x" << true << true;
        QTest::newRow("INFORM 90") << 90 << "i" << true << false;
        QTest::newRow("RARE 99") << 99 << "r" << true << false;
        QTest::newRow("no best card") << 0 << "" << false << false;
    }
    void celebrationThresholds()
    {
        QFETCH(int, rating);
        QFETCH(QString, classLetter);
        QFETCH(bool, fireworks);
        QFETCH(bool, toty);
        const celebration c = packScript::celebrationFor(rating, classLetter);
        QCOMPARE(c.fireworks, fireworks);
        QCOMPARE(c.confettiTOTY, toty);
    }

    void picturePaths_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("path");
        QTest::newRow("regular 1") << "1" << "RegularPacks/pack1";
        QTest::newRow("regular 7") << "7" << "RegularPacks/pack7";
        QTest::newRow("inventory 102 shares 10") << "102" << "SpecialPacks/pack10";
        QTest::newRow("inventory 30") << "30" << "SpecialPacks/pack30";
        QTest::newRow("inventory 301 shares 30") << "301" << "SpecialPacks/pack30";
    }
    void picturePaths()
    {
        QFETCH(QString, pack);
        QFETCH(QString, path);
        QCOMPARE(packScript::picturePathFor(pack, packStore::deliveredPicture), path);
        // a picture (drawn while the art is missing) always comes, and its halves are cut from it
        const QImage picture = packScript::packPicture(path, pack);
        QVERIFY(!picture.isNull());
    }

    // The reveal phases' opacities: each phase runs for one second after the one before it.
    void phaseOpacities()
    {
        QCOMPARE(loadPlayerImage::phaseOpacity(1, 0.0), 0.0);
        QCOMPARE(loadPlayerImage::phaseOpacity(1, 0.5), 0.5);
        QCOMPARE(loadPlayerImage::phaseOpacity(2, 0.5), 0.0);
        QCOMPARE(loadPlayerImage::phaseOpacity(2, 1.25), 0.25);
        QCOMPARE(loadPlayerImage::phaseOpacity(1, 1.25), 1.0);
        QCOMPARE(loadPlayerImage::phaseOpacity(5, 4.75), 0.75);
        QCOMPARE(loadPlayerImage::phaseOpacity(5, 5.0), 1.0);
    }

    // The whole opening of a regular pack, with a time scale that lets the phases be told apart.
    void openingTimeline()
    {
        // An animation may tick up to a frame before its start would say, and a busy machine may
        // hold frames back, after which the animations catch up.
        constexpr int frameStep = 17;
        timeSource::setScale(0.2);
        openerScreen s(QStringLiteral("1"));
        QVERIFY(s.ready());
        QCOMPARE(s.draw->selectedPlayers().size(), 6);
        QCOMPARE(transferObjectScript::Instance()->getSelectedPlayers(), s.draw->selectedPlayers());
        QVERIFY(s.script->enabledClick());
        QVERIFY(!s.draw->tappable());
        QVERIFY(s.game.item("otherCanvas")->isVisible());
        QQuickItem *left = s.game.item("leftPack");
        QQuickItem *right = s.game.item("rightPack");
        QVERIFY(left && right);
        QCOMPARE(left->width(), right->width());

        // the screen's back action works before the tear
        QObject *back = s.game.find("loadStartScene");
        QVERIFY(back);
        QVERIFY(back->property("canSwitch").toBool());

        QList<qint64> phaseStarts(7, -1);
        qint64 tappableAt = -1;
        QElapsedTimer clock;
        QObject::connect(s.draw, &loadPlayerImage::revealChanged, s.draw, [&] {
            const int p = s.draw->phase();
            if (p >= 1 && p <= 6 && phaseStarts[p] < 0)
                phaseStarts[p] = clock.elapsed();
            if (s.draw->tappable() && tappableAt < 0)
                tappableAt = clock.elapsed();
        });
        clock.start();
        QVERIFY(s.tapPack());
        QVERIFY(!s.script->enabledClick());
        QVERIFY(!back->property("canSwitch").toBool());
        QVERIFY(!s.game.item("otherCanvas")->isVisible());
        QVERIFY(!s.game.item("fullPack")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(left->isVisible() && right->isVisible(), testTimeout::ms(2000));

        // the back key is off for the rest of the visit
        screenSwitcher::instance()->back();
        s.game.wait(0.4);
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("PackOpener"));
        // the halves fade within half a second and are switched off at two seconds
        QTRY_VERIFY_WITH_TIMEOUT(left->opacity() < 0.05, testTimeout::ms(2000));
        QTRY_VERIFY_WITH_TIMEOUT(!left->isVisible() && !right->isVisible(), testTimeout::ms(3000));
        QVERIFY(clock.elapsed() >= 2.0 * 1000 * timeSource::scale() - frameStep);

        // tapping the card before the reveal ended does nothing
        QVERIFY(!s.draw->cardTapped(s.script->pendingId()));
        QTRY_VERIFY_WITH_TIMEOUT(s.draw->tappable(), testTimeout::ms(8000));
        const double unit = 1000 * timeSource::scale();
        // each phase is checked against the tap, never against the phase before it, whose frame
        // may have come late
        for (int k = 1; k <= 5; ++k) {
            QVERIFY2(phaseStarts[k] >= 0, qPrintable(QString::number(k)));
            // each phase starts no sooner than 0.2 s + (k - 1) s after the tap
            QVERIFY2(phaseStarts[k] >= (0.2 + (k - 1)) * unit - frameStep, qPrintable(QString::number(phaseStarts[k])));
        }
        QVERIFY2(tappableAt >= 5.2 * unit - frameStep, qPrintable(QString::number(tappableAt)));
        QCOMPARE(s.game.item("load2")->property("text").toString(), s.game.item("playerName")->property("text").toString());
        QCOMPARE(s.game.item("load1")->opacity(), 1.0);
        QCOMPARE(s.game.item("load3")->opacity(), 1.0);
        QCOMPARE(s.game.item("playerRating")->opacity(), 1.0);
        QVERIFY(!s.game.item("pack")->isVisible());
        s.game.screenshot(QStringLiteral("PackOpener-revealed"));
    }

    // Leaving before the tear keeps everything as it was: no record, the inventory untouched.
    void backBeforeTheTear()
    {
        openerScreen s(QStringLiteral("102"), QStringLiteral("102:30"), packOrigin::inventory);
        QVERIFY(s.ready());
        QCOMPARE(settingsStore::getInt(keys::timesPlayed), 1);
        screenSwitcher::instance()->back();
        QVERIFY(s.game.waitForScreen(QStringLiteral("StartScene")));
        QVERIFY(pendingPack::all().isEmpty());
        QCOMPARE(settingsStore::getString(keys::myPacks), QStringLiteral("102:30"));
    }

    // The tear records the pack with its cards; a second tap does nothing more.
    void tearAndSecondTap_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("inventory");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("inventoryAfter");
        QTest::addColumn<bool>("fromInventory");
        QTest::newRow("inventory 102 of 102, 30, 102") << "102" << "102:30:102" << int(packOrigin::inventory) << "30:102" << true;
        QTest::newRow("regular 1 keeps a reward pack 1") << "1" << "1:30" << int(packOrigin::regular) << "1:30" << false;
    }
    void tearAndSecondTap()
    {
        QFETCH(QString, pack);
        QFETCH(QString, inventory);
        QFETCH(int, origin);
        QFETCH(QString, inventoryAfter);
        QFETCH(bool, fromInventory);
        openerScreen s(pack, inventory, packOrigin(origin));
        QVERIFY(s.ready());
        QVERIFY(pendingPack::all().isEmpty());
        QVERIFY(s.tapPack());
        QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);
        const QList<pendingPackRecord> records = pendingPack::all();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().id, s.script->pendingId());
        QCOMPARE(records.first().packId, pack);
        QCOMPARE(records.first().players, s.draw->selectedPlayers());
        QCOMPARE(records.first().fromInventory, fromInventory);

        // the second tap, by hand and through the controller
        const int sounds = music::instance()->timesStarted(music::packOpeningSource);
        QVERIFY(s.game.tap(QStringLiteral("fullPack")) || !s.game.item("fullPack")->isVisible());
        QVERIFY(!s.script->open());
        QCOMPARE(music::instance()->timesStarted(music::packOpeningSource), sounds);
        QCOMPARE(pendingPack::all().size(), 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);
    }

    // A pack whose draw did not give all its cards is never torn: the player keeps it, is told
    // so on screen, and can still leave.
    void aPackNotDrawnWholeIsKept_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("inventory");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("fault");
        QTest::newRow("inventory 102, the catalogue damaged") << "102" << "102:30" << int(packOrigin::inventory) << "damaged";
        QTest::newRow("inventory 30, the catalogue damaged") << "30" << "102:30" << int(packOrigin::inventory) << "damaged";
        QTest::newRow("inventory 30, every draw the same card") << "30" << "30:1" << int(packOrigin::inventory) << "short";
        QTest::newRow("regular 1, every draw the same card") << "1" << "1:30" << int(packOrigin::regular) << "short";
    }
    void aPackNotDrawnWholeIsKept()
    {
        QFETCH(QString, pack);
        QFETCH(QString, inventory);
        QFETCH(int, origin);
        QFETCH(QString, fault);
        screenHarness game(QStringLiteral("SelectPack"));
        QVERIFY(game.loaded());
        damagedDelivery damaged;
        // the script runs dry at once: each draw falls back to its lowest value, so every slot
        // draws the same card again until the draw gives it up
        scriptedRandom sameCard;
        if (fault == QLatin1String("damaged")) {
            QVERIFY(damaged.make());
            damaged.use();
        } else {
            sameCard.install();
        }
        settingsStore::setString(keys::mySelectedPack, pack);
        settingsStore::setString(keys::myPacks, inventory);
        packStore::setSelectedOrigin(packOrigin(origin));
        toastWatch watch(game);
        QVERIFY(watch.found());
        QVERIFY(game.switchTo(QStringLiteral("PackOpener")));
        auto *script = game.screen()->findChild<packScript *>();
        auto *draw = game.screen()->findChild<loadPlayerImage *>();
        QVERIFY(script && draw);
        QVERIFY(draw->selectedPlayers().size() < packCatalogue::getPackPlayerNum(pack));

        QVERIFY(game.tap(QStringLiteral("fullPack")));
        // the pack is still whole and still the player's, and a notice on screen says so
        QCOMPARE(settingsStore::getString(keys::myPacks), inventory);
        QVERIFY(pendingPack::all().isEmpty());
        QVERIFY(script->enabledClick());
        QVERIFY(!script->torn());
        QVERIFY2(QTest::qWaitFor([&] { return watch.texts().contains(notDrawn); }, testTimeout::ms(5000)), qPrintable(watch.describe()));
        QVERIFY(game.item("fullPack")->isVisible());
        QVERIFY(game.item("otherCanvas")->isVisible());
        QCOMPARE(collectionCopies(), 0);
        game.screenshot(QStringLiteral("PackOpener-notDrawn"));

        // the way back is open
        QVERIFY(game.find("loadStartScene")->property("canSwitch").toBool());
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen(QStringLiteral("StartScene")));
        QCOMPARE(settingsStore::getString(keys::myPacks), inventory);
        platform::setPackagedDataDir(testEnvironment::deliveredDir());
        dbAccess::forgetCatalogueCheck();
    }

    // A tear that cannot be recorded opens nothing: no reveal, no record, no cards, the pack kept;
    // the player is told and can tap again once the file is free. A lock let go while the tap
    // waits for it is no failure.
    void aTearThatCannotBeRecorded_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("inventory");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("inventoryAfter");
        QTest::addColumn<bool>("released");
        QTest::newRow("inventory 102, the file locked") << "102" << "102:30" << int(packOrigin::inventory) << "30" << false;
        QTest::newRow("regular 1, the file locked") << "1" << "1:30" << int(packOrigin::regular) << "1:30" << false;
        QTest::newRow("inventory 102, the lock let go soon") << "102" << "102:30" << int(packOrigin::inventory) << "30" << true;
    }
    void aTearThatCannotBeRecorded()
    {
        QFETCH(QString, pack);
        QFETCH(QString, inventory);
        QFETCH(int, origin);
        QFETCH(QString, inventoryAfter);
        QFETCH(bool, released);
        openerScreen s(pack, inventory, packOrigin(origin));
        QVERIFY(s.ready());
        toastWatch watch(s.game);
        QVERIFY(watch.found());
        const QStringList drawn = s.draw->selectedPlayers();
        QCOMPARE(drawn.size(), packCatalogue::getPackPlayerNum(pack));
        const QString file = s.game.environment().userFile(dbAccess::savedFile());

        // another process holds the write lock on the player's file
        writeLock lock(file, released ? std::chrono::milliseconds(400) : std::chrono::milliseconds(0));
        QVERIFY(lock.held());
        QVERIFY(s.tapPack());
        if (released) {
            lock.letGo();
            // the tap waited for the file and then opened the pack
            QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);
            QCOMPARE(pendingPack::all().size(), 1);
            QVERIFY(s.script->torn());
            QVERIFY(s.script->pendingId() > 0);
            QVERIFY(!watch.texts().contains(notRecorded));
            return;
        }
        // the tap waited for the file as long as the game waits, then gave up
        lock.letGo();
        // nothing was taken, nothing given, and no reveal started
        QCOMPARE(settingsStore::getString(keys::myPacks), inventory);
        QVERIFY(pendingPack::all().isEmpty());
        QVERIFY(!s.script->torn());
        QVERIFY(s.script->enabledClick());
        QCOMPARE(s.script->pendingId(), qint64(0));
        QVERIFY2(QTest::qWaitFor([&] { return watch.texts().contains(notRecorded); }, testTimeout::ms(5000)), qPrintable(watch.describe()));
        s.game.wait(0.5);
        QCOMPARE(collectionCopies(), 0);
        QVERIFY(s.game.item("fullPack")->isVisible());
        QCOMPARE(s.draw->phase(), 0);
        QVERIFY(!s.draw->tappable());
        QVERIFY(s.game.find("loadStartScene")->property("canSwitch").toBool());

        // with the file free the same tap opens the pack, and its cards are given once
        QVERIFY(s.tapPack());
        QVERIFY(s.script->torn());
        QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);
        QTRY_VERIFY_WITH_TIMEOUT(s.draw->tappable(), testTimeout::ms(5000));
        QVERIFY(s.game.tap(QStringLiteral("revealTap")));
        QVERIFY(s.game.waitForScreen(QStringLiteral("ShowPlayers")));
        QVERIFY(pendingPack::all().isEmpty());
        QCOMPARE(collectionCopies(), qint64(drawn.size()));
        QCOMPARE(settingsStore::getString(keys::myPacks), inventoryAfter);
    }

    void celebrationOnScreen_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<QString>("classLetter");
        QTest::addColumn<bool>("fireworks");
        QTest::addColumn<bool>("toty");
        QTest::newRow("TOTY 87") << 87 << "y" << true << true;
        QTest::newRow("TOTY 86") << 86 << "y" << false << false;
        QTest::newRow("INFORM 90") << 90 << "i" << true << false;
    }
    void celebrationOnScreen()
    {
        QFETCH(int, rating);
        QFETCH(QString, classLetter);
        QFETCH(bool, fireworks);
        QFETCH(bool, toty);
        music::instance();
        openerScreen s(QStringLiteral("1"));
        QVERIFY(s.ready());
        QVERIFY(!s.emitterOn("confetti1"));
        // the tap reads the best card the draw stored
        settingsStore::setInt(keys::bestPlayerRating, rating);
        settingsStore::setString(keys::bestPlayerQ, classLetter);
        const int jingles = music::instance()->timesStarted(music::goodPlayerSource);
        const int packSounds = music::instance()->timesStarted(music::packOpeningSource);
        QVERIFY(s.tapPack());
        QCOMPARE(music::instance()->timesStarted(music::packOpeningSource), packSounds + 1);
        QCOMPARE(s.game.find("celebration")->property("fireworks").toBool(), fireworks);
        QCOMPARE(s.emitterOn("confetti1"), fireworks);
        QCOMPARE(s.emitterOn("confetti2"), fireworks);
        QCOMPARE(s.emitterOn("confettiTOTY"), toty);
        // the jingle comes 1.5 s after the tap: waited for, not timed
        if (fireworks) {
            QTRY_COMPARE_WITH_TIMEOUT(music::instance()->timesStarted(music::goodPlayerSource), jingles + 1, testTimeout::ms(5000));
        } else {
            s.game.wait(1.7);
            QCOMPARE(music::instance()->timesStarted(music::goodPlayerSource), jingles);
        }
    }

    // The tap on the revealed card of pack 7 counts the day's opening once and shows the results.
    void revealedCardTap()
    {
        gameClock::setToday(QDate(2026, 3, 14));
        openerScreen s(QStringLiteral("7"));
        QVERIFY(s.ready());
        QCOMPARE(s.draw->selectedPlayers().size(), 8);
        QVERIFY(s.tapPack());
        QTRY_VERIFY_WITH_TIMEOUT(s.draw->tappable(), testTimeout::ms(5000));
        QVERIFY(s.game.tap(QStringLiteral("revealTap")));
        QVERIFY(!s.draw->cardTapped(s.script->pendingId()));
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), 1);
        QCOMPARE(settingsStore::getInt(keys::PackDay), QDate(2026, 3, 14).dayOfYear());
        QCOMPARE(settingsStore::getInt(keys::PackYear), 2026);
        QVERIFY(s.game.waitForScreen(QStringLiteral("ShowPlayers")));
        // the results delivered the pack without counting it a second time
        QTRY_VERIFY_WITH_TIMEOUT(pendingPack::all().isEmpty(), testTimeout::ms(5000));
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), 1);
    }

    // Enter alone opens a pack: the screen starts with the keyboard on the pack, and once the
    // walk-out is over the focus is on the revealed card, so Enter goes on to the results.
    void enterAloneOpensAndReveals_data()
    {
        QTest::addColumn<int>("press");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAloneOpensAndReveals()
    {
        QFETCH(int, press);
        openerScreen s(QStringLiteral("1"));
        QVERIFY(s.ready());
        QTRY_VERIFY_WITH_TIMEOUT(s.game.focusIsOn(s.game.item(QStringLiteral("packKey"))), testTimeout::ms(5000));
        s.game.key(Qt::Key(press));
        QTRY_VERIFY_WITH_TIMEOUT(s.script->property("torn").toBool(), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(s.draw->tappable(), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(s.game.focusIsOn(s.game.item(QStringLiteral("revealKey"))), testTimeout::ms(5000));
        s.game.key(Qt::Key(press));
        QVERIFY(s.game.waitForScreen(QStringLiteral("ShowPlayers")));
    }

    void screenshots()
    {
        timeSource::setScale(1.0);
        openerScreen s(QStringLiteral("1"));
        QVERIFY(s.ready());
        s.game.wait(0.3);
        s.game.screenshot(QStringLiteral("PackOpener"));
        settingsStore::setInt(keys::bestPlayerRating, 88);
        settingsStore::setString(keys::bestPlayerQ, QStringLiteral("y"));
        QVERIFY(s.tapPack());
        s.game.wait(0.3);
        s.game.screenshot(QStringLiteral("PackOpener-torn"));
        s.game.wait(2.6);
        s.game.screenshot(QStringLiteral("PackOpener-walkout"));
        timeSource::setScale(0.02);
    }
};

QTEST_MAIN(tst_packOpener)
#include "tst_packOpener.moc"
