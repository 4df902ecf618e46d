/*
 * Checks the tactic scale from -5 to 5: the coloured label of a value, the step from a slider's
 * decimal value to a whole tactic, and the random tactic of an opponent. The first two are tables
 * of inputs and expected results. The opponent's draw is tested with scripted numbers for its
 * exact range, then with a seeded source for its spread, and its result is passed back through the
 * labels.
 */
#include "rules/match/matchTactic.h"
#include "scriptedRandom.h"

#include <QTest>

#include <QSet>

#include <limits>

// The tactic scale: its labels at every border, the slider's truncation and the opponent's draw.
class tst_matchTactic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The bands are -5 and below, -4 to -2, -1 to 1, 2 to 4, and 5 and above. The smallest and
    // largest int show that the outer two are open, so a label exists for values off the scale
    // too.
    void labels_data()
    {
        QTest::addColumn<int>("tactic");
        QTest::addColumn<QString>("label");
        // The colour markup is part of the returned label, so a changed colour fails the test just
        // as a changed word does.
        const QString bus = QStringLiteral("<color=#ff0000>PARK THE BUS</color>");
        const QString defensive = QStringLiteral("<color=#ff5050>DEFENSIVE</color>");
        const QString neutral = QStringLiteral("<color=orange>NEUTRAL</color>");
        const QString attacking = QStringLiteral("<color=#99ff66>ATTACKING</color>");
        const QString allOut = QStringLiteral("<color=#00ff00>ALL OUT ATTACK</color>");
        QTest::newRow("far below") << std::numeric_limits<int>::min() << bus;
        QTest::newRow("-6") << -6 << bus;
        QTest::newRow("-5") << -5 << bus;
        QTest::newRow("-4") << -4 << defensive;
        QTest::newRow("-3") << -3 << defensive;
        QTest::newRow("-2") << -2 << defensive;
        QTest::newRow("-1") << -1 << neutral;
        QTest::newRow("0") << 0 << neutral;
        QTest::newRow("1") << 1 << neutral;
        QTest::newRow("2") << 2 << attacking;
        QTest::newRow("3") << 3 << attacking;
        QTest::newRow("4") << 4 << attacking;
        QTest::newRow("5") << 5 << allOut;
        QTest::newRow("6") << 6 << allOut;
        QTest::newRow("far above") << std::numeric_limits<int>::max() << allOut;
    }
    void labels()
    {
        QFETCH(int, tactic);
        QFETCH(QString, label);
        QCOMPARE(matchTactic::label(tactic), label);
    }

    void sliderTruncatesTowardZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("tactic");
        QTest::newRow("0") << 0.0 << 0;
        // This row and the next rule out other roundings: rounding to nearest would give 1 and -1,
        // and rounding down would turn -0.99 into -1.
        QTest::newRow("0.99") << 0.99 << 0;
        QTest::newRow("-0.99") << -0.99 << 0;
        QTest::newRow("1.5") << 1.5 << 1;
        QTest::newRow("-1.5") << -1.5 << -1;
        QTest::newRow("2.7") << 2.7 << 2;
        QTest::newRow("-2.7") << -2.7 << -2;
        QTest::newRow("4.999") << 4.999 << 4;
        QTest::newRow("-4.999") << -4.999 << -4;
        QTest::newRow("5") << 5.0 << 5;
        QTest::newRow("-5") << -5.0 << -5;
        QTest::newRow("whole 3") << 3.0 << 3;
        // a slider never goes past its ends; a value that did stays at the end it passed
        QTest::newRow("past the top") << 7.4 << 5;
        QTest::newRow("past the bottom") << -9.0 << -5;
        // 1e300 does not fit an int, and C++ leaves such a conversion undefined, so the value has
        // to be limited while it is still a double.
        QTest::newRow("huge") << 1e300 << 5;
        // NaN compares false with both ends, so limiting by comparison does not catch it; it must
        // come out as the neutral 0.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void sliderTruncatesTowardZero()
    {
        QFETCH(double, value);
        QFETCH(int, tactic);
        QCOMPARE(matchTactic::fromSlider(value), tactic);
    }

    // Every scripted number the draw can give comes back as the tactic, drawn once with -3..3; the
    // label of the opponent's tactic is never one of the two extremes.
    void opponentDraw()
    {
        // The loop stops before 3 because the upper bound of the range is left out, which makes 2
        // the highest tactic an opponent can get.
        for (int scripted = -3; scripted < 3; ++scripted) {
            scriptedRandom random({scripted});
            const int tactic = matchTactic::drawOpponent(random);
            QCOMPARE(tactic, scripted);
            QVERIFY2(random.faults().isEmpty(), qPrintable(random.faults().join(u'\n')));
            QCOMPARE(random.ranges(), QStringList{QStringLiteral("-3..3")});
            QCOMPARE(random.remaining(), 0);
            const QString label = matchTactic::label(tactic);
            // The draw stays within -3..2, so its labels run from DEFENSIVE to ATTACKING; the
            // extremes begin at -5 and 5.
            QVERIFY2(!label.contains(QLatin1String("PARK THE BUS")), qPrintable(label));
            QVERIFY2(!label.contains(QLatin1String("ALL OUT ATTACK")), qPrintable(label));
        }
        // the game's own source stays inside -3..2 and reaches both ends
        seededRandom seeded(19);
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int tactic = matchTactic::drawOpponent(seeded);
            QVERIFY2(tactic >= -3 && tactic <= 2, qPrintable(QString::number(tactic)));
            seen.insert(tactic);
        }
        // Six distinct values, each already checked to lie in -3..2, mean that every tactic in the
        // range came up.
        QCOMPARE(seen.size(), 6);
    }
};

QTEST_GUILESS_MAIN(tst_matchTactic)
#include "tst_matchTactic.moc"
