#pragma once
// The daily gift comes up on the home screen on a new day (the first start too, once the club's
// name prompt and the maker's other games are put away): a test that goes on through the home
// menu collects it as a player does, with the panel's close button. Nothing to do when no gift
// was given on this visit.
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QTest>

namespace homeGift {

[[nodiscard]] inline bool putAway(screenHarness &game, int timeoutMs = 5000)
{
    QObject *gift = game.find(QStringLiteral("dailyGift"));
    if (!gift)
        return false;
    // the check runs a moment after the screen opens: wait for its verdict before reading it
    if (!QTest::qWaitFor([&] { return gift->property("decisions").toInt() > 0 || gift->property("waiting").toBool(); },
                         testTimeout::ms(timeoutMs)))
        return false;
    if (gift->property("waiting").toBool())
        return false; // the other games' panel is still up
    if (gift->property("day").toInt() == 0)
        return true;
    QQuickItem *panel = game.item(QStringLiteral("giftPanel"));
    if (!panel || !QTest::qWaitFor([&] { return panel->isVisible() && panel->opacity() > 0.99; }, testTimeout::ms(timeoutMs)))
        return false;
    // one tap: a tap retried could land on the menu after the panel has gone
    return game.tap(QStringLiteral("giftClose")) && QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(timeoutMs));
}

} // namespace homeGift
