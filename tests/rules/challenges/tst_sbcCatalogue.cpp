// The challenge catalogue's rules: the count labels, the reward texts, the icons and their
// fallback, the notices of each level, and the completion of a sub-category, paid once and in
// one transaction with its record.
#include "rules/challenges/sbcCatalogue.h"
#include "rules/data/dbAccess.h"
#include "rules/data/dbSchema.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/packs/packCatalogue.h"
#include "sbcCatalogueFixture.h"
#include "testEnvironment.h"

#include <QSet>
#include <QTest>

namespace {

// Values go by position: id, name and description first, then two parent columns, with the player,
// coin and pack rewards at 5, 6 and 7. A reward of nullopt is an absent value, which is not the
// same as the empty string one row below passes.
dbRow rewardRow(const std::optional<QString> &players, const std::optional<QString> &coins,
                const std::optional<QString> &pack)
{
    return {QString("row"), QString("Row"), QString("A row"), std::nullopt, QString("sub"), players, coins, pack};
}

// Takes the expected name from the card's own row, so the reward texts follow the catalogue's
// data. front() needs at least one row: pass only ids the catalogue knows.
QString cardName(const QString &id)
{
    return entryText(playerController::loadPlayer(id).front(), 1);
}

// Writes the solved records straight into the saved file and goes no further: the sub-category
// itself is neither recorded nor paid until its list is built with subItems.
void solveAllOf(const QString &sub)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    for (const dbRow &row : sbcCatalogue::childRows(sub))
        saved.insertSBC(entryText(row, 0), sub);
}

// Reads the file through a connection of its own, so the tests see what was really written and not
// what the catalogue reports. A card without a row counts as 0 copies.
int copiesOf(const QString &card)
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readOnly);
    sqlStatement s(raw, "SELECT count FROM savedPlayers WHERE playerName = ?");
    s.bind(1, card);
    return s.step() ? int(s.integer(0)) : 0;
}

// Counts the rows instead of asking whether one exists, so a second record for the same id would
// show up as 2.
int recordsOf(const QString &id)
{
    sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readOnly);
    sqlStatement s(raw, "SELECT count(*) FROM savedSBC WHERE id = ?");
    s.bind(1, id);
    return s.step() ? int(s.integer(0)) : 0;
}

// Comparing the whole list of ids also proves that no other sub-category was completed by the same
// showing.
QStringList completedIds(const sbcSubList &list)
{
    QStringList ids;
    for (const sbcCompletion &c : list.completed)
        ids << c.id;
    return ids;
}

// The result points into the list passed in, so that list has to outlive it; nullptr when no item
// has the id.
const sbcListItem *itemOf(const QList<sbcListItem> &items, const QString &id)
{
    for (const sbcListItem &item : items)
        if (item.id == id)
            return &item;
    return nullptr;
}

} // namespace

// Each test that reads or writes the player's data starts with its own testEnvironment. That has
// to stay so: the last test expects the owned packs to be exactly "3", which a pack left over from
// an earlier test would spoil.
class tst_sbcCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countLabels_data()
    {
        QTest::addColumn<bool>("main");
        QTest::addColumn<int>("solved");
        QTest::addColumn<int>("full");
        QTest::addColumn<QString>("label");
        QTest::newRow("main, all three") << true << 3 << 3 << "<color=green>3/3</color> solved";
        QTest::newRow("main, one of three") << true << 1 << 3 << "1/3 solved";
        QTest::newRow("main, none of two") << true << 0 << 2 << "0/2 solved";
        // Zero of zero is equal too, but on the main level an empty category reads as not ready
        // instead of as solved.
        QTest::newRow("main, no sub-categories") << true << 0 << 0 << "Coming soon!";
        QTest::newRow("sub, two of five") << false << 2 << 5 << "2/5\nsolved";
        QTest::newRow("sub, all five") << false << 5 << 5 << "<color=green>5/5</color>\nsolved";
        // On the sub level the same 0 of 0 is green, in step with the rule that a sub-category
        // without challenges is complete.
        QTest::newRow("sub, no challenges") << false << 0 << 0 << "<color=green>0/0</color>\nsolved";
    }
    void countLabels()
    {
        QFETCH(bool, main);
        QFETCH(int, solved);
        QFETCH(int, full);
        QFETCH(QString, label);
        QCOMPARE(main ? sbcCatalogue::mainSolvedText(solved, full) : sbcCatalogue::subSolvedText(solved, full), label);
    }

    void groupedNumbers_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1000") << qint64(1000) << "1,000";
        QTest::newRow("25000") << qint64(25000) << "25,000";
        // Six digits are two full groups, so no comma may appear in front: 100,000.
        QTest::newRow("100000") << qint64(100000) << "100,000";
        QTest::newRow("1234567") << qint64(1234567) << "1,234,567";
        // The sign takes no place in a group of three, so four digits still give one comma.
        QTest::newRow("-5000") << qint64(-5000) << "-5,000";
    }
    void groupedNumbers()
    {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(sbcCatalogue::groupedNumber(value), text);
    }

    void rewardTexts_data()
    {
        // cardName and getPackName are called while the rows are being built, so the environment
        // has to exist here already. It ends with this function, which is why rewardTexts builds
        // another for each row.
        testEnvironment env;
        QTest::addColumn<dbRow>("row");
        QTest::addColumn<QString>("text");
        const std::nullopt_t none = std::nullopt;
        const QString r7 = cardName("r7");
        const QString c1 = cardName("c1");
        QTest::newRow("nothing") << rewardRow(none, none, none) << "";
        // "1:2" is pack 1 twice and becomes "2x" and its name. Each part ends with a comma and a
        // blank, the last one too.
        QTest::newRow("a card, coins and two packs")
            << rewardRow(QString("r7"), QString("5000"), QString("1:2"))
            << "1x " + r7 + ", 5,000coins, 2x " + packCatalogue::getPackName(1) + ", ";
        QTest::newRow("two packs of pack 3 only")
            << rewardRow(none, none, QString("3:2")) << "2x " + packCatalogue::getPackName(3) + ", ";
        // Cards are separated by a slash and each gets its own "1x".
        QTest::newRow("two cards") << rewardRow(QString("r7/c1"), none, none) << "1x " + r7 + ", 1x " + c1 + ", ";
        QTest::newRow("coins grouped, no blank before the word")
            << rewardRow(none, QString("1234567"), none) << "1,234,567coins, ";
        // The unknown id drops out as a whole part, without leaving a bare "1x" or comma in front
        // of r7.
        QTest::newRow("a card without a row is left out")
            << rewardRow(QString("r999999/r7"), none, none) << "1x " + r7 + ", ";
        // The column is set but empty. Splitting an empty text can yield one empty id, which must
        // not turn into a card without a name.
        QTest::newRow("an empty card list names nobody") << rewardRow(QString(""), QString("10"), none) << "10coins, ";
    }
    void rewardTexts()
    {
        QFETCH(dbRow, row);
        QFETCH(QString, text);
        testEnvironment env;
        QCOMPARE(sbcCatalogue::getRewardText(row), text);
        // the list shows it without its last comma and blank
        QCOMPARE(sbcCatalogue::shownRewardText(row), text.isEmpty() ? QString() : text.chopped(2));
    }

    void icons_data()
    {
        QTest::addColumn<QStringList>("resources");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("icon");
        // s1 has two pictures: s1 for its own entry and s1c for those of its challenges that have
        // none.
        const QStringList both{"Sbc/icons/s1", "Sbc/icons/s1c", "Sbc/icons/c1"};
        QTest::newRow("a category's own") << both << "s1" << "" << "Sbc/icons/s1";
        QTest::newRow("a category without one") << both << "s2" << "" << "";
        QTest::newRow("a challenge's own") << both << "c1" << "s1" << "Sbc/icons/c1";
        QTest::newRow("a challenge without: its sub-category's") << both << "c2" << "s1" << "Sbc/icons/s1c";
        QTest::newRow("neither") << both << "c2" << "s2" << "";
        // The resource is listed as present, so the empty result can come only from the refusal of
        // the id and not from a failed lookup.
        QTest::newRow("an id that cannot name a resource") << QStringList{"Sbc/icons/../x"} << "../x" << "" << "";
    }
    void icons()
    {
        QFETCH(QStringList, resources);
        QFETCH(QString, id);
        QFETCH(QString, sub);
        QFETCH(QString, icon);
        const QSet<QString> present(resources.begin(), resources.end());
        // The lookup is handed in, so each row decides which resources exist and no real ones are
        // needed.
        const auto exists = [&](const QString &path) { return present.contains(path); };
        QCOMPARE(sub.isEmpty() ? sbcCatalogue::iconOf(id, exists) : sbcCatalogue::challengeIconOf(id, sub, exists), icon);
    }

    // What a tap on each item does instead of opening it.
    void theItemsCarryTheirNotices()
    {
        testEnvironment env;
        const QList<sbcListItem> mains = sbcCatalogue::mainItems(sbcCatalogue::mainRows(), {});
        // main5 has no sub-categories of its own; the last test adds one and then counts exactly
        // 1.
        QCOMPARE(itemOf(mains, "main5")->notice, QString("Coming in future updates!"));
        QCOMPARE(itemOf(mains, "main5")->solvedText, QString("Coming soon!"));
        QCOMPARE(itemOf(mains, "main1")->notice, QString());

        solveAllOf("sub1");
        {
            // One of sub2's four challenges: enough for the label 1/4, while sub2 itself stays
            // open.
            dbAccess saved;
            saved.OpenStaticDB(dbAccess::savedFile());
            saved.insertSBC("sbc5", "sub2");
        }
        // This call also completes and pays sub1, whose challenges are all solved; only the
        // notices and labels are looked at here.
        const sbcSubList subs = sbcCatalogue::subItems(sbcCatalogue::subRows("main1"), {});
        QCOMPARE(itemOf(subs.items, "sub1")->notice, QString("All First Steps challanges are solved!"));
        QCOMPARE(itemOf(subs.items, "sub2")->notice, QString());
        QCOMPARE(itemOf(subs.items, "sub2")->solvedText, QString("1/4\nsolved"));

        const QList<sbcListItem> challenges = sbcCatalogue::childItems(sbcCatalogue::childRows("sub2"), "sub2", {});
        QCOMPARE(itemOf(challenges, "sbc5")->notice, QString("SBC already solved!"));
        QVERIFY(itemOf(challenges, "sbc5")->solved);
        QCOMPARE(itemOf(challenges, "sbc6")->notice, QString());
        QVERIFY(!itemOf(challenges, "sbc6")->solved);
    }

    // The first showing after the last challenge: recorded and paid; every showing after: nothing.
    void aSubCategoryIsPaidOnce()
    {
        testEnvironment env;
        // A pack already owned shows that the reward is appended, "7" to "7:3:3", and does not
        // replace the list.
        settingsStore::setString(keys::myPacks, "7");
        solveAllOf("sub4");
        // Solving the last challenge does not complete the sub-category. Building the list on the
        // next line does, and pays as a side effect.
        QVERIFY(!sbcCatalogue::checkIfDone("sub4"));
        const sbcSubList first = sbcCatalogue::subItems(sbcCatalogue::subRows("main2"), {});
        QCOMPARE(completedIds(first), QStringList{"sub4"});
        const sbcCompletion &paid = first.completed.first();
        QCOMPARE(paid.title, QString("<color=yellow>Premier Division Stars</color> COMPLETED!"));
        QCOMPARE(paid.rewardPlayer, QString("p1"));
        QCOMPARE(paid.rewardCoins, QString("20000"));
        QCOMPARE(paid.rewardPack, QString("3:2"));
        QCOMPARE(paid.receipt.players, QStringList{"p1"});
        // The reward text "3:2" is unfolded in the receipt to one entry per pack, the form in
        // which the owned packs are kept.
        QCOMPARE(paid.receipt.packs, QStringList({"3", "3"}));
        QVERIFY(sbcCatalogue::checkIfDone("sub4"));
        QCOMPARE(recordsOf("sub4"), 1);
        QCOMPARE(copiesOf("p1"), 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("7:3:3"));
        QCOMPARE(sbcCatalogue::getMainSbcSolvedCounts("main2"), 1);

        // All four challenges still count as solved on each later showing, so only the record made
        // by the first one holds back another payment.
        for (int again = 0; again < 3; ++again) {
            const sbcSubList later = sbcCatalogue::subItems(sbcCatalogue::subRows("main2"), {});
            QVERIFY(later.completed.isEmpty());
            QCOMPARE(itemOf(later.items, "sub4")->solvedText, QString("<color=green>4/4</color>\nsolved"));
        }
        QCOMPARE(recordsOf("sub4"), 1);
        QCOMPARE(copiesOf("p1"), 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("7:3:3"));
        // asked directly, a recorded sub-category is not paid again either
        QVERIFY(!sbcCatalogue::completeSubCategory(sbcCatalogue::subRows("main2").front()));
        QCOMPARE(copiesOf("p1"), 1);
    }

    // A grant that cannot be written takes the record with it: nothing is kept, and the next
    // showing pays.
    void aCompletionThatCannotBeWrittenKeepsNothing()
    {
        testEnvironment env;
        settingsStore::setString(keys::myPacks, "7");
        solveAllOf("sub1");
        {
            // With savedPlayers gone the card cannot be granted, while savedSBC would still take
            // the record. Only a shared transaction leaves neither behind.
            sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
            raw.exec("DROP TABLE savedPlayers");
        }
        const sbcSubList failed = sbcCatalogue::subItems(sbcCatalogue::subRows("main1"), {});
        QVERIFY(failed.completed.isEmpty());
        // A record left here would cost the player the reward for good, since a recorded
        // sub-category is not paid again.
        QCOMPARE(recordsOf("sub1"), 0);
        // The packs are kept in the settings, not in the dropped table, so they need their own
        // check that nothing was added.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("7"));

        {
            // Running the schema again brings the table back and must keep the solved challenges,
            // or the next showing would find sub1 unfinished.
            sqlConnection raw(platform::userFile("saved19.db"), sqlConnection::mode::readWrite);
            raw.exec(dbSchema::savedSchemaSql());
        }
        const sbcSubList paid = sbcCatalogue::subItems(sbcCatalogue::subRows("main1"), {});
        QCOMPARE(completedIds(paid), QStringList{"sub1"});
        QCOMPARE(recordsOf("sub1"), 1);
        QCOMPARE(copiesOf("c66"), 1);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("7:102"));
    }

    // A sub-category without challenges is complete from the start: paid at its first showing.
    void aSubCategoryWithoutChallengesIsPaidAtOnce()
    {
        testEnvironment env;
        // Declared after the environment and therefore destroyed before it.
        sbcCatalogueFixture catalogue;
        catalogue.addRow("warmUp", "Warm Up", "Nothing to build yet", QString("main5"), std::nullopt, QString("r5"),
                         QString("500"), QString("3:1"));
        QCOMPARE(sbcCatalogue::getMainSbcFullCounts("main5"), 1);
        const sbcSubList list = sbcCatalogue::subItems(sbcCatalogue::subRows("main5"), {});
        QCOMPARE(list.items.size(), 1);
        QCOMPARE(list.items.first().solvedText, QString("<color=green>0/0</color>\nsolved"));
        QCOMPARE(completedIds(list), QStringList{"warmUp"});
        QCOMPARE(copiesOf("r5"), 1);
        // No pack was owned before, so the list starts without a separator.
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("3"));
        // With its one sub-category recorded, main5 changes from "Coming soon!" to a green 1/1.
        QCOMPARE(sbcCatalogue::mainSolvedText(sbcCatalogue::getMainSbcSolvedCounts("main5"),
                                              sbcCatalogue::getMainSbcFullCounts("main5")),
                 QString("<color=green>1/1</color> solved"));
        // 0 of 0 stays true for ever; the record is what ends the payments.
        QVERIFY(sbcCatalogue::subItems(sbcCatalogue::subRows("main5"), {}).completed.isEmpty());
        QCOMPARE(copiesOf("r5"), 1);
    }
};

QTEST_GUILESS_MAIN(tst_sbcCatalogue)
#include "tst_sbcCatalogue.moc"
