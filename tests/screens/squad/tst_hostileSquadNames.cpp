// Squad names a careless game would choke on, typed into the squad editor's save dialog: the
// squad is kept under exactly that name (or the name cut at its limit), listed in the squads hub,
// opened again in the editor by it, offered in the match set-up, and carried through the match
// preparation, the match and its result without a field lost to a ":" or a "\"; on every one of
// those screens it is plain text inside the screen.
#include "hostileNames.h"
#include "clubScreens.h"
#include "rules/data/dbAccess.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/timeSource.h"
#include "rules/match/matchHandOver.h"
#include "ui/windowShow.h"
#include "screens/squad/squadBuilderCreate.h"
#include "rules/squad/squadModel.h"
#include "testTimeout.h"

#include <QRegularExpression>
#include <QWheelEvent>
#include <QTest>
#include <functional>

using namespace hostileNames;
using namespace clubScreens;

namespace {
// The squad the run starts from. Its row is deleted once the copy under the typed name is stored,
// so from then on the kept name has to be the single row of savedSquads.
const QString seedName = QStringLiteral("seed squad");

QString shotName(const QString &screen)
{
    QString tag = QString::fromUtf8(QTest::currentDataTag());
    tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return screen + QStringLiteral("-hostileName-") + tag;
}

// The strongest preset's eleven, saved as the player's squad "seed squad"; its players in slot order.
QStringList saveSeedSquad()
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    const queryResult rows = info.MultipleSelectWhereAll("preSavedSquads", "*", "squadName ", "NOT ", "NULL");
    info.CloseDB();
    // An empty list is the sign of failure here and after the insert below; the test catches it by
    // comparing the size with 11.
    if (rows.empty())
        return {};
    // The strongest preset is taken to be the last row. The reference points into rows, which must
    // therefore outlive it. Column 1 is the formation, 2 to 12 the players, 13 the rating and 14
    // the chemistry.
    const dbRow &strongest = rows.back();
    QStringList players;
    for (std::size_t column = 2; column <= 12; ++column)
        players << entryText(strongest, column);
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    if (saved.InsertIntoSquadSave(seedName, entryText(strongest, 1), players, entryText(strongest, 13),
                                  entryText(strongest, 14)) != 1)
        return {};
    return players;
}

// Reads player0 to player10 with one query each, so the result keeps slot order. Just the column
// number is put into the SQL text; the name goes in through the "?" placeholder, because a quote
// or backslash in it would otherwise change the statement.
QStringList storedPlayers(const QString &name)
{
    QStringList players;
    for (int k = 0; k <= 10; ++k)
        players << savedColumn(QStringLiteral("SELECT player%1 FROM savedSquads WHERE squadName = ?").arg(k), {name});
    return players;
}

// Decides whether a tap can land on the item: it must exist, be visible, enabled and have a width,
// and its whole box must lie in the window. In a window 960 high, a button at y 940 with height 40
// ends at 980 and is refused.
[[nodiscard]] bool shownInside(screenHarness &game, QQuickItem *target)
{
    if (!target || !target->isVisible() || !target->isEnabled() || target->width() <= 0)
        return false;
    const QRectF r = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    return r.top() >= 0 && r.bottom() <= game.window()->height() && r.left() >= 0 && r.right() <= game.window()->width();
}

[[nodiscard]] bool tapWhenShown(screenHarness &game, const QString &name, int timeoutMs = 20000)
{
    // The item is looked up again at each poll, since it may not exist yet when the wait starts.
    // The assignment inside the condition leaves target at the item that passed, and the tap
    // follows only a successful wait.
    QQuickItem *target = nullptr;
    return QTest::qWaitFor([&] { return shownInside(game, target = game.item(name)); }, testTimeout::ms(timeoutMs)) && game.tapAt(target);
}

// A turn of the mouse wheel down over the item, as a player scrolls a list to what is below.
void wheelDownOver(screenHarness &game, QQuickItem *list)
{
    if (!list || !list->isVisible())
        return;
    const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    // The angle delta is in eighths of a degree, 120 to a usual wheel notch, so -360 is three
    // notches down. The event goes to the window, which delivers it to what lies under the point.
    QWheelEvent wheel(at, game.window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -360), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(game.window(), &wheel);
}

// Taps the button again while it has not done its work yet (a tap while it glides in is lost),
// closing an advertisement that stands over the screen first.
[[nodiscard]] bool tapUntil(screenHarness &game, const QString &name, const std::function<bool()> &done, int timeoutMs = 60000)
{
    return QTest::qWaitFor(
        [&] {
            // Asked before any tap, so that a button whose work is done is not tapped once more.
            if (done())
                return true;
            QQuickItem *advert = game.item("adInterstitial");
            if (advert && advert->isVisible() && advert->opacity() > 0) {
                if (QQuickItem *close = game.item("interstitialClose"); close && close->isVisible())
                    game.tapAt(close);
                // The round ends here even after the close button was tapped: the advertisement
                // may still cover the screen, and the next poll looks again before touching the
                // target.
                return false;
            }
            QQuickItem *target = game.item(name);
            if (target && target->opacity() >= 1 && shownInside(game, target))
                game.tapAt(target);
            else if (target && target->isVisible())
                wheelDownOver(game, game.item(QStringLiteral("commentary"))); // below the list's foot: scroll to it
            // Gives the tap or the scroll time to take effect before the condition is asked again.
            game.wait(0.25);
            return done();
        },
        testTimeout::ms(timeoutMs));
}

// Waits for the end of the opening animation, not just for visibility. The scale is accepted from
// 0.999 because an animated value need not end at exactly 1.
[[nodiscard]] bool panelOpen(screenHarness &game, const QString &name)
{
    return QTest::qWaitFor([&] {
        QQuickItem *panel = game.item(name);
        return panel && panel->isVisible() && panel->opacity() >= 1.0 && panel->scale() >= 0.999;
    }, testTimeout::ms(10000));
}

// Finds the editor's object under the current screen and waits until its squad has eleven slots,
// none with an empty id. Returns null if there is no such object or the squad does not fill in
// time. The pointer belongs to that screen, so ask again after leaving and reopening the editor.
squadBuilderCreate *editorWithItsSquad(screenHarness &game)
{
    auto *builder = game.screen() ? game.screen()->findChild<squadBuilderCreate *>() : nullptr;
    if (!builder || !QTest::qWaitFor([&] {
            const QStringList ids = builder->squad()->playerIds();
            return builder->squad()->slotCount() == 11 && ids.size() == 11 && !ids.contains(QString());
        }, testTimeout::ms(15000)))
        return nullptr;
    return builder;
}
} // namespace

class tst_hostileSquadNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { timeSource::setScale(0.02); }

    void squadNames_data() { addRows(); }
    void squadNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The notice history is shared by the whole process. Without this, a "Squad saved!" from
        // an earlier data row would satisfy the wait below.
        windowShow::instance()->clearHistory();
        screenHarness game;
        QVERIFY(game.loaded());
        settingsStore::setInt(keys::newClub, 1);
        const QStringList players = saveSeedSquad();
        QCOMPARE(players.size(), 11);
        // Taken after the seed squad is saved, so that the comparison at the end shows just the
        // files a typed name would have added.
        const QSet<QString> files = userFiles();
        QString why;

        // the seed squad in the editor, saved again under the typed name
        settingsStore::setString(keys::choosenSquad, seedName);
        QVERIFY(game.switchTo(QStringLiteral("CreateSquad")));
        squadBuilderCreate *builder = editorWithItsSquad(game);
        QVERIFY(builder);
        QVERIFY(game.tap(QStringLiteral("saveButton")));
        QVERIFY(QTest::qWaitFor([&] { return game.item(QStringLiteral("saveSquadPanel"))->opacity() == 1.0; }, testTimeout::ms(5000)));
        // The dialog comes up with the squad's present name, which is why the field is tapped and
        // emptied before typing; otherwise the typed name would be mixed with the old one.
        QCOMPARE(game.item(QStringLiteral("squadNameInput"))->property("text").toString(), seedName);
        QVERIFY(game.tap(QStringLiteral("squadNameInput")));
        clearField(game);
        QVERIFY(typeLikeAPlayer(game, QStringLiteral("squadNameInput"), typed));
        QCOMPARE(game.item(QStringLiteral("squadNameInput"))->property("text").toString(), kept);
        QCOMPARE(builder->squadNameSelected(), kept);
        // The limit notice shows exactly when the name was cut, that is when kept differs from
        // typed.
        QCOMPARE(game.item(QStringLiteral("squadNameInputLimit"))->isVisible(), kept != typed);
        QVERIFY(game.tap(QStringLiteral("saveConfirm")));
        QVERIFY(QTest::qWaitFor([&] { return windowShow::instance()->history().contains(QStringLiteral("Squad saved!")); }, testTimeout::ms(10000)));
        QCOMPARE(savedColumn(QStringLiteral("SELECT squadName FROM savedSquads WHERE squadName = ?"), {kept}), QStringList{kept});
        QCOMPARE(storedPlayers(kept), players);
        {
            dbAccess saved;
            saved.OpenStaticDB(dbAccess::savedFile());
            saved.DeleteRowSavedSquad(seedName);
        }
        // With the seed row gone this is the one squad left, so the first "savedTile" found in the
        // hub must be the one under test.
        QCOMPARE(savedColumn(QStringLiteral("SELECT squadName FROM savedSquads")), QStringList{kept});

        // the hub lists it; EDIT SQUAD opens that very squad
        QVERIFY(game.switchTo(QStringLiteral("SquadBuilderMain")));
        QQuickItem *tile = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (tile = game.item(QStringLiteral("savedTile"))) && tile->isVisible(); }, testTimeout::ms(5000)));
        QVERIFY2(QTest::qWaitFor([&] { return showsName(game, childNamed(tile, QStringLiteral("tileName")), kept, &why); }, testTimeout::ms(5000)),
                 qPrintable(why));
        QVERIFY(QTest::qWaitFor([&] { return game.item(QStringLiteral("savedList"))->opacity() >= 1.0; }, testTimeout::ms(5000)));
        game.screenshot(shotName(QStringLiteral("SquadBuilderMain")));
        QVERIFY(game.tapAt(tile));
        QVERIFY(QTest::qWaitFor([&] { return shownInside(game, game.item(QStringLiteral("showButton"))); }, testTimeout::ms(5000)));
        QVERIFY(tapWhenShown(game, QStringLiteral("showButton")));
        QVERIFY(game.waitForScreen(QStringLiteral("CreateSquad")));
        // The earlier pointer came from the editor as it was before the hub was opened, so it is
        // fetched anew.
        builder = editorWithItsSquad(game);
        QVERIFY(builder);
        QCOMPARE(builder->squadNameSelected(), kept);
        QCOMPARE(builder->squad()->playerIds(), players);
        QCOMPARE(settingsStore::getString(keys::choosenSquad), QString());
        QCOMPARE(settingsStore::getString(keys::clickedSBC), QString());

        // the match set-up offers it; the preparation and the match carry it whole
        QVERIFY(game.switchTo(QStringLiteral("SquadBuilderMain")));
        QVERIFY(tapWhenShown(game, QStringLiteral("playMatchButton")));
        QVERIFY(panelOpen(game, QStringLiteral("matchSetupDialog")) || game.item(QStringLiteral("matchStartButton")));
        auto *choice = game.item(QStringLiteral("squad1"))->property("contentItem").value<QQuickItem *>();
        QVERIFY2(QTest::qWaitFor([&] { return showsName(game, choice, kept, &why); }, testTimeout::ms(5000)), qPrintable(why));
        {
            // and ends before the drop-down's arrow
            auto *arrow = game.item(QStringLiteral("squad1"))->property("indicator").value<QQuickItem *>();
            QVERIFY(arrow);
            // The right end of the room for text is the item's width less its right padding. With
            // width 200, padding 30 and a left edge at 40 that is 210, which passes for an arrow
            // starting at 209.5 or later.
            const double textRight = choice->mapToScene(QPointF(choice->width() - choice->property("rightPadding").toDouble(), 0)).x();
            QVERIFY2(textRight <= arrow->mapToScene(QPointF(0, 0)).x() + 0.5,
                     qPrintable(QStringLiteral("the choice reaches %1, the arrow starts at %2").arg(textRight).arg(arrow->mapToScene(QPointF(0, 0)).x())));
        }
        game.screenshot(shotName(QStringLiteral("MatchSetup")));
        QVERIFY(tapWhenShown(game, QStringLiteral("matchStartButton")));
        QVERIFY(game.waitForScreen(QStringLiteral("PreMatch"), 10000));
        // the list hands over the bare name; the preparation finds the squad by all of it
        QCOMPARE(settingsStore::getString(keys::team1), kept);
        QVERIFY2(QTest::qWaitFor([&] { return showsName(game, game.item(QStringLiteral("t1Text")), kept, &why); }, testTimeout::ms(5000)),
                 qPrintable(why));
        game.screenshot(shotName(QStringLiteral("PreMatch")));

        QVERIFY(tapWhenShown(game, QStringLiteral("playButton")));
        // The button's text is checked before each tap, so the loop stops as soon as it reads
        // "PLAY" and leaves the tap that starts the match to the line after it.
        QVERIFY(QTest::qWaitFor([&] {
            if (game.item(QStringLiteral("playButton"))->property("text").toString() == QLatin1String("PLAY"))
                return true;
            game.wait(0.5);
            game.tapAt(game.item(QStringLiteral("playButton")));
            return false;
        }, testTimeout::ms(30000)));
        QVERIFY(tapWhenShown(game, QStringLiteral("playButton")));
        QVERIFY(game.waitForScreen(QStringLiteral("Match"), 10000));
        // The same key held the bare name before the preparation; now it carries figures too, and
        // the parser must give back the name whole even if it contains the separator.
        const teamHandOver team1 = matchHandOver::parseTeam(settingsStore::getString(keys::team1));
        QCOMPARE(team1.name, kept);
        QVERIFY(team1.hasFigures);
        QVERIFY2(QTest::qWaitFor([&] { return showsName(game, game.item(QStringLiteral("t1Text")), kept, &why); }, testTimeout::ms(5000)),
                 qPrintable(why));
        game.screenshot(shotName(QStringLiteral("Match")));

        QVERIFY(tapWhenShown(game, QStringLiteral("fastForward")));
        // A missing button does not count as done; the tap has worked when the button is there but
        // disabled.
        QVERIFY(tapUntil(game, QStringLiteral("resumeButton"), [&] {
            QQuickItem *resume = game.item(QStringLiteral("resumeButton"));
            return resume && !resume->isEnabled();
        }));
        QVERIFY(tapUntil(game, QStringLiteral("continueButton"), [&] {
            QQuickItem *panel = game.item(QStringLiteral("winPanel"));
            return panel && panel->isVisible();
        }));
        QVERIFY(panelOpen(game, QStringLiteral("winPanel")));
        const auto result = matchHandOver::parseEndGame(settingsStore::getString(keys::endGame));
        QVERIFY(result);
        QCOMPARE(result->team1Name, kept);
        QCOMPARE(result->team2Name, matchHandOver::parseTeam(settingsStore::getString(keys::team2)).name);
        // The result line is searched for the first 20 characters of the name; a shorter name is
        // looked for whole.
        QVERIFY2(QTest::qWaitFor([&] { return showsName(game, game.item(QStringLiteral("winScore")), kept.left(20), &why); }, testTimeout::ms(5000)),
                 qPrintable(why));
        game.screenshot(shotName(QStringLiteral("WinPanel")));

        // Joining the history lets one check cover all notices since the row began.
        QVERIFY(!windowShow::instance()->history().join('\n').contains(QLatin1String("FAILED")));
        QCOMPARE(savedColumn(QStringLiteral("SELECT squadName FROM savedSquads")), QStringList{kept});
        QCOMPARE(userFiles(), files);
        QVERIFY(savedFileWhole());
    }
};

QTEST_MAIN(tst_hostileSquadNames)
#include "tst_hostileSquadNames.moc"
