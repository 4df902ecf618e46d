// The squads hub, the match set-up and the squad editor in every window shape and by keys alone:
// in a window wider than tall the editor lays the pitch on its side on the left with the player
// search beside it, the hub and the set-up use the width, nothing leaves the stage and no part
// covers another; Tab reaches every button, slot and found card with a ring and Enter or Space
// does what a tap does; and turning the window in the middle of an edit keeps every slot, the
// search's results and its scroll.
#include "clubFixture.h"
#include "blocksOnStage.h"
#include "controlKeys.h"
#include "controlsOnStage.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "keysSquad.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QTest>

namespace {
// Shared by seedSquads, which saves the squad under this name, and open, which stores it as the
// chosen squad so that the editor loads that same squad.
const QString savedName = QStringLiteral("Sideways XI");

// A named club owning cards for every slot, and one complete saved squad of them.
void seedSquads(int perPosition = 4)
{
    // The settings are written before the cards and the squad. Every test calls this ahead of
    // open, so that the screens find the club, the cards and the saved squad when they are made.
    settingsStore::setInt(keys::newClub, 1);
    settingsStore::setString(keys::clubName, QStringLiteral("Landscape Rovers"));
    // The default of 4 serves the tests that need just a filled club. Two tests pass 12 because
    // they need a search with enough results to scroll: at least 8 in one, at least 6 in the
    // other.
    keysSquad::ownCardsForEverySlot(perPosition);
    // The same eleven ids are both owned and saved, so the squad holds no card the club lacks.
    const QStringList eleven = clubFixture::catalogueIds(QStringLiteral("r"), 11);
    clubFixture::own(eleven);
    clubFixture::saveSquad(savedName, QStringLiteral("4-4-2"), eleven);
}

// Waits until the named item has finished appearing, and gives false when the time runs out. The
// item is looked up again on each poll, so one that is created late is still found; a missing or
// hidden one counts as not yet shown.
[[nodiscard]] bool shownFully(screenHarness &game, const QString &name)
{
    return QTest::qWaitFor([&] {
        QQuickItem *item = game.item(name);
        if (!item || !item->isVisible())
            return false;
        // A drop-down is visible before its list is, so visibility alone would pass at once. Where
        // the property exists, the open list decides and opacity and movement are not looked at.
        if (item->property("listOpen").isValid())
            return item->property("listOpen").toBool();
        // An item without a "moving" property gives an invalid variant, which reads as false, so
        // such an item needs full opacity alone.
        return item->opacity() == 1.0 && !item->property("moving").toBool();
    }, testTimeout::ms(10000));
}

// Two waits in a row: the second starts after the CreateSquad screen has come, then polls until
// the builder exists, its lines are active and the formation has faded in. Slots used before that
// could belong to a formation still being built.
[[nodiscard]] bool editorReady(screenHarness &game)
{
    return game.waitForScreen(QStringLiteral("CreateSquad"), 10000) && QTest::qWaitFor([&] {
        squadBuilderCreate *builder = keysSquad::builderOf(game);
        QQuickItem *formation = keysSquad::formationOf(game);
        return builder && builder->lines() && builder->lines()->active() && formation && formation->opacity() == 1.0;
    }, testTimeout::ms(15000));
}

// Opens the hub (its list faded in) or the editor (on the saved squad, or a new one).
[[nodiscard]] bool open(screenHarness &game, const QString &screen)
{
    // Besides the faded-in list this waits for a saved squad's tile, so seedSquads must have run
    // first; with no squad saved the wait would end in false.
    if (screen == QLatin1String("SquadBuilderMain"))
        return game.switchTo(screen) && QTest::qWaitFor([&] {
            QQuickItem *list = game.item(QStringLiteral("savedList"));
            return list && list->opacity() == 1.0 && game.item(QStringLiteral("savedTileKey"));
        }, testTimeout::ms(10000));
    // Any name but the hub's ends up here. "CreateSquad" selects the saved squad, while another
    // string such as "CreateSquad-new" clears the choice; both then switch to the CreateSquad
    // screen. The setting goes in before the switch so that the new screen can read it.
    settingsStore::setString(keys::choosenSquad, screen == QLatin1String("CreateSquad") ? savedName : QString());
    return game.switchTo(QStringLiteral("CreateSquad")) && editorReady(game);
}
} // namespace

// Each test makes its own harness, seeds the club, then opens a screen, and shares no state with
// the others through members. Functions ending in _data supply the rows for the test of the same
// name, which Qt Test runs once per row.
class tst_squadLandscape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two values of "opened" are not item names looked up on the screen: "GK" is a slot of the
    // formation and also triggers a search, and "replaceQuestion" stands for a sequence of taps.
    // The test branches on both strings, so they must match there.
    void everyScreenFitsEveryWindow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("opened");   // what a tap opens first ("" for nothing)
        QTest::addColumn<QString>("shown");    // what then shows
        QTest::addColumn<QString>("shot");
        // Object names of the parts whose placing is checked together in this state of the screen.
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("hub") << "SquadBuilderMain" << "" << "" << "SquadBuilderMain"
                             << QStringList{"backButton", "savedSquads", "hubButtons"};
        QTest::newRow("edit or delete") << "SquadBuilderMain" << "savedTileKey" << "showOrDeleteDialogPanel"
                                        << "SquadBuilderMain-dialog" << QStringList{"showButton", "deleteButton", "closeButton"};
        QTest::newRow("match set-up") << "SquadBuilderMain" << "playMatchButton" << "matchSetupDialogPanel"
                                      << "MatchSetupDialog"
                                      << QStringList{"squad1", "squad2", "rewardPreview", "matchCancelButton", "matchStartButton"};
        QTest::newRow("editor") << "CreateSquad" << "" << "" << "CreateSquad"
                                << QStringList{"backButton", "formationDropdown", "saveButton", "gauges", "pitch"};
        // The gauges are in the plain editor's row but not in this one, so with the search open
        // their place is not checked.
        QTest::newRow("editor with the search") << "CreateSquad" << "GK" << "playerChooser" << "CreateSquad-search"
                                                << QStringList{"backButton", "formationDropdown", "saveButton", "pitch", "playerChooser"};
        QTest::newRow("save dialog") << "CreateSquad" << "saveButton" << "saveSquadPanel" << "CreateSquad-save"
                                     << QStringList{"squadNameInput", "saveCancel", "saveConfirm"};
        // the save box's SAVE on the name of another saved squad
        QTest::newRow("replace question") << "CreateSquad" << "replaceQuestion" << "replaceSquadDialogPanel"
                                          << "CreateSquad-replace" << QStringList{"replaceSquadText", "replaceSquadNo", "replaceSquadYes"};
    }
    // The screen and its dialog are opened once, then the same harness is resized through all the
    // sizes, so a later size also tests the change from the one before.
    void everyScreenFitsEveryWindow()
    {
        QFETCH(QString, screen);
        QFETCH(QString, opened);
        QFETCH(QString, shown);
        QFETCH(QString, shot);
        QFETCH(QStringList, blocks);
        screenHarness game;
        seedSquads();
        QVERIFY(open(game, screen));
        if (opened == QLatin1String("replaceQuestion")) {
            const QString other = QStringLiteral("Upright XI");
            // Saved after the editor has opened on the first squad, so the name given below
            // belongs to a squad other than the one being edited, which is what brings up the
            // question.
            clubFixture::saveSquad(other, QStringLiteral("4-3-3"), clubFixture::catalogueIds(QStringLiteral("r"), 11));
            QVERIFY(game.tap(QStringLiteral("saveButton")));
            QVERIFY(shownFully(game, QStringLiteral("saveSquadPanel")));
            // The name is set on the builder instead of being typed, and must be in place before
            // the tap on saveConfirm.
            keysSquad::builderOf(game)->setSquadNameSelected(other);
            QVERIFY(game.tap(QStringLiteral("saveConfirm")));
            QVERIFY2(shownFully(game, shown), qPrintable(shown));
        } else if (!opened.isEmpty()) {
            // Slots are found through the formation, other controls by their object name on the
            // stage.
            QQuickItem *tapped = opened == QLatin1String("GK") ? squadScreen::slotNamed(keysSquad::formationOf(game), opened)
                                                                : game.item(opened);
            QVERIFY(game.tapAt(tapped));
            QVERIFY2(shownFully(game, shown), qPrintable(shown));
        }
        if (opened == QLatin1String("GK")) {
            // The search runs after the chooser has fully shown and before the resizing, so the
            // sizes are checked with cards in the strip.
            const QStringList found = keysSquad::search(game);
            QVERIFY(!found.isEmpty());
            // the found cards are made in the frames after the search
            QVERIFY(QTest::qWaitFor([&] { return game.item(QStringLiteral("result-") + found.constLast()) != nullptr; },
                                    testTimeout::ms(5000)));
        }
        for (const QSize &size : blocksOnStage::windowSizes()) {
            QVERIFY(game.resize(size.width(), size.height()));
            // Gives the layout a moment to follow the new size before the screenshot and the
            // measuring.
            game.wait(0.1);
            game.screenshot(QStringLiteral("%1-%2x%3").arg(shot).arg(size.width()).arg(size.height()));
            // Upright windows get a screenshot and no checks: 540x960 would stop here, 1280x720
            // goes on, and so would a square one.
            if (size.width() < size.height())
                continue;
            const QString tag = QStringLiteral("%1x%2: ").arg(size.width()).arg(size.height());
            // The check answers with a text that is empty when all is well; otherwise the text
            // goes into the failure message behind the window size.
            const QString placed = blocksOnStage::check(game, blocks);
            QVERIFY2(placed.isEmpty(), qPrintable(tag + placed));
            const QString controls = controlsOnStage::check(game, game.screen());
            QVERIFY2(controls.isEmpty(), qPrintable(tag + controls));
            const QStringList unnamed = accessibleControls::unnamed(game.screen());
            QVERIFY2(unnamed.isEmpty(), qPrintable(tag + "no name for " + unnamed.join(", ")));
        }
    }

    // on its side the pitch keeps the eleven apart in every formation: no two slot cards cover
    // much of each other and the pitch holds them all
    void theSidewaysPitchKeepsTheCardsApart()
    {
        screenHarness game;
        seedSquads();
        // Resized before the editor opens, so the pitch is built in the wide window from the
        // start.
        QVERIFY(game.resize(1280, 720));
        QVERIFY(open(game, QStringLiteral("CreateSquad-new")));
        squadBuilderCreate *builder = keysSquad::builderOf(game);
        // Pins the number of formations, so that a shortened list cannot pass unnoticed; adding a
        // formation means changing this number.
        QCOMPARE(builder->formationNames().size(), 12);
        for (const QString &formation : builder->formationNames()) {
            QVERIFY2(keysSquad::chooseFormation(game, formation), qPrintable(formation));
            // Read again after each change of formation, since the slots belong to the formation
            // now chosen.
            const QList<QQuickItem *> cards = squadScreen::slotsOf(keysSquad::formationOf(game));
            QCOMPARE(cards.size(), 11);
            QQuickItem *pitch = game.item(QStringLiteral("pitch"));
            // One unit of slack on each side, so that rounding in the mapping to the stage does
            // not fail a card that touches the edge.
            const QRectF field = blocksOnStage::rectOf(game, pitch).adjusted(-1, -1, 1, 1);
            for (int i = 0; i < cards.size(); ++i) {
                const QRectF a = blocksOnStage::rectOf(game, cards[i]);
                QVERIFY2(field.contains(a), qPrintable(formation + " " + cards[i]->objectName() + blocksOnStage::describe(a)));
                // Starting at i + 1 compares each pair once: 55 pairs for eleven cards.
                for (int j = i + 1; j < cards.size(); ++j) {
                    const QRectF both = a.intersected(blocksOnStage::rectOf(game, cards[j]));
                    // Cards apart give an empty rectangle and so an area of 0. The limit is 15% of
                    // the first card's area: for a card of 100 by 140, which is 14000, an overlap
                    // must stay under 2100.
                    QVERIFY2(both.width() * both.height() < 0.15 * a.width() * a.height(),
                             qPrintable(formation + ": " + cards[i]->objectName() + " covers " + cards[j]->objectName()));
                }
            }
        }
    }

    void keysReachAndPressEveryControl_data()
    {
        // A row holds its name, the screen to open, the control to reach, the key to press and
        // what that leads to. A last value with a capital is a screen, one with a small letter an
        // item. The formation row leads to its own control, because there the sign of success is
        // its list being open.
        controlKeys::addRows({
            {"new squad", "SquadBuilderMain", "newSquadButton", Qt::Key_Return, "CreateSquad"},
            {"play match", "SquadBuilderMain", "playMatchButton", Qt::Key_Space, "matchSetupDialogPanel"},
            {"saved squad tile", "SquadBuilderMain", "savedTileKey", Qt::Key_Enter, "showOrDeleteDialogPanel"},
            {"hub's back", "SquadBuilderMain", "backButton", Qt::Key_Return, "StartScene"},
            {"a slot", "CreateSquad", "GK-key", Qt::Key_Return, "playerChooser"},
            {"another slot", "CreateSquad", "ST-2-key", Qt::Key_Space, "playerChooser"},
            {"formation", "CreateSquad", "formationDropdown", Qt::Key_Space, "formationDropdown"},
            {"save", "CreateSquad", "saveButton", Qt::Key_Return, "saveSquadPanel"},
            {"editor's back", "CreateSquad", "backButton", Qt::Key_Return, "SquadBuilderMain"},
        }, QSize(1920, 1080));
    }
    void keysReachAndPressEveryControl()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(int, press);
        QFETCH(QString, leadsTo);
        QFETCH(QSize, window);
        screenHarness game;
        seedSquads();
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(open(game, screen));
        // The control is reached by the keyboard alone, so one left out of the focus chain fails
        // here, before any key is pressed on it.
        QVERIFY2(game.tabTo(control), qPrintable(control + " never gets the focus"));
        QVERIFY2(controlsOnStage::ringShown(game.focused()), qPrintable(control + " shows no ring"));
        QVERIFY2(!accessibleControls::nameOf(game.focused()).isEmpty(), qPrintable(control + " has no name"));
        game.key(Qt::Key(press));
        // The first letter picks the wait: "CreateSquad" waits for a screen, "playerChooser" for
        // an item to show. The value must not be empty, as front() needs at least one character.
        if (leadsTo.front().isUpper())
            QVERIFY(game.waitForScreen(leadsTo, 10000));
        else
            QVERIFY2(shownFully(game, leadsTo), qPrintable(leadsTo + " does not open"));
    }

    // the search's own controls by keys: each is reached with a ring and a name, and Enter or
    // Space does what a tap does
    void theSearchByKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("press");
        QTest::addColumn<QSize>("window");
        const QList<QPair<QString, QSize>> shapes{{"upright", QSize(540, 960)}, {"landscape", QSize(1280, 720)}};
        // Two shapes times four controls give eight rows, named like "chooserClose, upright".
        for (const auto &[shape, size] : shapes)
            for (const auto &[control, press] : QList<QPair<QString, int>>{{"positionFilterClearKey", Qt::Key_Return},
                                                                          {"qualityFilterBox", Qt::Key_Space},
                                                                          {"clearSlotButton", Qt::Key_Return},
                                                                          {"chooserClose", Qt::Key_Space}})
                QTest::newRow(qPrintable(control + ", " + shape)) << control << press << size;
    }
    void theSearchByKeys()
    {
        QFETCH(QString, control);
        QFETCH(int, press);
        QFETCH(QSize, window);
        screenHarness game;
        seedSquads();
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(open(game, QStringLiteral("CreateSquad")));
        QQuickItem *slot = squadScreen::slotNamed(keysSquad::formationOf(game), QStringLiteral("GK"));
        // The slot must hold a player at the start, or the clearSlotButton case would find it
        // empty without the button having done anything.
        QVERIFY(!squadScreen::loaderOf(slot)->playerId().isEmpty());
        QVERIFY(keysSquad::openTheSearch(game, slot));
        QQuickItem *chooser = game.item(QStringLiteral("playerChooser"));
        QVERIFY2(game.tabTo(control), qPrintable(control + " never gets the focus"));
        QVERIFY(game.focusIsOn(game.item(control)));
        QVERIFY2(controlsOnStage::ringShown(game.focused()), qPrintable(control + " shows no ring"));
        QVERIFY2(!accessibleControls::nameOf(game.focused()).isEmpty(), qPrintable(control + " has no name"));
        game.key(Qt::Key(press));
        // Each control has its own sign of success. The last branch takes whatever is not named
        // above it, so a control added to the rows without a branch here would be expected to
        // close the chooser.
        if (control == QLatin1String("positionFilterClearKey"))
            QTRY_VERIFY_WITH_TIMEOUT(game.item(QStringLiteral("positionFilterHint"))->isVisible(), testTimeout::ms(5000));
        else if (control == QLatin1String("qualityFilterBox"))
            QTRY_VERIFY_WITH_TIMEOUT(game.item(control)->property("listOpen").toBool(), testTimeout::ms(5000));
        else if (control == QLatin1String("clearSlotButton"))
            QTRY_VERIFY_WITH_TIMEOUT(squadScreen::loaderOf(slot)->playerId().isEmpty(), testTimeout::ms(5000));
        else
            QTRY_VERIFY_WITH_TIMEOUT(!chooser->isVisible(), testTimeout::ms(5000));
    }

    // the search's found cards: Tab walks along the strip, scrolling it, and Enter places the card
    void tabWalksTheFoundCardsAndEnterPlacesOne_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("upright") << QSize(540, 960);
        QTest::newRow("landscape") << QSize(1280, 720);
    }
    void tabWalksTheFoundCardsAndEnterPlacesOne()
    {
        QFETCH(QSize, window);
        screenHarness game;
        // Twelve per position make the strip longer than its view, which the checks below depend
        // on.
        seedSquads(12);
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(open(game, QStringLiteral("CreateSquad-new")));
        QQuickItem *slot = squadScreen::slotNamed(keysSquad::formationOf(game), QStringLiteral("CB-1"));
        QVERIFY(keysSquad::openTheSearch(game, slot));
        const QStringList found = keysSquad::search(game);
        QVERIFY2(found.size() >= 8, qPrintable(found.join(' ')));
        QQuickItem *strip = game.item(QStringLiteral("resultStrip"));
        const QString last = QStringLiteral("resultKey-") + found.constLast();
        QTRY_VERIFY_WITH_TIMEOUT(game.item(last), testTimeout::ms(5000));
        // The last card has to start out of view; otherwise its being in view after the Tab walk
        // would say nothing about the strip scrolling.
        QVERIFY(!controlsOnStage::inView(game, game.item(last), strip));
        QVERIFY(game.tabTo(last));
        QVERIFY(controlsOnStage::ringShown(game.focused()));
        // Polled, because the strip may still be moving when the focus has already arrived.
        QTRY_VERIFY2_WITH_TIMEOUT(controlsOnStage::inView(game, game.item(last), strip), "the strip does not follow the focus", testTimeout::ms(5000));
        // the arrows walk the strip as Tab does
        const QString before = QStringLiteral("resultKey-") + found.at(found.size() - 2);
        // With 8 cards found the last is index 7 and the one before it index 6; Left must go there
        // and Right must return.
        game.key(Qt::Key_Left);
        QTRY_VERIFY2_WITH_TIMEOUT(game.focusIsOn(game.item(before)), "Left does not go to the card before", testTimeout::ms(5000));
        game.key(Qt::Key_Right);
        QTRY_VERIFY2_WITH_TIMEOUT(game.focusIsOn(game.item(last)), "Right does not come back", testTimeout::ms(5000));
        QVERIFY(keysSquad::pickResult(game, slot, found.constLast()));
        // the focus is back on the slot the search was opened from
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(slot), testTimeout::ms(5000));
    }

    // turning the window mid-edit: the slots, the search's results, its scroll and the focus stay,
    // and the search opening while the window turns still opens
    void turningTheWindowMidEditKeepsEverything()
    {
        screenHarness game;
        seedSquads(12);
        QVERIFY(open(game, QStringLiteral("CreateSquad-new")));
        QQuickItem *formation = keysSquad::formationOf(game);
        const QList<QQuickItem *> slotCards = squadScreen::slotsOf(formation);
        QCOMPARE(slotCards.size(), 11);
        QStringList placed;
        // Fills indexes 0 to 4 and keeps the ids in slot order, leaving the sixth slot, index 5,
        // for the search below.
        for (int i = 0; i < 5; ++i) {
            const QString id = keysSquad::fillSlot(game, slotCards[i]);
            QVERIFY2(!id.isEmpty(), qPrintable(slotCards[i]->objectName()));
            placed << id;
        }
        // the search opens on the sixth slot while the window turns
        QQuickItem *chooser = game.item(QStringLiteral("playerChooser"));
        QVERIFY(game.tabTo(slotCards[5]));
        game.key(Qt::Key_Return);
        // No wait between Enter and the resize: waiting for the chooser first would turn the
        // window after the opening instead of during it.
        QVERIFY(game.resize(1280, 720));
        QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible() && chooser->opacity() == 1.0 && !chooser->property("moving").toBool(), testTimeout::ms(10000));
        const QStringList found = keysSquad::search(game);
        // Six are needed because the card at index 5 is the one focused here and placed at the
        // end.
        QVERIFY2(found.size() >= 6, qPrintable(found.join(' ')));
        QVERIFY(game.tabTo(QStringLiteral("resultKey-") + found.at(5)));
        QQuickItem *strip = game.item(QStringLiteral("resultStrip"));
        // The strip must have left its start, or a scroll reset to 0 by the turning would go
        // unseen.
        QTRY_VERIFY_WITH_TIMEOUT(strip->property("contentX").toDouble() > 0, testTimeout::ms(5000));

        // Reads the ids afresh at each call through the slot items taken at the start, so it also
        // relies on those items outliving the turns.
        const auto slotIds = [&] {
            QStringList ids;
            for (QQuickItem *s : slotCards)
                ids << squadScreen::loaderOf(s)->playerId();
            return ids;
        };
        auto *fill = game.screen()->findChild<FillSquadPlayerScroll *>();
        const QStringList before = slotIds();
        // The snapshot covers all eleven slots; its first five must be the cards placed above, so
        // the later comparisons start from a known state.
        QCOMPARE(before.mid(0, 5), placed);
        const double scroll = strip->property("contentX").toDouble();
        QQuickItem *focus = game.focused();
        squadBuilderCreate *builder = keysSquad::builderOf(game);
        const int rating = builder->rating();

        // The window is 1280x720 at this point, so the three sizes turn it upright, wide and
        // upright again.
        for (const QSize &size : {QSize(540, 960), QSize(1920, 1080), QSize(540, 960)}) {
            QVERIFY(game.resize(size.width(), size.height()));
            game.wait(0.2);
            const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            // Compares the objects themselves: a screen rebuilt with equal contents would fail
            // too. It comes first in the loop because the checks after it use the pointers taken
            // before the turning.
            QVERIFY2(keysSquad::builderOf(game) == builder && keysSquad::formationOf(game) == formation, qPrintable(tag));
            QCOMPARE(formation->opacity(), 1.0);
            QCOMPARE(slotIds(), before);
            QCOMPARE(fill->ids(), found);
            QVERIFY2(chooser->isVisible() && chooser->opacity() == 1.0, qPrintable(tag));
            QCOMPARE(strip->property("contentX").toDouble(), scroll);
            // The very same item must hold the focus, since the Enter after the loop acts on
            // whatever is focused.
            QCOMPARE(game.focused(), focus);
            QCOMPARE(builder->rating(), rating);
        }
        // and the edit goes on where it was
        game.key(Qt::Key_Return);
        // The focus stayed on the sixth found card and the search was opened for the sixth slot,
        // so Enter must put that card, index 5, into that slot, index 5.
        QTRY_COMPARE_WITH_TIMEOUT(squadScreen::loaderOf(slotCards[5])->playerId(), found.at(5), testTimeout::ms(5000));
    }
};

// Supplies main() for this test program. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(tst_squadLandscape)
#include "tst_squadLandscape.moc"
