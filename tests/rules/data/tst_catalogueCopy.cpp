// The working copies of the delivered catalogue: copied again when they are damaged (found at the
// start, or by a read), and when the delivered files change, whatever the game's version says.
#include "rules/data/catalogueCopy.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "savedFileFixture.h"
#include "testEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include "rules/data/randomSource.h"

using namespace savedFileFixture;

namespace {

// The data rows carry these as int and the tests cast them back. The first two kinds replace the
// whole content of the file; the last two leave a file that SQLite can still open, so only a
// closer look or a read of the table meets the damage.
enum damage { noiseOverTheFile, emptied, tableDropped, rootPagesOverwritten };
enum readKind { loadCard, countClass, pickInBand, mainChallenges };

// Only the last two kinds use `table`; for the others the rows name one just to fill the column.
// The copy must exist already, so a test reads or checks the catalogue once before calling this.
void damageCopy(damage kind, const QString &path, const QString &table)
{
    switch (kind) {
    case noiseOverTheFile:
        // The noise is as long as the file was, so the size alone does not give the damage away.
        writeBytes(path, noise(bytesOf(path).size(), 51));
        break;
    case emptied:
        writeBytes(path, {});
        break;
    case tableDropped: {
        sqlConnection copy(path, sqlConnection::mode::readWrite);
        // The name has to be quoted: a class table such as "ICON - MOMENT" holds spaces and a
        // hyphen.
        copy.exec("DROP TABLE " + quoteIdentifier(table));
        break;
    }
    case rootPagesOverwritten: {
        // the table's first page and those of its indexes: every read of it meets them
        std::vector<qint64> roots;
        {
            // The inner braces end the statement and the connection before the pages are
            // overwritten underneath them.
            sqlConnection copy(path, sqlConnection::mode::readOnly);
            // tbl_name matches the table's own row and those of its indexes, so a read that goes
            // through an index is hit as well. Triggers and views have no root page, and the
            // condition leaves them out.
            sqlStatement s(copy, "SELECT rootpage FROM sqlite_schema WHERE tbl_name = ? AND rootpage > 0");
            s.bind(1, table);
            while (s.step())
                roots.push_back(s.integer(0));
        }
        overwritePages(path, roots, 52);
        break;
    }
    }
}

// A fresh copy replaces the whole file and the marker table with it, so a marker still present
// means that the working copy was not replaced.
[[nodiscard]] bool hasMarker(const QString &path)
{
    sqlConnection copy(path, sqlConnection::mode::readOnly);
    sqlStatement s(copy, "SELECT count(*) FROM sqlite_schema WHERE name = 'marker'");
    return s.step() && s.integer(0) == 1;
}

// The extra table changes the bytes but leaves a sound database, which no check may take for
// damage. It can be added once per copy: a second CREATE TABLE would fail.
void addMarker(const QString &path)
{
    sqlConnection copy(path, sqlConnection::mode::readWrite);
    copy.exec("CREATE TABLE marker (x)");
}

// This goes through OpenDB as the game does, so besides reading the name it makes the working
// copies or brings them up to date. Several tests call it for that effect. Column 1 is the name;
// an empty answer means that no row has id 1.
QString nameOfRare1()
{
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    const queryResult rows = db.SingleSelectWhere("RARE", "*", "id", "=", "1");
    return rows.empty() ? QString() : entryText(rows.front(), 1);
}

// Each kind takes a different way into the catalogue and gives its answer as text, so that the
// answers before and after the damage compare alike. A count that finds nothing gives "0", not an
// empty text.
QString readOnce(readKind kind)
{
    switch (kind) {
    case loadCard: {
        const queryResult rows = playerController::loadPlayer("r1");
        return rows.empty() ? QString() : entryText(rows.front(), 1);
    }
    case countClass:
        return QString::number(playerController::getClassMax("r"));
    case pickInBand: {
        dbAccess db;
        db.OpenDB(dbAccess::playersFile());
        // The card is drawn at random from the band, so the caller has to seed randomSource before
        // each call to get the same card twice.
        return db.getOverridePlayer(80, "COMMON");
    }
    case mainChallenges: {
        dbAccess db;
        db.OpenDB(dbAccess::infoFile());
        return QString::number(db.SelectMainSBC().size());
    }
    }
    return {};
}

// A delivered folder of its own, so that a test can rebuild the catalogue in it.
struct deliveredCopy
{
    QTemporaryDir folder;
    deliveredCopy()
    {
        // The stamp is not among the copied files, so the version of this folder comes from the
        // hash of its files until a test writes a stamp here.
        for (const QString &name : {dbAccess::playersFile(), dbAccess::infoFile(), dbAccess::savedFile()})
            QFile::copy(testEnvironment::deliveredDir() + "/" + name, folder.filePath(name));
        platform::setPackagedDataDir(folder.path());
    }
    // The body runs before the member `folder` is destroyed, so the platform points back to the
    // real delivered files before the temporary ones are deleted.
    ~deliveredCopy() { platform::setPackagedDataDir(testEnvironment::deliveredDir()); }
    [[nodiscard]] QString file(const QString &name) const { return folder.filePath(name); }
};

// As at the next start of the game: nothing of this run is remembered.
void nextStart()
{
    // All tests share one process, and what catalogueCopy remembers would otherwise keep it from
    // looking at the files again. This call only forgets; the look itself comes with the next
    // checkAtStart() or open.
    catalogueCopy::forget();
}

} // namespace

class tst_catalogueCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aDamagedCopyIsCopiedAgainAtStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::newRow("players: random bytes") << dbAccess::playersFile() << int(noiseOverTheFile) << "RARE";
        QTest::newRow("players: empty file") << dbAccess::playersFile() << int(emptied) << "RARE";
        // Dropping a table leaves a well-formed database, so a check of the file format alone
        // would not notice this row or the one with the missing clubs.
        QTest::newRow("players: a class table missing") << dbAccess::playersFile() << int(tableDropped) << "ICON - MOMENT";
        QTest::newRow("info: random bytes") << dbAccess::infoFile() << int(noiseOverTheFile) << "CLUBS";
        QTest::newRow("info: the clubs missing") << dbAccess::infoFile() << int(tableDropped) << "CLUBS";
    }
    void aDamagedCopyIsCopiedAgainAtStart()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(QString, table);
        testEnvironment env;
        // This first look puts the copies in place; the marker and the damage below need files to
        // work on.
        catalogueCopy::checkAtStart();
        const QString other = file == dbAccess::playersFile() ? dbAccess::infoFile() : dbAccess::playersFile();
        addMarker(env.userFile(other)); // a whole copy is left as it is
        damageCopy(damage(kind), env.userFile(file), table);
        nextStart();

        // The list names the files copied again: exactly the damaged one, not the pair.
        QCOMPARE(catalogueCopy::checkAtStart(), QStringList{file});
        QCOMPARE(bytesOf(env.userFile(file)), bytesOf(testEnvironment::deliveredDir() + "/" + file));
        QVERIFY(hasMarker(env.userFile(other)));
        // An empty list means that nothing was copied this time, so the repair does not repeat
        // itself.
        QCOMPARE(catalogueCopy::checkAtStart(), QStringList());
        QVERIFY(!nameOfRare1().isEmpty());
    }

    void aReadThatFindsTheCopyDamagedCopiesItAgain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("read");
        QTest::newRow("a card loaded from a copy of random bytes")
            << dbAccess::playersFile() << int(noiseOverTheFile) << "RARE" << int(loadCard);
        // With only the root pages overwritten the file opens and its schema reads well. The error
        // comes up when the rows are read, which is later than with random bytes.
        QTest::newRow("a class counted in a malformed table")
            << dbAccess::playersFile() << int(rootPagesOverwritten) << "RARE" << int(countClass);
        QTest::newRow("a pick in a rating band of a malformed table")
            << dbAccess::playersFile() << int(rootPagesOverwritten) << "COMMON" << int(pickInBand);
        QTest::newRow("the challenge list from a copy of random bytes")
            << dbAccess::infoFile() << int(noiseOverTheFile) << "SBC" << int(mainChallenges);
        QTest::newRow("the challenge list from a malformed table")
            << dbAccess::infoFile() << int(rootPagesOverwritten) << "SBC" << int(mainChallenges);
    }
    void aReadThatFindsTheCopyDamagedCopiesItAgain()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(int, read);
        testEnvironment env;
        // The seed matters to the pick in a band only. It is set again before the second read, or
        // the two cards could differ by chance.
        randomSource::seed(7);
        const QString whole = readOnce(readKind(read));
        // "0" is refused as well, because a count that failed and fell back to 0 would otherwise
        // match a reference of 0.
        QVERIFY(!whole.isEmpty() && whole != "0");
        // damaged while the game runs: the start's look is long past
        damageCopy(damage(kind), env.userFile(file), table);
        randomSource::seed(7);
        QCOMPARE(readOnce(readKind(read)), whole);
        // The right answer is not enough: the working file itself must be whole again, byte for
        // byte.
        QCOMPARE(bytesOf(env.userFile(file)), bytesOf(testEnvironment::deliveredDir() + "/" + file));
    }

    // The repair by copying is for the catalogue only. The player's file has no second source, and
    // a delivered copy over it would wipe the collection, so a damaged one must give an error and
    // stay as it is.
    void thePlayersFileIsNeverCopiedOverOnARead()
    {
        testEnvironment env;
        seedClub();
        const QString path = env.userFile(dbAccess::savedFile());
        writeBytes(path, noise(bytesOf(path).size(), 53));
        const QByteArray damaged = bytesOf(path);
        dbAccess db;
        // The open and the read are in one block, since the error may come from either.
        QVERIFY_THROWS_EXCEPTION(sqlError, {
            db.OpenStaticDB(dbAccess::savedFile());
            (void)db.SelectMyPlayersSort("savedPlayers", "*", "playerName ", "NOT ", "NULL", "ANY", "ANY", "ANY", "ANY",
                                         "ANY", "0", false);
        });
        QCOMPARE(bytesOf(path), damaged);
    }

    // The settings are kept in saved19.db too, with the game version of the last copy among them.
    // Opening the catalogue must therefore work even when that record cannot be read.
    void theCatalogueOpensWhenThePlayersFileIsDamaged()
    {
        testEnvironment env;
        seedClub();
        QVERIFY(!nameOfRare1().isEmpty());
        const QString saved = env.userFile(dbAccess::savedFile());
        writeBytes(saved, noise(bytesOf(saved).size(), 54));
        nextStart();
        QVERIFY(!nameOfRare1().isEmpty());
        QVERIFY(playerController::getClassMax("r") > 1000);
    }

    void theDeliveredFilesDecideWhetherToCopy_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("copied");
        QTest::newRow("the delivered catalogue rebuilt, same game version") << "rebuilt" << true;
        QTest::newRow("nothing changed") << "nothing" << false;
        QTest::newRow("a folder from before the copies carried their version") << "no version file" << true;
        QTest::newRow("a new game version") << "new version" << true;
    }
    // The marker is put on the working copy after the first start, then one thing changes and the
    // game starts again. Whether the marker survives tells if the file was copied.
    void theDeliveredFilesDecideWhetherToCopy()
    {
        QFETCH(QString, change);
        QFETCH(bool, copied);
        testEnvironment env;
        deliveredCopy delivered;
        const QString name = nameOfRare1();
        QVERIFY(!name.isEmpty());
        // Two records are kept of a copy: the version file beside the copies, taken from the
        // delivered files, and the setting with the game's version. Both must agree here and again
        // after the next start.
        QCOMPARE(catalogueCopy::copiedVersion(), catalogueCopy::deliveredVersion());
        QCOMPARE(settingsStore::getString(keys::lastDbUpdate), platform::appVersion());
        const QString working = env.userFile(dbAccess::playersFile());
        addMarker(working);

        if (change == "rebuilt") {
            // The connection ends with this branch, so the change is in the file before the next
            // start reads it.
            sqlConnection catalogue(delivered.file(dbAccess::playersFile()), sqlConnection::mode::readWrite);
            catalogue.exec("UPDATE RARE SET name = 'Rebuilt Name' WHERE id = 1");
        } else if (change == "no version file") {
            QVERIFY(QFile::remove(env.userFile(catalogueCopy::versionFile())));
        } else if (change == "new version") {
            platform::setAppVersion("9.9.9");
        }
        nextStart();
        QCOMPARE(nameOfRare1(), change == "rebuilt" ? QString("Rebuilt Name") : name);
        QCOMPARE(hasMarker(working), !copied);
        // The marker alone makes the bytes differ, so equal bytes are expected exactly when a copy
        // was made. For "nothing" both sides are false.
        QCOMPARE(bytesOf(working) == bytesOf(delivered.file(dbAccess::playersFile())), copied);
        QCOMPARE(catalogueCopy::copiedVersion(), catalogueCopy::deliveredVersion());
        QCOMPARE(settingsStore::getString(keys::lastDbUpdate), platform::appVersion());
    }

    // The start reads the catalogue's version from the stamp the build wrote, as long as every
    // file has the size and time stamped; a file that changed in any way is read for its hash.
    void theStampTellsTheVersionWhileTheFilesAreAsStamped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stamped");
        QTest::newRow("nothing changed") << "nothing" << true;
        QTest::newRow("the catalogue rebuilt in place") << "rebuilt" << false;
        QTest::newRow("a file grown") << "grown" << false;
        // Equal bytes do not keep the stamp valid: the time differs, so the files are read and
        // give their real hash in place of the mark.
        QTest::newRow("the same bytes at another time") << "touched" << false;
        QTest::newRow("no stamp") << "no stamp" << false;
        QTest::newRow("a stamp without the files' lines") << "cut stamp" << false;
        QTest::newRow("a stamp of other files") << "other stamp" << false;
    }
    void theStampTellsTheVersionWhileTheFilesAreAsStamped()
    {
        QFETCH(QString, change);
        QFETCH(bool, stamped);
        testEnvironment env;
        deliveredCopy delivered;
        const QString folder = delivered.folder.path();
        const QString players = delivered.file(dbAccess::playersFile());
        // made long ago, as a build's files are: a change now is never within the stamped millisecond
        const QDateTime before = QDateTime::currentDateTimeUtc().addDays(-2);
        {
            // setFileTime() works on an open file only. The block closes it before the stamp is
            // written.
            QFile file(players);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
        }
        // The stamp records sizes and times as they are now, so it has to come after the time is
        // set back.
        catalogueCopy::writeStamp(folder);
        // the stamp's version swapped for a mark: the answer shows what was read
        const QString stamp = delivered.file(catalogueCopy::stampFile());
        QList<QByteArray> lines = bytesOf(stamp).split('\n');
        QCOMPARE(lines.front(), catalogueCopy::hashOf(folder).toLatin1());
        // Only the first line changes. The lines for the files still match, so an answer of
        // "stamped-mark" proves that the stamp was believed, and a hash proves that the files were
        // read.
        lines.front() = "stamped-mark";
        writeBytes(stamp, lines.join('\n'));

        if (change == "rebuilt") {
            sqlConnection catalogue(players, sqlConnection::mode::readWrite);
            catalogue.exec("UPDATE RARE SET name = 'Rebuilt Name' WHERE id = 1");
        } else if (change == "grown") {
            QFile file(players);
            QVERIFY(file.open(QIODevice::Append));
            // The extra bytes lie behind the database's last page; the card can still be read
            // below.
            file.write(QByteArray(16, '\0'));
        } else if (change == "touched") {
            QFile file(players);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The new time is an hour older than the stamped one: a file counts as changed when
            // its time differs, not only when it is newer.
            QVERIFY(file.setFileTime(before.addSecs(-3600), QFileDevice::FileModificationTime));
        } else if (change == "no stamp") {
            QVERIFY(QFile::remove(stamp));
        } else if (change == "cut stamp") {
            writeBytes(stamp, "stamped-mark\n");
        } else if (change == "other stamp") {
            // The right files are named, but with numbers that do not match them.
            writeBytes(stamp, "stamped-mark\nplayers19.db 1 1\ninfo19.db 1 1\n");
        }
        nextStart();
        // The hash is taken after the change, so for a rebuilt or grown file it is that of the new
        // bytes.
        QCOMPARE(catalogueCopy::deliveredVersion(), stamped ? QString("stamped-mark") : catalogueCopy::hashOf(folder));
        // whatever was read, the copies follow the delivered files
        if (change == "rebuilt")
            QCOMPARE(nameOfRare1(), QString("Rebuilt Name"));
        else
            QVERIFY(!nameOfRare1().isEmpty());
        QCOMPARE(catalogueCopy::copiedVersion(), catalogueCopy::deliveredVersion());
    }

    // The build stamps the delivered catalogue with the hash its files have.
    void theBuildStampsTheDeliveredCatalogue()
    {
        testEnvironment env;
        const QString folder = testEnvironment::deliveredDir();
        const QByteArray stamp = bytesOf(folder + "/" + catalogueCopy::stampFile());
        QVERIFY2(!stamp.isEmpty(), "no stamp beside the delivered catalogue");
        // The hash is worked out anew here, so a stamp left over from an earlier catalogue fails.
        QCOMPARE(stamp.split('\n').front(), catalogueCopy::hashOf(folder).toLatin1());
        nextStart();
        QCOMPARE(catalogueCopy::deliveredVersion(), catalogueCopy::hashOf(folder));
    }

    // The version is noted last, so after a start that died midway it is still the old one, and
    // the next start copies both files again even though one of them is already new.
    void aCopyCutShortIsMadeAgain()
    {
        testEnvironment env;
        deliveredCopy delivered;
        QVERIFY(!nameOfRare1().isEmpty());
        {
            sqlConnection catalogue(delivered.file(dbAccess::playersFile()), sqlConnection::mode::readWrite);
            catalogue.exec("UPDATE RARE SET name = 'Rebuilt Name' WHERE id = 1");
        }
        // the new players19.db got in, then the game died before info19.db and the version
        QFile::remove(env.userFile(dbAccess::playersFile()));
        // QFile::copy() does not overwrite an existing file, hence the removal before it.
        QVERIFY(QFile::copy(delivered.file(dbAccess::playersFile()), env.userFile(dbAccess::playersFile())));
        // The delivered info19.db did not change in the rebuild, so its bytes could not tell a new
        // copy from the old one; the marker can.
        addMarker(env.userFile(dbAccess::infoFile()));
        nextStart();
        catalogueCopy::checkAtStart();
        QVERIFY(!hasMarker(env.userFile(dbAccess::infoFile())));
        QCOMPARE(catalogueCopy::copiedVersion(), catalogueCopy::deliveredVersion());
    }
};

QTEST_GUILESS_MAIN(tst_catalogueCopy)
#include "tst_catalogueCopy.moc"
