// The player's file damaged on disk in the ways disks damage files: the start or the full check
// finds it, the file as it was is kept beside it, and every row that can still be read is in the
// file the game goes on with.
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/savedFileCheck.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "savedFileFixture.h"
#include "testEnvironment.h"
#include "testTimeout.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <optional>
#include <set>

using namespace savedFileFixture;

namespace {

// The kinds differ in what they hit: all of the file, its second half, a page of rows, or just an
// index. Test rows carry the kind as an int, and it is cast back on use.
enum damage { noiseOverTheFile, twoIndexPages, truncatedToHalf, oneTablePage, indexEntriesRewritten };

// Fixed, because the name of the copy kept aside contains the day.
const QDate today(2024, 5, 1);

// Damages the file and returns the cards whose rows were on the lost pages.
std::set<QString> damageFile(damage kind, const QString &path)
{
    // Filled for oneTablePage alone. The other kinds return an empty set, and the test does not
    // use it for them.
    std::set<QString> lost;
    switch (kind) {
    case noiseOverTheFile:
        writeBytes(path, noise(bytesOf(path).size(), 11));
        break;
    case twoIndexPages: {
        // the index behind the collection's per-class counts
        const auto leaves = pagesOf(path, "savedPlayers_class", "leaf");
        // Only index pages are hit, so the rows in the table stay readable and a repair can bring
        // back all of them.
        overwritePages(path, {leaves.at(3).number, leaves.at(4).number}, 12);
        break;
    }
    case truncatedToHalf: {
        QByteArray bytes = bytesOf(path);
        bytes.truncate(bytes.size() / 2);
        writeBytes(path, bytes);
        break;
    }
    case oneTablePage: {
        const auto leaves = pagesOf(path, "savedPlayers", "leaf");
        // The entries of the leaves before the middle one give the first rowid on it. With leaves
        // of 40, 42 and 41 entries the middle is index 1, first becomes 1 + 40 = 41, and r41 to
        // r82 are lost.
        const std::size_t middle = leaves.size() / 2;
        qint64 first = 1; // the cards went in as r1, r2, ... so rowid n holds r<n>
        for (std::size_t k = 0; k < middle; ++k)
            first += leaves[k].entries;
        for (qint64 n = first; n < first + leaves[middle].entries; ++n)
            lost.insert(QStringLiteral("r%1").arg(n));
        overwritePages(path, {leaves[middle].number}, 13);
        break;
    }
    case indexEntriesRewritten: {
        // the pages stay well formed; the card names inside one page's entries change
        const auto leaves = pagesOf(path, "savedPlayers_class", "leaf");
        const qint64 size = pageSize(path);
        QByteArray bytes = bytesOf(path);
        // Page numbers start at 1, so page 5 of a file with 4096-byte pages begins at byte 16384.
        const qsizetype start = qsizetype((leaves.at(2).number - 1) * size);
        QByteArray page = bytes.mid(start, size);
        static const QRegularExpression name(QStringLiteral("r[1-9]"));
        // Latin-1 turns each byte into one character, so a match position in the string is also
        // the byte position in the page. It is a separate copy, so changing the page does not
        // disturb the running search.
        const QString latin = QString::fromLatin1(page);
        for (auto match = name.globalMatch(latin); match.hasNext();) {
            const qsizetype digit = match.next().capturedStart() + 1;
            // One digit replaces another, 1 to 8 going up by one and 9 going to 1, so r12 becomes
            // r22. Lengths do not change and the page stays well formed; only its agreement with
            // the table is broken.
            page[digit] = page[digit] == '9' ? '1' : char(page[digit] + 1);
        }
        bytes.replace(start, size, page);
        writeBytes(path, bytes);
        break;
    }
    }
    return lost;
}

// Opens its own connection on each call, so the count comes from the file as it is on disk at that
// moment.
int tileCount()
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    return db.getPlayerCount("r");
}

// A row is text with its fields joined by "|", the card first: a row beginning "r12|" gives "r12".
QString playerOf(const QString &row)
{
    return row.section(QLatin1Char('|'), 0, 0);
}

} // namespace

// The main test seeds a club, records its contents, damages the file and lets the start or the
// full check repair it. It then compares the copy, the new file, the settings and the notice with
// what was recorded. The two others cover the naming of several copies and a file with nothing
// wrong.
class tst_savedFileCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Damage confined to an index loses no rows. It is mended when the pages are still well formed
    // and rebuilt when they are not.
    void aDamagedFileIsKeptAsideAndWhatReadsIsKept_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("foundAtStart");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("rowsLost");
        QTest::addColumn<int>("tileBefore"); // the RARE count the collection showed, -1 when not looked at
        using o = savedFileReport::outcome;
        QTest::newRow("random bytes over the whole file") << int(noiseOverTheFile) << true << int(o::rebuilt) << true << -1;
        // The count goes through the damaged index, so the collection shows 0 although the cards
        // are still in the table.
        QTest::newRow("two index pages overwritten") << int(twoIndexPages) << false << int(o::rebuilt) << false << 0;
        QTest::newRow("truncated to half its size") << int(truncatedToHalf) << true << int(o::rebuilt) << true << -1;
        QTest::newRow("one page of the collection overwritten") << int(oneTablePage) << false << int(o::rebuilt) << true << -1;
        QTest::newRow("index entries rewritten in well-formed pages")
            << int(indexEntriesRewritten) << false << int(o::mended) << false << -1;
    }
    void aDamagedFileIsKeptAsideAndWhatReadsIsKept()
    {
        QFETCH(int, kind);
        QFETCH(bool, foundAtStart);
        QFETCH(int, outcome);
        QFETCH(bool, rowsLost);
        QFETCH(int, tileBefore);
        testEnvironment env;
        // Must come before any repair, which takes the date in the copy's name from this clock.
        gameClock::setToday(today);
        seedClub();
        const QString path = env.userFile(dbAccess::savedFile());
        const contents before = readAll(path);
        QCOMPARE(before.at("savedPlayers").size(), cards);

        const std::set<QString> lostCards = damageFile(damage(kind), path);
        // Taken before anything opens the damaged file again, so the later comparisons also show
        // that counting and checking did not write to it.
        const QByteArray damaged = bytesOf(path);
        if (tileBefore >= 0)
            QCOMPARE(tileCount(), tileBefore);

        // the start finds what its quick look reaches; the full check finds the rest
        QCOMPARE(!savedFileCheck::quickProblem(path).isEmpty(), foundAtStart);
        // The full check has to notice all five kinds, including those the quick look passes over.
        QVERIFY(!savedFileCheck::fullProblem(path).isEmpty());
        std::optional<savedFileReport> report;
        if (foundAtStart) {
            report = savedFileCheck::atStart();
        } else {
            // When the quick look finds nothing, the start reports the file as whole and leaves
            // its bytes as they are. The repair then has to come from the full check.
            QCOMPARE(int(savedFileCheck::atStart().result), int(savedFileReport::outcome::whole));
            QCOMPARE(bytesOf(path), damaged);
            // The report arrives later through the callback, which writes to a local by reference.
            // The waiting macro keeps handling events until it is there, and screen lives until
            // the wait is over.
            QObject screen;
            savedFileCheck::startFullCheck(&screen, [&](const savedFileReport &r) { report = r; });
            QTRY_VERIFY_WITH_TIMEOUT(report.has_value(), testTimeout::ms(20000));
        }
        QCOMPARE(int(report->result), outcome);
        QCOMPARE(report->rowsLost, rowsLost);

        // the file as it was, byte for byte, beside the new one
        const QString kept = env.userFile("saved19-damaged-2024-05-01.db");
        QCOMPARE(report->keptAside, kept);
        QCOMPARE(bytesOf(kept), damaged);
        QVERIFY(!QFile::exists(path + ".rebuild"));

        // the file the game goes on with is whole and holds every row that could be read
        QCOMPARE(savedFileCheck::fullProblem(path), QString());
        const contents after = readAll(path);
        switch (damage(kind)) {
        case noiseOverTheFile:
            // Nothing was readable, yet the tables must exist: the new file is empty but usable.
            for (const auto &[table, rows] : after)
                QVERIFY2(rows.isEmpty(), qPrintable(table));
            break;
        case twoIndexPages:
        case indexEntriesRewritten:
            QCOMPARE(after, before);
            break;
        case oneTablePage: {
            // Built by walking the original rows in order, so the comparison covers the order of
            // the surviving cards as well as which ones survive.
            QStringList expected;
            for (const QString &row : before.at("savedPlayers"))
                if (!lostCards.count(playerOf(row)))
                    expected << row;
            QVERIFY(!lostCards.empty());
            QCOMPARE(after.at("savedPlayers"), expected);
            // These tables lie on other pages than the overwritten one, so they must come through
            // unchanged.
            for (const char *table : {"settings", "savedPacks", "savedSquads", "savedSBC"})
                QCOMPARE(after.at(table), before.at(table));
            break;
        }
        case truncatedToHalf: {
            const QStringList &rows = after.at("savedPlayers");
            // Half a file must give some of the cards but not all. Each one kept must equal an
            // original row in full, so a half-read row does not pass.
            QVERIFY(rows.size() > 0 && rows.size() < cards);
            const QSet<QString> whole(before.at("savedPlayers").begin(), before.at("savedPlayers").end());
            for (const QString &row : rows)
                QVERIFY2(whole.contains(row), qPrintable(row));
            QCOMPARE(after.at("settings"), before.at("settings"));
            break;
        }
        }

        // what the player sees now: the tile counts every kept card, the settings that survived
        const qint64 keptCards = after.at("savedPlayers").size();
        // The tile counts class r only. It can equal the number of all kept cards because the
        // seeded cards are all of that class.
        QCOMPARE(tileCount(), int(keptCards));
        QCOMPARE(report->cards, keptCards);
        QCOMPARE(report->settings, qint64(after.at("settings").size()));
        // Only the noise destroys the settings. After it the reads fall back to the defaults, as
        // in a new club.
        const bool settingsKept = damage(kind) != noiseOverTheFile;
        QCOMPARE(settingsStore::getString(keys::clubName, keys::defaultClubName), settingsKept ? clubName : keys::defaultClubName);
        QCOMPARE(settingsStore::getString(keys::myPacks), settingsKept ? inventory : QString());
        QCOMPARE(settingsStore::getInt(keys::HighScore), settingsKept ? 5000 : 0);
        QCOMPARE(settingsStore::getInt(keys::newClub), settingsKept ? 1 : 0);

        // and is told plainly what was kept and where the old file is
        const QString notice = report->notice();
        QVERIFY2(notice.contains(kept), qPrintable(notice));
        // With nothing readable the notice has to say so. Otherwise it gives the number of cards
        // in English grouping, such as "1,234 cards", or says that nothing was lost.
        if (damage(kind) == noiseOverTheFile)
            QVERIFY2(notice.contains("could not be read"), qPrintable(notice));
        else
            QVERIFY2(notice.contains(QLocale(QLocale::English).toString(keptCards) + " cards")
                         || notice.contains("nothing was lost"),
                     qPrintable(notice));

        // the game goes on with it, and the next check finds nothing to do
        QCOMPARE(int(savedFileCheck::atStart().result), int(savedFileReport::outcome::whole));
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        // A result of 1 shows that the repaired file takes new rows and not just reads.
        QCOMPARE(db.InsertIntoPlayerSave("i1", "0.8", "86", "CM", "3", "40", "12"), 1);
    }

    // A copy must not overwrite an earlier one. The second of the same day gets "-2" before the
    // extension, and the next day begins again with a plain name.
    void aSecondDamageTheSameDayKeepsBothOldFiles()
    {
        testEnvironment env;
        gameClock::setToday(today);
        seedClub();
        const QString path = env.userFile(dbAccess::savedFile());
        damageFile(oneTablePage, path);
        const QByteArray first = bytesOf(path);
        // Repair is called directly here, since the quick look at the start does not find a single
        // damaged table page.
        QCOMPARE(savedFileCheck::repair(path, "first").keptAside, env.userFile("saved19-damaged-2024-05-01.db"));

        // Noise over the whole file is something the start does find, so this time atStart makes
        // the copy.
        writeBytes(path, noise(first.size(), 21));
        const QByteArray second = bytesOf(path);
        const savedFileReport report = savedFileCheck::atStart();
        QCOMPARE(report.keptAside, env.userFile("saved19-damaged-2024-05-01-2.db"));
        QCOMPARE(bytesOf(env.userFile("saved19-damaged-2024-05-01.db")), first);
        QCOMPARE(bytesOf(report.keptAside), second);

        gameClock::setToday(today.addDays(1));
        writeBytes(path, noise(first.size(), 22));
        QCOMPARE(savedFileCheck::atStart().keptAside, env.userFile("saved19-damaged-2024-05-02.db"));
    }

    // Checking must have no side effects on a good file: same bytes after two starts, an empty
    // notice and no copy beside it.
    void aWholeFileIsLeftAlone()
    {
        testEnvironment env;
        seedClub();
        const QString path = env.userFile(dbAccess::savedFile());
        const QByteArray whole = bytesOf(path);
        QCOMPARE(savedFileCheck::quickProblem(path), QString());
        QCOMPARE(savedFileCheck::fullProblem(path), QString());
        QCOMPARE(int(savedFileCheck::atStart().result), int(savedFileReport::outcome::whole));
        QCOMPARE(savedFileCheck::atStart().notice(), QString());
        QCOMPARE(bytesOf(path), whole);
        QCOMPARE(QDir(env.userDir()).entryList({"saved19-damaged-*"}, QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_savedFileCheck)
#include "tst_savedFileCheck.moc"
