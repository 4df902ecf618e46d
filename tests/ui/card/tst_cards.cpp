/*
 * Builds small QML scenes of Card items inside a screenHarness, waits until their pictures have
 * loaded, then checks what the cards show and saves a screenshot. The helpers form a chain: player
 * ids are picked from the game's own data, written into a QML string, turned into a live item
 * tree, and the cards are gathered back out of that tree. The full, compact and mixed-size tests
 * share one waiting and checking routine, while the full-figure test measures rectangles in card
 * coordinates. Picture checks have to come after the loads are done, since they read the decoded
 * image.
 */
#include "ui/card/LoadMyPlayerImages.h"
#include "ui/card/cardLoader.h"
#include "ui/card/cardPicture.h"
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

// Every card class side by side, as full and as compact cards, with the bundled pictures: the
// screenshots (ZEMBRA_SCREENSHOTS=dir) show what a player sees.
namespace {
// The caller owns the returned root, and the card pointers taken from it live only as long as it
// does. Tests declare it after the harness, so it is destroyed first. They check it for null
// before use.
std::unique_ptr<QQuickItem> makeSheet(screenHarness &game, const QString &body)
{
    return game.makeItem(body, QStringLiteral("CardSheet"), 100);
}

// Takes the first row whose position is GK and puts the class letter r before its id, so a row
// with id 57 gives "r57". With no such row the result is an empty string, which
// everyClassAsAFullCard checks for. The quote opened in one argument is closed in the next.
QString goalkeeper()
{
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    const queryResult rows = db.MultipleSelectWhereAll("RARE", "id", "position", "= '", "GK'");
    db.CloseDB();
    return rows.empty() ? QString() : "r" + entryText(rows.front(), 0);
}

// The goalkeeper goes last on purpose: everyClassAsAFullCard finds him again through ids.last().
QStringList sheetIds()
{
    QStringList ids;
    for (const QString &letter : playerController::getAllClasses())
        ids << letter + "1";
    ids << goalkeeper();
    return ids;
}

// The ids become a JavaScript array literal: i1 and r1 give ["i1","r1"], and the Repeater makes
// one card for each entry. An empty list would still give [""], one card without a player. The arg
// calls fill %1 to %4 in turn, so an id must hold neither a quote nor a % marker.
QString sheet(const QStringList &ids, bool compact, int columns, int width)
{
    return QString("Rectangle {\n"
                   "  width: 540; height: 960; color: Theme.night\n"
                   "  Grid { objectName: \"sheet\"; anchors.centerIn: parent; columns: %1; spacing: 6\n"
                   "    Repeater { model: %2\n"
                   "      Card { required property string modelData; playerId: modelData; compact: %3; width: %4 } } } }")
        .arg(columns)
        .arg("[\"" + ids.join("\",\"") + "\"]")
        .arg(compact ? "true" : "false")
        .arg(width);
}

// Depth first through childItems, starting with root itself; the first match wins and nullptr
// means none. It follows the visual tree, so it also reaches items a Repeater made, which
// findChild can miss because it follows object ownership.
QQuickItem *findVisual(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findVisual(child, name))
            return found;
    return nullptr;
}

// The cards under root in the order they are laid out (a Repeater's cards are visual children only).
void collectCards(QQuickItem *item, QList<QQuickItem *> &cards)
{
    if (item->objectName() == "card") {
        cards << item;
        // The search stops at a card, so nothing inside one is counted as a further card.
        return;
    }
    for (QQuickItem *child : item->childItems())
        collectCards(child, cards);
}
QList<QQuickItem *> cardsOf(QQuickItem *root)
{
    QList<QQuickItem *> cards;
    collectCards(root, cards);
    return cards;
}

// Waits until every card of the sheet shows its pictures, then checks what every card shows.
void checkSheet(screenHarness &game, QQuickItem *root, const QStringList &ids)
{
    const QList<QQuickItem *> cards = cardsOf(root);
    // A failed check here leaves only this helper, not the test that called it. Callers therefore
    // ask QTest::currentTestFailed() before they go on.
    QCOMPARE(cards.size(), ids.size());
    for (QQuickItem *card : cards) {
        auto *loader = card->property("loader").value<cardLoader *>();
        QVERIFY(loader);
        QVERIFY2(loader->hasPlayer(), qPrintable(loader->playerId()));
        // All loads are waited for in this first pass, so that a single pause for the fades serves
        // the whole sheet before the second pass looks at the pictures.
        QTRY_COMPARE_WITH_TIMEOUT(loader->images()->pendingLoads(), 0, testTimeout::ms(5000));
    }
    game.wait(1.0); // the fades
    for (QQuickItem *card : cards) {
        auto *loader = card->property("loader").value<cardLoader *>();
        const QString id = loader->playerId();
        auto *background = card->findChild<QObject *>("cardBackground");
        QTRY_COMPARE_WITH_TIMEOUT(background->property("status").toInt(), 1, testTimeout::ms(5000)); // Image.Ready: the face is in the resources
        QVERIFY2(!card->findChild<QObject *>("playerRating")->property("text").toString().isEmpty(), qPrintable(id));
        auto *picture = card->findChild<cardPicture *>("playerPicture");
        QVERIFY2(picture->hasImage(), qPrintable(id + " has no bundled picture"));
        QTRY_COMPARE_WITH_TIMEOUT(picture->opacity(), 1.0, testTimeout::ms(5000));
        // decoded for its slot, never larger
        const QSize slot = cardPicture::pixelSize(picture);
        // One pixel of slack in each direction: a slot of 80 x 110 accepts an image of 81 x 111
        // but not one of 82 x 110.
        QVERIFY2(picture->image().width() <= slot.width() + 1 && picture->image().height() <= slot.height() + 1,
                 qPrintable(id));
    }
}

// The first card of every class whose cards show a full figure rather than a head.
QStringList fullFigureIds()
{
    QStringList ids;
    for (const QString &letter : playerController::getAllClasses()) {
        const queryResult rows = playerController::loadPlayer(letter + "1");
        // Column 12 decides: a value starting with p marks a full figure. A class without a player
        // 1 is passed over silently, and the emptiness test must come first because front() needs
        // a row.
        if (!rows.empty() && entryText(rows.front(), 12).startsWith('p'))
            ids << letter + "1";
    }
    return ids;
}

// Where the picture is painted, in the card's coordinates: the image keeps its proportions and
// sits in the middle of its item.
QRectF paintedRect(cardPicture *picture, QQuickItem *card)
{
    // Example: a 200 x 200 image in a 100 x 140 item is fitted to 100 x 100 and starts at (0, 20).
    // Mapping to the card then takes in whatever scaling lies between the two. The picture must
    // already have its image, or there are no proportions to keep.
    const QSizeF item(picture->width(), picture->height());
    const QSizeF fitted = QSizeF(picture->image().size()).scaled(item, Qt::KeepAspectRatio);
    const QRectF local((item.width() - fitted.width()) / 2, (item.height() - fitted.height()) / 2, fitted.width(),
                       fitted.height());
    return picture->mapRectToItem(card, local);
}

// One decimal for each number, as in "(1.0, 2.5) 30.0 x 40.0", for the failure messages.
QString describe(const QRectF &r)
{
    return QString("(%1, %2) %3 x %4").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}
} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own harness, so no scene carries over to the next.
class tst_cards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyClassAsAFullCard()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        const QStringList ids = sheetIds();
        QVERIFY(!ids.last().isEmpty());
        // Five cards of 100 and four gaps of 6 take 524 of the 540 pixels.
        auto root = makeSheet(game, sheet(ids, false, 5, 100));
        QVERIFY(root);
        checkSheet(game, root.get(), ids);
        QVERIFY(!QTest::currentTestFailed());
        // the keeper reads his own stats
        QList<QQuickItem *> cards = cardsOf(root.get());
        // Looked up by player id rather than by position in the sheet.
        const auto keeper = std::find_if(cards.begin(), cards.end(), [&](QQuickItem *c) {
            return c->property("loader").value<cardLoader *>()->playerId() == ids.last();
        });
        QVERIFY(keeper != cards.end());
        QVERIFY(findVisual(*keeper, "playerPace")->property("text").toString().endsWith(" DIV"));
        for (QQuickItem *card : cards)
            QVERIFY(card->findChild<QQuickItem *>("cardStats")->isVisible());
        game.screenshot("cards-full");
    }

    void everyClassAsACompactCard()
    {
        screenHarness game;
        const QStringList ids = sheetIds();
        auto root = makeSheet(game, sheet(ids, true, 5, 100));
        QVERIFY(root);
        checkSheet(game, root.get(), ids);
        QVERIFY(!QTest::currentTestFailed());
        for (QQuickItem *card : cardsOf(root.get()))
            QVERIFY(card->property("loader").value<cardLoader *>()->background().endsWith("Small"));
        game.screenshot("cards-compact");
    }

    void fromNinetyToThreeHundredSixtyPixels()
    {
        screenHarness game;
        // Must list as many ids as the QML below has cards, since checkSheet compares the counts.
        // Repeats are fine.
        const QStringList ids{"i1", "l1", "r1", "h1", "i1", "l1"};
        auto root = makeSheet(game, "Rectangle { width: 540; height: 960; color: Theme.night\n"
                                    "  Flow { objectName: \"sheet\"; anchors.fill: parent; anchors.margins: 6; spacing: 6\n"
                                    "    Card { playerId: \"i1\"; width: 90 }  Card { playerId: \"l1\"; width: 180 }\n"
                                    "    Card { playerId: \"r1\"; width: 230 }  Card { playerId: \"h1\"; width: 360 }\n"
                                    "    Card { playerId: \"i1\"; compact: true; width: 90 }  Card { playerId: \"l1\"; compact: true; width: 150 } } }");
        QVERIFY(root);
        checkSheet(game, root.get(), ids);
        QVERIFY(!QTest::currentTestFailed());
        // the face scales as one piece: the name's font follows the width
        const QList<QQuickItem *> cards = cardsOf(root.get());
        // Cards 0 and 3 are 90 and 360 wide, so the face of the second must be scaled exactly four
        // times as much.
        QCOMPARE(cards[0]->findChild<QQuickItem *>("cardFace")->scale() * 4, cards[3]->findChild<QQuickItem *>("cardFace")->scale());
        game.screenshot("cards-sizes");
    }

    // A full figure stands inside its card, clear of the rating, the position, the flag, the club
    // badge, the name and the copies marker, at every size a screen shows cards at.
    void aFullFigureKeepsClearOfTheLabels_data()
    {
        // Column names and types have to match the QFETCH calls in the test.
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("width");
        QTest::newRow("squad slot") << true << 92;
        QTest::newRow("saved pack") << true << 118;
        QTest::newRow("search strip") << true << 120;
        QTest::newRow("owned cards") << true << 166;
        QTest::newRow("compact, design size") << true << 178;
        QTest::newRow("full, small") << false << 100;
        QTest::newRow("walk-out") << false << 320;
        QTest::newRow("zoom") << false << 340;
        QTest::newRow("full, large") << false << 360;
    }
    void aFullFigureKeepsClearOfTheLabels()
    {
        QFETCH(bool, compact);
        QFETCH(int, width);
        const QStringList ids = fullFigureIds();
        // Guards against an empty pass: with few or no ids the loop below would check next to
        // nothing.
        QVERIFY(ids.size() > 10);
        screenHarness game;
        // every card also shows how many copies the club owns
        auto root = makeSheet(game, QString("Rectangle { width: 540; height: 960; color: Theme.night\n"
                                            "  Flow { objectName: \"sheet\"; anchors.fill: parent; anchors.margins: 6; spacing: 6\n"
                                            "    Repeater { model: %1\n"
                                            "      Card { required property string modelData; playerId: modelData; compact: %2; width: %3\n"
                                            "             Component.onCompleted: loader.showCount() } } } }")
                                        .arg("[\"" + ids.join("\",\"") + "\"]")
                                        .arg(compact ? "true" : "false")
                                        .arg(width));
        QVERIFY(root);
        const QList<QQuickItem *> cards = cardsOf(root.get());
        QCOMPARE(cards.size(), ids.size());
        for (QQuickItem *card : cards) {
            auto *loader = card->property("loader").value<cardLoader *>();
            QVERIFY(loader && loader->hasPlayer());
            QTRY_COMPARE_WITH_TIMEOUT(loader->images()->pendingLoads(), 0, testTimeout::ms(5000));
            // Confirms that the picture asked for is the full figure the id was chosen for.
            QVERIFY(loader->images()->playerImageId().startsWith('p'));
            auto *picture = card->findChild<cardPicture *>("playerPicture");
            QTRY_VERIFY_WITH_TIMEOUT(picture->hasImage(), testTimeout::ms(5000));
            const QRectF figure = paintedRect(picture, card);
            const QString id = loader->playerId();
            // A figure that touches the card's edge still counts as inside.
            QVERIFY2(QRectF(0, 0, card->width(), card->height()).contains(figure),
                     qPrintable(id + ": the figure " + describe(figure) + " leaves the card"));
            int labels = 0;
            for (const char *name : {"playerRating", "playerPosition", "nationFlag", "clubBadge", "playerName", "newPlayer"}) {
                auto *label = card->findChild<QQuickItem *>(name);
                QVERIFY2(label, name);
                if (!label->isVisible())
                    continue;
                // Hidden labels are skipped above, so the shown ones are counted; otherwise a
                // label that failed to appear would pass unnoticed.
                ++labels;
                const QRectF where = label->mapRectToItem(card, QRectF(0, 0, label->width(), label->height()));
                // Both rectangles are in card coordinates. The whole image rectangle counts,
                // transparent corners included, though edges that merely touch do not intersect.
                QVERIFY2(!where.intersects(figure),
                         qPrintable(id + ": the figure " + describe(figure) + " covers " + name + " " + describe(where)));
            }
            QCOMPARE(labels, compact ? 4 : 6); // a compact card has neither flag nor badge
        }
        game.wait(1.0); // the fades
        // Mode and width go into the name, as in cards-figures-compact-92, so the rows do not
        // overwrite each other's screenshots.
        game.screenshot(QString("cards-figures-%1-%2").arg(compact ? "compact" : "full").arg(width));
    }

    void aCardWithoutAPlayerShowsTheEmptyOutline()
    {
        screenHarness game;
        auto root = makeSheet(game, "Rectangle { width: 540; height: 960; color: Theme.night\n"
                                    "  Row { anchors.centerIn: parent; spacing: 12\n"
                                    "    Card { width: 200 }\n"
                                    "    Card { compact: true; squad: true; width: 150\n"
                                    "      Text { objectName: \"slotLabel\"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.7; text: \"CDM\"\n"
                                    "             color: Theme.text; font.pixelSize: 24; font.bold: true } } } }");
        QVERIFY(root);
        const QList<QQuickItem *> cards = cardsOf(root.get());
        QCOMPARE(cards.size(), 2);
        // In card order, full then compact. The two names differ only in the case of one letter,
        // so the comparison depends on it.
        const QStringList outlines{"qrc:/CardLooks/Empty.png", "qrc:/CardLooks/empty.png"};
        for (int i = 0; i < 2; ++i) {
            auto *background = cards[i]->findChild<QObject *>("cardBackground");
            QCOMPARE(background->property("source").toUrl(), QUrl(outlines[i]));
            QTRY_COMPARE_WITH_TIMEOUT(background->property("status").toInt(), 1, testTimeout::ms(5000));
            QVERIFY(!cards[i]->property("loader").value<cardLoader *>()->hasPlayer());
            QCOMPARE(cards[i]->findChild<QQuickItem *>("playerPicture")->opacity(), 0.0);
        }
        // An item placed inside a card, here the position label of a squad slot, has to stay
        // visible when there is no player.
        QVERIFY(cards[1]->findChild<QQuickItem *>("slotLabel")->isVisible());
        QVERIFY(!cards[0]->findChild<QQuickItem *>("cardLines")->isVisible()); // no lines on an empty outline
        game.screenshot("cards-empty");
    }
};

// Supplies main(). The moc file is included below because the Q_OBJECT class is defined in this
// source rather than in a header.
QTEST_MAIN(tst_cards)
#include "tst_cards.moc"
