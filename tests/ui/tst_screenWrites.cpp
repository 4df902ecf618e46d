// A screen's own settings writes: a value the store already holds (with its type) is not written
// again, an empty hand-over is not emptied again, and a write the disk refuses answers false with
// the notice that names what is wrong with the disk, while the stored value stays as it was.
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "faultVfs.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"
#include "testEnvironment.h"

#include <QTest>
#include <QVariant>

#include <sqlite3.h>

namespace {
// One key serves all rows, since init() removes it before each of them.
const QString key = QStringLiteral("handOver");

// The rows carry this as an int, which QTest columns take without registering a metatype.
enum class stored { nothing, text, integer };

// Sets the starting value straight through settingsStore, past the code under test. For
// stored::nothing it writes nothing and relies on init() having deleted the key.
void store(stored kind, const QVariant &value)
{
    if (kind == stored::text)
        settingsStore::setString(key, value.toString());
    else if (kind == stored::integer)
        settingsStore::setInt(key, value.toInt());
}

// What the key holds as the next screen reads it: its type and value, or nothing.
QString held()
{
    if (!settingsStore::hasKey(key))
        return QStringLiteral("nothing");
    // The fallback tells the types apart: getting it back means the key exists but holds no text.
    // A stored text "\x01" would be mistaken for a number, so no row may use it.
    const QString asText = settingsStore::getString(key, QStringLiteral("\x01"));
    if (asText != QLatin1String("\x01"))
        return QStringLiteral("text ") + asText;
    // The type is part of the answer, so the text 7 reads "text 7" and the number 7 reads "integer
    // 7".
    return QStringLiteral("integer ") + QString::number(settingsStore::getInt(key));
}
} // namespace

class tst_screenWrites : public QObject
{
    Q_OBJECT

    std::unique_ptr<testEnvironment> m_env;

private Q_SLOTS:
    // Runs once before the first init(), so the fault layer is in place before a test environment
    // is made.
    void initTestCase() { faultVfs::install(); }
    void init()
    {
        m_env = std::make_unique<testEnvironment>();
        settingsStore::deleteKey(key); // the saved file is in place
        // The history belongs to a shared instance, and notices from an earlier row would spoil
        // the exact comparison of the list.
        windowShow::instance()->clearHistory();
    }
    void cleanup()
    {
        // Runs after a failed check too. The fault is lifted before the environment is torn down,
        // so that neither the teardown nor the next row meets refused writes.
        faultVfs::disarm();
        m_env.reset();
    }

    void onlyAChangeIsWritten_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QVariant>("beforeValue");
        QTest::addColumn<QString>("call"); // setString, setInt or clear
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<QString>("after");
        const auto text = int(stored::text);
        const auto integer = int(stored::integer);
        const auto nothing = int(stored::nothing);
        QTest::newRow("the same text") << text << QVariant("7") << "setString" << QVariant("7") << false << "text 7";
        QTest::newRow("another text") << text << QVariant("7") << "setString" << QVariant("8") << true << "text 8";
        // Equal figures are not enough: the stored type differs, so the value has to be written to
        // turn the number into a text.
        QTest::newRow("a text where a number of that figure is") << integer << QVariant(7) << "setString" << QVariant("7")
                                                                 << true << "text 7";
        // A missing key and an empty text are different states, so setString writes here, while
        // clear on a missing key, further down, leaves it missing.
        QTest::newRow("an empty text where nothing is") << nothing << QVariant() << "setString" << QVariant("") << true
                                                        << "text ";
        QTest::newRow("the same number") << integer << QVariant(0) << "setInt" << QVariant(0) << false << "integer 0";
        QTest::newRow("another number") << integer << QVariant(0) << "setInt" << QVariant(3) << true << "integer 3";
        QTest::newRow("a number where its text is") << text << QVariant("3") << "setInt" << QVariant(3) << true
                                                    << "integer 3";
        QTest::newRow("the largest number again") << integer << QVariant(std::numeric_limits<int>::max()) << "setInt"
                                                  << QVariant(std::numeric_limits<int>::max()) << false
                                                  << QStringLiteral("integer %1").arg(std::numeric_limits<int>::max());
        // Together with the row that writes 0 over a stored 0, this shows that the key's presence
        // counts: reading a missing key as 0 and calling it unchanged would fail here.
        QTest::newRow("a number where nothing is") << nothing << QVariant() << "setInt" << QVariant(0) << true << "integer 0";
        QTest::newRow("emptying nothing") << nothing << QVariant() << "clear" << QVariant() << false << "nothing";
        QTest::newRow("emptying an empty text") << text << QVariant("") << "clear" << QVariant() << false << "text ";
        QTest::newRow("emptying a text") << text << QVariant("main1") << "clear" << QVariant() << true << "text ";
        // A number 0 is not an empty text, so clear has to write and leaves a text behind.
        QTest::newRow("emptying a number") << integer << QVariant(0) << "clear" << QVariant() << true << "text ";
    }
    void onlyAChangeIsWritten()
    {
        QFETCH(int, before);
        QFETCH(QVariant, beforeValue);
        QFETCH(QString, call);
        QFETCH(QVariant, value);
        QFETCH(bool, writes);
        QFETCH(QString, after);
        // The starting value must be stored before the fault is armed, or it would be refused
        // itself.
        store(stored(before), beforeValue);

        // a disk that takes nothing shows whether a write was tried
        faultVfs::arm(faultVfs::kind::write, 1, SQLITE_FULL, true);
        const bool kept = call == QLatin1String("setString") ? screenWrites::setString(key, value.toString())
            : call == QLatin1String("setInt")                ? screenWrites::setInt(key, value.toInt())
                                                              : screenWrites::clear(key);
        // An armed fault is triggered only by a real write. Text 7 set to 8 gives triggered, a
        // false answer and one notice; text 7 set to 7 gives not triggered, true and no notice.
        QCOMPARE(faultVfs::triggered(), writes);
        QCOMPARE(kept, !writes);
        QCOMPARE(windowShow::instance()->history(),
                 writes ? QStringList{screenWrites::noticeFor(SQLITE_FULL)} : QStringList{});
        // The same call is repeated next, and it can succeed only with the fault lifted.
        faultVfs::disarm();

        // on a working disk the same call leaves the value the screen asked for
        windowShow::instance()->clearHistory();
        QVERIFY(call == QLatin1String("setString") ? screenWrites::setString(key, value.toString())
                : call == QLatin1String("setInt")  ? screenWrites::setInt(key, value.toInt())
                                                   : screenWrites::clear(key));
        // Rows that write nothing are checked as well: their value must be the starting one, type
        // included.
        QCOMPARE(held(), after);
        QVERIFY(windowShow::instance()->history().isEmpty());
    }

    void theNoticeNamesTheDisk_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("tail");
        const QString full = QStringLiteral(": the disk is full.\nFree some space, then try again.");
        const QString readOnly = QStringLiteral(": the game's folder is read-only.\nLet the game write to it, then try again.");
        const QString other = QStringLiteral(".\nPlease try again.");
        QTest::newRow("full") << SQLITE_FULL << full;
        QTest::newRow("read-only") << SQLITE_READONLY << readOnly;
        // This is an extended code, 1544, whose low byte is the 8 of SQLITE_READONLY. Comparing
        // only with the plain code would give it the general notice.
        QTest::newRow("read-only, its folder") << SQLITE_READONLY_DIRECTORY << readOnly;
        // SQLite reports a journal it cannot create as a failure to open, so this code shares the
        // read-only advice.
        QTest::newRow("a journal that cannot be made") << SQLITE_CANTOPEN << readOnly;
        QTest::newRow("no permission") << SQLITE_PERM << readOnly;
        QTest::newRow("a failing write") << SQLITE_IOERR_WRITE << other;
        QTest::newRow("another game holds the file") << SQLITE_BUSY << other;
    }
    void theNoticeNamesTheDisk()
    {
        QFETCH(int, code);
        QFETCH(QString, tail);
        // The notice can be asked for with an error, which gets the head for a value not saved, or
        // with a bare code and a head of the caller's choice. The tail must be the same in both.
        QCOMPARE(screenWrites::noticeFor(sqlError(QStringLiteral("refused"), code)), screenWrites::notSavedHead + tail);
        QCOMPARE(screenWrites::noticeFor(code, screenWrites::packNotOpenedHead), screenWrites::packNotOpenedHead + tail);
        // Every code in the table counts as a refusal, also those that get only the general
        // advice, such as a busy file.
        QVERIFY(screenWrites::diskRefused(sqlError(QStringLiteral("refused"), code)));
    }

    // a damaged file is not the disk's doing
    void aDamagedFileIsNotADiskRefusal()
    {
        QVERIFY(!screenWrites::diskRefused(sqlError(QStringLiteral("malformed"), SQLITE_CORRUPT)));
        QVERIFY(!screenWrites::diskRefused(sqlError(QStringLiteral("not a database"), SQLITE_NOTADB)));
    }
};

QTEST_MAIN(tst_screenWrites)
#include "tst_screenWrites.moc"
