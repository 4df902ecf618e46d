// The challenge list and the challenge screen on every shape of window: portrait as it was,
// landscape with the list in two columns and the challenge's pitch beside its header, gauges and
// objectives; nothing outside the stage, no block over another. By keys: every tile of the list
// reached (those below the fold scrolled into view) with its ring, Enter and Space going a level
// down as a tap does; the challenge screen's objectives by keys. Screenshots with ZEMBRA_SCREENSHOTS.
#include "rules/challenges/challengeLayout.h"
#include "screens/challenges/onSelectSBC.h"
#include "screens/challenges/squadBuilderChallenge.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "controlsOnStage.h"
#include "screenTest.h"
#include "squadScreen.h"
#include "testTimeout.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
[[nodiscard]] bool ringShown(const QQuickItem *focused)
{
    if (!focused)
        return false;
    const QList<QQuickItem *> items = focused->findChildren<QQuickItem *>();
    for (const QQuickItem *item : items)
        if (QByteArray(item->metaObject()->className()).startsWith("FocusRing") && item->isVisible())
            return true;
    return false;
}

QRectF onStage(screenHarness &game, const QQuickItem *item)
{
    return item->mapRectToItem(game.item(QStringLiteral("stage")), QRectF(0, 0, item->width(), item->height()));
}

// The items lie inside the stage and none covers another; the first fault, or "".
QString apart(screenHarness &game, const QList<QPair<QString, const QQuickItem *>> &items, bool insideStage = true)
{
    const QQuickItem *stage = game.item(QStringLiteral("stage"));
    const QRectF area = QRectF(0, 0, stage->width(), stage->height()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int i = 0; i < items.size(); ++i) {
        if (!items.at(i).second || !items.at(i).second->isVisible())
            return items.at(i).first + " not shown";
        const QRectF r = onStage(game, items.at(i).second);
        if (insideStage && !area.contains(r))
            return QStringLiteral("%1 at %2,%3 %4x%5 leaves the stage").arg(items.at(i).first).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        for (int j = 0; j < i; ++j) {
            const QRectF common = r.intersected(onStage(game, items.at(j).second));
            if (common.width() > 0.5 && common.height() > 0.5)
                return items.at(i).first + " overlaps " + items.at(j).first;
        }
    }
    return {};
}

onSelectSBC *controllerOf(screenHarness &game)
{
    return game.screen() ? game.screen()->findChild<onSelectSBC *>() : nullptr;
}

// The list's tiles, in the order of its rows.
QList<QQuickItem *> tiles(screenHarness &game)
{
    QList<QQuickItem *> out;
    QQuickItem *view = game.item(QStringLiteral("sbcList"));
    if (!view)
        return out;
    for (QQuickItem *child : view->property("contentItem").value<QQuickItem *>()->childItems())
        if (child->property("itemId").isValid() && child->isVisible())
            out << child;
    std::sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) { return a->property("index").toInt() < b->property("index").toInt(); });
    return out;
}

// The list at that level, faded in with every tile made.
[[nodiscard]] bool listShown(screenHarness &game, int level)
{
    return QTest::qWaitFor([&] {
        onSelectSBC *c = controllerOf(game);
        QQuickItem *view = game.item(QStringLiteral("sbcList"));
        return c && c->level() == level && view && view->opacity() == 1.0 && !tiles(game).isEmpty()
            && tiles(game).size() == view->property("count").toInt();
    }, testTimeout::ms(10000));
}

// The tile is drawn where it stands: the window's picture shows its plate's colour just inside its
// left edge, halfway down (an open tile's plate runs from #172b57 to #101f43).
[[nodiscard]] bool drawn(screenHarness &game, const QQuickItem *tile)
{
    const QImage picture = game.window()->grabWindow();
    const QPointF p = tile->mapToScene(QPointF(8, tile->height() / 2));
    const qreal ratio = picture.width() / qreal(game.window()->width());
    const QColor c = picture.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
    const QColor plate(0x13, 0x25, 0x4d);
    return qAbs(c.red() - plate.red()) < 20 && qAbs(c.green() - plate.green()) < 20 && qAbs(c.blue() - plate.blue()) < 24;
}

// Resizes the window and waits until its content has taken the new size (a stage of the same
// shape at another scale is only scaled).
[[nodiscard]] bool turn(screenHarness &game, QSize size)
{
    return game.resize(size.width(), size.height()) && QTest::qWaitFor([&] {
        const QQuickItem *content = game.window()->contentItem();
        return qFuzzyCompare(content->width(), qreal(size.width())) && qFuzzyCompare(content->height(), qreal(size.height()));
    }, testTimeout::ms(5000));
}

const QList<QSize> windowSizes{{540, 960}, {1080, 1920}, {1280, 720}, {1920, 1080}};
QString sizeName(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }
} // namespace

class tst_challengeLandscape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each level of the list at every shape: in landscape two tiles a row, side by side and of
    // one height, every tile within the list's sides and apart from the others.
    void theListAtEveryShape_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("level");
        QTest::newRow("main categories") << QStringList{} << 0;
        QTest::newRow("sub-categories") << QStringList{"main1"} << 1;
        QTest::newRow("challenges") << QStringList{"main1", "sub1"} << 2;
    }
    void theListAtEveryShape()
    {
        QFETCH(QStringList, path);
        QFETCH(int, level);
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(game.switchTo(QStringLiteral("SelectSBC")));
        QVERIFY(listShown(game, 0));
        for (const QString &id : path) {
            const int before = controllerOf(game)->level();
            QVERIFY(game.tabTo(id));
            game.key(Qt::Key_Return);
            QVERIFY(listShown(game, before + 1));
        }
        QCOMPARE(controllerOf(game)->level(), level);
        for (const QSize size : windowSizes) {
            QVERIFY(turn(game, size));
            const bool wide = size.width() > size.height();
            QQuickItem *view = game.item(QStringLiteral("sbcList"));
            QTRY_VERIFY_WITH_TIMEOUT(view->property("twoColumns").toBool() == wide, testTimeout::ms(5000));
            const QList<QQuickItem *> all = tiles(game);
            QVERIFY(all.size() >= 2);
            // the tiles against the list: within its sides, none over another, two a row in landscape
            QList<QPair<QString, const QQuickItem *>> named;
            const QRectF list = onStage(game, view);
            QTRY_VERIFY2_WITH_TIMEOUT([&] {
                for (QQuickItem *t : all) {
                    const QRectF r = onStage(game, t);
                    if (r.left() < list.left() - 0.5 || r.right() > list.right() + 0.5)
                        return false;
                }
                return true;
            }(), qPrintable(sizeName(size) + ": a tile beyond the list's sides"), testTimeout::ms(5000));
            for (QQuickItem *t : all)
                named.append({t->objectName(), t});
            QTRY_VERIFY2_WITH_TIMEOUT(apart(game, named, false).isEmpty(), qPrintable(sizeName(size) + ": " + apart(game, named, false)), testTimeout::ms(5000));
            const QRectF first = onStage(game, all.at(0));
            const QRectF second = onStage(game, all.at(1));
            if (wide) {
                QVERIFY2(qAbs(first.top() - second.top()) < 0.5 && second.left() > first.right(), qPrintable(sizeName(size)));
                QCOMPARE(first.height(), second.height());
                // the list is as long as its rows, not as its tiles
                const int rows = int((all.size() + 1) / 2);
                const QRectF last = onStage(game, all.last());
                QVERIFY(qAbs(last.top() - (first.top() + (rows - 1) * (first.height() + 14))) < 1.0);
            } else {
                QVERIFY2(second.top() > first.bottom() && qAbs(first.left() - second.left()) < 0.5, qPrintable(sizeName(size)));
            }
            QVERIFY(apart(game, {{"header back", game.item("backButton")}, {"list", view}}).isEmpty());
            // every tile in the list's view is drawn there
            for (QQuickItem *t : all) {
                const QRectF r = t->mapRectToItem(view, QRectF(0, 0, t->width(), t->height()));
                if (r.top() >= 0 && r.bottom() <= view->height() && t->property("solved").toBool() == false
                    && !t->property("comingSoon").toBool())
                    QVERIFY2(drawn(game, t), qPrintable(sizeName(size) + ": " + t->objectName() + " is not drawn"));
            }
            QVERIFY2(controlsOnStage::check(game, game.screen()).isEmpty(), qPrintable(controlsOnStage::check(game, game.screen())));
            QVERIFY2(accessibleControls::unnamed(game.screen()).isEmpty(), qPrintable(accessibleControls::unnamed(game.screen()).join(", ")));
            game.screenshot(QStringLiteral("SelectSBC-level%1-%2").arg(level).arg(sizeName(size)));
        }
    }

    // By keys: Tab reaches every tile of the level in order, each shows its ring and stands in
    // the list's view (the list scrolled to it); Enter or Space then goes a level down.
    void everyTileByKeys_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("press");
        QTest::newRow("portrait, Enter") << QSize(540, 960) << int(Qt::Key_Return);
        QTest::newRow("landscape, Space") << QSize(1280, 720) << int(Qt::Key_Space);
        QTest::newRow("landscape, keypad Enter") << QSize(1920, 1080) << int(Qt::Key_Enter);
    }
    void everyTileByKeys()
    {
        QFETCH(QSize, window);
        QFETCH(int, press);
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(turn(game, window));
        QVERIFY(game.switchTo(QStringLiteral("SelectSBC")));
        QVERIFY(listShown(game, 0));
        QVERIFY(game.tabTo(QStringLiteral("main1")));
        game.key(Qt::Key(press));
        QVERIFY(listShown(game, 1));
        QVERIFY(game.tabTo(QStringLiteral("sub1")));
        game.key(Qt::Key(press));
        QVERIFY(listShown(game, 2));
        QQuickItem *view = game.item(QStringLiteral("sbcList"));
        const QList<QQuickItem *> all = tiles(game);
        QVERIFY(all.size() >= 3);
        bool scrolled = false;
        for (QQuickItem *t : all) {
            QVERIFY2(game.tabTo(t), qPrintable(t->objectName()));
            QVERIFY2(ringShown(game.focused()), qPrintable(t->objectName() + " shows no ring"));
            // the focused tile is scrolled into the list's view
            QTRY_VERIFY2_WITH_TIMEOUT([&] {
                const QRectF r = t->mapRectToItem(view, QRectF(0, 0, t->width(), t->height()));
                return r.top() >= -0.5 && r.bottom() <= view->height() + 0.5;
            }(), qPrintable(t->objectName() + " not scrolled into view"), testTimeout::ms(5000));
            scrolled = scrolled || view->property("contentY").toDouble() > 1;
        }
        // the list is longer than its view here: going round it scrolled it
        if (view->property("contentHeight").toDouble() + view->property("bottomMargin").toDouble() > view->height() + 1)
            QVERIFY(scrolled);
        game.screenshot(QStringLiteral("SelectSBC-keys-%1").arg(sizeName(window)));
        // Enter on a challenge opens it
        QVERIFY(game.tabTo(all.first()));
        game.key(Qt::Key(press));
        QVERIFY(game.waitForScreen(QStringLiteral("SBC"), 10000));
        // and the back key leads back to the challenges of its sub-category
        game.key(Qt::Key_Escape);
        QVERIFY(game.waitForScreen(QStringLiteral("SelectSBC"), 10000));
    }

    // Turned while a level fades in and again once it stands: the level, its heading and its
    // tiles stay, the very same items (nothing made again), and the focused tile keeps the focus.
    void aTurnKeepsTheList()
    {
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(game.switchTo(QStringLiteral("SelectSBC")));
        QVERIFY(listShown(game, 0));
        QVERIFY(game.tabTo(QStringLiteral("main1")));
        game.key(Qt::Key_Return);
        // mid-fade
        QVERIFY(turn(game, {1280, 720}));
        QVERIFY(listShown(game, 1));
        QVERIFY(game.tabTo(QStringLiteral("sub1")));
        game.key(Qt::Key_Return);
        QVERIFY(listShown(game, 2));
        const QList<QQuickItem *> before = tiles(game);
        const QString heading = controllerOf(game)->heading();
        QVERIFY(game.tabTo(before.last()));
        for (const QSize size : {QSize(540, 960), QSize(1920, 1080), QSize(1080, 1920)}) {
            QVERIFY(turn(game, size));
            QCOMPARE(controllerOf(game)->level(), 2);
            QCOMPARE(controllerOf(game)->heading(), heading);
            QCOMPARE(tiles(game), before);
            QVERIFY2(game.focusIsOn(before.last()), qPrintable(sizeName(size)));
        }
    }

    // The challenge screen at every shape: in landscape the pitch left of the header, the gauges
    // and the objectives, the rewards under them; the objectives by keys in a dialog that keeps
    // the focus. Shown for the first challenge and for those of the catalogue that set the most
    // objectives and pay the most rewards: every reward tile, every control and every slot lies on
    // the stage, apart from the others, and Tab reaches every control.
    void theChallengeAtEveryShape_data()
    {
        QTest::addColumn<QString>("challenge");
        // the challenges of the built game, by their objectives and their reward tiles
        struct weight
        {
            QString id;
            int objectives = 0;
            int rewards = 0;
        };
        QList<weight> all;
        for (const QString &id : challengeLayout::layoutIds()) {
            const std::optional<challengeLayout> layout = challengeLayout::load(id);
            QVERIFY2(layout, qPrintable(id));
            const auto entries = [](const QString &list) { return int(list.split(QLatin1Char('/'), Qt::SkipEmptyParts).size()); };
            all.append({id, layout->objectives.total(),
                        entries(layout->rewardPlayer) + (layout->rewardCoins.isEmpty() ? 0 : 1) + entries(layout->rewardPack)});
        }
        QVERIFY(!all.isEmpty());
        // for each number of objectives, the challenge of that many that pays the most rewards;
        // and the one that pays the most of all
        std::sort(all.begin(), all.end(), [](const weight &a, const weight &b) {
            return std::pair(a.objectives, b.rewards) < std::pair(b.objectives, a.rewards);
        });
        QStringList ids{QStringLiteral("sbc1")};
        for (int i = 0; i < all.size(); ++i)
            if (i == 0 || all.at(i).objectives != all.at(i - 1).objectives)
                ids << all.at(i).id;
        ids << std::max_element(all.cbegin(), all.cend(), [](const weight &a, const weight &b) {
                   return std::pair(a.rewards, a.objectives) < std::pair(b.rewards, b.objectives);
               })->id;
        ids.removeDuplicates();
        for (const QString &id : std::as_const(ids)) {
            const weight w = *std::find_if(all.cbegin(), all.cend(), [&](const weight &x) { return x.id == id; });
            QTest::addRow("%s, %d objectives, %d rewards", qPrintable(id), w.objectives, w.rewards) << id;
        }
    }
    void theChallengeAtEveryShape()
    {
        QFETCH(QString, challenge);
        screenHarness game(QStringLiteral("SquadBuilderMain"));
        QVERIFY(game.loaded());
        settingsStore::setString(keys::clickedSBC, challenge);
        QVERIFY(game.switchTo(QStringLiteral("SBC")));
        auto *builder = game.screen()->findChild<squadBuilderChallenge *>();
        QVERIFY(builder);
        QTRY_VERIFY_WITH_TIMEOUT(builder->sbcToLoad() == challenge && builder->lines()->active(), testTimeout::ms(10000));
        const auto formation = [&] { return squadScreen::formationIn(game.item("mySquad")); };
        for (const QSize size : windowSizes) {
            QVERIFY(turn(game, size));
            const bool wide = size.width() > size.height();
            QList<QPair<QString, const QQuickItem *>> blocks{
                {"backButton", game.item("backButton")}, {"objectives", game.item("objectives")}, {"submit", game.item("submit")},
                {"rating", game.item("rating")}, {"chemistry", game.item("chemistry")}};
            // every slot of the pitch inside the stage, apart from the header's blocks
            QList<QPair<QString, const QQuickItem *>> withSlots = blocks;
            for (QQuickItem *slot : squadScreen::slotsOf(formation()))
                withSlots.append({slot->objectName(), slot});
            // the challenge's rewards stand beside the pitch in landscape, and nowhere in portrait
            QQuickItem *beside = game.item("rewardsBeside");
            QTRY_COMPARE_WITH_TIMEOUT(beside->property("count").toInt() > 0, wide, testTimeout::ms(5000));
            // the reward tiles apart from the pitch and the header, as the column they stand in is
            QList<QPair<QString, const QQuickItem *>> withRewards = withSlots;
            if (wide) {
                withSlots.append({"objectivesBeside", game.item("objectivesBeside")});
                // each reward tile whole on the stage and inside its strip, not cut by its edges
                const int count = beside->property("count").toInt();
                for (int i = 0; i < count; ++i) {
                    QQuickItem *tile = nullptr;
                    QTRY_VERIFY_WITH_TIMEOUT((tile = game.item(QStringLiteral("reward%1").arg(i))) != nullptr, testTimeout::ms(5000));
                    withRewards.append({tile->objectName(), tile});
                    QVERIFY2(controlsOnStage::inView(game, tile, beside),
                             qPrintable(sizeName(size) + ": " + tile->objectName() + " cut by the rewards' strip"));
                }
            }
            QTRY_VERIFY2_WITH_TIMEOUT(apart(game, withSlots).isEmpty(), qPrintable(sizeName(size) + ": " + apart(game, withSlots)), testTimeout::ms(5000));
            QVERIFY2(apart(game, withRewards).isEmpty(), qPrintable(sizeName(size) + ": " + apart(game, withRewards)));
            QCOMPARE(game.item("objectivesBeside")->isVisible(), wide);
            QVERIFY2(controlsOnStage::check(game, game.screen()).isEmpty(), qPrintable(controlsOnStage::check(game, game.screen())));
            QVERIFY2(accessibleControls::unnamed(game.screen()).isEmpty(), qPrintable(accessibleControls::unnamed(game.screen()).join(", ")));
            // every control by Tab
            for (QQuickItem *control : accessibleControls::controls(game.screen()))
                QVERIFY2(game.tabTo(control), qPrintable(sizeName(size) + ": Tab never reaches " + control->objectName()));
            game.screenshot(QStringLiteral("SBC-%1-%2").arg(challenge, sizeName(size)));
        }

        // the objectives by keys, landscape
        QVERIFY(turn(game, {1280, 720}));
        QVERIFY(game.tabTo(QStringLiteral("objectives")));
        QVERIFY(ringShown(game.focused()));
        game.key(Qt::Key_Return);
        QQuickItem *panel = game.item(QStringLiteral("objectivesPanel"));
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->opacity() == 1.0, testTimeout::ms(5000));
        QList<QPair<QString, const QQuickItem *>> dialog{{"objectivesPanel", panel}};
        QVERIFY2(apart(game, dialog).isEmpty(), qPrintable(apart(game, dialog)));
        game.screenshot("SBC-objectives-1280x720");
        QVERIFY(game.tabTo(QStringLiteral("objectivesClose")));
        QVERIFY(ringShown(game.focused()));
        game.key(Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item("objectives")), testTimeout::ms(5000));
        // SUBMIT takes no key while the squad is not done
        QVERIFY(!game.item("submit")->isEnabled());
        QVERIFY(!game.tabTo(QStringLiteral("submit"), false, 40));
    }
};

QTEST_MAIN(tst_challengeLandscape)
#include "tst_challengeLandscape.moc"
