// The whole game by the keyboard alone, on a desktop window, from a first start: the club named,
// the day's panels put away, a pack opened and saved, a squad built and saved, a challenge solved
// and its reward collected, and a match played at full speed-up with the squad just saved; back on
// the home screen after each. Nothing is tapped. What the club ends with is read from its file.
#include "sbcFixture.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "keysChallenge.h"
#include "keysHome.h"
#include "keysMatch.h"
#include "keysPacks.h"
#include "keysSquad.h"
#include "rules/match/matchHandOver.h"
#include "screenTest.h"

#include <QQuickItem>
#include <QTest>

#include <map>

namespace {
QStringList namesIn(const char *table, const char *column)
{
    sqlConnection raw(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readOnly);
    sqlStatement s(raw, QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)));
    QStringList names;
    while (s.step())
        names << s.text(0);
    return names;
}

} // namespace

class tst_e2eKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theGameByKeysAlone()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        QVERIFY(game.resize(1280, 720));
        QVERIFY(keysHome::freeTheHome(game, QStringLiteral("Keyboard Athletic")));
        QCOMPARE(settingsStore::getString(keys::clubName), QStringLiteral("Keyboard Athletic"));

        QVERIFY(keysPacks::openAPackAndSaveIt(game, QStringLiteral("First Keys")));
        QCOMPARE(namesIn("savedPacks", "packName"), QStringList{QStringLiteral("First Keys")});

        keysSquad::ownCardsForEverySlot();
        QVERIFY(keysSquad::buildAndSaveASquad(game, QStringLiteral("Keys Eleven")));
        QCOMPARE(namesIn("savedSquads", "squadName"), QStringList{QStringLiteral("Keys Eleven")});

        const QList<QPair<QString, QString>> plan = sbcFixture::firstChallengePlan();
        QCOMPARE(plan.size(), 11);
        std::map<QString, qint64> before;
        for (const auto &[slot, card] : plan)
            before[card] = sbcFixture::copies(card);
        QVERIFY(keysChallenge::solveAChallenge(game, {"main1", "sub1", "sbc1"}, plan));
        QVERIFY(sbcFixture::solved().contains(QStringLiteral("sbc1:-:sub1")));
        // each of the eleven went from the club once
        for (const auto &[slot, card] : plan)
            QCOMPARE(sbcFixture::copies(card), before[card] - 1);

        settingsStore::deleteKey(keys::endGame);
        randomSource::seed(41);
        QVERIFY(keysMatch::playAMatch(game, 0));
        const auto result = matchHandOver::parseEndGame(settingsStore::getString(keys::endGame));
        QVERIFY(result);
        QCOMPARE(result->team1Name, QStringLiteral("Keys Eleven"));
        QCOMPARE(game.screen()->objectName(), QStringLiteral("StartScene"));
    }
};

QTEST_MAIN(tst_e2eKeys)
#include "tst_e2eKeys.moc"
