// The results screen's rules without a window: the high score, saving a pack by name and where
// "Next" leads.
#include "rules/data/dbAccess.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/packs/packResults.h"
#include "testEnvironment.h"

#include <QTest>

namespace {
// Reads the score back from the saved file through its own dbAccess, so the checks look at what
// was stored and not only at the verdict savePack returned. The name is bound as it stands and
// compared exactly, blanks included. A name without a row gives -1, which none of the scores saved
// here can be mistaken for.
qint64 savedScore(const QString &name)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    sqlStatement statement(saved.connection(), QStringLiteral("SELECT score FROM savedPacks WHERE packName = ?"));
    statement.bind(1, name);
    return statement.step() ? statement.integer(0) : -1;
}
} // namespace

// Qt Test runs a slot ending in _data first and then its partner once per row, so each row here is
// a separate case with its own name in the output.
class tst_packResults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void highScore_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("kept");
        QTest::newRow("none stored yet") << 0 << 420 << 420;
        QTest::newRow("one higher replaces it") << 419 << 420 << 420;
        // The equal case cannot show which of the two numbers was taken, since both are 420; it
        // pins the value that is left.
        QTest::newRow("an equal score keeps it") << 420 << 420 << 420;
        QTest::newRow("a lower score keeps it") << 900 << 420 << 900;
        QTest::newRow("an empty pack keeps it") << 900 << 0 << 900;
    }
    void highScore()
    {
        QFETCH(int, stored);
        QFETCH(int, score);
        QFETCH(int, kept);
        // The bare rule is checked first, without any settings. keepHighScore must then give the
        // same answer and also leave it in the settings.
        QCOMPARE(packResults::highScore(stored, score), kept);

        testEnvironment env;
        settingsStore::setInt(keys::HighScore, stored);
        QCOMPARE(packResults::keepHighScore(score), kept);
        // The fallback of -1 differs from all the expected scores, so a key that was not written
        // fails here instead of passing as 0.
        QCOMPARE(settingsStore::getInt(keys::HighScore, -1), kept);
    }

    void names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("three blanks") << "   " << false;
        // Blanks alone are refused but a lone tab is accepted, so replacing the rule with a
        // general whitespace trim would break this row.
        QTest::newRow("a tab is a character") << "\t" << true;
        QTest::newRow("blanks around a name") << " Keepers " << true;
    }
    void names()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(packResults::nameAccepted(typed), accepted);
    }

    void savingByName()
    {
        testEnvironment env;
        const QStringList cards{"r1", "r2", "r3"};
        packSaveVerdict verdict = packResults::savePack("   ", cards, 300);
        QVERIFY(!verdict.saved);
        QCOMPARE(verdict.notice, QString("FAILED: Invalid name!"));
        // The refusal must come before anything is written: a row under the three blanks would
        // give 300 here instead of -1.
        QCOMPARE(savedScore("   "), -1);

        verdict = packResults::savePack(" Keepers ", cards, 300);
        QVERIFY(verdict.saved);
        QCOMPARE(verdict.notice, QString("Pack saved!"));
        QCOMPARE(savedScore(" Keepers "), 300);
        // The name is stored untrimmed, so " Keepers " and "Keepers" are two different names and
        // the second still finds no row.
        QCOMPARE(savedScore("Keepers"), -1);

        // the name is taken: the first pack stays as it was
        verdict = packResults::savePack(" Keepers ", {"r4"}, 999);
        QVERIFY(!verdict.saved);
        QCOMPARE(verdict.notice, QString("FAILED: There is pack with same name!"));
        QCOMPARE(savedScore(" Keepers "), 300);
    }

    void nextScreen_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<bool>("fromInventory");
        QTest::addColumn<bool>("pictured");
        QTest::addColumn<QString>("screen");
        QTest::newRow("regular 1") << "1" << false << true << "PackOpener";
        QTest::newRow("regular 4") << "4" << false << true << "PackOpener";
        QTest::newRow("pack 7, even with its picture") << "7" << false << true << "SelectPack";
        QTest::newRow("a regular pack without a picture") << "4" << false << false << "SelectPack";
        QTest::newRow("inventory 102") << "102" << true << true << "SelectPack";
        QTest::newRow("a pack 1 won as a reward") << "1" << true << true << "SelectPack";
    }
    void nextScreen()
    {
        QFETCH(QString, pack);
        QFETCH(bool, fromInventory);
        QFETCH(bool, pictured);
        QFETCH(QString, screen);
        // Stays empty when the rule decides without looking for a picture; the loop over it then
        // has nothing to compare.
        QStringList asked;
        const auto hasPicture = [&](const QString &picture) {
            asked << picture;
            return pictured;
        };
        QCOMPARE(packResults::nextScreen(pack, fromInventory, hasPicture), screen);
        // only the regular pack's own picture is looked for
        for (const QString &picture : asked)
            QCOMPARE(picture, QString("RegularPacks/pack") + pack);
        // without a way to look, no pack leads on to another
        QCOMPARE(packResults::nextScreen(pack, fromInventory, {}), QString("SelectPack"));
    }
};

QTEST_GUILESS_MAIN(tst_packResults)
#include "tst_packResults.moc"
