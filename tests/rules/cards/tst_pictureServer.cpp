/*
 * Checks how picture addresses are put together and where their settings come from. A base address
 * is taken from the value set in the program, else from the environment, else from the config
 * file, else from the bundled pictures. address() then adds the id and the suffix of its kind, or
 * gives an empty URL for an id it refuses. Choices and environment variables last beyond the call
 * that sets them, so cleanup() drops them after each test.
 */
#include "rules/cards/pictureServer.h"
#include "rules/data/platform.h"
#include "testEnvironment.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Sets an environment variable for one scope.
struct scopedEnv
{
    QByteArray name;
    // The variable is visible to the whole process until the scope ends. The destructor removes it
    // and does not bring back an earlier value.
    scopedEnv(const char *n, const QByteArray &value) : name(n) { qputenv(n, value); }
    ~scopedEnv() { qunsetenv(name.constData()); }
};

void writeConfig(const QMap<QString, QVariant> &values)
{
    QSettings config(pictureServer::configFile(), QSettings::IniFormat);
    // Keys go under the pictures group. Those written by an earlier call stay in the file unless
    // they are given again.
    for (auto it = values.begin(); it != values.end(); ++it)
        config.setValue("pictures/" + it.key(), it.value());
    // Writes the values out, so that pictureServer finds them when it reads the file.
    config.sync();
}
} // namespace

class tst_pictureServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // QtTest runs this after failed tests too, so a base address or variable left behind by
        // one test cannot decide the addresses of the next.
        pictureServer::reset();
        for (const char *name : {"ZEMBRA_PLAYERS_URL", "ZEMBRA_NATIONS_URL", "ZEMBRA_CLUBS_URL"})
            qunsetenv(name);
    }

    void theBundledPicturesAreTheDefaultServer()
    {
        testEnvironment env;
        QTemporaryDir packaged;
        // The folder stays empty: the test only compares addresses and reads no picture.
        platform::setPackagedDataDir(packaged.path());
        const QString root = QUrl::fromLocalFile(packaged.path()).toString();
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::player), root + "/pictures/players/");
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::nation), root + "/pictures/nations/");
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::club), root + "/pictures/clubs/");

        // a file address still carries the player suffix and reaches the file without it
        const QUrl player = pictureServer::address(pictureServer::kind::player, "p77");
        QCOMPARE(player.scheme(), QString("file"));
        QCOMPARE(player.query(), QString("v=9"));
        QCOMPARE(player.toLocalFile(), packaged.path() + "/pictures/players/p77.png");
    }

    void theAddressesEndInTheirSuffixes()
    {
        testEnvironment env;
        pictureServer::setBaseAddress(pictureServer::kind::player, "http://pics.example/players/");
        pictureServer::setBaseAddress(pictureServer::kind::nation, "http://pics.example/nations");
        pictureServer::setBaseAddress(pictureServer::kind::club, "http://pics.example/clubs/");
        // Only player addresses carry the query v=9; those of nations and clubs end in .png.
        QCOMPARE(pictureServer::address(pictureServer::kind::player, "1234").toString(),
                 QString("http://pics.example/players/1234.png?v=9"));
        QCOMPARE(pictureServer::address(pictureServer::kind::player, "p1234").toString(),
                 QString("http://pics.example/players/p1234.png?v=9"));
        // a base written without its closing slash gets one
        QCOMPARE(pictureServer::address(pictureServer::kind::nation, "52").toString(),
                 QString("http://pics.example/nations/52.png"));
        QCOMPARE(pictureServer::address(pictureServer::kind::club, "112658").toString(),
                 QString("http://pics.example/clubs/112658.png"));
    }

    void anIdFromTheDataCannotLeaveItsFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("accepted");
        // The accepted rows use letters, digits, dash and underscore. The refused signs have a
        // meaning in an address: dots and slashes can change the folder, a question mark or #
        // would cut off the .png ending, and % can hide another character.
        QTest::newRow("digits") << "1234" << true;
        QTest::newRow("figure") << "p1234" << true;
        QTest::newRow("dash and underscore") << "a-b_c" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../../secret" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("query") << "12?x=1" << false;
        QTest::newRow("fragment") << "12#x" << false;
        QTest::newRow("encoded dot") << "%2e%2e" << false;
        QTest::newRow("blank") << "1 2" << false;
        QTest::newRow("other host") << "@evil.example" << false;
        // 65 characters are too many, but the longest accepted row has 5, so this table does not
        // pin down the exact limit.
        QTest::newRow("too long") << QString(65, 'a') << false;
    }
    void anIdFromTheDataCannotLeaveItsFolder()
    {
        QFETCH(QString, id);
        QFETCH(bool, accepted);
        testEnvironment env;
        pictureServer::setBaseAddress(pictureServer::kind::club, "http://pics.example/clubs/");
        const QUrl address = pictureServer::address(pictureServer::kind::club, id);
        // A refused id gives an empty URL, so the address text is compared only in the accepted
        // rows.
        QCOMPARE(!address.isEmpty(), accepted);
        if (accepted)
            QCOMPARE(address.toString(), "http://pics.example/clubs/" + id + ".png");
    }

    void theCommandLineBeatsTheEnvironmentWhichBeatsTheConfigFile()
    {
        testEnvironment env;
        writeConfig({{"players", "http://from-file.example/p/"}, {"clubs", "http://from-file.example/c/"}});
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::player), QString("http://from-file.example/p/"));
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::club), QString("http://from-file.example/c/"));
        // The file names no address for nations, so that kind falls through to the bundled
        // pictures, which are local files.
        QVERIFY(pictureServer::baseAddress(pictureServer::kind::nation).startsWith("file:"));

        // Stays set to the end of the test, so it is there to fall back on once the value set in
        // the program is taken away again.
        scopedEnv players("ZEMBRA_PLAYERS_URL", "http://from-env.example/p");
        // The same kind was answered from the file a moment ago, yet the variable wins at once:
        // the sources are consulted again on each call. The missing closing slash is added here
        // too.
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::player), QString("http://from-env.example/p/"));
        // Each kind is resolved by itself, so the variable for players leaves the clubs with the
        // file.
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::club), QString("http://from-file.example/c/"));

        pictureServer::setBaseAddress(pictureServer::kind::player, "http://127.0.0.1:8000/players/");
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::player), QString("http://127.0.0.1:8000/players/"));
        // forgetting the choice falls back to the next source
        pictureServer::setBaseAddress(pictureServer::kind::player, QString());
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::player), QString("http://from-env.example/p/"));
    }

    void theTimeoutAndTheLimitsAreSettings()
    {
        testEnvironment env;
        // Without a config entry the three settings have their defaults; the file written below is
        // picked up without a reset.
        QCOMPARE(pictureServer::transferTimeoutMs(), pictureServer::defaultTimeoutMs);
        QCOMPARE(pictureServer::maxPictureBytes(), pictureServer::defaultMaxBytes);
        QCOMPARE(pictureServer::maxPictureSide(), pictureServer::defaultMaxSide);
        writeConfig({{"timeoutMs", 2500}, {"maxBytes", 100000}, {"maxSide", 1024}});
        QCOMPARE(pictureServer::transferTimeoutMs(), 2500);
        QCOMPARE(pictureServer::maxPictureBytes(), qint64(100000));
        QCOMPARE(pictureServer::maxPictureSide(), 1024);
        // nonsense in the file keeps the defaults
        writeConfig({{"timeoutMs", "soon"}, {"maxBytes", -5}, {"maxSide", 0}});
        // The second writeConfig() replaced all three usable values with a text that is no number,
        // a negative number and a zero, so 2500, 100000 and 1024 are gone and each setting is back
        // at its default.
        QCOMPARE(pictureServer::transferTimeoutMs(), pictureServer::defaultTimeoutMs);
        QCOMPARE(pictureServer::maxPictureBytes(), pictureServer::defaultMaxBytes);
        QCOMPARE(pictureServer::maxPictureSide(), pictureServer::defaultMaxSide);
        pictureServer::setTransferTimeoutMs(300);
        // A timeout set in the program wins over the file, which still holds the unusable text at
        // this point.
        QCOMPARE(pictureServer::transferTimeoutMs(), 300);
    }
};

QTEST_GUILESS_MAIN(tst_pictureServer)
#include "tst_pictureServer.moc"
