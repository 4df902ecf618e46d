// Every name of the catalogue that a player picks from reads whole, upright and on a wide window:
// the collection's class tiles, each entry of the search's nation, league and club lists (the
// clubs of every league), and the name chosen in each box. A name may wrap or shrink to fit, but
// never to less than 11 pixels on the window, and is never cut short.
#include "clubFixture.h"
#include "rules/data/playerController.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "keysSquad.h"
#include "screenTest.h"
#include "testTimeout.h"
#include "squadScreen.h"
#include "textsOnWindow.h"

#include <QMap>
#include <QQuickItem>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {
constexpr double smallest = 11.0;

const QList<QSize> windows{{540, 960}, {1280, 720}};
QString sizeName(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

QQuickItem *listOf(QQuickItem *box)
{
    auto *popup = box->property("popup").value<QObject *>();
    return popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
}

// The list's rows made now, by index.
QMap<int, QQuickItem *> rowsOf(QQuickItem *list)
{
    QMap<int, QQuickItem *> rows;
    auto *content = list->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *row : content->childItems())
        if (row->property("modelData").isValid() && row->isVisible())
            rows.insert(row->property("index").toInt(), row);
    return rows;
}

class filterBoxes
{
public:
    explicit filterBoxes(screenHarness &game) : m_game(game) {}

    // Taps the box of the filter (its list opens), or the box again (it closes).
    bool openList(const QString &filter)
    {
        QQuickItem *box = m_game.item(filter + QStringLiteral("Box"));
        return box && m_game.tapAt(box, QPointF(box->width() / 3, box->height() / 2))
               && QTest::qWaitFor([&] { return box->property("listOpen").toBool(); }, testTimeout::ms(5000))
               && QTest::qWaitFor([&] { return !rowsOf(listOf(box)).isEmpty(); }, testTimeout::ms(5000));
    }

    // Brings the entry into the open list's view and taps it; the list closes on the choice.
    bool pick(const QString &filter, int index)
    {
        QQuickItem *box = m_game.item(filter + QStringLiteral("Box"));
        if (!openList(filter))
            return false;
        QQuickItem *list = listOf(box);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4 /* Contain */));
        QQuickItem *row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = rowsOf(list).value(index)) != nullptr && fullyInView(list, row); }, testTimeout::ms(5000)))
            return false;
        return m_game.tapAt(row) && QTest::qWaitFor([&] { return !box->property("listOpen").toBool(); }, testTimeout::ms(5000))
               && box->property("currentIndex").toInt() == index;
    }

    // Walks the open list from its top to its foot, noting each entry that does not read whole.
    QStringList unreadableEntries(const QString &filter, int *walked)
    {
        QQuickItem *list = listOf(m_game.item(filter + QStringLiteral("Box")));
        QStringList wrong;
        QSet<int> seen;
        const int count = list->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4 /* Contain */));
            QQuickItem *row = nullptr;
            if (!QTest::qWaitFor([&] { return (row = rowsOf(list).value(index)) != nullptr && fullyInView(list, row); }, testTimeout::ms(5000))) {
                wrong << QStringLiteral("entry %1 never comes into view").arg(index);
                continue;
            }
            seen.insert(index);
            wrong << textsOnWindow::unreadableOnceSettled(row, smallest);
        }
        *walked = int(seen.size());
        return wrong;
    }

    // The name chosen in the box as it shows it, if it does not read whole.
    QStringList unreadableCaption(const QString &filter)
    {
        return textsOnWindow::unreadableOnceSettled(m_game.item(filter + QStringLiteral("Caption")), smallest);
    }

private:
    static bool fullyInView(QQuickItem *list, QQuickItem *row)
    {
        const QRectF r = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
        return r.top() >= -0.5 && r.bottom() <= list->height() + 0.5;
    }
    screenHarness &m_game;
};

// Opens the squad editor on a new squad and the player search on its goalkeeper.
bool openSearch(screenHarness &game)
{
    settingsStore::setInt(keys::newClub, 1);
    settingsStore::setString(keys::clubName, QStringLiteral("Reading Rovers"));
    keysSquad::ownCardsForEverySlot(1);
    settingsStore::setString(keys::choosenSquad, QString());
    if (!game.switchTo(QStringLiteral("CreateSquad")))
        return false;
    QQuickItem *formation = nullptr;
    if (!QTest::qWaitFor([&] { return (formation = keysSquad::formationOf(game)) && formation->opacity() == 1.0; }, testTimeout::ms(15000)))
        return false;
    QQuickItem *chooser = game.item(QStringLiteral("playerChooser"));
    return game.tapAt(squadScreen::slotNamed(formation, QStringLiteral("GK")))
           && QTest::qWaitFor([&] { return chooser->isVisible() && chooser->opacity() == 1.0 && !chooser->property("moving").toBool(); }, testTimeout::ms(10000));
}
} // namespace

class tst_namesRead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyClassTileReads_data()
    {
        QTest::addColumn<QSize>("window");
        for (const QSize size : windows)
            QTest::newRow(qPrintable(sizeName(size))) << size;
    }
    void everyClassTileReads()
    {
        QFETCH(QSize, window);
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        clubFixture::ownFirst(QStringLiteral("p"), 3);
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(game.switchTo(QStringLiteral("MyPlayers")));
        QQuickItem *grid = game.item(QStringLiteral("classGrid"));
        QTRY_VERIFY_WITH_TIMEOUT(grid && grid->opacity() == 1.0, testTimeout::ms(10000));
        QStringList wrong;
        int tiles = 0;
        for (const QString &letter : playerController::getAllClasses()) {
            QQuickItem *tile = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((tile = game.item("classTile_" + letter)) != nullptr, testTimeout::ms(5000));
            wrong << textsOnWindow::unreadableOnceSettled(tile, smallest);
            ++tiles;
        }
        QCOMPARE(tiles, 21);
        // the last classes, with the longest names, in view
        grid->setProperty("contentY", std::max(0.0, grid->property("contentHeight").toDouble() - grid->height()));
        game.wait(0.1);
        game.screenshot("MyPlayers-names-" + sizeName(window));
        QVERIFY2(wrong.isEmpty(), qPrintable(sizeName(window) + ": " + wrong.join(", ")));
    }

    // Each list walked from its top to its foot, and each of its names chosen once.
    void everyFilterNameReads_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("filter");
        for (const QSize size : windows)
            for (const char *filter : {"nationFilter", "leagueFilter", "clubFilter"})
                QTest::newRow(qPrintable(sizeName(size) + " " + filter)) << size << QString::fromLatin1(filter);
    }
    void everyFilterNameReads()
    {
        QFETCH(QSize, window);
        QFETCH(QString, filter);
        screenHarness game;
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(openSearch(game));
        filterBoxes boxes(game);
        QStringList wrong;
        auto walkAndChooseAll = [&](const QString &name) {
            QVERIFY(boxes.openList(name));
            int walked = 0;
            wrong << boxes.unreadableEntries(name, &walked);
            const int count = listOf(game.item(name + "Box"))->property("count").toInt();
            QCOMPARE(walked, count);
            QVERIFY(boxes.openList(name)); // the second tap puts it away
            for (int index = 1; index < count; ++index) {
                QVERIFY2(boxes.pick(name, index), qPrintable(QString("%1 entry %2").arg(name).arg(index)));
                wrong << boxes.unreadableCaption(name);
            }
        };
        if (filter != QLatin1String("clubFilter")) {
            walkAndChooseAll(filter);
        } else {
            // the clubs of each league in turn
            QVERIFY(boxes.openList("leagueFilter"));
            const int leagues = listOf(game.item("leagueFilterBox"))->property("count").toInt();
            QVERIFY(boxes.openList("leagueFilter"));
            QVERIFY(leagues > 10);
            for (int league = 1; league < leagues; ++league) {
                QVERIFY(boxes.pick("leagueFilter", league));
                walkAndChooseAll(filter);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(boxes.pick(filter, 1));
        QVERIFY(boxes.openList(filter));
        game.screenshot(QStringLiteral("CreateSquad-%1-%2").arg(filter, sizeName(window)));
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(sizeName(window) + ": " + wrong.join(", ")));
    }
};

QTEST_MAIN(tst_namesRead)
#include "tst_namesRead.moc"
