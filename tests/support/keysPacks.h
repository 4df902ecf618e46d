#pragma once
// A pack opened with the keyboard alone, as a player without a mouse does it: from the free home
// screen to the store, a pack, the tear, the revealed card, the results, the pack saved by a typed
// name (Enter confirms) and back home. Each step waits for what the player would wait for and
// says false when the screen never gets there.
#include "keysSteps.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace keysPacks {

using keysSteps::waitFor;

// The named tile of the store once the store has faded in and the tile is made.
inline QQuickItem *storeTile(screenHarness &game, const QString &packId)
{
    QQuickItem *list = game.item(QStringLiteral("packList"));
    if (!list)
        return nullptr;
    auto *content = list->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>())
        if (child->objectName() == packId)
            return child;
    return nullptr;
}

// Home -> store, by Tab and Enter on OPEN PACKS.
[[nodiscard]] inline bool openTheStore(screenHarness &game)
{
    if (!game.tabTo(QStringLiteral("packsButton")))
        return false;
    game.key(Qt::Key_Return);
    return game.waitForScreen(QStringLiteral("SelectPack"))
        && waitFor([&] { return game.item(QStringLiteral("packList"))->opacity() == 1.0 && storeTile(game, QStringLiteral("1")); });
}

// Store -> the pack's opening screen, by Tab to the pack's tile and Enter.
[[nodiscard]] inline bool choosePack(screenHarness &game, const QString &packId = QStringLiteral("1"))
{
    QQuickItem *tile = storeTile(game, packId);
    if (!tile || !game.tabTo(tile))
        return false;
    game.key(Qt::Key_Return);
    return game.waitForScreen(QStringLiteral("PackOpener"));
}

// The opening screen: Enter on the pack tears it; once the walk-out is over, Enter on the card
// shows the results.
[[nodiscard]] inline bool tearThePack(screenHarness &game)
{
    if (!game.tabTo(QStringLiteral("fullPack")))
        return false;
    game.key(Qt::Key_Return);
    QObject *script = game.find(QStringLiteral("packScript"));
    return script && waitFor([&] { return script->property("torn").toBool(); });
}
[[nodiscard]] inline bool revealTheResults(screenHarness &game)
{
    QObject *draw = game.find(QStringLiteral("loadPlayerImage"));
    if (!draw || !waitFor([&] { return draw->property("tappable").toBool(); }))
        return false;
    if (!game.tabTo(QStringLiteral("revealCard")))
        return false;
    game.key(Qt::Key_Return);
    return game.waitForScreen(QStringLiteral("ShowPlayers"));
}

// The results: once every card is out, SAVE PACK, the name typed, Enter; true once the dialog
// has closed with the pack kept.
[[nodiscard]] inline bool savePack(screenHarness &game, const QString &name)
{
    QObject *results = game.find(QStringLiteral("loadPlayerImageFull"));
    if (!results || !waitFor([&] { return results->property("buttonsEnabled").toBool(); }))
        return false;
    if (!game.tabTo(QStringLiteral("buttonSave")))
        return false;
    game.key(Qt::Key_Return);
    QQuickItem *panel = game.item(QStringLiteral("savePanel"));
    if (!panel || !waitFor([&] { return panel->isVisible() && panel->opacity() == 1.0; }))
        return false;
    if (!game.tabTo(QStringLiteral("packName")))
        return false;
    for (const QChar c : name)
        QTest::keyClick(game.window(), c.toLatin1());
    game.key(Qt::Key_Return);
    return waitFor([&] { return !panel->isVisible(); });
}

// Back home with Escape: the results go on to the next pack (or the store), which goes home.
using keysSteps::comeBackHome;

// The whole way, from the free home screen and back to it.
[[nodiscard]] inline bool openAPackAndSaveIt(screenHarness &game, const QString &name = QStringLiteral("Keys Pack"))
{
    return openTheStore(game) && choosePack(game) && tearThePack(game) && revealTheResults(game)
        && savePack(game, name) && comeBackHome(game);
}

} // namespace keysPacks
