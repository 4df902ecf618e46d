#pragma once
// A squad built with the keyboard alone, from the home screen and back: SQUADS, NEW SQUAD, a
// formation picked in its drop-down, every slot filled from the player search (Tab to the slot,
// Enter, Tab to SEARCH, Enter, Tab to a found card, Enter), SAVE with a typed name and Enter, and
// Escape home. Nothing is tapped. The collection must own cards for every slot
// (ownCardsForEverySlot). Each function says whether its step got through.
#include "rules/data/dbAccess.h"
#include "rules/data/playerController.h"
#include "keysSteps.h"
#include "screenTest.h"
#include "screens/squad/FillSquadPlayerScroll.h"
#include "screens/squad/LineRendererScript.h"
#include "screens/squad/squadBuilderCreate.h"
#include "squadScreen.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

namespace keysSquad {

using keysSteps::waitFor;

// A visible, enabled control of that name, fully shown (not fading in); null when none comes.
inline QQuickItem *shownControl(screenHarness &game, const QString &name, int timeoutMs = 15000)
{
    QQuickItem *found = nullptr;
    const bool shown = waitFor([&] {
        found = game.item(name);
        if (!found || !found->isVisible() || !found->isEnabled() || found->width() <= 0)
            return false;
        for (const QQuickItem *p = found; p; p = p->parentItem())
            if (p->opacity() < 1.0)
                return false;
        return true;
    }, timeoutMs);
    return shown ? found : nullptr;
}

[[nodiscard]] inline bool press(screenHarness &game, const QString &name)
{
    if (!shownControl(game, name) || !game.tabTo(name))
        return false;
    game.key(Qt::Key_Return);
    return true;
}

// Owns the best few RARE cards of every position the catalogue has, so that the search finds a
// card for every slot of every formation (and one more for a slot filled twice).
inline void ownCardsForEverySlot(int perPosition = 4)
{
    dbAccess players;
    players.OpenDB(dbAccess::playersFile());
    sqlStatement positions(players.connection(), QStringLiteral("SELECT DISTINCT position FROM 'RARE'"));
    QStringList codes;
    while (positions.step())
        codes << positions.text(0);
    QStringList ids;
    for (const QString &code : codes) {
        sqlStatement best(players.connection(),
                          QStringLiteral("SELECT id FROM 'RARE' WHERE position = ? ORDER BY rating DESC, id LIMIT ?"));
        best.bind(1, code);
        best.bind(2, perPosition);
        while (best.step())
            ids << QStringLiteral("r") + best.text(0);
    }
    players.CloseDB();
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    for (const QString &id : ids) {
        const queryResult row = playerController::loadPlayer(id);
        if (row.empty())
            continue;
        const dbRow &r = row.front();
        saved.InsertIntoPlayerSave(id, entryText(r, 14), entryText(r, 2), entryText(r, 3), entryText(r, 13),
                                   entryText(r, 11), entryText(r, 10));
    }
    scope.commit();
}

inline squadBuilderCreate *builderOf(screenHarness &game)
{
    return game.screen() ? game.screen()->findChild<squadBuilderCreate *>() : nullptr;
}

// The formation on the editor's pitch once its template has been placed.
inline QQuickItem *formationOf(screenHarness &game)
{
    return squadScreen::formationIn(game.item(QStringLiteral("mySquad")));
}

// Home -> SQUADS -> NEW SQUAD: the editor is open with its template placed.
[[nodiscard]] inline bool openTheEditor(screenHarness &game)
{
    if (!press(game, QStringLiteral("squadsButton")) || !game.waitForScreen(QStringLiteral("SquadBuilderMain"), 10000))
        return false;
    if (!press(game, QStringLiteral("newSquadButton")) || !game.waitForScreen(QStringLiteral("CreateSquad"), 10000))
        return false;
    return waitFor([&] {
        squadBuilderCreate *builder = builderOf(game);
        return builder && builder->lines() && builder->lines()->active();
    });
}

// The formation drop-down set to the named template: Space opens it, the arrows walk its list,
// Enter takes the entry; true once the new template is on the pitch.
[[nodiscard]] inline bool chooseFormation(screenHarness &game, const QString &formation)
{
    squadBuilderCreate *builder = builderOf(game);
    QQuickItem *box = shownControl(game, QStringLiteral("formationDropdown"));
    if (!builder || !box || !game.tabTo(box))
        return false;
    const int index = builder->formationNames().indexOf(formation);
    if (index < 0)
        return false;
    if (box->property("currentIndex").toInt() == index)
        return true;
    game.key(Qt::Key_Space);
    QObject *popup = qvariant_cast<QObject *>(box->property("popup"));
    if (!popup || !waitFor([&] { return popup->property("opened").toBool(); }))
        return false;
    const auto highlighted = [&] { return box->property("highlightedIndex").toInt(); };
    for (int step = 0; step < 100 && highlighted() != index; ++step)
        game.key(highlighted() < index ? Qt::Key_Down : Qt::Key_Up);
    if (highlighted() != index)
        return false;
    game.key(Qt::Key_Return);
    return waitFor([&] {
        QQuickItem *placed = formationOf(game);
        return !popup->property("visible").toBool() && builder->dropdownTextFormation() == formation && placed
            && placed->objectName() == formation && placed->opacity() == 1.0;
    });
}

// The search opened on a slot: Tab to it and Enter; true once the search has come up.
[[nodiscard]] inline bool openTheSearch(screenHarness &game, QQuickItem *slot)
{
    QQuickItem *chooser = game.item(QStringLiteral("playerChooser"));
    if (!slot || !chooser || !waitFor([&] { return !chooser->isVisible(); }) || !game.tabTo(slot))
        return false;
    game.key(Qt::Key_Return);
    return waitFor([&] { return chooser->isVisible() && chooser->opacity() == 1.0; });
}

// In the open search: Tab to SEARCH and Enter; the found cards' ids (none when nothing came).
[[nodiscard]] inline QStringList search(screenHarness &game)
{
    auto *fill = game.screen() ? game.screen()->findChild<FillSquadPlayerScroll *>() : nullptr;
    if (!fill || !press(game, QStringLiteral("searchButton")))
        return {};
    if (!waitFor([&] { return !fill->ids().isEmpty(); }, 5000))
        return {};
    return fill->ids();
}

// In the search with results: Tab to the found card and Enter; true once it plays in the slot.
[[nodiscard]] inline bool pickResult(screenHarness &game, QQuickItem *slot, const QString &playerId)
{
    const QString key = QStringLiteral("resultKey-") + playerId;
    if (!waitFor([&] { return game.item(key) != nullptr; }) || !game.tabTo(key))
        return false;
    game.key(Qt::Key_Return);
    cardLoader *loader = squadScreen::loaderOf(slot);
    QQuickItem *chooser = game.item(QStringLiteral("playerChooser"));
    return loader && waitFor([&] { return loader->playerId() == playerId && !chooser->isVisible(); });
}

// One slot filled by keys with the first card the search finds for it; its id, "" when it failed.
[[nodiscard]] inline QString fillSlot(screenHarness &game, QQuickItem *slot)
{
    if (!openTheSearch(game, slot))
        return {};
    const QStringList found = search(game);
    if (found.isEmpty() || !pickResult(game, slot, found.first()))
        return {};
    return found.first();
}

// Every slot of the formation, in slot order.
[[nodiscard]] inline bool fillEverySlot(screenHarness &game)
{
    for (QQuickItem *slot : squadScreen::slotsOf(formationOf(game)))
        if (fillSlot(game, slot).isEmpty())
            return false;
    return squadScreen::slotsOf(formationOf(game)).size() == 11;
}

// SAVE, the name typed, Enter; true once the dialog has closed with the squad kept.
[[nodiscard]] inline bool saveAs(screenHarness &game, const QString &name)
{
    QQuickItem *dialog = game.item(QStringLiteral("saveSquadPanel"));
    if (!dialog || !press(game, QStringLiteral("saveButton")))
        return false;
    if (!waitFor([&] { return dialog->isVisible() && dialog->opacity() == 1.0; }) || !game.tabTo(QStringLiteral("squadNameInput")))
        return false;
    QQuickItem *field = game.item(QStringLiteral("squadNameInput"));
    // a name already in the field (the last one typed) goes first
    QTest::keyClick(game.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(game.window(), Qt::Key_Backspace);
    for (const QChar c : name)
        QTest::keyClick(game.window(), c.toLatin1());
    if (field->property("text").toString() != name)
        return false;
    game.key(Qt::Key_Return);
    return waitFor([&] { return !dialog->isVisible(); });
}

// Escape until the home screen is open.
using keysSteps::comeBackHome;

// The whole way, from the free home screen and back to it.
[[nodiscard]] inline bool buildAndSaveASquad(screenHarness &game, const QString &name = QStringLiteral("Keys Eleven"),
                               const QString &formation = QStringLiteral("4-3-3"))
{
    return openTheEditor(game) && chooseFormation(game, formation) && fillEverySlot(game) && saveAs(game, name)
        && comeBackHome(game);
}

} // namespace keysSquad
