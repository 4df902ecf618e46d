#include "app/gameStartup.h"
#include "rules/cards/pictureServer.h"
#include "testEnvironment.h"

#include <QGuiApplication>
#include <QTest>
#include <vector>

// The game started with picture server options: the options reach the picture addresses.
class tst_startupOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theCommandLineNamesThePictureServer()
    {
        testEnvironment env;
        qputenv("ZEMBRA_NATIONS_URL", "http://from-env.example/nations/");
        gameStartup::prepare(*qGuiApp, true);
        QCOMPARE(pictureServer::address(pictureServer::kind::player, "p5").toString(),
                 QString("http://127.0.0.1:8000/players/p5.png?v=9"));
        QCOMPARE(pictureServer::address(pictureServer::kind::club, "9").toString(),
                 QString("http://127.0.0.1:8000/clubs/9.png"));
        // an option that was not given leaves the environment's choice
        QCOMPARE(pictureServer::baseAddress(pictureServer::kind::nation), QString("http://from-env.example/nations/"));
        qunsetenv("ZEMBRA_NATIONS_URL");
        pictureServer::reset();
    }
};

int main(int argc, char *argv[])
{
    // the application sees the game's options; the test runner sees only its own
    std::vector<char *> game(argv, argv + argc);
    char players[] = "--players-url=http://127.0.0.1:8000/players";
    char clubs[] = "--clubs-url";
    char clubsValue[] = "http://127.0.0.1:8000/clubs/";
    game.insert(game.begin() + 1, {players, clubs, clubsValue});
    int gameArgc = int(game.size());
    game.push_back(nullptr);
    QGuiApplication app(gameArgc, game.data());
    tst_startupOptions test;
    return QTest::qExec(&test, 1, argv);
}

#include "tst_startupOptions.moc"
