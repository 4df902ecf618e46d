/*
 * Checks the squad arithmetic and the save rules on plain values, with no database or squad model
 * behind them. Most tests come in pairs: the _data function fills a table, and the test of the
 * same name runs once per row, fetching columns by name, so a column's name and type must agree in
 * both. Ratings are covered from the half-even rounding up to the gauge's number, colour and fill.
 * The save checks cover first whether a squad may be saved, then whether saving must ask.
 */
#include "rules/squad/squadRules.h"
#include "rules/data/nameRules.h"

#include <QTest>

namespace {
// The parentheses matter: QList<int>{times, rating} would be a list of two numbers instead of one
// number repeated.
QList<int> repeat(int rating, int times)
{
    return QList<int>(times, rating);
}
} // namespace

class tst_squadRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the worked numbers T is the sum, A is T / 11, E is the sum of what each rating has above
    // A, and S is T + E. S is rounded, divided by 11 and rounded again. For 75 to 85, T = 880, A =
    // 80, E = 15, S = 895, and 895 / 11 = 81.36 gives 81.
    void ratingOfTheFilledSlots_data()
    {
        QTest::addColumn<QList<int>>("ratings");
        QTest::addColumn<int>("rating");
        QTest::newRow("eleven 80s") << repeat(80, 11) << 80;
        // T = 890, S = 899.09 -> 899, 899 / 11 = 81.73
        QTest::newRow("ten 80s and a 90") << (repeat(80, 10) << 90) << 82;
        QTest::newRow("ten 83s and a 99") << (repeat(83, 10) << 99) << 86;
        // T = 99, A = 9, E = 90, S = 189, 189 / 11 = 17.18
        QTest::newRow("one 99 alone") << QList<int>{99} << 17;
        // only the five above the average of 80 add their excess
        QTest::newRow("75 to 85") << QList<int>{75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85} << 81;
        // The excess is measured against the average of the whole squad; a running average would
        // make the result depend on the order.
        QTest::newRow("75 to 85 in another order") << QList<int>{85, 75, 84, 76, 83, 77, 82, 78, 81, 79, 80} << 81;
        // the divisor stays eleven with five slots filled: T = 400, A = 36.36, S = 618, R = 56.18
        QTest::newRow("five 80s") << repeat(80, 5) << 56;
        // Nobody is above an average of 99, so nothing is added and the result cannot pass the
        // highest rating.
        QTest::newRow("eleven 99s") << repeat(99, 11) << 99;
        QTest::newRow("empty squad") << QList<int>{} << 0;
        // T = 170, A = 15.45, E = 139.09, S = 309, 309 / 11 = 28.09
        QTest::newRow("two 85s") << QList<int>{85, 85} << 28;
    }
    void ratingOfTheFilledSlots()
    {
        QFETCH(QList<int>, ratings);
        QFETCH(int, rating);
        QCOMPARE(squadRules::squadRating(ratings), rating);
    }

    // An override of 0 means the rating is worked out from the slots, where empty strings count as
    // unfilled: a lone 99 gives 17. Other values are passed through unchanged, -1 included, even
    // when the slots would give 82.
    void theGaugeShowsTheOverrideOrTheSlots()
    {
        QStringList playerSlots(11);
        playerSlots[4] = "99";
        QCOMPARE(squadRules::setRating(0, playerSlots), 17);
        QCOMPARE(squadRules::setRating(55, playerSlots), 55);
        QCOMPARE(squadRules::setRating(0, QStringList(11)), 0);
        const QStringList full = {"80", "80", "80", "80", "80", "80", "80", "80", "80", "80", "90"};
        QCOMPARE(squadRules::setRating(0, full), 82);
        QCOMPARE(squadRules::setRating(-1, full), -1);
    }

    void halvesRoundToTheEvenNeighbour_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("rounded");
        QTest::newRow("0.5") << 0.5f << 0.0f;
        QTest::newRow("1.5") << 1.5f << 2.0f;
        QTest::newRow("2.5") << 2.5f << 2.0f;
        QTest::newRow("899.5") << 899.5f << 900.0f;
        QTest::newRow("898.5") << 898.5f << 898.0f;
        QTest::newRow("81.73") << 81.73f << 82.0f;
        QTest::newRow("17.18") << 17.18f << 17.0f;
        // This value and the next are the floats directly beside 2.5, so only an exact half may
        // take the even rule.
        QTest::newRow("just under a half") << 2.4999998f << 2.0f;
        QTest::newRow("just over a half") << 2.5000002f << 3.0f;
        QTest::newRow("-2.5") << -2.5f << -2.0f;
        QTest::newRow("-3.5") << -3.5f << -4.0f;
    }
    void halvesRoundToTheEvenNeighbour()
    {
        QFETCH(float, value);
        QFETCH(float, rounded);
        QCOMPARE(squadRules::roundHalfEven(value), rounded);
    }

    void gaugeColours_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("fill");
        QTest::newRow("100") << 100 << "green" << "#008000" << 1.0;
        QTest::newRow("80") << 80 << "green" << "#008000" << 0.8;
        QTest::newRow("79") << 79 << "orange" << "#FFA500" << 0.79;
        QTest::newRow("50") << 50 << "orange" << "#FFA500" << 0.5;
        QTest::newRow("49") << 49 << "red" << "#FF0000" << 0.49;
        QTest::newRow("0") << 0 << "red" << "#FF0000" << 0.0;
        // The fill is held between 0 and 1: 110 would otherwise give 1.1, and -3 a negative bar.
        QTest::newRow("above the scale") << 110 << "green" << "#008000" << 1.0;
        QTest::newRow("below the scale") << -3 << "red" << "#FF0000" << 0.0;
    }
    void gaugeColours()
    {
        QFETCH(int, value);
        QFETCH(QString, colour);
        QFETCH(QString, code);
        QFETCH(double, fill);
        QCOMPARE(squadRules::gaugeColour(value), colour);
        QCOMPARE(squadRules::gaugeColourCode(value), code);
        // QCOMPARE allows doubles a tiny relative difference, so 0.79 need not match bit for bit,
        // but an expected 0.0 leaves no such room.
        QCOMPARE(squadRules::gaugeFill(value), fill);
    }

    void savingNeedsAPlayerAndAName_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("blankOnly");
        QTest::addColumn<QString>("problem");
        QStringList one(11);
        // Only the last slot is filled, so a check that stops early would call the squad empty.
        one[10] = "r12";
        QTest::newRow("a name and a player") << one << "My Squad" << false << "";
        QTest::newRow("no player") << QStringList(11) << "My Squad" << false << "FAILED: Empty squad!";
        // With both faults present the empty squad is reported, so the players are checked before
        // the name.
        QTest::newRow("no player, no name") << QStringList(11) << "" << true << "FAILED: Empty squad!";
        QTest::newRow("empty name") << one << "" << true << "FAILED: Invalid name!";
        QTest::newRow("three blanks") << one << "   " << true << "FAILED: Invalid name!";
        QTest::newRow("a tab is a name") << one << "\t" << false << "";
        QTest::newRow("blanks around a name") << one << "  A  " << false << "";
        // QChar::isSpace() is true for this character and for the tab, so neither it nor trimmed()
        // can replace the blank check.
        QTest::newRow("a non-breaking space is a name") << one << QString(QChar(0xA0)) << false << "";
    }
    void savingNeedsAPlayerAndAName()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, name);
        QFETCH(bool, blankOnly);
        QFETCH(QString, problem);
        QCOMPARE(nameRules::ConsistsOfWhiteSpace(name), blankOnly);
        QCOMPARE(squadRules::saveSquadProblem(ids, name), problem);
    }

    // A save asks first only when it would write over a saved squad other than the one edited.
    void aSaveAsksBeforeReplacingAnotherSquad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<bool>("asks");
        // An empty edited name stands for a squad that has not been saved yet.
        QTest::newRow("a new squad, a free name") << "Saturday XI" << "" << false;
        QTest::newRow("a new squad, a taken name") << "Weekend XI" << "" << true;
        QTest::newRow("the edited squad under its own name") << "Weekend XI" << "Weekend XI" << false;
        QTest::newRow("the edited squad under another's name") << "Cup XI" << "Weekend XI" << true;
        QTest::newRow("the edited squad under a free name") << "Saturday XI" << "Weekend XI" << false;
        QTest::newRow("names compare with their case") << "weekend xi" << "" << false;
        QTest::newRow("and with their blanks") << "Weekend XI " << "" << false;
        // The edited name is missing from the saved list, but the target name is taken by a
        // different squad, so the question is still due.
        QTest::newRow("an edited squad no longer saved") << "Weekend XI" << "Gone XI" << true;
    }
    void aSaveAsksBeforeReplacingAnotherSquad()
    {
        QFETCH(QString, name);
        QFETCH(QString, edited);
        QFETCH(bool, asks);
        const QStringList saved{QStringLiteral("Weekend XI"), QStringLiteral("Cup XI")};
        QCOMPARE(squadRules::replacesAnotherSquad(name, edited, saved), asks);
    }
};

QTEST_GUILESS_MAIN(tst_squadRules)
#include "tst_squadRules.moc"
