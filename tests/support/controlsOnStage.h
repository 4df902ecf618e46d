#pragma once
// The keyboard's controls of a screen as a player sees them: every one that shows (inside the
// part of its list that is in view) lies wholly on the stage; the focused one shows its ring.
#include "accessibleControls.h"
#include "blocksOnStage.h"
#include "screenTest.h"

#include <QByteArray>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>

namespace controlsOnStage {

// The part of the item a player can see: its rectangle on the stage cut by every clipping item
// (a list, a strip) it stands in.
inline QRectF seenRect(screenHarness &game, const QQuickItem *item)
{
    QQuickItem *stage = game.item(QStringLiteral("stage"));
    QRectF seen = blocksOnStage::rectOf(game, item);
    for (const QQuickItem *p = item->parentItem(); p && p != stage; p = p->parentItem())
        if (p->clip())
            seen = seen.intersected(blocksOnStage::rectOf(game, p));
    return seen;
}

// "" when every shown control under root that is not scrolled out of view lies wholly on the
// stage and (when cut by a list) is cut only by the list's own edge, else what sticks out.
inline QString check(screenHarness &game, QQuickItem *root)
{
    QQuickItem *stage = game.item(QStringLiteral("stage"));
    if (!stage || !root)
        return QStringLiteral("no stage or no screen");
    const QRectF all = QRectF(0, 0, stage->width(), stage->height()).adjusted(-0.5, -0.5, 0.5, 0.5);
    QStringList wrong;
    for (QQuickItem *control : accessibleControls::controls(root)) {
        const QRectF seen = seenRect(game, control);
        if (seen.isEmpty())
            continue; // scrolled away in its list
        if (!all.contains(seen))
            wrong << QStringLiteral("%1 \"%2\" %3").arg(QString::fromLatin1(control->metaObject()->className()),
                                                       control->objectName(), blocksOnStage::describe(seen));
    }
    return wrong.join(QStringLiteral("; "));
}

// The ring drawn for the focused control (a FocusRing in or under it) is showing.
inline bool ringShown(const QQuickItem *focused)
{
    if (!focused)
        return false;
    const QList<QQuickItem *> items = focused->findChildren<QQuickItem *>();
    for (const QQuickItem *item : items)
        if (QByteArray(item->metaObject()->className()).startsWith("FocusRing") && item->isVisible())
            return true;
    return false;
}

// The item lies wholly inside the visible part of the list (or strip) it stands in.
inline bool inView(screenHarness &game, const QQuickItem *item, const QQuickItem *list)
{
    const QRectF r = blocksOnStage::rectOf(game, item);
    return blocksOnStage::rectOf(game, list).adjusted(-1, -1, 1, 1).contains(r);
}

} // namespace controlsOnStage
