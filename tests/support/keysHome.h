#pragma once
// A first start's home screen freed with the keyboard alone: the club's name typed and Enter,
// then Escape on the day's other games and on the gift, once each stands on the screen.
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace keysHome {

[[nodiscard]] inline bool standing(screenHarness &game, const QString &name)
{
    QQuickItem *panel = game.item(name);
    return panel && QTest::qWaitFor([&] { return panel->isVisible() && panel->opacity() == 1.0; }, testTimeout::ms(10000));
}

// The club's name typed into its prompt and confirmed with Enter, once the prompt stands.
[[nodiscard]] inline bool nameTheClub(screenHarness &game, const QString &club)
{
    if (!standing(game, QStringLiteral("clubNameDialogPanel")) || !game.tabTo(QStringLiteral("clubNameInput")))
        return false;
    for (const QChar c : club)
        QTest::keyClick(game.window(), c.toLatin1());
    game.key(Qt::Key_Return);
    return QTest::qWaitFor([&] { return !game.item(QStringLiteral("clubNameDialogPanel"))->isVisible(); }, testTimeout::ms(10000));
}

[[nodiscard]] inline bool freeTheHome(screenHarness &game, const QString &club)
{
    if (!nameTheClub(game, club))
        return false;
    for (const QString &panel : {QStringLiteral("newAppPanel"), QStringLiteral("giftPanel")}) {
        if (!standing(game, panel))
            return false;
        game.key(Qt::Key_Escape);
        if (!QTest::qWaitFor([&] { return !game.item(panel)->isVisible(); }, testTimeout::ms(10000)))
            return false;
    }
    QObject *gift = game.find(QStringLiteral("dailyGift"));
    return gift && QTest::qWaitFor([&] { return gift->property("decisions").toInt() > 0; }, testTimeout::ms(10000));
}

} // namespace keysHome
