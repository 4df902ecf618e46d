/*
 * Checks the stretching of deadlines and the source scan on small tables of literal values, then
 * runs that scan over the tests' own sources. Most checks call the functions that keep nothing
 * between calls; two look at factor(), whose value stays for the whole process. They share the
 * environment variable that sets the factor: its value is saved when the test object is built and
 * put back after each test, so later checks start from what the process was given.
 */
#include "testTimeout.h"
#include "waitScan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <limits>

class tst_testTimeout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and after each data row, so a value set by one
    // row never leaks into the next. A null m_saved means the variable was not set at the start,
    // and it is removed again rather than left empty.
    void cleanup()
    {
        if (m_saved.isNull())
            qunsetenv("ZEMBRA_TEST_TIMEOUT_FACTOR");
        else
            qputenv("ZEMBRA_TEST_TIMEOUT_FACTOR", m_saved);
    }

    void aValueGivesItsFactor_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("expected");
        QTest::newRow("one") << QByteArray("1") << true << 1.0;
        QTest::newRow("four") << QByteArray("4") << true << 4.0;
        QTest::newRow("a fraction") << QByteArray("2.5") << true << 2.5;
        QTest::newRow("below one") << QByteArray("0.5") << true << 0.5;
        QTest::newRow("spaces around") << QByteArray(" 3 ") << true << 3.0;
        QTest::newRow("empty") << QByteArray("") << false << 0.0;
        QTest::newRow("zero") << QByteArray("0") << false << 0.0;
        QTest::newRow("negative") << QByteArray("-2") << false << 0.0;
        QTest::newRow("a word") << QByteArray("slow") << false << 0.0;
        QTest::newRow("a number and more") << QByteArray("4x") << false << 0.0;
        QTest::newRow("a comma") << QByteArray("2,5") << false << 0.0;
        QTest::newRow("not a number") << QByteArray("nan") << false << 0.0;
        QTest::newRow("infinite") << QByteArray("inf") << false << 0.0;
        QTest::newRow("too large") << QByteArray("1e400") << false << 0.0;
    }
    void aValueGivesItsFactor()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, valid);
        QFETCH(double, expected);
        const std::optional<double> parsed = testTimeout::parseFactor(value);
        QCOMPARE(parsed.has_value(), valid);
        // The 0.0 of the invalid rows only fills the column; there is no value to compare it with.
        if (valid)
            QCOMPARE(*parsed, expected);
    }

    void theEnvironmentGivesTheFactor_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("warns");
        QTest::newRow("unset") << false << QByteArray() << 1.0 << false;
        // Set but empty counts as not set, so it gives 1 without the warning that a malformed
        // value brings.
        QTest::newRow("empty") << true << QByteArray("") << 1.0 << false;
        QTest::newRow("four") << true << QByteArray("4") << 4.0 << false;
        QTest::newRow("a fraction") << true << QByteArray("1.5") << 1.5 << false;
        QTest::newRow("zero") << true << QByteArray("0") << 1.0 << true;
        QTest::newRow("negative") << true << QByteArray("-4") << 1.0 << true;
        QTest::newRow("a word") << true << QByteArray("four") << 1.0 << true;
    }
    void theEnvironmentGivesTheFactor()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, value);
        QFETCH(double, expected);
        QFETCH(bool, warns);
        if (set)
            qputenv("ZEMBRA_TEST_TIMEOUT_FACTOR", value);
        else
            qunsetenv("ZEMBRA_TEST_TIMEOUT_FACTOR");
        // Has to come before readFactor(): it swallows the expected warning, and the test fails if
        // that warning never arrives.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ZEMBRA_TEST_TIMEOUT_FACTOR=.*not a number above zero"));
        // Calls readFactor() and not factor(), which would keep the first row's value for the rest
        // of the process.
        QCOMPARE(testTimeout::readFactor(), expected);
    }

    void aDeadlineStretches_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<double>("by");
        QTest::addColumn<int>("expected");
        constexpr int most = std::numeric_limits<int>::max();
        QTest::newRow("factor one") << 5000 << 1.0 << 5000;
        QTest::newRow("factor four") << 5000 << 4.0 << 20000;
        QTest::newRow("a fraction") << 3000 << 2.5 << 7500;
        // 1.1 has no exact binary form, so stretch() rounds the product instead of cutting off its
        // fraction.
        QTest::newRow("no float dust") << 1000 << 1.1 << 1100;
        QTest::newRow("shortened") << 5000 << 0.5 << 2500;
        QTest::newRow("never below one") << 1 << 0.1 << 1;
        QTest::newRow("no deadline stays") << -1 << 4.0 << -1;
        QTest::newRow("no wait stays") << 0 << 4.0 << 0;
        // 1073741823 times 4 is 4294967292, beyond the largest int 2147483647, so the result stops
        // at that limit.
        QTest::newRow("capped") << most / 2 << 4.0 << most;
    }
    void aDeadlineStretches()
    {
        QFETCH(int, milliseconds);
        QFETCH(double, by);
        QFETCH(int, expected);
        QCOMPARE(testTimeout::stretch(milliseconds, by), expected);
    }

    // CTest gives each test the factor the build was configured with; the test's deadlines use it.
    // (CTest tells this test the build's factor on the side, in ZEMBRA_CONFIGURED_TIMEOUT_FACTOR.)
    void theBuildsFactorReachesTheTest()
    {
        if (!qEnvironmentVariableIsSet("ZEMBRA_CONFIGURED_TIMEOUT_FACTOR"))
            QSKIP("run by hand: only CTest knows the build's factor");
        const QByteArray configured = qgetenv("ZEMBRA_CONFIGURED_TIMEOUT_FACTOR");
        // Compares the value saved at the start, as the process received it, with the build's own;
        // the text is compared, so "2" and "2.0" would differ.
        QVERIFY2(m_saved == configured,
                 qPrintable(QStringLiteral("ZEMBRA_TEST_TIMEOUT_FACTOR is \"%1\" in the test, the build has \"%2\" (run it through ctest)")
                                .arg(QString::fromLatin1(m_saved), QString::fromLatin1(configured))));
        const std::optional<double> expected = testTimeout::parseFactor(configured);
        QVERIFY(expected);
        // May be the first call of factor() in the process, so it relies on cleanup() having
        // restored the variable after the rows above.
        QCOMPARE(testTimeout::factor(), *expected);
        QCOMPARE(testTimeout::ms(2000), testTimeout::stretch(2000, *expected));
    }

    // Read once: a test that changes the environment later does not change its deadlines.
    void theFactorIsReadOnce()
    {
        const double first = testTimeout::factor();
        // The factor is above zero, so three times it is a different value and a second reading
        // would show.
        qputenv("ZEMBRA_TEST_TIMEOUT_FACTOR", QByteArray::number(first * 3));
        QCOMPARE(testTimeout::factor(), first);
    }

    // The scan that keeps the tests' waits stretched finds what it must and nothing else.
    void theScanFindsTheUnstretchedWaits_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("found");
        // The comma in f(a, b) lies inside inner brackets and does not split the arguments, so the
        // call still counts two, the last one stretched.
        QTest::newRow("a stretched wait") << "QVERIFY(QTest::qWaitFor([&] { return f(a, b); }, testTimeout::ms(3000)));" << QStringList();
        QTest::newRow("a bare number") << "QVERIFY(QTest::qWaitFor([&] { return f(a, b); }, 3000));" << QStringList{"1 qWaitFor"};
        // One argument where two are needed means the default deadline. The line reported is the
        // one where the call's name stands, not where the call closes.
        QTest::newRow("Qt's default") << "QVERIFY(QTest::qWaitFor([&] {\n    return ready;\n}));" << QStringList{"1 qWaitFor"};
        QTest::newRow("a helper's limit, stretched") << "return QTest::qWaitFor(condition, testTimeout::ms(timeoutMs));" << QStringList();
        // The last argument itself must contain testTimeout::ms(, so a helper has to stretch its
        // limit inside the call; a variable stretched earlier would still be reported.
        QTest::newRow("a helper's limit, bare") << "return QTest::qWaitFor(condition, timeoutMs);" << QStringList{"1 qWaitFor"};
        QTest::newRow("the window") << "QVERIFY(QTest::qWaitForWindowExposed(&w));\nQVERIFY(QTest::qWaitForWindowExposed(&w, testTimeout::ms(5000)));" << QStringList{"1 qWaitForWindowExposed"};
        QTest::newRow("QTRY without a limit") << "x;\nQTRY_VERIFY(a > 0);\nQTRY_COMPARE(a, 1);\nQTRY_VERIFY2(a, \"why\");" << QStringList{"2 QTRY_VERIFY", "3 QTRY_COMPARE", "4 QTRY_VERIFY2"};
        QTest::newRow("QTRY with a limit") << "QTRY_VERIFY_WITH_TIMEOUT(a, 2000);\nQTRY_COMPARE_WITH_TIMEOUT(f(a, b), 1, testTimeout::ms(2000));" << QStringList{"1 QTRY_VERIFY_WITH_TIMEOUT"};
        QTest::newRow("the limit is the last argument") << "QTRY_COMPARE_WITH_TIMEOUT(testTimeout::ms(2), b, 2000);" << QStringList{"1 QTRY_COMPARE_WITH_TIMEOUT"};
        QTest::newRow("a process") << "p.waitForStarted();\nQVERIFY(p.waitForFinished(testTimeout::ms(60000)));\np.waitForReadyRead(100);" << QStringList{"1 waitForStarted", "3 waitForReadyRead"};
        // wait() counts only on a name declared as a QSignalSpy in the same source, so
        // game.wait(0.5) is passed over.
        QTest::newRow("a signal spy") << "QSignalSpy shown(a, &b::c);\nQVERIFY(shown.wait());\nQVERIFY(shown.wait(testTimeout::ms(9)));\ngame.wait(0.5);" << QStringList{"2 wait"};
        QTest::newRow("in a comment") << "// QTRY_VERIFY(a);\n/* QTest::qWaitFor(f, 20)\n */ x;" << QStringList();
        QTest::newRow("in a text") << "qWarning(\"QTRY_VERIFY(a) waitForFinished(5)\");\nconst char *r = R\"(qWaitFor(f, 1))\";" << QStringList();
        QTest::newRow("a pause") << "QTest::qWait(400);" << QStringList();
        // A name with "bool" right before it is taken for a function's definition, not a call.
        QTest::newRow("a helper of that name") << "inline bool waitForStarted(int ms) { return true; }" << QStringList();
    }
    void theScanFindsTheUnstretchedWaits()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, found);
        QStringList seen;
        for (const waitScan::finding &f : waitScan::unstretched(source))
            seen << QStringLiteral("%1 %2").arg(f.line).arg(f.call);
        // Compares the lists whole, so a missed wait, an extra one or a changed order fails the
        // row.
        QCOMPARE(seen, found);
    }

    // Every deadline of every test stretches with the factor.
    void everyWaitOfTheTestsIsStretched()
    {
        QStringList found;
        int files = 0;
        QDirIterator it(QStringLiteral(ZEMBRA_TESTS_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            // Sample calls inside string literals, like those in the table above, are blanked
            // before the search and do not count as waits.
            for (const waitScan::finding &f : waitScan::unstretched(QString::fromUtf8(file.readAll())))
                found << QStringLiteral("%1:%2 %3").arg(path).arg(f.line).arg(f.call);
        }
        // With a wrong or empty folder the list of findings would be empty too, and the test would
        // pass without having read anything.
        QVERIFY2(files > 0, ZEMBRA_TESTS_SOURCE_DIR);
        // Each finding is printed before the check below, which ends the test with only their
        // number.
        for (const QString &f : found)
            qWarning("a wait not stretched by testTimeout::ms(): %s", qPrintable(f));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 waits are not stretched (listed above)").arg(found.size())));
    }

private:
    // Read while the test object is built, before any test function can change the variable.
    const QByteArray m_saved = qgetenv("ZEMBRA_TEST_TIMEOUT_FACTOR");
};

QTEST_GUILESS_MAIN(tst_testTimeout)
#include "tst_testTimeout.moc"
