#pragma once
// Where a screen's parts stand on the stage: every named block lies inside the stage, and no two
// of them cover each other. A failure names the blocks and their rectangles.
#include "screenTest.h"

#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace blocksOnStage {

// The item's rectangle in the stage's design units.
inline QRectF rectOf(screenHarness &game, const QQuickItem *item)
{
    QQuickItem *stage = game.item(QStringLiteral("stage"));
    return item->mapRectToItem(stage, QRectF(0, 0, item->width(), item->height()));
}

inline QString describe(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}

// "" when the blocks are all found, visible, inside the stage and apart; else what is wrong.
inline QString check(screenHarness &game, const QList<QQuickItem *> &blocks)
{
    QQuickItem *stage = game.item(QStringLiteral("stage"));
    if (!stage)
        return QStringLiteral("no stage");
    const QRectF all(0, 0, stage->width(), stage->height());
    QStringList wrong;
    QList<QRectF> rects;
    for (const QQuickItem *block : blocks) {
        if (!block) {
            wrong << QStringLiteral("a block is missing");
            rects << QRectF();
            continue;
        }
        const QRectF r = rectOf(game, block);
        rects << r;
        if (!block->isVisible() || r.isEmpty())
            wrong << block->objectName() + QStringLiteral(" is not shown");
        else if (!all.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            wrong << block->objectName() + QStringLiteral(" leaves the stage ") + describe(r) + QStringLiteral(" of ")
                         + describe(all);
    }
    for (int i = 0; i < blocks.size(); ++i)
        for (int j = i + 1; j < blocks.size(); ++j) {
            const QRectF both = rects[i].intersected(rects[j]);
            if (blocks[i] && blocks[j] && both.width() > 0.5 && both.height() > 0.5)
                wrong << blocks[i]->objectName() + QStringLiteral(" ") + describe(rects[i]) + QStringLiteral(" covers ")
                             + blocks[j]->objectName() + QStringLiteral(" ") + describe(rects[j]);
        }
    return wrong.join(QStringLiteral("; "));
}

inline QString check(screenHarness &game, const QStringList &names)
{
    QList<QQuickItem *> blocks;
    for (const QString &name : names) {
        QQuickItem *block = game.item(name);
        if (!block)
            return name + QStringLiteral(" not found");
        blocks << block;
    }
    return check(game, blocks);
}

// The window sizes every screen is looked at in: two phones upright, two windows on their side.
inline QList<QSize> windowSizes()
{
    return {QSize(540, 960), QSize(1080, 1920), QSize(1280, 720), QSize(1920, 1080)};
}

} // namespace blocksOnStage
