// A page of cards read ahead in one go gives each card exactly what its own look-up would: the
// catalogue row (or none), and the copies the collection holds; each entry is taken once.
#include "rules/cards/preloadedCards.h"
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "testEnvironment.h"

#include <QSet>
#include <QTest>

namespace {
QStringList texts(const queryResult &rows)
{
    QStringList out;
    for (const dbRow &row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            out << (row[i] ? *row[i] : QStringLiteral("<null>"));
    return out;
}

void own(const QString &id, int copies)
{
    const queryResult row = playerController::loadPlayer(id);
    QVERIFY(!row.empty());
    const dbRow &r = row.front();
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    for (int i = 0; i < copies; ++i)
        db.InsertIntoPlayerSave(id, entryText(r, 14), entryText(r, 2), entryText(r, 3), entryText(r, 13),
                                entryText(r, 11), entryText(r, 10));
    db.CloseDB();
}

int ownCopies(const QString &id)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    const int n = db.moreThanOnePlayer(id);
    db.CloseDB();
    return n;
}
} // namespace

class tst_preloadedCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { preloadedCards::forget(); }

    void aPageGivesEachCardTheRowItsOwnLookUpGives()
    {
        testEnvironment env;
        const int common = playerController::getClassMax("n");
        const QString missing = "n" + QString::number(common + 1);
        // three classes mixed, the last card of a class, one past it, and the same card twice
        const QStringList page{"n1", "i3", "n" + QString::number(common), "r12", missing, "i3", "e1"};
        preloadedCards::load(page, false);
        for (const QString &id : QSet<QString>(page.cbegin(), page.cend())) {
            const std::optional<queryResult> ahead = preloadedCards::takeRow(id);
            QVERIFY2(ahead.has_value(), qPrintable(id));
            QCOMPARE(texts(*ahead), texts(playerController::loadPlayer(id)));
            // taken once: the next card of that id reads its own
            QVERIFY2(!preloadedCards::takeRow(id).has_value(), qPrintable(id));
        }
        QVERIFY(!texts(playerController::loadPlayer("r12")).isEmpty());
        QVERIFY(playerController::loadPlayer(missing).empty());
        QVERIFY(!preloadedCards::takeCopies("n1").has_value()); // copies were not asked for
    }

    void idsItCannotReadAheadAreLeftToTheCard_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("leading zero") << "n007";
        QTest::newRow("unknown class") << "Q5";
        QTest::newRow("class only") << "n";
        QTest::newRow("not a number") << "n5 OR 1=1";
        QTest::newRow("empty") << "";
    }
    void idsItCannotReadAheadAreLeftToTheCard()
    {
        QFETCH(QString, id);
        testEnvironment env;
        preloadedCards::load({"n2", id}, true);
        QVERIFY(!preloadedCards::takeRow(id).has_value());
        QVERIFY(preloadedCards::takeRow("n2").has_value());
    }

    void theCopiesAreTheCollectionsCount()
    {
        testEnvironment env;
        own("n1", 3);
        own("i2", 1);
        const QStringList page{"n1", "i2", "n4"}; // n4 is not owned: its card says x 1, as before
        preloadedCards::load(page, true);
        for (const QString &id : page) {
            const std::optional<int> copies = preloadedCards::takeCopies(id);
            QVERIFY2(copies.has_value(), qPrintable(id));
            QCOMPARE(*copies, ownCopies(id));
            QVERIFY(!preloadedCards::takeCopies(id).has_value());
        }
        QCOMPARE(ownCopies("n1"), 3);
    }

    void aNewPageDropsWhatThePreviousLeftUntaken()
    {
        testEnvironment env;
        preloadedCards::load({"n1", "n2"}, true);
        QVERIFY(preloadedCards::takeRow("n1").has_value());
        preloadedCards::load({"n3"}, true);
        QVERIFY(!preloadedCards::takeRow("n2").has_value());
        QVERIFY(!preloadedCards::takeCopies("n2").has_value());
        QVERIFY(preloadedCards::takeRow("n3").has_value());
    }
};

QTEST_GUILESS_MAIN(tst_preloadedCards)
#include "tst_preloadedCards.moc"
