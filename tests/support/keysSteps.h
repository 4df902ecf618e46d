#pragma once
// What every keyboard walk through the game shares: waiting for what the player waits for, and
// Escape back to the home screen. Each says false when the screen never gets there.
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QTest>
#include <functional>

namespace keysSteps {

// True once the condition holds, false when it still does not after timeoutMs (stretched).
[[nodiscard]] inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 15000)
{
    return QTest::qWaitFor(condition, testTimeout::ms(timeoutMs));
}

// Escape until the home screen is open: each press must lead to another screen.
[[nodiscard]] inline bool comeBackHome(screenHarness &game)
{
    for (int step = 0; step < 3; ++step) {
        if (game.screen() && game.screen()->objectName() == QLatin1String("StartScene"))
            return true;
        const QString was = game.screen() ? game.screen()->objectName() : QString();
        game.key(Qt::Key_Escape);
        if (!waitFor([&] { return game.screen() && game.screen()->objectName() != was; }))
            return false;
    }
    return game.screen() && game.screen()->objectName() == QLatin1String("StartScene");
}

} // namespace keysSteps
