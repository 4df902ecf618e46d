// Matches finished while the game is killed at random moments. A child process (this test run with
// --play) starts as the game does, paying what an earlier run left unpaid, and then plays match
// after match against the first preset opponent: each final whistle records the result (a win or,
// every third match, a loss) and the result panel pays the win. The test kills it at random
// moments, checks the files as the kill left them, runs the start-up payment and checks that every
// recorded win was paid exactly once: never lost, never twice.
#include "match/matchHandOver.h"
#include "match/matchResult.h"
#include "data/platform.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "killedChild.h"
#include "matchPresets.h"
#include "testEnvironment.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTest>

namespace {
// The first preset opponent and the pack its win pays.
const presetOpponent &opponentPreset()
{
    static const presetOpponent first = presetOpponents().value(0);
    return first;
}
const QString &opponentName()
{
    return opponentPreset().name;
}
QString rewardPackId()
{
    return opponentPreset().rewardPack.section(':', 0, 0);
}
int packsPerWin()
{
    return packsOf(opponentPreset().rewardPack)[rewardPackId()];
}

int packsHeld()
{
    return packsIn(settingsStore::getString(keys::myPacks))[rewardPackId()];
}

// The match a final whistle recorded: team 1 is named after the packs held when it kicked off.
struct recorded
{
    int packsBefore = 0;
    bool won = false;
};

std::optional<recorded> lastMatch(QString &problem)
{
    const QString text = settingsStore::getString(keys::endGame);
    if (text.isEmpty())
        return recorded{};
    const auto result = matchHandOver::parseEndGame(text);
    const QStringList name = result ? result->team1Name.split(' ') : QStringList();
    if (!result || name.size() != 2 || result->team2Name != opponentName()) {
        problem = "a result that no match wrote: " + text;
        return std::nullopt;
    }
    return recorded{name.at(1).toInt(), result->team1Goals > result->team2Goals};
}

// The child: the start-up payment, then matches until it is killed.
int playMatches(const QString &userDir)
{
    testEnvironment env(userDir);
    (void)matchResult::payAtStart();
    const QString opponent = opponentName();
    for (int match = 0;; ++match) {
        const int held = packsHeld();
        const bool win = match % 3 != 2;
        const QString text = matchHandOver::formatEndGame(QString("Club %1").arg(held), win ? 2 : 0, opponent, 1);
        if (!matchResult::recordFinalWhistle(text, opponent, win))
            return 2;
        // the result panel opens on CONTINUE and pays the win
        if (win && !matchResult::payUnpaid())
            return 3;
    }
}

QString integrity()
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite); // rolls a killed write back
    sqlStatement s(raw, "PRAGMA integrity_check");
    return s.step() ? s.text(0) : QString();
}
} // namespace

class tst_matchResultKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedAroundTheFinalWhistleAndThePay()
    {
        testEnvironment env;
        const QString opponent = opponentName();
        const matchWin win{opponent, opponentPreset().rewardPack, opponentPreset().rewardCoins};
        // one kind of pack, so that the packs held count the wins
        QVERIFY2(!opponent.isEmpty() && packsOf(win.rewardPack).size() == 1 && packsPerWin() > 0, qPrintable(win.rewardPack));
        QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Club 0", 0, opponent, 0), opponent, false));

        QRandomGenerator moments(7319);
        int kills = 0;
        int finishedAlone = 0;
        int unpaidAtKill = 0;
        int violations = 0;
        int restarts = 0;
        for (int run = 0; run < 220; ++run) {
            const killedChild child = killedChild::run({"--play", env.userDir()}, moments, 20000, 160000);
            QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
            ++(child.killed ? kills : finishedAlone);
            const QString when = QString("after run %1").arg(run);

            // as the kill left it: the result and its win were written together
            QCOMPARE(integrity(), QString("ok"));
            QString problem;
            const auto match = lastMatch(problem);
            QVERIFY2(match, qPrintable(problem + " " + when));
            const QList<matchWin> unpaid = matchResult::unpaidWins();
            const int held = packsHeld();
            const int owed = match->packsBefore + (match->won ? packsPerWin() : 0);
            auto violated = [&](bool bad, const char *what) {
                if (!bad)
                    return;
                ++violations;
                qWarning("%s %s: %d packs held, the match began with %d, %s, %d unpaid", what, qPrintable(when), held,
                         match->packsBefore, match->won ? "a win" : "a loss", int(unpaid.size()));
            };
            if (!unpaid.isEmpty()) {
                ++unpaidAtKill;
                violated(unpaid != QList<matchWin>{win}, "not the recorded win unpaid");
                violated(!match->won, "a win unpaid after a loss");
                violated(held != match->packsBefore, "an unpaid win already paid");
            } else {
                violated(held != owed, "the recorded wins not paid once each");
            }

            // the next start pays what is due, once, and says so
            const QString notice = matchResult::payAtStart();
            ++restarts;
            violated(notice != (unpaid.isEmpty() ? QString() : matchResult::paidNotice(opponent)), "the start's notice is wrong");
            violated(matchResult::unpaid().has_value(), "a win left unpaid by the start");
            violated(packsHeld() != owed, "the start did not pay the win once");
            violated(matchResult::payUnpaid(), "a second payment paid");
            violated(packsHeld() != owed, "a second payment granted");
            if (violations > 0)
                break;
            // a long career: the club starts over, so the inventory stays a fair size
            if (packsHeld() > 300) {
                settingsStore::setString(keys::myPacks, QString());
                QVERIFY(matchResult::recordFinalWhistle(matchHandOver::formatEndGame("Club 0", 0, opponent, 0), opponent, false));
            }
        }
        qInfo("%d kills, %d runs ended before their kill, %d wins left unpaid by a kill and paid at the restart, "
              "%d restarts, %d violations",
              kills, finishedAlone, unpaidAtKill, restarts, violations);
        QCOMPARE(violations, 0);
        QVERIFY2(kills >= 150, qPrintable(QString("only %1 kills").arg(kills)));
        // the kills came between a final whistle and its payment too, which the restart then paid
        QVERIFY2(unpaidAtKill > 0, "no kill came between a final whistle and its payment");
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // a line per payment would drown the figures
    QLoggingCategory::setFilterRules(QStringLiteral("zembra.*.debug=false\nzembra.*.info=false"));
    if (argc == 3 && qstrcmp(argv[1], "--play") == 0)
        return playMatches(QString::fromLocal8Bit(argv[2]));
    tst_matchResultKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_matchResultKill.moc"
