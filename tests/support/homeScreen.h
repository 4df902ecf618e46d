#pragma once
// The home screen's panel of the maker's other games comes up on the first visit of a day (the
// first start too): a test that goes on through the home menu puts it away as a player does,
// with its close button. Nothing to do when it is not there.
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QTest>

namespace homeScreen {

[[nodiscard]] inline bool putAwayNews(screenHarness &game, int timeoutMs = 5000)
{
    QObject *home = game.find(QStringLiteral("homeButtons"));
    if (!home)
        return false;
    if (!home->property("newAppShowing").toBool())
        return true;
    QQuickItem *panel = game.item(QStringLiteral("newAppPanel"));
    if (!panel || !QTest::qWaitFor([&] { return panel->isVisible() && panel->opacity() > 0.99; }, testTimeout::ms(timeoutMs)))
        return false;
    // one tap: a tap retried could land on the menu after the panel has gone
    return game.tap(QStringLiteral("newAppClose"))
        && QTest::qWaitFor([&] { return !panel->isVisible() && !home->property("newAppShowing").toBool(); }, testTimeout::ms(timeoutMs));
}

} // namespace homeScreen
