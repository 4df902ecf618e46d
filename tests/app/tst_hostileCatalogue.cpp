// A start of the game whose working copy of the catalogue is gone, read-only, a folder, or stands
// in a folder the game may not write: the real start-up and home screen come up every time, the
// copy is made again wherever that can be done (and the collection browser then shows the cards),
// the player is told plainly when it cannot, and nothing of saved19.db is lost.
#include "clubFixture.h"
#include "rules/data/catalogueCopy.h"
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/data/timeSource.h"
#include "ui/card/cardLoader.h"
#include "playerWithoutRights.h"
#include "screenTest.h"
#include "ui/windowShow.h"
#include "testTimeout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
// Ways to spoil the game's folder between two starts. The test table carries them as int and the
// test casts them back. The three that begin with folderReadOnly also lose the write right on the
// folder itself.
enum class damage {
    playersMissing,
    infoMissing,
    playersReadOnlyAndOutdated,
    playersIsAFolder,
    folderReadOnlyPlayersMissing,
    folderReadOnlyCopiesOutdated,
    folderReadOnlyInfoIsAFolder,
};

// Pinned before both starts. In a leap year 31 + 29 + 31 + 30 + 1 = 122. The weekday is written
// out again as text among the settings below, so a change of date has to change both.
const QDate today(2024, 5, 1); // a Wednesday, day 122
const QString clubName = QStringLiteral("Hostile FC");

// Gives an empty array for a file that cannot be opened, so "missing" and "empty" look the same to
// the caller.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything saved19.db holds, row by row ("table|field|field..."), but the two settings every
// start rewrites.
QStringList dumpOf(const QString &folder)
{
    sqlConnection raw(folder + QStringLiteral("/saved19.db"), sqlConnection::mode::readOnly);
    QStringList tables;
    {
        // The names come from the database itself, so a new table is compared with no change here.
        // The list is read to its end, and its statement closed, before the tables are queried.
        sqlStatement list(raw, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"));
        while (list.step())
            tables << list.text(0);
    }
    QStringList rows;
    for (const QString &table : tables) {
        // SQL cannot bind a table name as a parameter, so it is put into the text as a quoted
        // identifier.
        sqlStatement all(raw, QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        while (all.step()) {
            QStringList fields;
            for (int c = 0; c < all.columnCount(); ++c)
                fields << all.text(c);
            // The first column of settings is taken to be the key. value(0) gives an empty string
            // where there is no such field, instead of asserting.
            if (table == QLatin1String("settings")
                && (fields.value(0) == keys::timesPlayed || fields.value(0) == keys::lastDbUpdate))
                continue;
            rows << table + QLatin1Char('|') + fields.join(QLatin1Char('|'));
        }
    }
    // The SELECT sets no order, so the rows are sorted to make two dumps comparable as lists.
    // Equal rows stay in, so a lost duplicate shows too.
    rows.sort();
    return rows;
}

void setMode(const QString &path, QFile::Permissions mode)
{
    QFile::setPermissions(path, mode);
}
const QFile::Permissions readOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
// A folder needs its execute bits for the files inside to be reached. Without the write bit,
// entries can be read but not added, renamed or removed.
const QFile::Permissions readOnlyFolder = readOnlyFile | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
const QFile::Permissions writableFolder = readOnlyFolder | QFile::WriteOwner;

// Creates the file or replaces its whole content. It needs a writable folder, so the calls come
// before the folder is made read-only.
void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
}

// Waits until the item of that name stands visible and taps it.
[[nodiscard]] bool tapWhenShown(screenHarness &game, const QString &name)
{
    // The item is looked up again on every poll, because it may not exist until its screen has
    // been made. The tap is tried only if the wait succeeded.
    return QTest::qWaitFor([&] { QQuickItem *i = game.item(name); return i && i->isVisible() && i->isEnabled(); }, testTimeout::ms(10000))
        && game.tap(name);
}

// Searches all notices in the history, not just the latest, so a notice that has already left the
// screen still counts. The match is case-sensitive.
[[nodiscard]] bool noticeContains(const QString &part)
{
    return windowShow::instance()->history().join(QLatin1Char('\n')).contains(part);
}
} // namespace

// Each row runs the game twice on one folder: the first start builds a club, the folder is then
// damaged, and the second start has to cope. Dumps of saved19.db taken before the damage and after
// the second start are compared at the end.
class tst_hostileCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every data row, so each one begins with the same time scale.
    void init()
    {
        timeSource::setScale(0.02);
    }

    // Qt Test pairs this with the test by the _data suffix. The values of a row must follow the
    // order of the columns. No row expects both remade and told.
    void theGameStartsWhateverStandsInPlaceOfTheCatalogue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("remade");   // the copy is made again, silently
        QTest::addColumn<bool>("told");     // the player is told that it could not be
        QTest::newRow("players copy missing") << int(damage::playersMissing) << dbAccess::playersFile() << true << false;
        QTest::newRow("info copy missing") << int(damage::infoMissing) << dbAccess::infoFile() << true << false;
        // The file's own mode need not prevent a new copy: removing or renaming a file takes the
        // write right on its folder, which this row leaves in place.
        QTest::newRow("players copy read-only, and outdated") << int(damage::playersReadOnlyAndOutdated)
                                                              << dbAccess::playersFile() << true << false;
        QTest::newRow("a folder in place of the players copy") << int(damage::playersIsAFolder) << dbAccess::playersFile()
                                                               << true << false;
        QTest::newRow("read-only folder, players copy missing") << int(damage::folderReadOnlyPlayersMissing)
                                                                << dbAccess::playersFile() << false << true;
        // Neither flag is set: the outdated copies cannot be replaced but can still be read, so
        // the game uses them and gives no notice.
        QTest::newRow("read-only folder, copies outdated") << int(damage::folderReadOnlyCopiesOutdated)
                                                           << dbAccess::playersFile() << false << false;
        QTest::newRow("read-only folder, a folder in place of the info copy")
            << int(damage::folderReadOnlyInfoIsAFolder) << dbAccess::infoFile() << false << true;
    }
    void theGameStartsWhateverStandsInPlaceOfTheCatalogue()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(bool, remade);
        QFETCH(bool, told);
        const auto what = damage(kind);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString dir = folder.path();
        const QString copy = dir + QLatin1Char('/') + file;
        // The reference for a remade copy. It must not be empty, or an unreadable original would
        // compare equal to a missing copy.
        const QByteArray delivered = bytesOf(testEnvironment::deliveredDir() + QLatin1Char('/') + file);
        QVERIFY(!delivered.isEmpty());

        // a club that has played: cards, a saved pack and squad, its name, today's gift taken
        {
            gameClock::setToday(today);
            screenHarness first(QStringLiteral("StartScene"), dir);
            QVERIFY(first.loaded());
            settingsStore::setInt(keys::newClub, 1);
            settingsStore::setString(keys::clubName, clubName);
            settingsStore::setInt(keys::giftDay, today.dayOfYear());
            settingsStore::setInt(keys::currentGiftDay, 1);
            settingsStore::setString(keys::newApp, QStringLiteral("Wednesday"));
            clubFixture::own(clubFixture::catalogueIds(QStringLiteral("r"), 5), 2);
            // The 321 is looked for again on the club screen, where the text of bestPackText must
            // end in it.
            clubFixture::savePack(QStringLiteral("Keeper's pack"), clubFixture::catalogueIds(QStringLiteral("n"), 4), 321);
            clubFixture::saveSquad(QStringLiteral("Sunday XI"), QStringLiteral("4-4-2"), clubFixture::catalogueIds(QStringLiteral("n"), 11));
        }
        const QStringList before = dumpOf(dir);
        // With an empty dump the comparisons at the end would hold without proving anything.
        QVERIFY(before.size() > 10);

        const bool folderReadOnly = what == damage::folderReadOnlyPlayersMissing
            || what == damage::folderReadOnlyCopiesOutdated || what == damage::folderReadOnlyInfoIsAFolder;
        const QByteArray oldCopy = bytesOf(copy);
        // All changes inside the folder are made here, before its write right is taken away.
        switch (what) {
        case damage::playersMissing:
        case damage::infoMissing:
        case damage::folderReadOnlyPlayersMissing:
            QVERIFY(QFile::remove(copy));
            break;
        case damage::playersReadOnlyAndOutdated:
            // Only the version text is changed to make the copy outdated; the bytes of the copy
            // itself stay as they were.
            writeText(dir + QStringLiteral("/catalogue.version"), "an older catalogue\n");
            setMode(copy, readOnlyFile);
            break;
        case damage::folderReadOnlyCopiesOutdated:
            writeText(dir + QStringLiteral("/catalogue.version"), "an older catalogue\n");
            break;
        case damage::playersIsAFolder:
        case damage::folderReadOnlyInfoIsAFolder:
            // The file has to go first, since mkdir fails on a name already in use. The text file
            // inside is the witness that the folder's content survives.
            QVERIFY(QFile::remove(copy));
            QVERIFY(QDir().mkdir(copy));
            writeText(copy + QStringLiteral("/keep.txt"), "the player's own");
            break;
        }
        if (folderReadOnly)
            setMode(dir, readOnlyFolder);

        // the next start, on that folder
        catalogueCopy::forget();
        // Notices from the first start or an earlier row would otherwise be counted as this
        // start's.
        windowShow::instance()->clearHistory();
        gameClock::setToday(today);
        {
            // The flag is true for the rows that depend on permission bits, which do not hold back
            // a root user. Declared before the game, this object is destroyed after it.
            playerWithoutRights player(dir, folderReadOnly || what == damage::playersReadOnlyAndOutdated);
            QVERIFY(player.ok());
            screenHarness game(QStringLiteral("StartScene"), dir);
            QVERIFY(game.loaded());
            QVERIFY(game.waitForScreen(QStringLiteral("StartScene")));
            QVERIFY(QTest::qWaitFor([&] {
                QQuickItem *name = game.item(QStringLiteral("clubName"));
                return name && name->isVisible() && name->property("text").toString() == clubName;
            }, testTimeout::ms(10000)));
            if (told) {
                QVERIFY2(QTest::qWaitFor([&] { return noticeContains(QStringLiteral("card catalogue")); }, testTimeout::ms(10000)),
                         qPrintable(windowShow::instance()->history().join(" / ")));
                // the picture shows the notice, if it is still up
                QQuickItem *box = game.item(QStringLiteral("toastBox"));
                // A missing or half-faded box gives at most a warning: the verdict on the notice
                // rests on the history checked above.
                if (box && !QTest::qWaitFor([box] { return box->opacity() > 0.99; }, testTimeout::ms(3000)))
                    qWarning("the picture shows the notice before it is fully shown");
                game.screenshot(QStringLiteral("StartScene-catalogueNotCopied"));
            } else {
                // There is no event to wait for when nothing should appear, so the game runs on
                // briefly before the history is checked.
                game.wait(0.5);
                QVERIFY2(!noticeContains(QStringLiteral("card catalogue")), qPrintable(windowShow::instance()->history().join(" / ")));
            }

            // the club screen reads the player's file either way
            QVERIFY(tapWhenShown(game, QStringLiteral("clubButton")));
            QVERIFY(game.waitForScreen(QStringLiteral("MyClub")));
            QVERIFY(QTest::qWaitFor([&] {
                QQuickItem *best = game.item(QStringLiteral("bestPackText"));
                return best && best->property("text").toString().endsWith(QLatin1String("321"));
            }, testTimeout::ms(10000)));
            if (!folderReadOnly) {
                // and the cards show from the catalogue
                QVERIFY(tapWhenShown(game, QStringLiteral("myPlayersButton")));
                QVERIFY(game.waitForScreen(QStringLiteral("MyPlayers")));
                // The fixture gave the club cards of class r, so this is the tile that has
                // something to show.
                QVERIFY(tapWhenShown(game, QStringLiteral("classTile_r")));
                QVERIFY(game.waitForScreen(QStringLiteral("ShowMyPlayers")));
                QVERIFY(QTest::qWaitFor([&] {
                    QQuickItem *card = game.item(QStringLiteral("ownedCard"));
                    // Card and loader may both be null while the screen is being filled; each is
                    // checked before use, and the poll simply goes on.
                    auto *loader = card ? card->property("loader").value<cardLoader *>() : nullptr;
                    return loader && loader->hasPlayer() && !loader->playerNameText().isEmpty();
                }, testTimeout::ms(10000)));
            }
        }
        // Done after the second game has closed, and needed before the temporary folder can be
        // emptied and removed.
        if (folderReadOnly)
            setMode(dir, writableFolder);

        if (remade)
            QCOMPARE(bytesOf(copy), delivered);
        else if (what == damage::folderReadOnlyCopiesOutdated)
            QCOMPARE(bytesOf(copy), oldCopy); // it went on serving
        if (what == damage::playersIsAFolder || what == damage::folderReadOnlyInfoIsAFolder) {
            // Where the copy could be remade, the folder in its way must have been moved aside
            // under its name plus .notAFile. Otherwise it must still stand where it was.
            const QString kept = remade ? copy + QStringLiteral(".notAFile/keep.txt") : copy + QStringLiteral("/keep.txt");
            QCOMPARE(bytesOf(kept), QByteArray("the player's own"));
        }
        // every table as it was; every setting still there with its value (the screens visited may add some)
        const QStringList after = dumpOf(dir);
        // The separator is part of the prefix, so a table whose name merely begins with "settings"
        // is not mistaken for it.
        const auto isSetting = [](const QString &row) { return row.startsWith(QLatin1String("settings|")); };
        QStringList beforeTables, afterTables;
        for (const QString &row : before)
            if (!isSetting(row))
                beforeTables << row;
            else
                QVERIFY2(after.contains(row), qPrintable(QStringLiteral("lost: ") + row));
        for (const QString &row : after)
            if (!isSetting(row))
                afterTables << row;
        // Unlike the settings, which are checked one way only, the other tables must match in both
        // directions: an added row fails as well as a lost one. Filtering kept both lists in
        // sorted order.
        QCOMPARE(afterTables, beforeTables);
    }
};

QTEST_MAIN(tst_hostileCatalogue)
#include "tst_hostileCatalogue.moc"
