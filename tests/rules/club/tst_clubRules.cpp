// The club's rules without a window: names, the first-start prompt, the best pack, the saved
// lists, a saved pack's cards, the completion of a class, the summary line and the reset.
#include "clubFixture.h"
#include "rules/data/nameRules.h"
#include "rules/club/clubRules.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testEnvironment.h"

#include <QTest>

// A test that stores something makes its own testEnvironment, so no club carries over from one
// test to the next. blanks, crestLetter, completion and summaryLine work on their arguments alone
// and need none.
class tst_clubRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        // Empty text counts as blank too, in line with storeClubName, which refuses both.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("one blank") << " " << true;
        QTest::newRow("three blanks") << "   " << true;
        QTest::newRow("a tab is not a blank") << "\t" << false;
        QTest::newRow("name") << "Dinamo" << false;
        QTest::newRow("blanks around") << " FC Rijeka " << false;
    }
    void blanks()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(nameRules::ConsistsOfWhiteSpace(text), blank);
    }

    // The crest shows the first character as a reader sees it: a whole emoji, a flag, a letter
    // with its accent.
    void crestLetter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::newRow("a letter") << "zembra FC" << "Z";
        QTest::newRow("leading blanks") << "   united" << "U";
        // One code point, but two UTF-16 units in a QString; taking only the first QChar would
        // leave half a surrogate pair.
        QTest::newRow("an emoji") << QString::fromUtf8("\xF0\x9F\x90\xAF Tigers") << QString::fromUtf8("\xF0\x9F\x90\xAF");
        // Two code points that are shown as one flag, so stopping after the first code point would
        // be too early.
        QTest::newRow("a flag of two code points") << QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA Berlin")
                                                   << QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
        // Three emoji with U+200D between them: eight UTF-16 units that have to come back as one
        // character.
        QTest::newRow("a family joined by zero-width joiners")
            << QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 FC")
            << QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
        // The accent is a code point of its own. The letter is made upper case and the accent
        // stays behind it, without being composed into a single character. The hex escape ends at
        // the t, which is no hex digit.
        QTest::newRow("a letter and a combining accent") << QString::fromUtf8("e\xCC\x81toile") << QString::fromUtf8("E\xCC\x81");
        QTest::newRow("blank") << "   " << "";
        QTest::newRow("empty") << "" << "";
    }
    void crestLetter()
    {
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QCOMPARE(nameRules::crestLetter(name), letter);
    }

    void namesAreStoredAsTyped()
    {
        testEnvironment env;
        // With no name stored, clubName answers with a default.
        QCOMPARE(clubRules::clubName(), QString("Zembra FC"));
        QVERIFY(!clubRules::storeClubName("   "));
        QVERIFY(!clubRules::storeClubName(""));
        // Asks for the key itself, because clubName would give the default whether or not
        // something had been stored.
        QVERIFY(!settingsStore::hasKey(keys::clubName));
        QVERIFY(clubRules::storeClubName(" Hajduk "));
        QCOMPARE(clubRules::clubName(), QString(" Hajduk "));
        // a refused name keeps the one before
        QVERIFY(!clubRules::storeClubName("  "));
        QCOMPARE(clubRules::clubName(), QString(" Hajduk "));
        // markup and quotes are plain text to the store
        QVERIFY(clubRules::storeClubName("<b>O'Neil</b>"));
        QCOMPARE(clubRules::clubName(), QString("<b>O'Neil</b>"));
    }

    void firstStartAsksOnce()
    {
        testEnvironment env;
        // Asking uses the prompt up: the first call answers true and stores newClub as 1, which
        // keeps later calls at false.
        QVERIFY(clubRules::takeFirstStartPrompt());
        QCOMPARE(settingsStore::getInt(keys::newClub), 1);
        // the next start does not ask again, even though no name was given
        QVERIFY(!clubRules::takeFirstStartPrompt());
        QVERIFY(!clubRules::takePromptAfterUpdate());
        QCOMPARE(clubRules::clubName(), QString("Zembra FC"));

        // a club named before the prompt existed is never asked
        testEnvironment named;
        // named is passed to nothing; the static calls from here on work on it because it is the
        // environment made last.
        settingsStore::setString(keys::clubName, "Osijek");
        QVERIFY(!clubRules::takeFirstStartPrompt());
        // The stored name alone holds the prompt back; newClub is not set along the way.
        QCOMPARE(settingsStore::getInt(keys::newClub), 0);
    }

    void bestPack()
    {
        testEnvironment env;
        QCOMPARE(clubRules::bestPackText(), QString("BEST PACK: 0"));
        // The best score is saved in the middle, so neither the first nor the last row gives the
        // answer. Compared as text, 95 would win over 100, so the scores have to be compared as
        // numbers.
        clubFixture::savePack("first", {"n1", "n2"}, 90);
        clubFixture::savePack("second", {"n3"}, 100);
        clubFixture::savePack("third", {"n4"}, 95);
        QCOMPARE(clubRules::bestPackText(), QString("BEST PACK: 100"));
        QCOMPARE(clubRules::savedPackCount(), 3);
    }

    void savedListsInTableOrder()
    {
        testEnvironment env;
        QVERIFY(clubRules::savedList(false).empty());
        clubFixture::savePack("A", {"n1"}, 1200);
        clubFixture::savePack("B", {"n2"}, 900);
        // The argument picks the list: false for saved packs, true for saved squads.
        const auto packs = clubRules::savedList(false);
        QCOMPARE(int(packs.size()), 2);
        QCOMPARE(packs[0].name, QString("A"));
        QCOMPARE(packs[0].caption, QString("SCORE:"));
        QCOMPARE(packs[0].detail, QString("1200"));
        QCOMPARE(packs[1].name, QString("B"));
        QCOMPARE(packs[1].detail, QString("900"));

        // Saved in reverse alphabetical order, so a list sorted by name would fail here.
        clubFixture::saveSquad("Zeta", "4-4-2", {"n1"});
        clubFixture::saveSquad("Alpha", "4-3-3", {"n2"});
        const auto squads = clubRules::savedList(true);
        QCOMPARE(int(squads.size()), 2);
        QCOMPARE(squads[0].name, QString("Zeta"));
        QCOMPARE(squads[0].caption, QString("FORMATION:"));
        QCOMPARE(squads[0].detail, QString("4-4-2"));
        QCOMPARE(squads[1].name, QString("Alpha"));
        QCOMPARE(squads[1].detail, QString("4-3-3"));
        QCOMPARE(clubRules::savedSquadCount(), 2);
    }

    void savedPackCards()
    {
        testEnvironment env;
        QStringList sixteen;
        for (int i = 1; i <= 16; ++i)
            sixteen << "n" + QString::number(i);
        clubFixture::savePack("full", sixteen, 1500);
        clubFixture::savePack("O'Brien's pick", {"r1", "r2", "r3", "i1", "n5", "n6"}, 640);

        const auto full = clubRules::loadSavedPack("full");
        QVERIFY(full.found);
        // Compares the order as well: n1 to n16 have to come back as they were saved.
        QCOMPARE(full.players, sixteen);
        QCOMPARE(full.score, QString("1500"));

        // NULL columns are skipped; a quote in the name is only a character of it
        const auto six = clubRules::loadSavedPack("O'Brien's pick");
        QVERIFY(six.found);
        QCOMPARE(six.players, QStringList({"r1", "r2", "r3", "i1", "n5", "n6"}));
        QCOMPARE(six.score, QString("640"));

        // An unknown name is an ordinary answer, with found false and no players, and not an
        // exception.
        const auto missing = clubRules::loadSavedPack("gone");
        QVERIFY(!missing.found);
        QVERIFY(missing.players.isEmpty());
    }

    void completion_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fill");
        QTest::newRow("one of three") << 1 << 3 << "33%" << 1.0 / 3;
        // 66.67 is cut to 66 and not rounded to 67.
        QTest::newRow("two of three") << 2 << 3 << "66%" << 2.0 / 3;
        QTest::newRow("all") << 3 << 3 << "100%" << 1.0;
        QTest::newRow("none") << 0 << 3 << "0%" << 0.0;
        // This is 99.98 percent. Cutting off the fraction keeps 100% for a class that is really
        // complete.
        QTest::newRow("never rounds up") << 6036 << 6037 << "99%" << 6036.0 / 6037;
        QTest::newRow("45 of 100") << 45 << 100 << "45%" << 0.45;
        // A class without cards must not lead to a division by zero: both the text and the fill
        // are zero.
        QTest::newRow("empty class") << 0 << 0 << "0%" << 0.0;
    }
    void completion()
    {
        QFETCH(int, count);
        QFETCH(int, max);
        QFETCH(QString, text);
        QFETCH(double, fill);
        QCOMPARE(clubRules::completionText(count, max), text);
        // QCOMPARE allows doubles a small relative difference, so 1/3 need not match to the last
        // bit, while an expected 0.0 needs a true zero.
        QCOMPARE(clubRules::fillAmount(count, max), fill);
    }

    void summaryLine()
    {
        QCOMPARE(clubRules::summaryLine("45%", "RARE"),
                 QString("<color=yellow>45%</color> of <color=yellow>RARE</color> players."));
    }

    void resetDeletesTheClub()
    {
        testEnvironment env;
        // The club gets rows in each table that is counted after the reset, so a table left out of
        // the reset shows up.
        clubFixture::ownFirst("n", 30, 2);
        clubFixture::ownFirst("r", 10);
        clubFixture::savePack("A", {"n1", "n2"}, 300);
        clubFixture::saveSquad("all", "4-4-2", {"n1"});
        clubFixture::solveChallenge("12", "3");
        settingsStore::setString(keys::clubName, "Rijeka");
        settingsStore::setInt(keys::newClub, 1);
        settingsStore::setInt(keys::HighScore, 4000);
        settingsStore::addPacks("102", 3);
        settingsStore::setInt(keys::musicOff, 1);
        {
            dbAccess catalogue;
            catalogue.OpenDB(dbAccess::playersFile()); // writes lastDbUpdate
        }
        // Makes sure the key is there before the reset; otherwise the later checks would say
        // nothing about its removal.
        QVERIFY(settingsStore::hasKey(keys::lastDbUpdate));

        clubRules::resetClub();

        QCOMPARE(clubFixture::rowsOf("savedPlayers"), 0);
        QCOMPARE(clubFixture::rowsOf("savedPacks"), 0);
        QCOMPARE(clubFixture::rowsOf("savedSquads"), 0);
        QCOMPARE(clubFixture::rowsOf("savedSBC"), 0);
        // Has to be counted before takeFirstStartPrompt below, which stores newClub and so adds a
        // row again.
        QCOMPARE(clubFixture::rowsOf("settings"), 0);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
        QCOMPARE(settingsStore::getInt(keys::HighScore), 0);
        // The name is back to the default because its key is gone, not because the default was
        // stored.
        QCOMPARE(clubRules::clubName(), QString("Zembra FC"));
        QCOMPARE(clubRules::bestPackText(), QString("BEST PACK: 0"));
        // the next start asks for a name again
        QVERIFY(clubRules::takeFirstStartPrompt());

        // and the next catalogue open copies the delivered files again
        {
            QFile working(env.userFile(dbAccess::playersFile()));
            QVERIFY(working.open(QIODevice::ReadWrite));
            working.resize(0); // a copy that would fail to open unless it is replaced
        }
        {
            dbAccess catalogue;
            catalogue.OpenDB(dbAccess::playersFile());
            QVERIFY(settingsStore::hasKey(keys::lastDbUpdate));
        }
        // The emptied file holds no cards, so a large class maximum shows that the delivered
        // catalogue was copied over it.
        QVERIFY(playerController::getClassMax("n") > 1000);
    }
};

QTEST_GUILESS_MAIN(tst_clubRules)
#include "tst_clubRules.moc"
