/*
 * Checks the colon-separated texts that carry a team or a finished match, both as they are written
 * and as they are read back. A team text is name:chemistry:rating, a result text is
 * name:goals:name:goals. They cope differently with a colon inside a name: the team text leaves it
 * bare, because its two figures can be found from the end, while the result text marks it with a
 * backslash, because a name also stands in the middle. A function ending in _data supplies the
 * rows for the test it is named after.
 */
#include "rules/match/matchHandOver.h"

#include <QTest>

// The texts the squad list, the match preparation, the match and its result panel hand over:
// the stored formats for plain names, and names that hold ":" (or "\") reading back whole.
class tst_matchHandOver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The two figures are taken from the end and whatever stands before them is the name:
    // "Old:Boys:87:83" gives 83, then 87, and leaves "Old:Boys". Unless both of the last fields
    // are whole numbers the entire text counts as the name, with both figures 0 and hasFigures
    // false.
    void teamTextsRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chemistry");
        QTest::addColumn<int>("rating");
        QTest::addColumn<bool>("hasFigures");
        QTest::newRow("plain") << "Zembra FC:87:83" << "Zembra FC" << 87 << 83 << true;
        QTest::newRow("a colon in the name") << "Old:Boys:87:83" << "Old:Boys" << 87 << 83 << true;
        QTest::newRow("numbers in the name") << "Ten:1:0:87:83" << "Ten:1:0" << 87 << 83 << true;
        QTest::newRow("a name of digits") << "12:34:56" << "12" << 34 << 56 << true;
        QTest::newRow("a name ending in a colon") << "Ends::0:100" << "Ends:" << 0 << 100 << true;
        QTest::newRow("bare name") << "Zembra FC" << "Zembra FC" << 0 << 0 << false;
        QTest::newRow("bare name with one number") << "Squad:87" << "Squad:87" << 0 << 0 << false;
        QTest::newRow("chemistry not a number") << "Squad:x:83" << "Squad:x:83" << 0 << 0 << false;
        QTest::newRow("rating missing") << "Squad:87:" << "Squad:87:" << 0 << 0 << false;
        QTest::newRow("a blank before a figure") << "Squad: 87:83" << "Squad: 87:83" << 0 << 0 << false;
        QTest::newRow("empty") << "" << "" << 0 << 0 << false;
    }
    void teamTextsRead()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(int, chemistry);
        QFETCH(int, rating);
        QFETCH(bool, hasFigures);
        const teamHandOver team = matchHandOver::parseTeam(text);
        QCOMPARE(team.name, name);
        QCOMPARE(team.chemistry, chemistry);
        QCOMPARE(team.rating, rating);
        QCOMPARE(team.hasFigures, hasFigures);
        QCOMPARE(team.overall(), chemistry + rating);
    }

    void namesSurviveTheTeamText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Zembra FC" << "Zembra FC:87:83";
        QTest::newRow("colon") << "Old:Boys" << "Old:Boys:87:83";
        QTest::newRow("only colons") << "::" << ":::87:83";
        // Read by itself "a:1:2" would be the name "a" with 1 and 2 as its figures. With the real
        // figures appended, the last two fields are 87 and 83 and the name stays whole.
        QTest::newRow("looks like figures") << "a:1:2" << "a:1:2:87:83";
        QTest::newRow("backslash") << "Back\\slash" << "Back\\slash:87:83";
    }
    void namesSurviveTheTeamText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(matchHandOver::formatTeam(name, 87, 83), text);
        const teamHandOver team = matchHandOver::parseTeam(text);
        QCOMPARE(team.name, name);
        QCOMPARE(team.chemistry, 87);
        QCOMPARE(team.rating, 83);
    }

    // In a result both a colon and a backslash inside a name get a backslash in front, so a bare
    // colon is a separator. The backslash itself must be doubled, or a name ending in one would
    // swallow the separator after it.
    void namesSurviveTheResult_data()
    {
        QTest::addColumn<QString>("team1");
        QTest::addColumn<int>("goals1");
        QTest::addColumn<QString>("team2");
        QTest::addColumn<int>("goals2");
        QTest::addColumn<QString>("text");
        // plain names keep the format the result panel has always read
        QTest::newRow("plain") << "Zembra FC" << 2 << "Vale Rovers" << 1 << "Zembra FC:2:Vale Rovers:1";
        QTest::newRow("goalless") << "A" << 0 << "B" << 0 << "A:0:B:0";
        QTest::newRow("names of digits") << "7" << 3 << "11" << 12 << "7:3:11:12";
        QTest::newRow("colon in the first") << "Old:Boys" << 2 << "Vale" << 1 << "Old\\:Boys:2:Vale:1";
        QTest::newRow("a score in both names") << "FC 1:0" << 1 << "2:2 United" << 4 << "FC 1\\:0:1:2\\:2 United:4";
        QTest::newRow("a trailing colon") << "Ends:" << 5 << ":Starts" << 6 << "Ends\\::5:\\:Starts:6";
        QTest::newRow("backslashes") << "Back\\" << 1 << "\\:" << 0 << "Back\\\\:1:\\\\\\::0";
        QTest::newRow("the same name") << "Twins" << 1 << "Twins" << 2 << "Twins:1:Twins:2";
    }
    void namesSurviveTheResult()
    {
        QFETCH(QString, team1);
        QFETCH(int, goals1);
        QFETCH(QString, team2);
        QFETCH(int, goals2);
        QFETCH(QString, text);
        QCOMPARE(matchHandOver::formatEndGame(team1, goals1, team2, goals2), text);
        const auto result = matchHandOver::parseEndGame(text);
        QVERIFY(result);
        QCOMPARE(result->team1Name, team1);
        QCOMPARE(result->team1Goals, goals1);
        QCOMPARE(result->team2Name, team2);
        QCOMPARE(result->team2Goals, goals2);
    }

    // a result written without the escapes still reads where the goal fields leave one reading
    void aResultWithBareColonsReads()
    {
        // The last field gives 1 for the second side. Of the fields before it, "2" is the one
        // whole number with a name on both sides, so it must be the first side's goals, and the
        // other bare colons fall to the names.
        const auto result = matchHandOver::parseEndGame("Old:Boys:2:Vale:Town:1");
        QVERIFY(result);
        QCOMPARE(result->team1Name, QString("Old:Boys"));
        QCOMPARE(result->team1Goals, 2);
        QCOMPARE(result->team2Name, QString("Vale:Town"));
        QCOMPARE(result->team2Goals, 1);
    }

    void notAResult_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("a bare name") << "Zembra FC";
        QTest::newRow("three fields") << "A:1:B";
        QTest::newRow("last goals not a number") << "A:1:B:x";
        QTest::newRow("first goals not a number") << "A:x:B:1";
        QTest::newRow("no second name") << "A:1:2";
        // The text is A\:1:B:2, whose first colon belongs to the name. That leaves the three
        // fields "A:1", "B" and "2", and "B" is no goal count.
        QTest::newRow("an escaped separator") << "A\\:1:B:2";
    }
    void notAResult()
    {
        QFETCH(QString, text);
        QVERIFY(!matchHandOver::parseEndGame(text));
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << "0" << true << 0;
        QTest::newRow("87") << "87" << true << 87;
        QTest::newRow("-3") << "-3" << true << -3;
        QTest::newRow("leading zero") << "007" << true << 7;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("minus alone") << "-" << false << 0;
        QTest::newRow("plus") << "+1" << false << 0;
        QTest::newRow("decimal") << "1.5" << false << 0;
        QTest::newRow("blank") << " 1" << false << 0;
        // The number would fit a 32-bit int, whose largest value is 2147483647, so it is refused
        // before overflow becomes a question.
        QTest::newRow("too long") << "1234567890" << false << 0;
    }
    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(int, value);
        const auto number = matchHandOver::wholeNumber(text);
        QCOMPARE(bool(number), isNumber);
        if (number)
            QCOMPARE(*number, value);
    }
};

QTEST_GUILESS_MAIN(tst_matchHandOver)
#include "tst_matchHandOver.moc"
