// Every action that changes the player's data, killed at random moments. For each action the
// child program (killChild) repeats the action step after step through the game's own entry
// points and tells which steps it has committed; the test kills it with SIGKILL at moments drawn
// from a seeded random, spread over the child's start and its next six steps, starts the game
// again where the game would (the check of the saved file, the unpaid win, the torn pack, the
// challenge lists), and after every kill and every start compares the whole of saved19.db with
// what the committed steps must have left: nothing lost (every committed grant is there), nothing
// twice (no grant doubled, no card both in a torn pack and the collection), the inventory and
// collection exact, and PRAGMA integrity_check ok. A kill may leave the step it cut off out, in,
// or (for a step that commits twice: a pack torn and then delivered, a win recorded and then paid,
// a last challenge solved and then its sub-category paid) half done, which the next start finishes.
#include "killActions.h"
#include "killedChild.h"
#include "testEnvironment.h"

#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

struct figures
{
    QString action;
    int runs = 0;
    int kills = 0;
    int finishedAlone = 0;
    int steps = 0;           // steps committed in all
    int killedInStep = 0;    // kills that cut a step off before its commit
    int committedUnsaid = 0; // kills between a step's commit and its line
    int midway = 0;          // kills that left a step half done
    int starts = 0;          // starts of the game in the test
    int startsFinishing = 0; // of them, starts that finished a half-done step
    int violations = 0;
    qint64 startUs = 0;
    qint64 stepUs = 0;
    qint64 ms = 0;
};

std::vector<figures> &summary()
{
    static std::vector<figures> rows;
    return rows;
}

// One line of what the child wrote, split.
struct childLine
{
    QString word;
    int step = -1;
    QString data;
};

QList<childLine> linesOf(const QByteArray &output)
{
    QList<QByteArray> raw = output.split('\n');
    raw.removeLast(); // what follows the last "\n": empty, or a line the kill cut off
    QList<childLine> lines;
    for (const QByteArray &line : raw) {
        const QString text = QString::fromUtf8(line);
        childLine l;
        l.word = text.section(QLatin1Char(' '), 0, 0);
        l.step = text.section(QLatin1Char(' '), 1, 1).toInt();
        l.data = text.section(QLatin1Char(' '), 2);
        lines << l;
    }
    return lines;
}

// One player's data folder and what it must hold.
class lane
{
public:
    lane(const killAction &action, const QString &userDir, quint32 seed) : m_action(action), m_userDir(userDir), m_seeds(seed)
    {
        m_figures.action = action.name;
    }

    clubState expected;    // with every committed step whole
    int committed = 0;     // steps whose first commit is in the file
    bool midway = false;   // the last of them is half done: the file holds midwayState
    clubState midwayState;

    figures &counts() { return m_figures; }

    // Runs the child until its end or the kill, and checks what it left. "" when all held.
    QString run(const killedChild::moment &when, int steps = -1, QByteArray *output = nullptr)
    {
        const QStringList arguments{m_action.name, m_userDir, QString::number(committed),
                                    QString::number(m_seeds.generate64()), QString::number(steps)};
        const killedChild child = killedChild::runProgram(QStringLiteral(ZEMBRA_KILL_CHILD), arguments, when, 60000);
        const QString label = QStringLiteral("run %1 from step %2").arg(m_figures.runs).arg(committed);
        ++m_figures.runs;
        if (!child.failure.isEmpty())
            return label + QStringLiteral(": ") + child.failure;
        ++(child.killed ? m_figures.kills : m_figures.finishedAlone);
        if (output)
            *output = child.output;

        // which steps began and which were committed, by the child's word
        std::map<int, QString> data;
        int began = -1;
        int done = -1;
        qint64 lastDoneUs = 0;
        for (const childLine &line : linesOf(child.output)) {
            if (line.word == QLatin1String("done")) {
                // "done <step> <us since ready>"; a child's first step also warms its caches
                if (done >= 0)
                    m_stepTimes.push_back(line.data.toLongLong() - lastDoneUs);
                lastDoneUs = line.data.toLongLong();
            }
            if (line.word == QLatin1String("begin")) {
                if (line.step != (began < 0 ? committed : began + 1) || done != began)
                    return label + QStringLiteral(": began step %1 out of turn").arg(line.step);
                began = line.step;
                data[line.step] = line.data;
            } else if (line.word == QLatin1String("done")) {
                if (line.step != began)
                    return label + QStringLiteral(": finished step %1 it had not begun").arg(line.step);
                done = line.step;
            }
        }
        if (!child.killed && began != done)
            return label + QStringLiteral(": ended inside step %1").arg(began);

        // what the file may hold: every step said done, and the one begun after them out, in or half done
        std::vector<clubState> whole{expected}; // whole[k]: the first committed + k steps whole
        for (int step = committed; step <= std::max(began, done); ++step) {
            clubState next = whole.back();
            m_action.apply(next, step, data[step]);
            whole.push_back(next);
        }
        struct candidate
        {
            int steps;
            bool half;
            clubState state;
        };
        std::vector<candidate> candidates;
        if (began > done) {
            candidates.push_back({began + 1, false, whole.at(std::size_t(began + 1 - committed))});
            clubState half = whole.at(std::size_t(began - committed));
            if (m_action.applyFirst && m_action.applyFirst(half, began, data[began]))
                candidates.push_back({began + 1, true, half});
        }
        if (done >= 0) {
            candidates.push_back({done + 1, false, whole.at(std::size_t(done + 1 - committed))});
        } else {
            candidates.push_back({committed, false, expected});
            if (midway)
                candidates.push_back({committed, true, midwayState});
        }

        const clubState found = clubState::read();
        for (const candidate &c : candidates) {
            if (found != c.state)
                continue;
            if (began > done)
                ++(c.steps == began ? m_figures.killedInStep : c.half ? m_figures.midway : m_figures.committedUnsaid);
            m_figures.steps += c.steps - committed;
            expected = whole.at(std::size_t(c.steps - committed));
            committed = c.steps;
            midway = c.half;
            if (midway)
                midwayState = c.state;
            return {};
        }
        ++m_figures.violations;
        return label + QStringLiteral(" (steps begun to %1, said done to %2): ").arg(began).arg(done)
               + clubState::difference(found, candidates.front().state);
    }

    // The game started again in this process, twice: the first start finishes a half-done step
    // and changes nothing else, the second changes nothing at all.
    QString start()
    {
        const clubState before = clubState::read();
        const QString notice = killActions::startUp(m_action);
        ++m_figures.starts;
        if (midway)
            ++m_figures.startsFinishing;
        midway = false;
        QString problem;
        if (const clubState after = clubState::read(); after != expected)
            problem = QStringLiteral("the start left ") + clubState::difference(after, expected);
        else if (m_action.afterStart)
            problem = m_action.afterStart(before, notice);
        else if (!notice.isEmpty())
            problem = QStringLiteral("the start told \"%1\"").arg(notice);
        if (problem.isEmpty()) {
            if (const QString again = killActions::startUp(m_action); !again.isEmpty())
                problem = QStringLiteral("the second start told \"%1\"").arg(again);
            else if (const clubState after = clubState::read(); after != expected)
                problem = QStringLiteral("the second start left ") + clubState::difference(after, expected);
        }
        if (!problem.isEmpty())
            ++m_figures.violations;
        return problem;
    }

    // The action's own care between runs (more packs, a new round), checked like any change.
    QString between()
    {
        if (!m_action.between)
            return {};
        m_action.between(expected, committed);
        if (const clubState after = clubState::read(); after != expected) {
            ++m_figures.violations;
            return QStringLiteral("between the runs: ") + clubState::difference(after, expected);
        }
        return {};
    }

    // A step's time: the mean of the steps seen, the slowest and quickest tenth left out.
    [[nodiscard]] qint64 stepTime() const
    {
        std::vector<qint64> times = m_stepTimes;
        std::sort(times.begin(), times.end());
        const std::size_t cut = times.size() / 10;
        qint64 sum = 0;
        for (std::size_t i = cut; i < times.size() - cut; ++i)
            sum += times[i];
        return times.size() > 2 * cut ? std::max<qint64>(sum / qint64(times.size() - 2 * cut), 50) : 1000;
    }

private:
    std::vector<qint64> m_stepTimes;
    const killAction &m_action;
    QString m_userDir;
    QRandomGenerator m_seeds;
    figures m_figures;
};

} // namespace

class tst_killHarness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedAtRandomMoments_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("kills");
        QTest::addColumn<quint32>("seed");
        // the kills must also find the step half done, for the actions that commit twice
        QTest::addColumn<bool>("halfDoneSeen");
        const auto row = [](const char *name, int kills, quint32 seed, bool halfDone) {
            QTest::newRow(name) << QString::fromLatin1(name) << kills << seed << halfDone;
        };
        row("pack tear and delivery", 120, 4242, true);
        row("saved pack", 100, 5151, false);
        row("squad", 100, 6262, false);
        row("club reset", 100, 1919, false);
        row("challenge submit", 100, 6161, false);
        row("sub-category completion", 150, 1911, true);
        row("match reward", 120, 7319, true);
        row("daily gift", 100, 2412, false);
        row("promotion reward", 100, 3030, false);
        row("rename", 100, 8080, false);
    }

    void killedAtRandomMoments()
    {
        QFETCH(QString, action);
        QFETCH(int, kills);
        QFETCH(quint32, seed);
        QFETCH(bool, halfDoneSeen);
        QElapsedTimer clock;
        clock.start();

        testEnvironment env;
        gameClock::setToday(killActions::today());
        const killAction *a = killActions::find(action);
        QVERIFY(a);
        (void)killActions::startUp(*a); // the first start puts the files in place
        a->prepare();
        (void)killActions::startUp(*a);
        lane player(*a, env.userDir(), seed);
        player.expected = clubState::read();
        QCOMPARE(player.expected.integrity, QStringLiteral("ok"));

        // two whole runs of a few steps say how long the child takes to start (the quicker of the
        // two: the machine may be busy); how long a step takes is learnt from every run
        figures &f = player.counts();
        f.startUs = std::numeric_limits<qint64>::max();
        QString problem;
        for (int calibration = 0; calibration < 2; ++calibration) {
            QElapsedTimer runClock;
            runClock.start();
            QByteArray output;
            problem = player.run({-1, {}}, 8, &output);
            const qint64 runUs = runClock.nsecsElapsed() / 1000;
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            const QList<childLine> lines = linesOf(output);
            QVERIFY2(!lines.isEmpty() && lines.last().word == QLatin1String("steps"), output.constData());
            // "steps <us>": the time the steps took after the start
            f.startUs = std::min<qint64>(f.startUs, std::max<qint64>(runUs - lines.last().step, 1000));
            QVERIFY2((problem = player.start()).isEmpty(), qPrintable(problem));
            QVERIFY2((problem = player.between()).isEmpty(), qPrintable(problem));
        }
        QVERIFY(player.committed > 0);

        // the kills: over the child's start and its next six steps
        QRandomGenerator moments(seed);
        while (f.kills < kills) {
            QVERIFY2(f.runs < 4 * kills, "too few runs were killed");
            f.stepUs = player.stepTime();
            const qint64 at = moments.bounded(f.startUs + 6 * f.stepUs);
            const killedChild::moment when = at < f.startUs ? killedChild::moment{at, {}}
                                                            : killedChild::moment{at - f.startUs, "ready"};
            problem = player.run(when);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            // every other time the test starts the game; the other times the next child does
            const bool roundDone = a->roundLength > 0 && player.committed % a->roundLength == 0;
            if (f.runs % 2 == 0 || (player.midway && roundDone))
                QVERIFY2((problem = player.start()).isEmpty(), qPrintable(problem));
            if (!player.midway)
                QVERIFY2((problem = player.between()).isEmpty(), qPrintable(problem));
        }
        QVERIFY2((problem = player.start()).isEmpty(), qPrintable(problem));
        f.ms = clock.elapsed();
        summary().push_back(f);
        qInfo("%s: %d kills, %d runs ended before their kill, %d steps committed, %d kills inside a step, "
              "%d between a commit and its line, %d left a step half done, %d starts (%d finished a step), "
              "%d violations; a start takes %lld us, a step %lld us; %lld ms",
              qPrintable(action), f.kills, f.finishedAlone, f.steps, f.killedInStep, f.committedUnsaid, f.midway,
              f.starts, f.startsFinishing, f.violations, f.startUs, f.stepUs, f.ms);

        // the kills fell all along the way: inside steps (one in twenty at least: the promotion's steps
        // last a third of a millisecond beside a start of twenty, and a busy machine draws fewer there),
        // and with the action going on run after run
        QVERIFY2(f.killedInStep >= kills / 20, qPrintable(QStringLiteral("only %1 kills fell inside a step").arg(f.killedInStep)));
        QVERIFY2(f.steps >= 10, qPrintable(QStringLiteral("only %1 steps were committed").arg(f.steps)));
        if (halfDoneSeen)
            QVERIFY2(f.midway > 0, "no kill fell between a step's two commits");
    }

    // The results screen puts a pack's cards into the club as it opens and tells the high score
    // only once it has shown them all: a game killed in between keeps the pack's score with its
    // cards, whether the pack beat the high score or not.
    void killedBetweenTheCardsAndTheHighScore_data()
    {
        QTest::addColumn<int>("highScore");
        QTest::newRow("the packs beat the high score") << 0;
        QTest::newRow("no pack beats it") << 1000000000;
    }
    void killedBetweenTheCardsAndTheHighScore()
    {
        QFETCH(int, highScore);
        testEnvironment env;
        gameClock::setToday(killActions::today());
        const killAction *a = killActions::find(QStringLiteral("pack results"));
        QVERIFY(a);
        (void)killActions::startUp(*a);
        settingsStore::setInt(keys::HighScore, highScore);
        lane player(*a, env.userDir(), 2027);
        player.expected = clubState::read();
        for (int kill = 1; kill <= 3; ++kill) {
            const int step = player.committed;
            QString problem = player.run({0, QStringLiteral("delivered %1").arg(step).toUtf8()}, 1);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QCOMPARE(player.counts().kills, kill); // killed there, not after the high score
            QCOMPARE(player.committed, step + 1);  // the cards are in the club
            QVERIFY2((problem = player.start()).isEmpty(), qPrintable(problem));
        }
        if (highScore == 0)
            QVERIFY(settingsStore::getInt(keys::HighScore) > 0);
        else
            QCOMPARE(settingsStore::getInt(keys::HighScore), highScore);
    }

    void cleanupTestCase()
    {
        int kills = 0;
        int violations = 0;
        qint64 ms = 0;
        for (const figures &f : summary()) {
            kills += f.kills;
            violations += f.violations;
            ms += f.ms;
        }
        qInfo("%d kills over %d actions, %d violations, %lld ms", kills, int(summary().size()), violations, ms);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zembra.*.debug=false\nzembra.*.info=false"));
    tst_killHarness test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killHarness.moc"
