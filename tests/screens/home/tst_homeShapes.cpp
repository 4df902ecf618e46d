// The home screen, its panels and the advertisements in every window shape and by the keyboard:
// the name, the menu and the showcase lay out inside the stage apart from each other, upright and
// on a wide window, and so do the settings, the other games, the daily gift and the full-screen
// advertisement; Tab reaches every control of the home screen and its settings with a ring, and
// Enter or Space does what a tap does.
#include "addressCatcher.h"
#include "rules/ads/adManager.h"
#include "ui/ads/adsStartup.h"
#include "blocksOnStage.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// Polls until the panel is visible with opacity and scale at exactly 1, so its opening has ended
// and a rectangle measured next is the final one. A panel that is not found gives false at once.
// The helpers here return their result instead of using QVERIFY, which would leave only the helper
// and let the test run on.
[[nodiscard]] bool standing(screenHarness &game, const QString &name)
{
    QQuickItem *panel = game.item(name);
    return panel && QTest::qWaitFor([&] { return panel->isVisible() && panel->opacity() == 1.0 && panel->scale() == 1.0; }, testTimeout::ms(10000));
}
// Waits only for the panel to turn invisible. A name that finds no item gives false, so a misspelt
// panel cannot pass for a closed one.
[[nodiscard]] bool gone(screenHarness &game, const QString &name)
{
    QQuickItem *panel = game.item(name);
    return panel && QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(10000));
}

// Looks through all descendants, not only direct children, and takes a ring as shown only when it
// is visible. The class name is matched by its beginning because QML adds a suffix of its own to
// the class names of its types.
[[nodiscard]] bool ringShown(const QQuickItem *focused)
{
    if (!focused)
        return false;
    for (const QQuickItem *item : focused->findChildren<QQuickItem *>())
        if (QByteArray(item->metaObject()->className()).startsWith("FocusRing") && item->isVisible())
            return true;
    return false;
}

// The parts are inside the frame's rectangle on the stage.
QString inside(screenHarness &game, const QString &frame, const QStringList &parts)
{
    QQuickItem *outer = game.item(frame);
    if (!outer)
        return frame + QStringLiteral(" not found");
    // Half a unit of slack on each side keeps rounding in the mapped coordinates from counting as
    // sticking out: a frame that starts at 100 accepts a part that starts at 99.5.
    const QRectF box = blocksOnStage::rectOf(game, outer).adjusted(-0.5, -0.5, 0.5, 0.5);
    QStringList wrong;
    // Goes through all the parts before returning, so one run names each that is missing or sticks
    // out, not just the first.
    for (const QString &name : parts) {
        QQuickItem *part = game.item(name);
        if (!part)
            wrong << name + QStringLiteral(" not found");
        else if (!box.contains(blocksOnStage::rectOf(game, part)))
            wrong << name + QStringLiteral(" sticks out of ") + frame + blocksOnStage::describe(blocksOnStage::rectOf(game, part));
    }
    // With nothing wrong the joined text is empty, and the callers read an empty text as success.
    return wrong.join(QStringLiteral("; "));
}

} // namespace

// Every test builds its own screenHarness, so no screen carries over from one row to the next. The
// time scale and the advertisements are set through static calls outside the harness, which is why
// init and cleanup see to them.
class tst_homeShapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every row, so the short time scale is back even when
    // theShowcaseRunsOnThroughATurn, which sets 1.0, has left early at a failed check.
    void init() { timeSource::setScale(0.02); }
    // the advertisements a row started go with it
    void cleanup() { adsStartup::stop(); }

    // Crosses each state with each window size. The state text does three jobs: it is part of the
    // row's name, it picks the branch in everyShape and it begins the screenshot's file name.
    void everyShape_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QSize>("window");
        // AdInterstitial is compared nowhere in everyShape: it is what the last else there
        // handles. A state added here without a branch of its own would run as the advertisement.
        for (const char *state : {"StartScene", "StartScene-settings", "StartScene-newApp", "StartScene-gift", "StartScene-banner", "AdInterstitial"})
            for (const QSize &size : blocksOnStage::windowSizes())
                QTest::addRow("%s %dx%d", state, size.width(), size.height()) << QString::fromLatin1(state) << size;
    }
    // The news comes first and the gift after it, so each state clears only what lies over the
    // part it measures: newApp clears nothing, gift puts the news away, and the others put both
    // away. The findings gather in one text that is judged at the very end.
    void everyShape()
    {
        QFETCH(QString, state);
        QFETCH(QSize, window);
        // a named club: no prompt for the name first
        screenHarness game(QStringLiteral("MyClub"));
        settingsStore::setString(keys::clubName, QStringLiteral("Wide Wanderers"));
        QVERIFY(game.resize(window.width(), window.height()));
        // The name is stored and the window has its size before the home screen is entered, so the
        // screen comes up with both already in place.
        QVERIFY(game.switchTo(QStringLiteral("StartScene")));
        QString wrong;
        if (state == QLatin1String("StartScene-newApp")) {
            QVERIFY(standing(game, QStringLiteral("newAppPanel")));
            wrong = inside(game, QStringLiteral("newAppPanel"), {QStringLiteral("newAppGet"), QStringLiteral("newAppClose")});
            // Runs only while nothing is wrong yet, because the assignment would otherwise replace
            // the earlier finding. The same guard stands before the later checks.
            if (wrong.isEmpty())
                wrong = blocksOnStage::check(game, QStringList{QStringLiteral("newAppPanel")});
        } else {
            QVERIFY(homeScreen::putAwayNews(game));
            if (state == QLatin1String("StartScene-gift")) {
                QVERIFY(standing(game, QStringLiteral("giftPanel")));
                // First the panel has to hold its parts, then the panel is checked on the stage,
                // then the parts among themselves.
                wrong = inside(game, QStringLiteral("giftPanel"),
                               {QStringLiteral("giftCalendar"), QStringLiteral("giftHint"), QStringLiteral("giftClose"), QStringLiteral("giftTitle")});
                if (wrong.isEmpty())
                    wrong = blocksOnStage::check(game, QStringList{QStringLiteral("giftPanel")});
                // The parts get a list of their own, without the panel, since they lie on top of
                // it.
                if (wrong.isEmpty())
                    wrong = blocksOnStage::check(game, QStringList{QStringLiteral("giftCalendar"), QStringLiteral("giftHint"),
                                                                    QStringLiteral("giftClose"), QStringLiteral("giftTitle")});
            } else {
                QVERIFY(homeGift::putAway(game));
                if (state == QLatin1String("StartScene-banner")) {
                    QVERIFY(adsStartup::start());
                    QQuickItem *banner = game.item(QStringLiteral("adBanner"));
                    // A banner with no height yet would make the comparison with the stage below
                    // meaningless, so its height is waited for along with its visibility.
                    QTRY_VERIFY_WITH_TIMEOUT(banner->isVisible() && banner->height() > 0, testTimeout::ms(5000));
                    QTRY_VERIFY_WITH_TIMEOUT(game.item(QStringLiteral("adBannerStrip"))->isVisible(), testTimeout::ms(5000));
                    // the stage stands wholly above the strip, the strip wholly in the window
                    QQuickItem *stage = game.item(QStringLiteral("stage"));
                    // Both edges are mapped to the scene, which gives them one coordinate system
                    // whatever scale the items have. The check is repeated until the stage has
                    // made room: with the banner's top at 900, a stage bottom of up to 900.5
                    // passes.
                    QTRY_VERIFY_WITH_TIMEOUT(stage->mapRectToScene(QRectF(0, 0, stage->width(), stage->height())).bottom()
                                <= banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height())).top() + 0.5, testTimeout::ms(5000));
                    QQuickItem *strip = game.item(QStringLiteral("adBannerStrip"));
                    const QRectF stripRect = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
                    // Scene coordinates are the window's own, so the strip can be held against a
                    // plain rectangle of the window's size, again with half a pixel of slack.
                    QVERIFY2(QRectF(0, 0, window.width(), window.height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(stripRect),
                             qPrintable(blocksOnStage::describe(stripRect)));
                    // The same six parts as in the plain StartScene state, now in the room the
                    // banner leaves.
                    wrong = blocksOnStage::check(game, QStringList{QStringLiteral("settingsButton"), QStringLiteral("clubName"),
                                                                    QStringLiteral("packShowcase"), QStringLiteral("packsButton"),
                                                                    QStringLiteral("clubButton"), QStringLiteral("version")});
                } else if (state == QLatin1String("StartScene")) {
                    // the showcase's first round has begun
                    QTRY_VERIFY_WITH_TIMEOUT(game.item(QStringLiteral("pack2"))->opacity() > 0.5, testTimeout::ms(5000));
                    wrong = blocksOnStage::check(game, QStringList{QStringLiteral("settingsButton"), QStringLiteral("clubName"),
                                                                    QStringLiteral("packShowcase"), QStringLiteral("packsButton"),
                                                                    QStringLiteral("clubButton"), QStringLiteral("version")});
                } else if (state == QLatin1String("StartScene-settings")) {
                    QVERIFY(game.tap(QStringLiteral("settingsButton")));
                    // The parts are measured only once the panel has stopped growing; during the
                    // opening their rectangles would still be changing.
                    QVERIFY(standing(game, QStringLiteral("settingsPanel")));
                    const QStringList parts{QStringLiteral("soundButton"), QStringLiteral("musicButton"), QStringLiteral("instagramButton"),
                                            QStringLiteral("rateButton"), QStringLiteral("privacyButton"), QStringLiteral("settingsClose")};
                    wrong = inside(game, QStringLiteral("settingsPanel"), parts);
                    // facebookButton joins the list only for this check; the one before does not
                    // ask it to lie within the panel's rectangle.
                    if (wrong.isEmpty())
                        wrong = blocksOnStage::check(game, parts + QStringList{QStringLiteral("facebookButton")});
                    if (wrong.isEmpty())
                        wrong = blocksOnStage::check(game, QStringList{QStringLiteral("settingsPanel")});
                } else {
                    QVERIFY(adsStartup::start());
                    adManager *ads = adManager::Instance();
                    QVERIFY(ads);
                    // The advertisement is shown only after it reports itself loaded, so the next
                    // wait covers just its coming up on the screen.
                    QTRY_VERIFY_WITH_TIMEOUT(ads->IsInterstitialLoaded(), testTimeout::ms(5000));
                    ads->ShowInterstitial();
                    QQuickItem *ad = game.item(QStringLiteral("adInterstitial"));
                    QTRY_VERIFY_WITH_TIMEOUT(ad->isVisible() && ad->opacity() == 1.0, testTimeout::ms(5000));
                    // the page fills the window's shorter side and stands wholly in it
                    QQuickItem *close = game.item(QStringLiteral("interstitialClose"));
                    QQuickItem *title = game.item(QStringLiteral("interstitialTitle"));
                    const QRectF win(0, 0, window.width(), window.height());
                    // No slack here, unlike for the banner's strip: the close button and the title
                    // may touch the window's edge but not cross it.
                    for (QQuickItem *part : {close, title}) {
                        const QRectF r = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
                        QVERIFY2(win.contains(r), qPrintable(part->objectName() + blocksOnStage::describe(r)));
                    }
                    // The page is reached as the close button's parent, so these checks hold only
                    // while the button sits directly on the page.
                    QQuickItem *page = close->parentItem();
                    const QRectF pageRect = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
                    // The larger of the two differences counts, so width and height both have to
                    // match to within a pixel. A page of 540 by 958 in a window of 540 by 960
                    // differs by 2 and fails.
                    QVERIFY(qMax(qAbs(pageRect.width() - window.width()), qAbs(pageRect.height() - window.height())) < 1.0);
                    QCOMPARE(pageRect.width() > pageRect.height(), window.width() > window.height());
                }
            }
        }
        // Taken before the verdict, because a failing QVERIFY2 leaves the function: a bad layout
        // found by the checks still gets its picture.
        game.screenshot(QStringLiteral("%1-%2x%3").arg(state).arg(window.width()).arg(window.height()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Each control of the home screen and of its settings is reached by Tab with its ring, and
    // Enter or Space does what a tap does.
    void homeByKeys_data()
    {
        QTest::addColumn<QString>("control");
        // The key travels as an int, and the rows cast it because a value's type has to match its
        // column's. homeByKeys casts it back to Qt::Key.
        QTest::addColumn<int>("press");
        // What the key press has to bring about: settingsPanel opens that panel, a name ending in
        // Off is the switch's new picture, address means an address was opened, closed means the
        // settings went away, and any other text is the name of a screen.
        QTest::addColumn<QString>("effect");
        for (const QSize &size : {QSize(540, 960), QSize(1280, 720)}) {
            // The shape is the last word of the row's name and is read back from there by
            // homeByKeys, so it has to stay at the end. Nine controls in two shapes make eighteen
            // rows.
            const QByteArray shape = size.width() > size.height() ? "wide" : "upright";
            QTest::addRow("settings Enter %s", shape.constData()) << "settingsButton" << int(Qt::Key_Return) << "settingsPanel";
            QTest::addRow("packs Enter %s", shape.constData()) << "packsButton" << int(Qt::Key_Return) << "SelectPack";
            QTest::addRow("club Space %s", shape.constData()) << "clubButton" << int(Qt::Key_Space) << "MyClub";
            QTest::addRow("sound Enter %s", shape.constData()) << "soundButton" << int(Qt::Key_Return) << "soundOff";
            QTest::addRow("music Space %s", shape.constData()) << "musicButton" << int(Qt::Key_Space) << "musicOff";
            QTest::addRow("facebook Enter %s", shape.constData()) << "facebookButton" << int(Qt::Key_Return) << "address";
            QTest::addRow("privacy Space %s", shape.constData()) << "privacyButton" << int(Qt::Key_Space) << "address";
            QTest::addRow("rate Enter %s", shape.constData()) << "rateButton" << int(Qt::Key_Return) << "address";
            QTest::addRow("close Enter %s", shape.constData()) << "settingsClose" << int(Qt::Key_Return) << "closed";
        }
    }
    // Goes the whole way by keyboard: opens the settings first if the control lives there, tabs to
    // the control, looks for its ring, presses the key and then checks the effect the row names.
    void homeByKeys()
    {
        QFETCH(QString, control);
        QFETCH(int, press);
        QFETCH(QString, effect);
        // Declared before the game, so it is destroyed after it and is there for as long as the
        // game runs.
        addressCatcher addresses;
        screenHarness game(QStringLiteral("MyClub"));
        settingsStore::setString(keys::clubName, QStringLiteral("Wide Wanderers"));
        const bool wide = QByteArray(QTest::currentDataTag()).endsWith("wide");
        QVERIFY(game.resize(wide ? 1280 : 540, wide ? 720 : 960));
        QVERIFY(game.switchTo(QStringLiteral("StartScene")));
        QVERIFY(homeScreen::putAwayNews(game));
        QVERIFY(homeGift::putAway(game));
        // Whatever is not one of the three buttons of the home screen itself is taken to be in the
        // settings panel, so a new row for another home button needs its name added here.
        const bool inSettings = !QStringList{"settingsButton", "packsButton", "clubButton"}.contains(control);
        if (inSettings) {
            QVERIFY(game.tabTo(QStringLiteral("settingsButton")));
            game.key(Qt::Key_Return);
            QVERIFY(standing(game, QStringLiteral("settingsPanel")));
            // the focus went into the panel, and Tab stays there
            QTRY_VERIFY_WITH_TIMEOUT(game.item(QStringLiteral("settingsPanel"))->isAncestorOf(game.focused()), testTimeout::ms(5000));
        }
        QVERIFY(game.tabTo(control));
        // The ring may be drawn beside the focused item instead of inside it, so the parent is
        // searched too.
        QVERIFY2(ringShown(game.focused()) || ringShown(game.focused()->parentItem()), qPrintable(control + " shows no ring"));
        // Read before the key is pressed, since the press changes it. Only the switches use it.
        const QString pictureBefore = game.item(control)->property("picture").toString();
        game.key(Qt::Key(press));
        if (effect == QLatin1String("settingsPanel")) {
            QVERIFY(standing(game, effect));
        } else if (effect.endsWith(QLatin1String("Off"))) {
            // Cutting the three letters of Off from soundOff leaves sound, and with On added the
            // picture before the press has to be soundOn. This proves that the switch really
            // turned and was not off from the start.
            QCOMPARE(pictureBefore, effect.left(effect.size() - 3) + QStringLiteral("On"));
            QTRY_COMPARE_WITH_TIMEOUT(game.item(control)->property("picture").toString(), effect, testTimeout::ms(5000));
            // Pressing a switch must not lose the focus, or the player would have to tab back to
            // it to turn it on again.
            QVERIFY(game.focusIsOn(game.item(control)));
        } else if (effect == QLatin1String("address")) {
            // One press opens exactly one address. The row checks the number, not which address it
            // is.
            QTRY_COMPARE_WITH_TIMEOUT(addresses.opened.size(), 1, testTimeout::ms(5000));
        } else if (effect == QLatin1String("closed")) {
            QVERIFY(gone(game, QStringLiteral("settingsPanel")));
            // The focus goes back to the button that opened the settings, so the keyboard carries
            // on from where it was.
            QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item(QStringLiteral("settingsButton"))), testTimeout::ms(5000));
        } else {
            QVERIFY(game.waitForScreen(effect));
        }
    }

    // A tap that opens the settings gives the focus to its first switch without a ring; the
    // ring comes with the first Tab.
    void aTapRingsNothing()
    {
        screenHarness game(QStringLiteral("MyClub"));
        settingsStore::setString(keys::clubName, QStringLiteral("Wide Wanderers"));
        QVERIFY(game.switchTo(QStringLiteral("StartScene")));
        QVERIFY(homeScreen::putAwayNews(game));
        QVERIFY(homeGift::putAway(game));
        QVERIFY(game.tap(QStringLiteral("settingsButton")));
        QVERIFY(standing(game, QStringLiteral("settingsPanel")));
        QQuickItem *panel = game.item(QStringLiteral("settingsPanel"));
        // The focus may arrive a little after the panel stands, so it is waited for before the
        // switch and the ring are looked at.
        QTRY_VERIFY_WITH_TIMEOUT(panel->isAncestorOf(game.focused()), testTimeout::ms(5000));
        QVERIFY(game.focusIsOn(game.item(QStringLiteral("soundButton"))));
        // Means something only because the line before has shown where the focus is: it is on the
        // switch, and yet no ring is drawn.
        QVERIFY(!ringShown(game.focused()));
        game.key(Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item(QStringLiteral("musicButton"))), testTimeout::ms(5000));
        QVERIFY(ringShown(game.focused()));
    }

    // The day's panels by keys: the focus goes into each as it opens, Enter or Space on its
    // button puts it away, and the gift is in the club.
    // The daily gift's calendar runs across its whole panel, upright and wide, and the days fade
    // out at the panel's two edges: no day ends in a hard cut inside the panel.
    void theGiftCalendarSpansItsPanel_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("day");
        // Two shapes by four days give eight rows.
        for (const QSize size : {QSize(540, 960), QSize(1280, 720)})
            for (int day : {1, 2, 4, 7})
                QTest::addRow("%dx%d day %d", size.width(), size.height(), day) << size << day;
    }
    void theGiftCalendarSpansItsPanel()
    {
        QFETCH(QSize, window);
        QFETCH(int, day);
        screenHarness game(QStringLiteral("MyClub"));
        settingsStore::setString(keys::clubName, QStringLiteral("Wide Wanderers"));
        // yesterday was the day before: today's gift is that day of the week
        const QDate today(2026, 5, 10);
        // A fixed date in the middle of the year makes the result independent of the real day, and
        // taking one from its day number cannot give 0 as it would on 1 January.
        gameClock::setToday(today);
        // For day 4 the store says that gift 3 was taken on day 129 of the year, and 10 May 2026
        // is day 130. Day 1 stores nothing: without an earlier gift the calendar begins at the
        // first day.
        if (day > 1) {
            settingsStore::setInt(keys::giftDay, today.dayOfYear() - 1);
            settingsStore::setInt(keys::currentGiftDay, day - 1);
        }
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(game.switchTo(QStringLiteral("StartScene")));
        QVERIFY(homeScreen::putAwayNews(game));
        QVERIFY(standing(game, QStringLiteral("giftPanel")));
        game.wait(1.5); // the strip has slid to today
        const QRectF panel = blocksOnStage::rectOf(game, game.item(QStringLiteral("giftPanel")));
        const QRectF calendar = blocksOnStage::rectOf(game, game.item(QStringLiteral("giftCalendar")));
        const double border = 4;
        // The calendar may stop up to 4 units short of the panel's edge on either side and may
        // also reach past it. With the panel's left edge at 100, the calendar has to begin at 104
        // or before.
        QVERIFY2(calendar.left() <= panel.left() + border && calendar.right() >= panel.right() - border,
                 qPrintable(blocksOnStage::describe(calendar) + " in the panel " + blocksOnStage::describe(panel)));
        // each end of the calendar fades the days into it
        for (const char *name : {"calendarFadeLeft", "calendarFadeRight"}) {
            QQuickItem *fade = game.item(QString::fromLatin1(name));
            QVERIFY2(fade && fade->isVisible(), name);
            const QRectF r = blocksOnStage::rectOf(game, fade);
            const bool left = QByteArray(name).endsWith("Left");
            // Each fade is held to the calendar's end on its own side: left edge to left edge,
            // right edge to right edge. If the calendar ends at 520, the right fade has to end
            // within 1 of that and be at least 40 wide.
            QVERIFY2(r.width() >= 40 && qAbs((left ? r.left() : r.right()) - (left ? calendar.left() : calendar.right())) < 1,
                     qPrintable(QString(name) + " " + blocksOnStage::describe(r) + " of " + blocksOnStage::describe(calendar)));
        }
        // today stands whole inside the calendar, in its middle
        QQuickItem *strip = game.item(QStringLiteral("dailyStrip"));
        QQuickItem *todays = nullptr;
        // Today's tile is known by its property, not by a name. A child of the strip without that
        // property reads as false and is passed over.
        for (QQuickItem *tile : strip->childItems())
            if (tile->property("today").toBool())
                todays = tile;
        QVERIFY(todays);
        const QRectF shownToday = blocksOnStage::rectOf(game, todays);
        QVERIFY2(calendar.contains(shownToday), qPrintable(blocksOnStage::describe(shownToday)));
        // The middle is compared across only, to within one unit, which also shows that the strip
        // has finished sliding.
        QVERIFY(qAbs(shownToday.center().x() - calendar.center().x()) < 1);
        // Comes after the checks, so only a row that passed leaves a picture. Day 4 in the upright
        // window is saved as StartScene-giftDay4-540x960.
        game.screenshot(QStringLiteral("StartScene-giftDay%1-%2x%3").arg(day).arg(window.width()).arg(window.height()));
    }

    void newsAndGiftByKeys_data()
    {
        QTest::addColumn<int>("press");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void newsAndGiftByKeys()
    {
        QFETCH(int, press);
        screenHarness game(QStringLiteral("MyClub"));
        settingsStore::setString(keys::clubName, QStringLiteral("Wide Wanderers"));
        QVERIFY(game.resize(1280, 720));
        QVERIFY(game.switchTo(QStringLiteral("StartScene")));
        // The order matters: the gift is looked at only after the news has gone, and each panel
        // has to take the focus by itself before Tab is used in it.
        for (const auto &[panel, button] : {std::pair{QStringLiteral("newAppPanel"), QStringLiteral("newAppClose")},
                                            std::pair{QStringLiteral("giftPanel"), QStringLiteral("giftClose")}}) {
            QVERIFY2(standing(game, panel), qPrintable(panel));
            QTRY_VERIFY_WITH_TIMEOUT(game.item(panel)->isAncestorOf(game.focused()), testTimeout::ms(5000));
            QVERIFY(game.tabTo(button));
            QVERIFY2(ringShown(game.focused()), qPrintable(button));
            game.key(Qt::Key(press));
            QVERIFY2(gone(game, panel), qPrintable(panel));
        }
        // Nothing was stored about gifts beforehand, so the gift just put away counts as the
        // first.
        QCOMPARE(settingsStore::getInt(keys::currentGiftDay), 1);
        // The key that closed the last panel must not also have pressed a menu button beneath it,
        // which would have led to another screen.
        QCOMPARE(game.screen()->objectName(), QStringLiteral("StartScene"));
    }

    // Turning the window while the showcase shows a pack changes only where it stands: its round
    // runs on with the same pack, never from the start.
    void theShowcaseRunsOnThroughATurn()
    {
        // At the short scale a whole round could go by during the two resizes, and there would be
        // no running round left to compare.
        timeSource::setScale(1.0);
        screenHarness game(QStringLiteral("MyClub"));
        settingsStore::setString(keys::clubName, QStringLiteral("Wide Wanderers"));
        QVERIFY(game.switchTo(QStringLiteral("StartScene")));
        QObject *home = game.find(QStringLiteral("homeButtons"));
        QQuickItem *pack = game.item(QStringLiteral("pack2"));
        QQuickItem *showcase = game.item(QStringLiteral("packShowcase"));
        QVERIFY(home && pack && showcase);
        // a round well on its way, its pack fully up
        QTRY_VERIFY_WITH_TIMEOUT(pack->opacity() > 0.9 && showcase->property("fading").toBool(), testTimeout::ms(15000));
        // The label tells which pack the round shows, so that a later change of pack can be told
        // from a restart of the same one.
        const QString shown = home->property("packLabel").toString();
        QList<double> fades;
        // Records each opacity on the way. A fade that began again during a resize could be well
        // up by the time of a single look afterwards, but its low values stay in the list.
        QObject::connect(pack, &QQuickItem::opacityChanged, pack, [&] { fades << pack->opacity(); });
        const QPointF uprightPlace = blocksOnStage::rectOf(game, showcase).center();
        QVERIFY(game.resize(1280, 720));
        QVERIFY(blocksOnStage::rectOf(game, showcase).center().x() > 480);
        QVERIFY(game.resize(540, 960));
        // Turned back, the showcase has to return to the very place it had before, so nothing of
        // the wide layout is left behind.
        QCOMPARE(blocksOnStage::rectOf(game, showcase).center(), uprightPlace);
        // no fade began again from nothing while the pack was the same
        if (home->property("packLabel").toString() == shown)
            for (double f : fades)
                QVERIFY2(f > 0.5, qPrintable(QString::number(f)));
        // The round may have ended by itself in the meantime. Then a different label is enough,
        // since a new pack rightly fades in from nothing.
        QVERIFY(showcase->property("fading").toBool() || home->property("packLabel").toString() != shown);
        timeSource::setScale(0.02);
    }
};

QTEST_MAIN(tst_homeShapes)
#include "tst_homeShapes.moc"
