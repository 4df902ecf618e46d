// A match end to end with the keyboard alone, from the home screen and back (tests/support/
// keysMatch.h): SQUADS, PLAY MATCH, the easiest opponent picked in its drop-down, START, NEXT and
// PLAY, fast forward, RESUME, CONTINUE, the result's CONTINUE and Escape home; in portrait and in
// landscape. The match is played out to its final whistle and its result kept.
#include "clubFixture.h"
#include "rules/data/dbAccess.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "keysHome.h"
#include "keysMatch.h"
#include "rules/match/matchHandOver.h"
#include "matchPresets.h"
#include "screenTest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class tst_e2eMatchKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aMatchByKeys_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("opponent");
        QTest::newRow("portrait, the easiest") << QSize(540, 960) << 0;
        QTest::newRow("landscape, the second") << QSize(1920, 1080) << 1;
    }
    void aMatchByKeys()
    {
        QFETCH(QSize, window);
        QFETCH(int, opponent);
        const QList<presetOpponent> presets = presetOpponents();
        QVERIFY(presets.size() > opponent);
        screenHarness game;
        QVERIFY(game.loaded());
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(keysHome::nameTheClub(game, QStringLiteral("Keys FC")));
        QVERIFY(homeScreen::putAwayNews(game));
        QVERIFY(homeGift::putAway(game));

        // the player's one saved squad: the strongest preset's eleven
        {
            dbAccess info;
            info.OpenDB(dbAccess::infoFile());
            const queryResult rows = info.MultipleSelectWhereAll("preSavedSquads", "*", "squadName ", "NOT ", "NULL");
            info.CloseDB();
            QVERIFY(!rows.empty());
            QStringList players;
            for (std::size_t column = 2; column <= 12; ++column)
                players << entryText(rows.back(), column);
            clubFixture::saveSquad(QStringLiteral("Keys XI"), entryText(rows.back(), 1), players);
        }
        settingsStore::deleteKey(keys::endGame);
        randomSource::seed(77);

        QVERIFY(keysMatch::openTheSetUp(game));
        QVERIFY(keysMatch::choose(game, QStringLiteral("squad2"), opponent));
        QVERIFY(keysMatch::startAndPrepare(game));
        QCOMPARE(matchHandOver::parseTeam(settingsStore::getString(keys::team2)).name, presets.at(opponent).name);
        QVERIFY(keysMatch::playItOut(game));
        const auto result = matchHandOver::parseEndGame(settingsStore::getString(keys::endGame));
        QVERIFY(result);
        QCOMPARE(result->team1Name, QStringLiteral("Keys XI"));
        QCOMPARE(result->team2Name, presets.at(opponent).name);
        game.screenshot(QStringLiteral("e2eMatchKeys-result-%1x%2").arg(window.width()).arg(window.height()));
        QVERIFY(keysMatch::closeTheResultAndGoHome(game));
    }
};

QTEST_MAIN(tst_e2eMatchKeys)
#include "tst_e2eMatchKeys.moc"
