#pragma once
// A match played with the keyboard alone, from the home screen and back: SQUADS, PLAY MATCH, the
// opponent picked in its drop-down, START, the preparation's NEXT and PLAY, fast forward, RESUME
// at half time, CONTINUE at the final whistle, the result's CONTINUE, and Escape home. Every step
// is Tab (until the focus is on the control) and Enter; nothing is tapped. A saved squad must
// exist (tests/club/clubFixture.h saveSquad). Each function says whether its step got through.
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QTest>
#include <QVariant>
#include <functional>

namespace keysMatch {

// A visible, enabled control of that name, fully shown (not fading in); null when none comes.
inline QQuickItem *waitForControl(screenHarness &game, const QString &name, int timeoutMs = 20000)
{
    QQuickItem *found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        found = game.item(name);
        if (!found || !found->isVisible() || !found->isEnabled() || found->width() <= 0)
            return false;
        for (const QQuickItem *p = found; p; p = p->parentItem())
            if (p->opacity() < 1.0)
                return false;
        return true;
    }, testTimeout::ms(timeoutMs));
    return shown ? found : nullptr;
}

// Tab to the control and press Enter on it.
[[nodiscard]] inline bool press(screenHarness &game, const QString &name, int timeoutMs = 20000)
{
    if (!waitForControl(game, name, timeoutMs) || !game.tabTo(name))
        return false;
    game.key(Qt::Key_Return);
    return true;
}

// An advertisement over the match goes with Escape once it can be closed; false while one still stands.
[[nodiscard]] inline bool closeAdvert(screenHarness &game)
{
    QQuickItem *advert = game.item(QStringLiteral("adInterstitial"));
    if (!advert || !advert->isVisible())
        return true;
    QQuickItem *close = game.item(QStringLiteral("interstitialClose"));
    if (close && QTest::qWaitFor([&] { return close->isEnabled(); }, testTimeout::ms(20000)))
        game.key(Qt::Key_Escape);
    return QTest::qWaitFor([&] { return !advert->isVisible(); }, testTimeout::ms(5000));
}

// Presses a control until `done` holds: again when a press came while the screen still faded in
// or an advertisement stood over it.
[[nodiscard]] inline bool pressUntil(screenHarness &game, const QString &name, const std::function<bool()> &done, int timeoutMs = 90000)
{
    return QTest::qWaitFor([&] {
        if (done())
            return true;
        if (closeAdvert(game) && waitForControl(game, name, 200) && game.tabTo(name))
            game.key(Qt::Key_Return);
        game.wait(0.25);
        return done();
    }, testTimeout::ms(timeoutMs));
}

// Home -> SQUADS -> PLAY MATCH: the set-up is open.
[[nodiscard]] inline bool openTheSetUp(screenHarness &game)
{
    if (!press(game, QStringLiteral("squadsButton")) || !game.waitForScreen(QStringLiteral("SquadBuilderMain"), 10000))
        return false;
    if (!press(game, QStringLiteral("playMatchButton")))
        return false;
    return waitForControl(game, QStringLiteral("matchStartButton"), 10000) != nullptr;
}

// In the open set-up, the drop-down `box` ("squad1" or "squad2") set to its entry `index` by keys:
// Space opens it, the arrows walk its list, Enter takes the entry.
[[nodiscard]] inline bool choose(screenHarness &game, const QString &box, int index)
{
    QQuickItem *combo = waitForControl(game, box, 10000);
    if (!combo || !game.tabTo(box))
        return false;
    game.key(Qt::Key_Space);
    QObject *popup = qvariant_cast<QObject *>(combo->property("popup"));
    if (!popup || !QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, testTimeout::ms(5000)))
        return false;
    const auto highlighted = [&] { return combo->property("highlightedIndex").toInt(); };
    for (int step = 0; step < 200 && highlighted() != index; ++step)
        game.key(highlighted() < index ? Qt::Key_Down : Qt::Key_Up);
    if (highlighted() != index)
        return false;
    game.key(Qt::Key_Return);
    return QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, testTimeout::ms(5000))
        && combo->property("currentIndex").toInt() == index;
}

// The set-up's START, then the preparation: NEXT (the opponent) and PLAY; the match is on.
[[nodiscard]] inline bool startAndPrepare(screenHarness &game)
{
    if (!press(game, QStringLiteral("matchStartButton")) || !game.waitForScreen(QStringLiteral("PreMatch"), 10000))
        return false;
    const auto caption = [&] {
        QQuickItem *play = game.item(QStringLiteral("playButton"));
        return play ? play->property("text").toString() : QString();
    };
    if (!pressUntil(game, QStringLiteral("playButton"), [&] { return caption() == QLatin1String("PLAY"); }, 30000))
        return false;
    return pressUntil(game, QStringLiteral("playButton"), [&] { return game.screen()->objectName() == QLatin1String("Match"); }, 30000);
}

// The match by keys: fast forward, RESUME at half time, CONTINUE at the final whistle; the result
// panel is open.
[[nodiscard]] inline bool playItOut(screenHarness &game)
{
    if (!press(game, QStringLiteral("fastForward")))
        return false;
    if (!pressUntil(game, QStringLiteral("resumeButton"), [&] {
            QQuickItem *resume = game.item(QStringLiteral("resumeButton"));
            return resume && !resume->isEnabled();
        }))
        return false;
    return pressUntil(game, QStringLiteral("continueButton"), [&] {
        QQuickItem *panel = game.item(QStringLiteral("winPanel"));
        return panel && panel->isVisible() && panel->opacity() >= 1.0;
    });
}

// The result's CONTINUE back to the squads, and Escape home.
[[nodiscard]] inline bool closeTheResultAndGoHome(screenHarness &game)
{
    if (!press(game, QStringLiteral("winContinue")) || !game.waitForScreen(QStringLiteral("SquadBuilderMain"), 10000))
        return false;
    if (!waitForControl(game, QStringLiteral("playMatchButton"), 10000))
        return false;
    game.key(Qt::Key_Escape);
    return game.waitForScreen(QStringLiteral("StartScene"), 10000);
}

// The whole way from the home screen against the set-up's opponent `opponentIndex` (0 is the
// easiest) and back home.
[[nodiscard]] inline bool playAMatch(screenHarness &game, int opponentIndex = 0)
{
    return openTheSetUp(game) && choose(game, QStringLiteral("squad2"), opponentIndex) && startAndPrepare(game)
        && playItOut(game) && closeTheResultAndGoHome(game);
}

} // namespace keysMatch
