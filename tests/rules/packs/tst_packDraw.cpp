/*
 * Checks how packDraw fills a pack, picks its best card and records the result in the settings.
 * Most draw tests push the random values in the exact order packDraw asks for them, run one draw,
 * and then check that the script is used up without faults; a change in the number or order of
 * draws breaks them. Other tests run seeded packs against the card database, rank hand-made rows
 * with bestIndex, and follow the counters through openScreen and revealedCardTapped. A card id is
 * a class letter followed by the row number in that class's table, as in "n5".
 */
#include "rules/data/dbAccess.h"
#include "rules/packs/packCatalogue.h"
#include "rules/data/gameClock.h"
#include "rules/packs/packDraw.h"
#include "rules/packs/pendingPack.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "scriptedRandom.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testEnvironment.h"

#include <QSet>
#include <QTest>

namespace {
// A player row with a rating and a class worth, the rest left empty.
queryResult card(int rating, const QString &worth)
{
    // Fifteen fields reach just up to index 14, where bestIndex finds the class worth; the rating
    // is at index 2.
    dbRow r(15);
    r[0] = QString("1");
    r[2] = QString::number(rating);
    r[14] = worth;
    return {r};
}

// How many cards of a class table are rated from low to high.
int cardsInBand(const QString &table, int low, int high)
{
    dbAccess db;
    db.OpenDB("players19.db"); // the working copy is made on the first open
    sqlConnection raw(platform::userFile("players19.db"), sqlConnection::mode::readOnly);
    // A table name cannot be bound as a parameter, so it is quoted into the text, while the two
    // ratings are bound. Both ends of the band count.
    sqlStatement s(raw, "SELECT count(*) FROM " + quoteIdentifier(table) + " WHERE rating >= ? AND rating <= ?");
    s.bind(1, low).bind(2, high);
    // A count gives a row even when no card matches, so 0 means an empty band. The -1 for a
    // missing row is treated like an empty band by the callers, which ask for more than 0.
    return s.step() ? int(s.integer(0)) : -1;
}

// Gives -1 when no row is found for the id. The tests ask for a rating above 0 or within a band,
// so a card that is missing from the catalogue fails there.
int ratingOf(const QString &id)
{
    const queryResult rows = playerController::loadPlayer(id);
    return rows.empty() ? -1 : entryText(rows.front(), 2).toInt();
}

// Draw values that give a class in the standard table (K = 0 takes B).
QList<int> standardClass(char letter)
{
    // Each list is first draw, second draw, K. For n, K = 0 takes the second value, 1500, from the
    // range 1081..1699; for l, K = 1 takes the first value, 3, from 0..6. The value left over
    // belongs to another class, so a mix-up of the two changes the card.
    switch (letter) {
    case 'n': return {0, 1500, 0};
    case 'r': return {0, 500, 2};
    case 'l': return {3, 1699, 1};
    case 'i': return {0, 20, 0};
    case 'g': return {0, 121, 0};
    case 'y': return {0, 84, 0};
    default: break;
    }
    // A letter without a case adds nothing, so the script would run short of values; a test that
    // needs another class needs a case here.
    return {};
}

// Adds the values at the end of the script, so the calls must stand in the order in which packDraw
// draws.
void pushAll(scriptedRandom &random, const QList<int> &values)
{
    for (int v : values)
        random.push(v);
}

// Writes bounds the way the scripted source notes them, with the upper one left out: rows 1 to 20
// are range(1, 21), or "1..21".
QString range(int low, int highExclusive)
{
    return QString("%1..%2").arg(low).arg(highExclusive);
}
} // namespace

// Qt Test keeps the columns of a data row as meta types, so this vector has to be declared as one
// before addColumn and QFETCH use it. The macro specialises a template of Qt and therefore stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<queryResult>)

class tst_packDraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pack 1 drawn from a script: classes, the RARE start row, the INFORM pick and a duplicate
    // that is drawn again, with every draw in the stated order and bounds.
    void aScriptedPackOne()
    {
        testEnvironment env;
        // The row counts are read from the catalogue, not written down, because they are the upper
        // bounds of the row draws checked at the end.
        const int commons = playerController::getClassMax("n");
        const int rares = playerController::getClassMax("r");
        const int icons = playerController::getClassMax("l");
        // The script needs the rows n5, r20 and l3 to exist. More than 20 COMMON rows also keeps
        // the last card, the highest COMMON row, from being n5 again.
        QVERIFY(commons > 20 && rares > 20 && icons > 3);

        scriptedRandom random;
        pushAll(random, standardClass('n')); random.push(5);              // n5
        // A duplicate costs a whole new card: the next try begins with three fresh class draws,
        // not just another row. That is why seven classes are scripted for six cards.
        pushAll(random, standardClass('n')); random.push(5);              // n5 again: drawn again
        // RARE takes two values after the class. The first, from 0 to 99, decides where the row
        // range starts, and the second is the row: 10 gives the range from 20 on, 80 the range
        // from 1 on.
        pushAll(random, standardClass('r')); random.push({10, 20});       // start 20 (10 < 67), r20
        pushAll(random, standardClass('r')); random.push({80, 1});        // start 1 (80 >= 67), r1
        pushAll(random, standardClass('l')); random.push(3);              // l3
        pushAll(random, standardClass('i')); random.push(50);             // a new INFORM card (50 <= 74)
        pushAll(random, standardClass('n')); random.push(commons);        // the last COMMON row
        random.install();

        const drawnCards drawn = packDraw::drawPack("1");
        QVERIFY2(random.faults().isEmpty(), qPrintable(random.faults().join("; ")));
        QCOMPARE(random.remaining(), 0);
        QCOMPARE(drawn.guaranteedSlot, -1);
        QCOMPARE(drawn.players.size(), 6);
        QCOMPARE(drawn.players.mid(0, 4), QStringList({"n5", "r20", "r1", "l3"}));
        QCOMPARE(drawn.players.at(5), "n" + QString::number(commons));

        // The value 50 does not say which INFORM row comes out, so the test checks only the kind
        // of card: the id without its letter must lead to one INFORM row whose field 15 is "1".
        const QString inform = drawn.players.at(4);
        QVERIFY(inform.startsWith('i') && inform.size() > 1);
        dbAccess db;
        db.OpenDB("players19.db");
        const queryResult row = db.SingleSelectWhere("INFORM", "*", "id", "=", inform.mid(1));
        QCOMPARE(row.size(), std::size_t(1));
        QCOMPARE(entryText(row.front(), 15), QString("1"));

        const QString cls = range(0, 1700);
        // One line for each class drawn, seven in all, including the duplicate that was thrown
        // away. The bounds matter as much as the values, since a script alone would not notice a
        // range that is one row too short.
        QCOMPARE(random.ranges(), QStringList({cls, cls, "0..3", range(1, commons + 1),
                                               cls, cls, "0..3", range(1, commons + 1),
                                               cls, cls, "0..3", "0..100", range(20, rares + 1),
                                               cls, cls, "0..3", "0..100", range(1, rares + 1),
                                               cls, cls, "0..3", range(1, icons + 1),
                                               cls, cls, "0..3", "1..100",
                                               cls, cls, "0..3", range(1, commons + 1)}));
    }

    // The guaranteed slot holds a card of the slot's class (or the pack's forced class) in the
    // pack's band, or of RARE when that class has none there.
    void theGuaranteedSlot_data()
    {
        QTest::addColumn<QString>("pack");
        // slotClass is the class the script draws for the slot. Packs 30 and 301 force INFORM, so
        // the n and l drawn for them must not decide the card.
        QTest::addColumn<char>("slotClass");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("fallsBack");
        QTest::newRow("102, a COMMON slot") << "102" << 'n' << 2 << false;
        QTest::newRow("102, an ICON slot") << "102" << 'l' << 0 << false;
        QTest::newRow("103, a RARE slot") << "103" << 'r' << 5 << false;
        QTest::newRow("104, a TOTS slot") << "104" << 'g' << 3 << false;
        QTest::newRow("30, forced INFORM") << "30" << 'n' << 1 << false;
        QTest::newRow("301, forced INFORM") << "301" << 'l' << 4 << false;
        // no TOTY card is rated below 91 and no COMMON card above 88: the slot takes a RARE card
        QTest::newRow("102, a TOTY slot falls back") << "102" << 'y' << 1 << true;
        QTest::newRow("104, a COMMON slot falls back") << "104" << 'n' << 5 << true;
    }
    void theGuaranteedSlot()
    {
        QFETCH(QString, pack);
        QFETCH(char, slotClass);
        QFETCH(int, slot);
        QFETCH(bool, fallsBack);
        testEnvironment env;
        const int low = packCatalogue::packMinRating(pack).toInt();
        const QString forced = packCatalogue::overridePackQuality(pack);
        const QString wanted = forced.isEmpty() ? QString(QLatin1Char(slotClass)) : forced;
        // The band is five ratings wide with both ends included: pack 102 has 83 to 87 and pack
        // 104 has 89 to 93.
        const bool hasBand = cardsInBand(playerController::getClassList(wanted), low, low + 4) > 0;
        QVERIFY(cardsInBand("RARE", low, low + 4) > 0);
        // Compares the case with the catalogue before anything is drawn. If the card data change,
        // this message appears instead of a script that no longer fits the draws.
        QVERIFY2(hasBand != fallsBack, "the catalogue no longer has the band this case needs");

        scriptedRandom random;
        // The place of the guaranteed card is drawn before any card, so it has to be the first
        // value of the script.
        random.push(slot);
        for (int i = 0; i < 6; ++i) {
            if (i == slot) {
                // The slot still takes its three class draws, even if the pack forces a class. A
                // RARE slot takes one more value before the pick, and a class without cards in the
                // band needs a second pick from RARE. For the TOTY case that makes 1 + 5 * 4 + 5 =
                // 26 values in all.
                pushAll(random, standardClass(slotClass));
                if (slotClass == 'r')
                    random.push(30);
                random.push(90); // the pick in the band: any card of it
                if (!hasBand)
                    random.push(90);
            } else {
                // Row i + 1 is different for each ordinary slot, so these cards do not repeat one
                // another and cause extra draws.
                pushAll(random, standardClass('n'));
                random.push(i + 1);
            }
        }
        random.install();
        const drawnCards drawn = packDraw::drawPack(pack);
        QVERIFY2(random.faults().isEmpty(), qPrintable(random.faults().join("; ")));
        QCOMPARE(random.remaining(), 0);
        QCOMPARE(random.ranges().first(), QString("0..6"));
        QCOMPARE(drawn.guaranteedSlot, slot);
        QCOMPARE(drawn.players.size(), 6);

        const QString guaranteed = drawn.players.at(slot);
        // The first letter tells which class the card came from: the wanted one, or r when its
        // band was empty.
        QCOMPARE(guaranteed.left(1), hasBand ? wanted : QString("r"));
        const int rating = ratingOf(guaranteed);
        QVERIFY2(rating >= low && rating <= low + 4, qPrintable(guaranteed + " " + QString::number(rating)));
        for (int i = 0; i < 6; ++i)
            if (i != slot)
                QCOMPARE(drawn.players.at(i), "n" + QString::number(i + 1));
    }

    // Real packs from the seeded source: the right size, no duplicates, every card in the
    // catalogue, and the guaranteed card in band.
    void seededPacksOnTheCatalogue_data()
    {
        QTest::addColumn<QString>("pack");
        for (const char *p : {"1", "2", "3", "4", "7", "10", "30", "101", "102", "103", "104", "301"})
            QTest::newRow(p) << p;
    }
    void seededPacksOnTheCatalogue()
    {
        QFETCH(QString, pack);
        testEnvironment env;
        // The seed depends only on the pack, 55433 for pack 7 for instance, so a failing row fails
        // again in the next run. The 40 rounds go on along one stream and so do not start from the
        // same values.
        seededRandom seeded(pack.toULongLong() * 7919);
        randomSource::setInstance(&seeded);
        const int n = packCatalogue::getPackPlayerNum(pack);
        const int low = packCatalogue::packMinRating(pack).toInt();
        const QString forced = packCatalogue::overridePackQuality(pack);
        for (int round = 0; round < 40; ++round) {
            const drawnCards drawn = packDraw::drawPack(pack);
            QCOMPARE(drawn.players.size(), n);
            // A set drops repeated ids, so it has as many entries as the pack only if the cards
            // are all different.
            QCOMPARE(QSet<QString>(drawn.players.begin(), drawn.players.end()).size(), n);
            for (const QString &id : drawn.players)
                QVERIFY2(ratingOf(id) > 0, qPrintable(id));
            // A minimum of 0 means that the pack has no guaranteed card; the slot is then -1 and
            // must not be used as an index.
            if (low == 0) {
                QCOMPARE(drawn.guaranteedSlot, -1);
                continue;
            }
            QVERIFY(drawn.guaranteedSlot >= 0 && drawn.guaranteedSlot < n);
            const QString guaranteed = drawn.players.at(drawn.guaranteedSlot);
            const int rating = ratingOf(guaranteed);
            QVERIFY2(rating >= low && rating <= low + 4, qPrintable(guaranteed));
            // r is accepted beside the forced class because the slot falls back to RARE when the
            // forced class has no card to give in the band.
            if (!forced.isEmpty())
                QVERIFY2(guaranteed.startsWith(forced) || guaranteed.startsWith('r'), qPrintable(guaranteed));
        }
        randomSource::setInstance(nullptr);
    }

    void aPackOutsideTheCatalogueHasNoCards()
    {
        testEnvironment env;
        scriptedRandom random;
        random.install();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PACK NIJE DEFINIRAN!!!"));
        QVERIFY(packDraw::choosePlayers("5").isEmpty());
        // The size of the pack is 0, so no random value may be used. packQualitySelect behaves
        // differently: called with such an id, it makes its three draws first.
        QCOMPARE(random.drawn(), 0);
    }

    // Only a pack drawn whole may be torn: as many distinct cards as the pack holds.
    void aWholePack_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<bool>("whole");
        // Six different ids, the size of pack 1. Replacing the last one with a second n1 keeps the
        // number at six but leaves five different cards, which tells a plain count from a count of
        // distinct cards.
        const QStringList six{"n1", "n2", "r3", "i4", "l5", "g6"};
        QTest::newRow("pack 1, six cards") << "1" << six << true;
        QTest::newRow("pack 1, five cards") << "1" << six.mid(0, 5) << false;
        QTest::newRow("pack 1, no card") << "1" << QStringList() << false;
        QTest::newRow("pack 1, a card twice") << "1" << (six.mid(0, 5) << "n1") << false;
        QTest::newRow("pack 1, seven cards") << "1" << (QStringList(six) << "n7") << false;
        QTest::newRow("pack 7, eight cards") << "7" << (QStringList(six) << "n7" << "n8") << true;
        QTest::newRow("pack 7, six cards") << "7" << six << false;
        // An unknown pack holds 0 cards and the list has 0 cards, so comparing the numbers alone
        // would call it whole. The answer must still be false.
        QTest::newRow("a pack outside the catalogue") << "5" << QStringList() << false;
    }
    void aWholePack()
    {
        QFETCH(QString, pack);
        QFETCH(QStringList, players);
        QFETCH(bool, whole);
        if (pack == "5")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PACK NIJE DEFINIRAN!!!"));
        QCOMPARE(packDraw::wholePack(pack, players), whole);
        QCOMPARE(packCatalogue::getPackPlayerNum("7"), 8);
    }

    // A draw whose every card comes out the same gives the slots up: the pack is not whole.
    void aDrawThatGivesUpIsNotWhole()
    {
        testEnvironment env;
        scriptedRandom sameCard; // an empty script: every draw falls back to its lowest value
        sameCard.install();
        // The lowest values give draw value 0, the class l, and then row 1, so the ordinary slots
        // keep coming out as the same ICON card. The repeats are drawn again until the slot is
        // given up with this warning; the pattern leaves the slot number open.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no further card for slot \\d+ of pack \"30\""));
        const QStringList drawn = packDraw::choosePlayers("30");
        // Giving up must not empty the pack: the cards already drawn are returned, fewer than the
        // pack's six, and it is wholePack that tells the caller so.
        QVERIFY(!drawn.isEmpty());
        QVERIFY(drawn.size() < packCatalogue::getPackPlayerNum("30"));
        QVERIFY(!packDraw::wholePack("30", drawn));
        randomSource::setInstance(nullptr);
    }

    void theBestCard_data()
    {
        QTest::addColumn<std::vector<queryResult>>("cards");
        // The index of the best card in the list, or -1 when no entry counts as a card.
        QTest::addColumn<int>("best");
        QTest::newRow("class worth before rating")
            << std::vector<queryResult>{card(90, "1"), card(80, "2"), card(95, "1")} << 1;
        QTest::newRow("equal cards: the first") << std::vector<queryResult>{card(85, "1.5"), card(85, "1.5")} << 0;
        QTest::newRow("equal worth: the higher rating")
            << std::vector<queryResult>{card(84, "0.5"), card(88, "0.5"), card(86, "0.5")} << 1;
        QTest::newRow("a card without a row is never best")
            << std::vector<queryResult>{queryResult{}, card(70, "0")} << 1;
        QTest::newRow("no rows at all") << std::vector<queryResult>{queryResult{}, queryResult{}} << -1;
        // Either value above 0 is enough to count: the card with worth 0 and rating 70 in the row
        // further up is chosen, this one with 0 for both is not.
        QTest::newRow("worth 0 and rating 0 is not a card") << std::vector<queryResult>{card(0, "0")} << -1;
        QTest::newRow("decimal worth") << std::vector<queryResult>{card(99, "0.25"), card(60, "0.3")} << 1;
        // The worth is stored as text but must be compared as a number; as text "9" would come
        // after "10" and win.
        QTest::newRow("worth 10 beats worth 9")
            << std::vector<queryResult>{card(80, "9"), card(75, "10")} << 1;
    }
    void theBestCard()
    {
        QFETCH(std::vector<queryResult>, cards);
        QFETCH(int, best);
        QCOMPARE(packDraw::bestIndex(cards), best);
    }

    void theBestCardIsStored()
    {
        testEnvironment env;
        // RARE worth less than TOTY: the TOTY card is best whatever the ratings
        const QStringList pack{"n1", "r", "y3", "r40", "i"};
        // front() needs a row, so this may be called only with ids that exist, not with the bare
        // "r" and "i" of the pack above.
        const auto worth = [](const QString &id) {
            return entryText(playerController::loadPlayer(id).front(), 14).toDouble();
        };
        // The case rests on these values in the card data, so they are checked first; otherwise a
        // change there would look like a wrong choice by selectPlayer.
        QVERIFY(worth("y3") > worth("r40") && worth("y3") > worth("n1"));
        const bestCard best = packDraw::selectPlayer(pack);
        QCOMPARE(best.playerId, QString("y3"));
        // The index counts places in the pack that was passed in. The "r" at place 1 has no row
        // number and cannot win, but it still takes up its place, so y3 is at 2.
        QCOMPARE(best.index, 2);
        QCOMPARE(best.classLetter, QString("y"));
        QCOMPARE(best.rating, ratingOf("y3"));
        QCOMPARE(entryText(best.row, 0), QString("3"));
        // The default -1 is no rating, so a value that was not stored fails here.
        QCOMPARE(settingsStore::getInt(keys::bestPlayerRating, -1), best.rating);
        QCOMPARE(settingsStore::getString(keys::bestPlayerQ), QString("y"));

        // A pack without usable cards must overwrite the earlier result with 0 and an empty
        // letter. The defaults -1 and "unset" tell these stored values from missing keys.
        const bestCard none = packDraw::selectPlayer({"r", "i"});
        QCOMPARE(none.index, -1);
        QCOMPARE(settingsStore::getInt(keys::bestPlayerRating, -1), 0);
        QCOMPARE(settingsStore::getString(keys::bestPlayerQ, "unset"), QString(""));
    }

    void openingTheScreen()
    {
        testEnvironment env;
        // Starting at 4 shows that openScreen adds one to the stored number, giving 5 and then 6,
        // and does not set it afresh.
        settingsStore::setInt(keys::timesPlayed, 4);
        seededRandom seeded(11);
        randomSource::setInstance(&seeded);
        const openedPack first = packDraw::openScreen();
        QCOMPARE(settingsStore::getInt(keys::timesPlayed), 5);
        QCOMPARE(first.packId, QString("1")); // nothing selected yet
        QCOMPARE(first.players.size(), 6);
        // The best card is named twice, by id and by place, and the two must point to the same
        // card of the pack that is shown.
        QCOMPARE(first.best.playerId, first.players.at(first.best.index));
        QCOMPARE(settingsStore::getInt(keys::bestPlayerRating), first.best.rating);

        // The selection is read at each opening, so a change between two calls takes effect with
        // the next one.
        settingsStore::setString(keys::mySelectedPack, "101");
        const openedPack mega = packDraw::openScreen();
        QCOMPARE(settingsStore::getInt(keys::timesPlayed), 6);
        QCOMPARE(mega.packId, QString("101"));
        QCOMPARE(mega.players.size(), 16);
        randomSource::setInstance(nullptr);
    }

    void theTapOnThePackSevenCard()
    {
        testEnvironment env;
        // The clock is fixed because the day is stored as the day of the year: 1 March 2026 is 31
        // + 28 + 1 = 60, and the next day is 61.
        gameClock::setToday(QDate(2026, 3, 1));
        packDraw::revealedCardTapped("1");
        // Tapping a card of another pack must leave no trace; hasKey is used because reading a
        // number could not tell a stored 0 from a missing key.
        QVERIFY(!settingsStore::hasKey(keys::PackNumOpen));
        QVERIFY(!settingsStore::hasKey(keys::PackDay));

        packDraw::revealedCardTapped("7");
        QCOMPARE(settingsStore::getInt(keys::PackDay), 60);
        QCOMPARE(settingsStore::getInt(keys::PackYear), 2026);
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), 1);

        // a torn pack 7 counts once, however often its card is tapped
        const qint64 id = pendingPack::tear("7", {"n1", "n2"}, packOrigin::regular);
        // Two taps for the same torn pack on a new day raise the number from 1 to 2, not to 3. The
        // day moves on to 61, while the number goes on from the day before and does not start
        // again.
        gameClock::setToday(QDate(2026, 3, 2));
        packDraw::revealedCardTapped("7", id);
        packDraw::revealedCardTapped("7", id);
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), 2);
        QCOMPARE(settingsStore::getInt(keys::PackDay), 61);
        // The mark that prevents a second count is kept with the pending pack itself, which is why
        // the tap needs the id and why deliver can respect it too.
        QVERIFY(pendingPack::find(id)->counted);
        // and delivering it does not count it again
        pendingPack::deliver(id);
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen), 2);
    }
};

QTEST_GUILESS_MAIN(tst_packDraw)
#include "tst_packDraw.moc"
