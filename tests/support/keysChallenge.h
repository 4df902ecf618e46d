#pragma once
// A challenge solved with the keyboard alone, from the home screen and back: CHALLENGES, a main
// category, a sub-category and a challenge picked by Tab and Enter, its squad filled slot by slot
// through the search (Enter on a slot, SEARCH, Enter on the card), SUBMIT and the rewards' SUBMIT,
// the completed sub-category's reward collected, and Escape up the levels to the home screen.
// Nothing is tapped. The cards to place must be in the club twice (a challenge takes the copies a
// club owns more than once). Each function says whether its step got through.
#include "screens/challenges/onSelectSBC.h"
#include "screenTest.h"
#include "squadScreen.h"
#include "testTimeout.h"

#include <QList>
#include <QPair>
#include <QQuickItem>
#include <QTest>

namespace keysChallenge {

// Shown in full: visible, enabled and faded in, it and everything it stands in.
[[nodiscard]] inline bool fullyShown(const QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->isEnabled() || item->width() <= 0)
        return false;
    for (const QQuickItem *p = item; p; p = p->parentItem())
        if (p->opacity() < 1.0)
            return false;
    return true;
}

inline QQuickItem *waitShown(screenHarness &game, const QString &name, int timeoutMs = 10000)
{
    QQuickItem *found = nullptr;
    return QTest::qWaitFor([&] { return fullyShown(found = game.item(name)); }, testTimeout::ms(timeoutMs)) ? found : nullptr;
}

// Tab to the control (or into the tile) and press Enter.
[[nodiscard]] inline bool press(screenHarness &game, const QString &name, int timeoutMs = 10000)
{
    if (!waitShown(game, name, timeoutMs) || !game.tabTo(name))
        return false;
    game.key(Qt::Key_Return);
    return true;
}

// The challenge list's level (0 main categories, 1 sub-categories, 2 challenges); -1 off the list.
[[nodiscard]] inline int level(screenHarness &game)
{
    const onSelectSBC *list = game.screen() ? game.screen()->findChild<onSelectSBC *>() : nullptr;
    return list ? list->level() : -1;
}

// Home -> CHALLENGES: the list of main categories.
[[nodiscard]] inline bool openChallenges(screenHarness &game)
{
    return press(game, QStringLiteral("challengesButton")) && game.waitForScreen(QStringLiteral("SelectSBC"), 10000)
        && waitShown(game, QStringLiteral("sbcList")) != nullptr;
}

// On the challenge list, Enter on the tile of that id: the next level (or the challenge) opens.
[[nodiscard]] inline bool pick(screenHarness &game, const QString &itemId)
{
    QQuickItem *tile = waitShown(game, itemId);
    if (!tile || !game.tabTo(tile))
        return false;
    const int before = level(game);
    game.key(Qt::Key_Return);
    // the list goes a level down, or the challenge screen opens
    return QTest::qWaitFor([&] { return level(game) != before; }, testTimeout::ms(5000));
}

// From the list's main categories down the path (main, sub-category, challenge) to the challenge.
[[nodiscard]] inline bool openChallenge(screenHarness &game, const QStringList &path)
{
    for (const QString &id : path)
        if (!pick(game, id))
            return false;
    return game.waitForScreen(QStringLiteral("SBC"), 10000);
}

// On the challenge screen: Enter on the slot, SEARCH, Enter on the card; the card stands in it.
[[nodiscard]] inline bool fillSlot(screenHarness &game, const QString &slotName, const QString &cardId)
{
    QQuickItem *chooser = game.item(QStringLiteral("playerChooser"));
    if (!chooser || !QTest::qWaitFor([&] { return !chooser->isVisible(); }, testTimeout::ms(5000)))
        return false;
    QQuickItem *slot = nullptr;
    if (!QTest::qWaitFor([&] {
            slot = squadScreen::slotNamed(squadScreen::formationIn(game.item(QStringLiteral("mySquad"))), slotName);
            return fullyShown(slot);
        }, testTimeout::ms(10000)))
        return false;
    if (!game.tabTo(slot))
        return false;
    game.key(Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return chooser->opacity() == 1.0; }, testTimeout::ms(5000)))
        return false;
    if (!press(game, QStringLiteral("searchButton")))
        return false;
    // the result's key stop lies beside its card
    if (!waitShown(game, QStringLiteral("result-") + cardId) || !waitShown(game, QStringLiteral("resultKey-") + cardId)
        || !game.tabTo(QStringLiteral("resultKey-") + cardId))
        return false;
    game.key(Qt::Key_Return);
    return QTest::qWaitFor([&] {
        cardLoader *loader = squadScreen::loaderOf(slot);
        return loader && loader->playerId() == cardId && !chooser->isVisible();
    }, testTimeout::ms(5000));
}

// SUBMIT, then the rewards' SUBMIT: back on the challenge list.
[[nodiscard]] inline bool submit(screenHarness &game)
{
    if (!press(game, QStringLiteral("submit")) || !waitShown(game, QStringLiteral("rewardsConfirm")))
        return false;
    return press(game, QStringLiteral("rewardsConfirm")) && game.waitForScreen(QStringLiteral("SelectSBC"), 10000);
}

// A completed sub-category shows its reward: COLLECT. Nothing to do when none shows.
[[nodiscard]] inline bool collect(screenHarness &game, int timeoutMs = 3000)
{
    QQuickItem *panel = game.item(QStringLiteral("completedPanel"));
    if (!panel || !QTest::qWaitFor([&] { return panel->isVisible() && panel->opacity() == 1.0; }, testTimeout::ms(timeoutMs)))
        return true;
    return press(game, QStringLiteral("completedClose")) && QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(5000));
}

// Escape up the list's levels to the home screen.
[[nodiscard]] inline bool backHome(screenHarness &game)
{
    const auto home = [&] { return game.screen() && game.screen()->objectName() == QLatin1String("StartScene"); };
    for (int press = 0; press < 5 && !home(); ++press) {
        // every level is the list's, and takes the key once it has faded in
        if (!waitShown(game, QStringLiteral("sbcList"), 3000))
            return false;
        game.key(Qt::Key_Escape);
        if (QTest::qWaitFor(home, testTimeout::ms(1500)))
            break;
    }
    return game.waitForScreen(QStringLiteral("StartScene"), 5000);
}

// The whole way: from home to the challenge at `path`, its slots filled as `plan` (slot, card)
// says, submitted, the reward collected, home again.
[[nodiscard]] inline bool solveAChallenge(screenHarness &game, const QStringList &path, const QList<QPair<QString, QString>> &plan)
{
    if (!openChallenges(game) || !openChallenge(game, path))
        return false;
    for (const auto &[slot, card] : plan)
        if (!fillSlot(game, slot, card))
            return false;
    return submit(game) && collect(game) && backHome(game);
}

} // namespace keysChallenge
