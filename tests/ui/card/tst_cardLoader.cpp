/*
 * Tests the QML Card item together with the cardLoader behind it. A test builds a card from a
 * snippet of QML, lets its loader read a player from the catalogue, and compares labels, colours,
 * picture requests or saved rows with what it reads from the databases itself. Players are picked
 * from the catalogue at run time, so no test depends on one particular player being there. A card
 * id is a class letter followed by the row id in that class's table, and the helpers below build
 * and use ids in that form. Each test creates its screenHarness before its cards, so the cards are
 * destroyed first.
 */
#include "ui/card/LoadMyPlayerImages.h"
#include "ui/card/cardLoader.h"
#include "ui/card/cardPicture.h"
#include "rules/cards/cardLooks.h"
#include "rules/data/dbAccess.h"
#include "rules/cards/pictureServer.h"
#include "pictureServerFixture.h"
#include "rules/data/playerController.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace {
// The caller owns the card. Declare it after the harness, because locals are destroyed in reverse
// order and the item has to go before the harness that made it.
std::unique_ptr<QQuickItem> makeCard(screenHarness &game, const QString &body)
{
    return game.makeItem(body, QStringLiteral("CardUnderTest"), 0);
}

// Gives null both for a missing card and for a "loader" property that holds no cardLoader, so a
// test can check the pointer once before using it.
cardLoader *loaderOf(QQuickItem *card)
{
    return card ? card->property("loader").value<cardLoader *>() : nullptr;
}

// Labels made by a Repeater are visual children only, so they are looked for in both trees.
QQuickItem *findVisual(QQuickItem *root, const QString &name)
{
    // Depth first, starting with the root itself: the first item with the name wins, and null
    // means that none has it.
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findVisual(child, name))
            return found;
    return nullptr;
}

// Reads a label's text, trying the object tree first and the visual tree second. A missing label
// gives a marker text instead of an empty string, so a comparison with QString() passes only when
// the label exists and is blank, and a failure names the label that was not found.
QString labelText(QQuickItem *card, const char *name)
{
    QObject *label = card->findChild<QObject *>(name);
    if (!label)
        label = findVisual(card, name);
    return label ? label->property("text").toString() : QString("<no label %1>").arg(name);
}

// The id of the first card of a class whose position is (or is not) "GK".
QString firstCard(const QString &letter, bool keeper)
{
    // The condition is put together from fragments: the operator brings the opening quote and the
    // value the closing one, giving = 'GK' or != 'GK'. Change both together or the SQL breaks.
    // With no matching row the result is an empty id; otherwise row 12 of class "i" becomes "i12".
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    const queryResult rows = db.MultipleSelectWhereAll(playerController::getClassList(letter), "id", "position",
                                                       keeper ? "= '" : " != '", "GK'");
    db.CloseDB();
    return rows.empty() ? QString() : letter + entryText(rows.front(), 0);
}

// Asks the saved database directly rather than the card, so it can confirm what
// saveCurrentPlayer() really wrote. The number of copies is only asked for once the player is
// known to be there; otherwise the answer is 0.
int copiesOwned(const QString &playerId)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    const bool owned = db.doesPlayerExist(playerId) == 0; // 1 means "not in the collection"
    const int copies = owned ? db.moreThanOnePlayer(playerId) : 0;
    db.CloseDB();
    return copies;
}

// A Qt message handler is a plain function that cannot capture anything, so what it collects has
// to live in a global. Clear the list before installing collect(), or messages from an earlier use
// are still in it.
QStringList g_messages;
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages << text;
}
} // namespace

class tst_cardLoader : public QObject
{
    Q_OBJECT

    std::unique_ptr<pictureServerFixture> m_server;

private Q_SLOTS:
    // Runs before each test and before each data row, so every run gets a server of its own.
    void init()
    {
        // pictures come from a loopback server so that no test depends on the bundled art
        m_server = std::make_unique<pictureServerFixture>();
        // Each kind gets its own path prefix, which lets a test tell from the server's paths()
        // which kind of picture was requested.
        pictureServer::setBaseAddress(pictureServer::kind::player, m_server->baseUrl("/players/"));
        pictureServer::setBaseAddress(pictureServer::kind::nation, m_server->baseUrl("/nations/"));
        pictureServer::setBaseAddress(pictureServer::kind::club, m_server->baseUrl("/clubs/"));
    }
    void cleanup()
    {
        // The addresses set in init() lead to this server, so pictureServer is reset along with
        // it.
        m_server.reset();
        pictureServer::reset();
    }

    void aFullCardShowsItsPlayer_data()
    {
        // The suffixes are one string split at '|'. The space before each name is part of the
        // expected label: a pace of 90 reads "90 PAC" on an outfield player, while the same column
        // reads "90 DIV" on a goalkeeper.
        QTest::addColumn<bool>("keeper");
        QTest::addColumn<QString>("suffixes");
        QTest::newRow("outfield player") << false << " PAC| SHO| PAS| DRI| DEF| PHY";
        QTest::newRow("goalkeeper") << true << " DIV| HAN| KIC| REF| SPE| POS";
    }
    void aFullCardShowsItsPlayer()
    {
        QFETCH(bool, keeper);
        QFETCH(QString, suffixes);
        screenHarness game;
        QVERIFY(game.loaded());
        const QString id = firstCard("i", keeper);
        QVERIFY(!id.isEmpty());
        const dbRow row = playerController::loadPlayer(id).front();

        // The two extra properties are bindings on the loader, standing in for a screen that binds
        // to a card. If they are evaluated before the player is loaded, they end up right only
        // when the loader signals its changes.
        auto card = makeCard(game, QString("Card { id: c; playerId: \"%1\"; width: 200\n"
                                           "  property string boundName: c.loader.Name\n"
                                           "  property string boundRating: c.loader.Rating }").arg(id));
        cardLoader *loader = loaderOf(card.get());
        QVERIFY(loader && loader->hasPlayer());
        QCOMPARE(loader->Name(), entryText(row, 1));
        // what later screens bind to
        QCOMPARE(card->property("boundName").toString(), entryText(row, 1));
        QCOMPARE(card->property("boundRating").toString(), entryText(row, 2));
        // Columns of a player row as used here: 1 name, 2 rating, 3 position, 4 to 9 the six
        // stats, 10 nation, 11 club, 12 picture id, 13 league.
        QCOMPARE(loader->Rating(), entryText(row, 2));
        QCOMPARE(loader->Position(), entryText(row, 3));
        QCOMPARE(loader->Nation(), entryText(row, 10));
        QCOMPARE(loader->Club(), entryText(row, 11));
        QCOMPARE(loader->League(), entryText(row, 13));
        QCOMPARE(loader->currentPlayerClass(), QString("i"));
        QCOMPARE(loader->cardWorth(), playerController::getCardWorth(playerController::loadPlayer(id)));
        QCOMPARE(labelText(card.get(), "playerName"), entryText(row, 1));
        QCOMPARE(labelText(card.get(), "playerRating"), entryText(row, 2));
        QCOMPARE(labelText(card.get(), "playerPosition"), entryText(row, 3));
        const QStringList suffix = suffixes.split('|');
        const char *stats[] = {"playerPace", "playerShoot", "playerPassing", "playerDribbling", "playerDefensive", "playerPhysical"};
        // The order of the names must match the columns: playerPace at i = 0 reads column 4, and
        // playerPhysical at i = 5 reads column 9.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(labelText(card.get(), stats[i]), entryText(row, std::size_t(4 + i)) + suffix[i]);

        // the INFORM face and colours
        QCOMPARE(loader->background(), QString("CardLooks/informCard"));
        // The loader gives the bare name of the look; the item's source adds the qrc:/ prefix and
        // the .png ending.
        QCOMPARE(card->findChild<QObject *>("cardBackground")->property("source").toUrl(),
                 QUrl("qrc:/CardLooks/informCard.png"));
        QCOMPARE(card->findChild<QObject *>("playerName")->property("color").value<QColor>(), QColor(230, 197, 112));
        const auto linesItem = card->findChild<QQuickItem *>("cardLines");
        // The check for children matters: with no lines at all the loop below would compare
        // nothing and pass.
        QVERIFY(linesItem && !linesItem->childItems().isEmpty());
        for (QQuickItem *line : linesItem->childItems())
            QCOMPARE(line->property("color").value<QColor>(), QColor(102, 86, 47));

        // its pictures were asked for
        LoadMyPlayerImages *images = loader->images();
        QCOMPARE(images->playerImageId(), entryText(row, 12));
        QCOMPARE(images->playerLeagueId(), entryText(row, 13));
        // Loading is asynchronous, so the server's list of paths is only looked at once nothing is
        // pending.
        QTRY_COMPARE_WITH_TIMEOUT(images->pendingLoads(), 0, testTimeout::ms(5000));
        // Only the player's picture is expected with a version query; flags and badges are
        // requested by their plain names.
        QVERIFY(m_server->paths().contains("/players/" + entryText(row, 12) + ".png?v=9"));
        QVERIFY(m_server->paths().contains("/nations/" + entryText(row, 10) + ".png"));
        QVERIFY(m_server->paths().contains("/clubs/" + entryText(row, 11) + ".png"));
    }

    void aCompactCardTakesTheSmallFace()
    {
        screenHarness game;
        const QString id = firstCard("r", false);
        auto card = makeCard(game, QString("Card { playerId: \"%1\"; compact: true; width: 120 }").arg(id));
        cardLoader *loader = loaderOf(card.get());
        QVERIFY(loader && loader->hasPlayer());
        QCOMPARE(loader->background(), QString("CardLooks/goldRareSmall"));
        QCOMPARE(loader->images()->backgroundName(), QString("CardLooks/goldRareSmall"));
        QVERIFY(!card->findChild<QQuickItem *>("cardStats")->isVisible());
        // its picture sits where a compact card wants it
        auto *picture = card->findChild<QQuickItem *>("playerPicture");
        // The width depends on the picture id: one that starts with 'p' is drawn 105 wide, any
        // other 128. Which case is tested follows from the card the catalogue gives.
        const bool figure = loader->images()->playerImageId().startsWith('p');
        QCOMPARE(picture->width(), figure ? 105.0 : 128.0);
        // the card keeps its proportions
        QCOMPARE(card->height(), 120.0 * 300 / 240);
    }

    // A small card makes no stats and no lines; grown into a full card it makes them, with its
    // player's values and its class's colour, and shrunk again it no longer shows them.
    void aSmallCardGrownFullShowsItsStats()
    {
        screenHarness game;
        const QString id = firstCard("i", false);
        auto card = makeCard(game, QString("Card { playerId: \"%1\"; compact: true; width: 120 }").arg(id));
        cardLoader *loader = loaderOf(card.get());
        QVERIFY(loader && loader->hasPlayer());
        QVERIFY(!card->findChild<QQuickItem *>("cardStats")->isVisible());
        QVERIFY(!card->findChild<QQuickItem *>("playerPace"));
        QVERIFY(!card->findChild<QQuickItem *>("cardLines"));

        // Nothing waits after this change: the look, the stats and the lines must all be in place
        // by the time setProperty() returns.
        card->setProperty("compact", false);
        QCOMPARE(loader->background(), QString("CardLooks/informCard"));
        QVERIFY(card->findChild<QQuickItem *>("cardStats")->isVisible());
        const dbRow row = playerController::loadPlayer(id).front();
        const char *stats[] = {"playerPace", "playerShoot", "playerPassing", "playerDribbling", "playerDefensive", "playerPhysical"};
        // Here the suffixes come from cardLooks by the player's position, whereas
        // aFullCardShowsItsPlayer() spells them out.
        const auto suffixes = cardLooks::statSuffixes(entryText(row, 3));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(labelText(card.get(), stats[i]), entryText(row, std::size_t(4 + i)) + suffixes[std::size_t(i)]);
        const auto linesItem = card->findChild<QQuickItem *>("cardLines");
        QVERIFY(linesItem && linesItem->isVisible() && !linesItem->childItems().isEmpty());
        for (QQuickItem *line : linesItem->childItems())
            QCOMPARE(line->property("color").value<QColor>(), QColor(102, 86, 47));

        card->setProperty("compact", true);
        QCOMPARE(loader->background(), QString("CardLooks/informCardSmall"));
        QVERIFY(!card->findChild<QQuickItem *>("cardStats")->isVisible());
        const auto shownLines = card->findChild<QQuickItem *>("cardLines");
        // Both outcomes are accepted: the lines may be destroyed or merely hidden when the card
        // shrinks.
        QVERIFY(!shownLines || !shownLines->isVisible());
    }

    void anIdWithoutARowLeavesTheCardBlank()
    {
        screenHarness game;
        // Every picture request is answered with a red image, so the player's picture really
        // appears first. Without that, the opacity of 0 expected later would prove nothing.
        m_server->setFallback(pictureServerFixture::answer::picture, Qt::red);
        const QString id = firstCard("n", false);
        auto card = makeCard(game, QString("Card { playerId: \"%1\"; width: 200 }").arg(id));
        cardLoader *loader = loaderOf(card.get());
        QTRY_COMPARE_WITH_TIMEOUT(loader->images()->pendingLoads(), 0, testTimeout::ms(5000));
        auto *picture = card->findChild<QQuickItem *>("playerPicture");
        QTRY_COMPARE_WITH_TIMEOUT(picture->opacity(), 1.0, testTimeout::ms(5000));
        const QString name = labelText(card.get(), "playerName");
        const QString pace = labelText(card.get(), "playerPace");
        QVERIFY(!name.isEmpty() && pace.endsWith(" PAC"));

        const int rows = playerController::getClassMax("n");
        // One past the class's highest number: with 50 as the maximum this asks for "n51", which
        // has no row.
        loader->setPlayerId("n" + QString::number(rows + 1));
        QVERIFY(!loader->hasPlayer());
        QCOMPARE(labelText(card.get(), "playerRating"), QString());
        // Blanking is partial. Rating and position are emptied on the card, while the name and
        // stat labels keep the old player's text even though loader->Name() is already empty.
        QCOMPARE(labelText(card.get(), "playerPosition"), QString());
        // the name and the stats keep what they showed
        QCOMPARE(labelText(card.get(), "playerName"), name);
        QCOMPARE(labelText(card.get(), "playerPace"), pace);
        QCOMPARE(loader->Name(), QString());
        QCOMPARE(loader->cardWorth(), 0);
        for (const char *p : {"playerPicture", "nationFlag", "clubBadge"})
            QCOMPARE(card->findChild<QQuickItem *>(p)->opacity(), 0.0);
        QCOMPARE(loader->images()->playerImageId(), QString());
        QCOMPARE(loader->images()->playerClubId(), QString());
        // Time for a late load or a running fade to bring the picture back, which must not happen.
        game.wait(1.0);
        QCOMPARE(picture->opacity(), 0.0);

        // a letter that is not a card class is no card either, and reaches no further
        loader->setPlayerId("q5");
        QVERIFY(!loader->hasPlayer());
    }

    void savingAPlayerShowsNewOnlyTheFirstTime()
    {
        screenHarness game;
        const QString id = firstCard("r", false);
        // The badge depends on whether the player is already in the collection, so the test has to
        // start with no copy.
        QCOMPARE(copiesOwned(id), 0);
        auto first = makeCard(game, QString("Card { playerId: \"%1\"; width: 150 }").arg(id));
        cardLoader *loader = loaderOf(first.get());
        auto *badge = first->findChild<QQuickItem *>("newPlayer");
        QVERIFY(badge && !badge->isVisible());
        loader->saveCurrentPlayer();
        QCOMPARE(copiesOwned(id), 1);
        QVERIFY(badge->isVisible());
        QCOMPARE(labelText(first.get(), "newPlayerText"), QString("new"));

        // the same player on another card: one more copy, no badge
        auto second = makeCard(game, QString("Card { playerId: \"%1\"; width: 150 }").arg(id));
        loaderOf(second.get())->saveCurrentPlayer();
        QCOMPARE(copiesOwned(id), 2);
        QVERIFY(!second->findChild<QQuickItem *>("newPlayer")->isVisible());

        // the collection row carries the card's own values
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        // The playerName column holds the card id, not the player's name. Two saves must still
        // leave a single row, since the copies are counted and not stored as rows of their own.
        const queryResult saved = db.MultipleSelectWhereAll("savedPlayers", "*", "playerName", "= '", id + "'");
        db.CloseDB();
        QCOMPARE(saved.size(), std::size_t(1));
        const dbRow row = playerController::loadPlayer(id).front();
        const QStringList savedTexts = [&] {
            QStringList t;
            for (std::size_t i = 0; i < saved.front().size(); ++i)
                t << entryText(saved.front(), i);
            return t;
        }();
        // Rating, position, nation, club and league are looked for anywhere in the saved row, so
        // the order of the columns in savedPlayers does not matter here.
        for (std::size_t column : {2u, 3u, 10u, 11u, 13u})
            QVERIFY2(savedTexts.contains(entryText(row, column)), qPrintable(savedTexts.join(",")));
    }

    void savingWithoutAPlayerWritesNothing()
    {
        screenHarness game;
        auto card = makeCard(game, "Card { width: 150 }");
        cardLoader *loader = loaderOf(card.get());
        // Must come before setPlayerId(): with automatic loading off, the card gets an id but no
        // player, which is the state this test needs.
        loader->setAutoLoad(false);
        loader->setPlayerId(firstCard("n", false));
        g_messages.clear();
        // No check may stand between installing the handler and restoring it. A failing QVERIFY
        // returns from the function at once and would leave collect() installed for the tests that
        // follow.
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        loader->saveCurrentPlayer();
        qInstallMessageHandler(previous);
        // contains() on a string list compares whole entries, so the message has to match exactly,
        // line break included.
        QVERIFY2(g_messages.contains("current player isn't set!\nCheck did you call setPlayer() function."),
                 qPrintable(g_messages.join("|")));
        QCOMPARE(copiesOwned(loader->playerId()), 0);
        QVERIFY(!card->findChild<QQuickItem *>("newPlayer")->isVisible());
    }

    void theCountShowsTheCopiesOwned_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("shown");
        // A player who is not owned still shows "x 1", the same as one owned once.
        QTest::newRow("not owned") << 0 << "x 1";
        QTest::newRow("once") << 1 << "x 1";
        QTest::newRow("three times") << 3 << "x 3";
    }
    void theCountShowsTheCopiesOwned()
    {
        QFETCH(int, copies);
        QFETCH(QString, shown);
        screenHarness game;
        const QString id = firstCard("g", false);
        {
            // The card that saves lives in its own scope and is gone before the counted card is
            // made, so the count has to come from the database and not from state left on a card.
            auto saver = makeCard(game, QString("Card { playerId: \"%1\"; width: 100 }").arg(id));
            for (int i = 0; i < copies; ++i)
                loaderOf(saver.get())->saveCurrentPlayer();
        }
        QCOMPARE(copiesOwned(id), copies);
        auto card = makeCard(game, QString("Card { playerId: \"%1\"; compact: true; width: 100 }").arg(id));
        loaderOf(card.get())->showCount();
        // showCount() uses the same badge as the "new" mark, with the count as its text.
        QVERIFY(card->findChild<QQuickItem *>("newPlayer")->isVisible());
        QCOMPARE(labelText(card.get(), "newPlayerText"), shown);
    }

    void aSquadSlotHidesItsPositionLabel()
    {
        screenHarness game;
        const QString id = firstCard("n", false);
        // The order of the children matters: a squad card hides its first child once it has a
        // player, so slotLabel has to be declared before otherChild.
        auto card = makeCard(game, "Card { compact: true; squad: true; width: 100\n"
                                   "  Text { objectName: \"slotLabel\"; text: \"ST\" }\n"
                                   "  Text { objectName: \"otherChild\"; text: \"x\" } }");
        cardLoader *loader = loaderOf(card.get());
        auto *label = card->findChild<QQuickItem *>("slotLabel");
        QVERIFY(label && label->isVisible());
        loader->setPlayerId(id);
        QVERIFY(loader->hasPlayer());
        QVERIFY(!label->isVisible());
        QVERIFY(card->findChild<QQuickItem *>("otherChild")->isVisible());
        loader->resetPlayer();
        QCOMPARE(loader->playerId(), QString());
        QVERIFY(!loader->hasPlayer());
        QVERIFY(!label->isVisible()); // the squad editor brings it back, not the card

        // a card that is not a squad slot leaves its first child alone
        auto listed = makeCard(game, QString("Card { playerId: \"%1\"; width: 100\n"
                                             "  Text { objectName: \"keptLabel\"; text: \"ST\" } }").arg(id));
        QVERIFY(loaderOf(listed.get())->hasPlayer());
        QVERIFY(listed->findChild<QQuickItem *>("keptLabel")->isVisible());
    }

    void thePositionFitOfASlot_data()
    {
        // Fit runs from 3 for the same position down to 0 for an unrelated one. Slot and player
        // are not interchangeable columns: the slot is passed to setChem(), and the player's
        // position picks the card. RW and RWB are therefore tested both ways round.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("fit");
        QTest::newRow("same") << "ST" << "ST" << 3;
        QTest::newRow("very similar") << "ST" << "CF" << 2;
        QTest::newRow("somewhat similar") << "ST" << "RF" << 1;
        QTest::newRow("unrelated") << "ST" << "CB" << 0;
        QTest::newRow("keeper in keeper") << "GK" << "GK" << 3;
        QTest::newRow("keeper elsewhere") << "CB" << "GK" << 0;
        QTest::newRow("RW found in RWB") << "RB" << "RW" << 2;
        QTest::newRow("LW found in LWB") << "LB" << "LW" << 2;
        QTest::newRow("RWB with RW") << "RWB" << "RW" << 2;
        QTest::newRow("RW with RWB") << "RW" << "RWB" << 2;
        QTest::newRow("RM with LW") << "RM" << "LW" << 1;
        QTest::newRow("LM with RW") << "LM" << "RW" << 1;
    }
    void thePositionFitOfASlot()
    {
        QFETCH(QString, slot);
        QFETCH(QString, player);
        QFETCH(int, fit);
        screenHarness game;
        // a card of that position from the catalogue
        dbAccess db;
        db.OpenDB(dbAccess::playersFile());
        // RARE is the table behind the letter "r", which is why the id found here gets that prefix
        // when the card is made.
        const queryResult rows = db.MultipleSelectWhereAll("RARE", "id", "position", "= '", player + "'");
        db.CloseDB();
        // Skips only the current data row; the other positions are still tested.
        if (rows.empty())
            QSKIP("no RARE card of that position in this catalogue");
        auto card = makeCard(game, QString("Card { playerId: \"r%1\"; compact: true; width: 100 }").arg(entryText(rows.front(), 0)));
        cardLoader *loader = loaderOf(card.get());
        QCOMPARE(loader->Position(), player);
        // Starts from a value that is no valid fit. In the rows that expect 0, a setChem() that
        // wrote nothing would otherwise look correct.
        loader->setPlayerChem(-1);
        loader->setChem(slot);
        QCOMPARE(loader->playerChem(), fit);
        QCOMPARE(loader->verySimilarPositions().size(), 8);
        QCOMPARE(loader->someSimilarPositions().size(), 13);
        // a new player starts again from nothing
        loader->setPlayerMaxChem(9);
        loader->setHasRed(3);
        loader->setStringLinkNum(2);
        // Loading the player again must clear all four values. In the ST with ST row they add up
        // to 3 + 9 + 3 + 2 = 17 before this call and to 0 after it.
        loader->setPlayer(false);
        QCOMPARE(loader->playerChem() + loader->playerMaxChem() + loader->hasRed() + loader->stringLinkNum(), 0);
    }
};

// The Q_OBJECT class is declared in a .cpp file, so moc's output has to be included after it, as
// the last line does.
QTEST_MAIN(tst_cardLoader)
#include "tst_cardLoader.moc"
