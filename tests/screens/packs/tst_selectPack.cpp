#include "ui/ads/adsStartup.h"
#include "rules/data/gameClock.h"
#include "rules/packs/packCatalogue.h"
#include "rules/packs/packStore.h"
#include "rules/data/richText.h"
#include "ui/screenSwitcher.h"
#include "screenTest.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "ui/windowShow.h"
#include "testTimeout.h"

#include <QPointer>
#include <QSet>
#include <QImage>
#include <algorithm>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

namespace {
const QDate today(2026, 5, 10);

// The tiles of the list from top to bottom (the view makes them as it scrolls: scroll through it).
QList<QQuickItem *> tilesOf(screenHarness &game)
{
    QQuickItem *list = game.item("packList");
    if (!list)
        return {};
    QList<QQuickItem *> tiles;
    auto *content = list->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *child : content->childItems())
        if (child->property("modelData").isValid())
            tiles << child;
    std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return tiles;
}

QStringList tileOrder(screenHarness &game)
{
    QStringList names;
    for (QQuickItem *t : tilesOf(game))
        names << t->objectName();
    return names;
}

QQuickItem *part(QQuickItem *tile, const char *name)
{
    return tile ? tile->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
}

// Opens the store afresh, after the test has set what it needs.
// Opens the store and waits until it has faded in and every tile is made and laid out: the list
// makes the tiles below the fold over the next frames and places each once it is made, so on a
// busy machine some are still being built, or stand at the top, at first.
[[nodiscard]] bool openStore(screenHarness &game)
{
    return game.switchTo("SelectPack") && QTest::qWaitFor([&] {
               QQuickItem *list = game.item("packList");
               if (!list || list->opacity() != 1.0)
                   return false;
               const QList<QQuickItem *> tiles = tilesOf(game);
               QSet<qreal> rows;
               for (QQuickItem *t : tiles) {
                   if (t->objectName().isEmpty())
                       return false;
                   rows.insert(t->y());
               }
               return tiles.size() == list->property("count").toInt() && rows.size() == tiles.size();
           }, testTimeout::ms(5000));
}

// Scrolls the list so that the tile is in view, and waits until it stands there: the list may
// still settle its height over the next frames and move its content back.
[[nodiscard]] bool bringIntoView(screenHarness &game, QQuickItem *tile)
{
    QQuickItem *list = game.item("packList");
    return list && QTest::qWaitFor([&] {
               const qreal most = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
               const qreal wanted = std::clamp(tile->y() - 10.0, 0.0, most);
               if (qAbs(list->property("contentY").toDouble() - wanted) > 0.5)
                   list->setProperty("contentY", wanted);
               const QRectF box = tile->mapRectToItem(list, QRectF(0, 0, tile->width(), tile->height()));
               return box.top() >= 0 && box.bottom() <= list->height();
           }, testTimeout::ms(5000));
}

[[nodiscard]] bool isYellow(QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 90; }

// What the item's pixels on screen show: the share in a colour rather than a grey, and the
// share lit above the dark ground of a tile (the picture is there at all).
struct pixelShares
{
    double coloured = 0;
    double lit = 0;
};
pixelShares sharesOf(screenHarness &game, QQuickItem *item)
{
    const QImage shot = game.window()->grabWindow();
    const double ratio = game.window()->effectiveDevicePixelRatio();
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
    int coloured = 0;
    int lit = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb p = shot.pixel(QPoint(x, y) * ratio);
            const int most = std::max({qRed(p), qGreen(p), qBlue(p)});
            coloured += most - std::min({qRed(p), qGreen(p), qBlue(p)}) > 40 ? 1 : 0;
            lit += most > 80 ? 1 : 0;
            ++all;
        }
    return all > 0 ? pixelShares{double(coloured) / all, double(lit) / all} : pixelShares{};
}
} // namespace

class tst_selectPack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        gameClock::setToday(today);
        windowShow::instance()->clearHistory();
    }

    void anEmptyInventoryShowsTheRegularPacks()
    {
        screenHarness game;
        QVERIFY(openStore(game));
        QCOMPARE(tileOrder(game), QStringList({"1", "2", "3", "4", "7"}));
        QQuickItem *seven = game.item("7");
        QVERIFY(seven);
        QCOMPARE(part(seven, "count")->property("text").toString(), richText::toHtml("x<color=yellow>3</color>"));
        QCOMPARE(part(seven, "picture")->property("source").toUrl(), QUrl("qrc:/RegularPacks/pack7.png"));
        QCOMPARE(part(seven, "name")->property("text").toString(), QString("ZEMBRA Pack"));
        QCOMPARE(part(seven, "shortName")->property("text").toString(), QString("ZEMBRA"));
        QQuickItem *one = game.item("1");
        QCOMPARE(part(one, "count")->property("text").toString(), richText::toHtml("<color=yellow>∞</color>"));
        QCOMPARE(part(one, "description")->property("text").toString(), packCatalogue::getPackDescription(1));
        // the ICON pack prints its name in black, the others in white
        QCOMPARE(part(game.item("4"), "shortName")->property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.8f));
        QCOMPARE(part(one, "shortName")->property("color").value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.8f));

        // the count's markup is shown as colour, not as text: yellow digits, no tag letters
        QQuickItem *count = part(one, "count");
        const QImage shot = game.window()->grabWindow();
        const QRectF box = count->mapRectToScene(QRectF(0, 0, count->width(), count->height()));
        const qreal ratio = shot.width() / qreal(game.window()->width());
        int yellow = 0;
        for (int y = int(box.top() * ratio); y < int(box.bottom() * ratio); ++y)
            for (int x = int(box.left() * ratio); x < int(box.right() * ratio); ++x)
                yellow += isYellow(shot.pixel(x, y));
        QVERIFY2(yellow > 20, qPrintable(QString::number(yellow)));
        QVERIFY(count->width() < 80); // "<font color=...>" spelled out would be far wider
    }

    // The ZEMBRA Pack's tile speaks of the advertisement only while the game shows them.
    void packSevenSaysWhetherAnAdvertisementComesFirst_data()
    {
        QTest::addColumn<bool>("advertisements");
        QTest::addColumn<QString>("says");
        QTest::newRow("shown") << true << "Best odds for ALL special players!\nAvailable 3x per day after watching video ad!";
        QTest::newRow("off") << false << "Best odds for ALL special players!\nAvailable 3x per day!";
    }
    void packSevenSaysWhetherAnAdvertisementComesFirst()
    {
        QFETCH(bool, advertisements);
        QFETCH(QString, says);
        screenHarness game;
        if (!advertisements)
            settingsStore::setInt(keys::adsOff, 1);
        QCOMPARE(adsStartup::start(), advertisements);
        QVERIFY(openStore(game));
        QCOMPARE(part(game.item("7"), "description")->property("text").toString(), says);
        adsStartup::stop();
    }

    void inventoryPacksComeFirstCounted()
    {
        screenHarness game;
        settingsStore::setString(keys::myPacks, "102:30:102");
        QVERIFY(openStore(game));
        QCOMPARE(tileOrder(game), QStringList({"102", "30", "1", "2", "3", "4", "7"}));
        QQuickItem *first = game.item("102");
        QQuickItem *second = game.item("30");
        QCOMPARE(part(first, "count")->property("text").toString(), richText::toHtml("x<color=yellow>2</color>"));
        QCOMPARE(part(second, "count")->property("text").toString(), richText::toHtml("x<color=yellow>1</color>"));
        QCOMPARE(part(first, "picture")->property("source").toUrl(), QUrl("qrc:/SpecialPacks/pack10.png"));
        QCOMPARE(part(second, "picture")->property("source").toUrl(), QUrl("qrc:/SpecialPacks/pack30.png"));
        QCOMPARE(part(first, "picture")->property("status").toInt(), 1); // Image.Ready: the art is there
        QCOMPARE(part(first, "shortName")->property("text").toString(), QString("83+ Player"));
        QCOMPARE(part(first, "badge")->findChildren<QQuickItem *>().isEmpty(), false);
    }

    void aTapOpensThePack_data()
    {
        QTest::addColumn<QString>("inventory");
        QTest::addColumn<QString>("pack");
        QTest::addColumn<bool>("fromInventory");
        QTest::newRow("regular 1") << "" << "1" << false;
        QTest::newRow("regular 1 beside a won 1") << "1" << "1" << true;
        QTest::newRow("inventory 102") << "102:30" << "102" << true;
        QTest::newRow("pack 7, two opened today") << "" << "7" << false;
    }
    void aTapOpensThePack()
    {
        QFETCH(QString, inventory);
        QFETCH(QString, pack);
        QFETCH(bool, fromInventory);
        screenHarness game;
        settingsStore::setString(keys::myPacks, inventory);
        settingsStore::setInt(keys::PackDay, gameClock::dayOfYear());
        settingsStore::setInt(keys::PackYear, gameClock::year());
        settingsStore::setInt(keys::PackNumOpen, 2);
        QVERIFY(openStore(game));
        // "1" names the inventory tile first when the club holds a pack 1; the regular one comes later
        QQuickItem *tile = nullptr;
        for (QQuickItem *child : game.item("packList")->property("contentItem").value<QQuickItem *>()->childItems())
            if (child->objectName() == pack && child->property("modelData").toMap().value("inventory").toBool() == fromInventory)
                tile = child;
        QVERIFY(tile);
        QVERIFY(bringIntoView(game, tile));
        const int switches = screenSwitcher::instance()->switchCount();
        QVERIFY(game.tapAt(tile));
        QCOMPARE(settingsStore::getString(keys::mySelectedPack), pack);
        QCOMPARE(packStore::selectedOrigin(), fromInventory ? packOrigin::inventory : packOrigin::regular);
        QVERIFY(windowShow::instance()->history().isEmpty());
        if (screenSwitcher::instance()->hasScreen("PackOpener")) {
            QVERIFY(game.waitForScreen("PackOpener"));
        } else {
            // without the opening screen in the build the switch is refused and the store stays
            QTest::qWait(testTimeout::ms(50));
            QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
            QCOMPARE(screenSwitcher::instance()->currentScreen(), QString("SelectPack"));
        }
    }

    void packSevenAfterThreeOpeningsToday()
    {
        screenHarness game;
        settingsStore::setInt(keys::PackDay, gameClock::dayOfYear());
        settingsStore::setInt(keys::PackYear, gameClock::year());
        settingsStore::setInt(keys::PackNumOpen, 3);
        settingsStore::setString(keys::mySelectedPack, "2");
        QVERIFY(openStore(game));
        QQuickItem *seven = game.item("7");
        QVERIFY(seven);
        QCOMPARE(part(seven, "count")->property("text").toString(), richText::toHtml("x<color=yellow>0</color>"));
        QVERIFY(bringIntoView(game, seven));
        const int switches = screenSwitcher::instance()->switchCount();
        QVERIFY(game.tapAt(seven));
        QTRY_COMPARE_WITH_TIMEOUT(windowShow::instance()->lastToast(), packStore::dailyLimitNotice, testTimeout::ms(5000));
        QCOMPARE(settingsStore::getString(keys::mySelectedPack), QString("2"));
        QTest::qWait(testTimeout::ms(50));
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QString("SelectPack"));
        game.wait(0.3);
        game.screenshot("SelectPack-limit");
    }

    // With today's openings used up the ZEMBRA Pack's tile turns grey and says when it can be
    // opened again; while a tap would open it, it keeps its colours.
    void packSevenUsedUpIsGreyAndSaysWhenItComesBack_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("packDay");
        QTest::addColumn<int>("packYear");
        QTest::addColumn<int>("opened");
        QTest::addColumn<bool>("usedUp");
        QTest::addColumn<QString>("caption");
        QTest::newRow("three opened today") << QDate(2026, 5, 10) << 130 << 2026 << 3 << true << "BACK TOMORROW";
        QTest::newRow("three on the last day of the year") << QDate(2026, 12, 31) << 365 << 2026 << 3 << true << "BACK TOMORROW";
        QTest::newRow("counted on a later day of the year")
            << QDate(2026, 5, 10) << 140 << 2026 << 3 << true << "BACK ON 21 MAY";
        QTest::newRow("two opened today") << QDate(2026, 5, 10) << 130 << 2026 << 2 << false << "LEFT TODAY";
        // the count still reads 0, but a tap opens the pack
        QTest::newRow("a new year") << QDate(2027, 1, 1) << 365 << 2026 << 3 << false << "LEFT TODAY";
    }
    void packSevenUsedUpIsGreyAndSaysWhenItComesBack()
    {
        QFETCH(QDate, today);
        QFETCH(int, packDay);
        QFETCH(int, packYear);
        QFETCH(int, opened);
        QFETCH(bool, usedUp);
        QFETCH(QString, caption);
        gameClock::setToday(today);
        screenHarness game;
        settingsStore::setInt(keys::PackDay, packDay);
        settingsStore::setInt(keys::PackYear, packYear);
        settingsStore::setInt(keys::PackNumOpen, opened);
        QVERIFY(openStore(game));
        QQuickItem *seven = game.item("7");
        QVERIFY(seven);
        QVERIFY(bringIntoView(game, seven));
        QCOMPARE(part(seven, "count")->property("text").toString(),
                 richText::toHtml("x<color=yellow>" + QString::number(3 - opened) + "</color>"));
        QCOMPARE(part(seven, "countCaption")->property("text").toString(), caption);
        QVERIFY(part(seven, "countCaption")->isVisible());
        // the pack's picture in colour, or in grey
        QQuickItem *picture = part(seven, "picture");
        QTRY_VERIFY_WITH_TIMEOUT(!game.item("packList")->property("moving").toBool(), testTimeout::ms(5000));
        const pixelShares shown = sharesOf(game, picture);
        QVERIFY2(shown.lit > 0.15, qPrintable(QString::number(shown.lit))); // the pack is drawn
        if (usedUp)
            QVERIFY2(shown.coloured < 0.02, qPrintable(QString::number(shown.coloured)));
        else
            QVERIFY2(shown.coloured > 0.2, qPrintable(QString::number(shown.coloured)));
        // a regular pack beside it keeps its colours
        QVERIFY(sharesOf(game, part(game.item("4"), "picture")).coloured > 0.2);
        if (QByteArray(QTest::currentDataTag()) == "three opened today")
            game.screenshot("SelectPack-usedUp");
    }

    void aNewDayGivesPackSevenItsThreeOpeningsBack()
    {
        screenHarness game;
        settingsStore::setInt(keys::PackDay, gameClock::dayOfYear() - 1);
        settingsStore::setInt(keys::PackYear, gameClock::year());
        settingsStore::setInt(keys::PackNumOpen, 3);
        QVERIFY(openStore(game));
        QCOMPARE(part(game.item("7"), "count")->property("text").toString(), richText::toHtml("x<color=yellow>3</color>"));
        QCOMPARE(settingsStore::getInt(keys::PackNumOpen, -1), 0);
    }

    void theOddsPanelShowsEachClass()
    {
        screenHarness game;
        settingsStore::setString(keys::myPacks, "102");
        QVERIFY(openStore(game));
        QQuickItem *dialog = game.item("oddsDialog");
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        QVERIFY(game.tap("oddsButton"));
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("moving").toBool(), testTimeout::ms(5000));
        // it opens on the first pack of the list
        QCOMPARE(game.item("oddsPackName")->property("text").toString(), QString("83+ Player Pack"));
        QCOMPARE(game.item("guaranteedLine")->property("text").toString(), QString("1 card rated 83+ guaranteed"));
        QCOMPARE(part(game.item("oddsRow_r"), "percent")->property("text").toString(), QString("56.4%"));
        QCOMPARE(part(game.item("oddsRow_e"), "className")->property("text").toString(), QString("ICON - MOMENT"));

        // the selector switches to another pack of the store
        QVERIFY(game.tap("oddsPack_7"));
        QTRY_COMPARE_WITH_TIMEOUT(game.item("oddsPackName")->property("text").toString(), QString("ZEMBRA Pack"), testTimeout::ms(5000));
        QVERIFY(!game.item("guaranteedLine")->isVisible());
        QCOMPARE(part(game.item("oddsRow_r"), "percent")->property("text").toString(), QString("62.9%"));
        QCOMPARE(part(game.item("oddsRow_n"), "percent")->property("text").toString(), QString("5.8%"));
        QVERIFY(game.tap("oddsPack_2"));
        QTRY_COMPARE_WITH_TIMEOUT(game.item("oddsPackName")->property("text").toString(), QString("TOTS Pack"), testTimeout::ms(5000));
        QVERIFY(!game.item("oddsRow_l")); // the TOTS pack has no ICON
        QVERIFY(game.item("oddsRow_g"));
        QVERIFY(game.tap("oddsPack_102"));
        game.wait(0.6);
        game.screenshot("SelectPack-odds");

        QVERIFY(game.tap("closeOdds"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), testTimeout::ms(5000));
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QString("SelectPack"));
    }

    // On a desktop the mouse wheel scrolls the panel's strip of packs along, within its ends, and
    // a pack brought into view that way can be chosen.
    void theWheelScrollsThePackStrip()
    {
        screenHarness game;
        settingsStore::setString(keys::myPacks, "10:30:101:102:103:104:301");
        QVERIFY(openStore(game));
        QVERIFY(game.tap("oddsButton"));
        QQuickItem *dialog = game.item("oddsDialog");
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible() && !dialog->property("moving").toBool(), testTimeout::ms(5000));
        QQuickItem *strip = game.item("oddsSelector");
        QVERIFY(strip);
        QTRY_VERIFY_WITH_TIMEOUT(strip->property("contentWidth").toDouble() > strip->width() + 100, testTimeout::ms(5000));
        const double start = strip->property("originX").toDouble();
        const auto contentX = [&] { return strip->property("contentX").toDouble(); };
        QCOMPARE(contentX(), start);
        const QPointF at = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2));
        const auto turn = [&](int angle) {
            QWheelEvent wheel(at, game.window()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(game.window(), &wheel);
        };
        turn(-120); // one notch down: along the strip
        QTRY_VERIFY_WITH_TIMEOUT(contentX() > start, testTimeout::ms(5000));
        const double end = start + strip->property("contentWidth").toDouble() - strip->width();
        for (int i = 0; i < 40; ++i)
            turn(-120);
        QTRY_COMPARE_WITH_TIMEOUT(contentX(), end, testTimeout::ms(5000)); // and never past the end
        // the last pack of the list is in view now, and a tap on it chooses it
        QQuickItem *last = game.item("oddsPack_7");
        QVERIFY(last);
        const QPointF lastAt = last->mapToItem(strip, QPointF(last->width() / 2, last->height() / 2));
        QVERIFY(lastAt.x() > 0 && lastAt.x() < strip->width());
        QVERIFY(game.tapAt(last));
        QTRY_COMPARE_WITH_TIMEOUT(game.item("oddsPackName")->property("text").toString(), QString("ZEMBRA Pack"), testTimeout::ms(5000));
        // back to the start, and never before it
        for (int i = 0; i < 60; ++i)
            turn(120);
        QTRY_COMPARE_WITH_TIMEOUT(contentX(), start, testTimeout::ms(5000));
        QVERIFY(dialog->isVisible());
    }

    // Pack 7 closes the information panel on its way to the advertisement; the pack opens even
    // though this build has no ad manager.
    void packSevenClosesTheOpenPanel()
    {
        screenHarness game;
        QVERIFY(openStore(game));
        QVERIFY(game.tap("oddsButton"));
        QQuickItem *dialog = game.item("oddsDialog");
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible() && !dialog->property("moving").toBool(), testTimeout::ms(5000));
        QObject *selector = nullptr;
        for (QObject *child : game.item("7")->children())
            if (qstrcmp(child->metaObject()->className(), "PackSelected") == 0)
                selector = child;
        QVERIFY(selector);
        QPointer<QQuickItem> panel(dialog);
        QVERIFY(QMetaObject::invokeMethod(selector, "startOpening"));
        QCOMPARE(settingsStore::getString(keys::mySelectedPack), QString("7"));
        // the panel is on its way out at once; it ends hidden, or gone with the store when the
        // opening is quicker than its closing
        QVERIFY(panel && !panel->property("onTop").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!panel || !panel->isVisible(), testTimeout::ms(5000));
    }

    void theListFadesIn()
    {
        const double scale = timeSource::scale();
        timeSource::setScale(1.0); // real time: the fade must be seen on its way
        screenHarness game;
        QVERIFY(game.switchTo("SelectPack"));
        QQuickItem *list = game.item("packList");
        QVERIFY(list);
        QVERIFY(list->opacity() < 0.9);
        QTRY_COMPARE_WITH_TIMEOUT(list->opacity(), 1.0, testTimeout::ms(3000));
        timeSource::setScale(scale);
    }

    void theBackKeyReturnsHome()
    {
        screenHarness game;
        QVERIFY(openStore(game));
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("StartScene"));
        // and the home screen's way into the store is there now that the store exists
        QVERIFY(game.item("packsButton") && game.item("packsButton")->isVisible());
    }

    // Every pack the store can show has its picture: a foil pack on a transparent ground.
    void everyPackHasItsPicture()
    {
        QStringList paths;
        for (int id : packCatalogue::packIds())
            paths << ":/" + packStore::inventoryPicture(QString::number(id)) + ".png";
        for (int id : {1, 2, 3, 4, 7})
            paths << ":/" + packStore::regularPicture(id) + ".png";
        QList<QImage> distinct;
        for (const QString &path : paths) {
            const QImage img(path);
            QVERIFY2(!img.isNull(), qPrintable(path));
            QCOMPARE(img.size(), QSize(300, 460));
            QVERIFY(img.hasAlphaChannel());
            QCOMPARE(qAlpha(img.pixel(1, 1)), 0);
            QCOMPARE(qAlpha(img.pixel(298, 458)), 0);
            QCOMPARE(qAlpha(img.pixel(150, 230)), 255);
            if (!path.contains("RegularPacks")) {
                for (const QImage &other : distinct)
                    QVERIFY2(other != img || paths.count(path) > 1, qPrintable(path + " looks like another pack"));
                if (!distinct.contains(img))
                    distinct << img;
            }
        }
        QCOMPARE(distinct.size(), 7); // keys 1, 2, 3, 4, 7, 10, 30
        for (int id : {0, 5, 6})
            QVERIFY(!QFile::exists(":/" + packStore::regularPicture(id) + ".png"));
    }

    void screenshotWithAFewPacks()
    {
        screenHarness game;
        settingsStore::setString(keys::myPacks, "102:30:101:102:301");
        settingsStore::setInt(keys::PackDay, gameClock::dayOfYear());
        settingsStore::setInt(keys::PackYear, gameClock::year());
        settingsStore::setInt(keys::PackNumOpen, 1);
        QVERIFY(openStore(game));
        // the list lays its tiles out over the first frames: wait for the order, do not read it early
        QTRY_COMPARE_WITH_TIMEOUT(tileOrder(game).mid(0, 4), QStringList({"101", "102", "30", "301"}), testTimeout::ms(5000));
        game.wait(0.2);
        game.screenshot("SelectPack");
        // the list scrolls down to pack 7
        QQuickItem *list = game.item("packList");
        QVERIFY(list->property("contentHeight").toDouble() > list->height());
        list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
        game.wait(0.2);
        QVERIFY(game.item("7") && game.item("7")->isVisible());
        game.screenshot("SelectPack-scrolled");
    }
};

QTEST_MAIN(tst_selectPack)
#include "tst_selectPack.moc"
