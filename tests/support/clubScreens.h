#pragma once
// Small helpers of the club's screen tests: texts of items, items of a kind in their screen order,
// the notices shown since a moment.
#include "screenTest.h"
#include "ui/windowShow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>
#include <algorithm>

namespace clubScreens {

inline QString text(screenHarness &game, const QString &objectName)
{
    QObject *found = game.find(objectName);
    return found ? found->property("text").toString() : QStringLiteral("<no %1>").arg(objectName);
}

inline void collect(QQuickItem *item, const QString &objectName, QList<QQuickItem *> &out)
{
    if (!item)
        return;
    if (item->objectName() == objectName)
        out << item;
    for (QQuickItem *child : item->childItems())
        collect(child, objectName, out);
}

// The items of that name under root, top to bottom and left to right as the player sees them.
inline QList<QQuickItem *> inOrder(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> items;
    collect(root, objectName, items);
    std::sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) {
        const QPointF pa = a->mapToScene({0, 0});
        const QPointF pb = b->mapToScene({0, 0});
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return items;
}

inline QQuickItem *childNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> items;
    collect(root, objectName, items);
    return items.value(0);
}

inline QString childText(QQuickItem *root, const QString &objectName)
{
    QQuickItem *child = childNamed(root, objectName);
    return child ? child->property("text").toString() : QString();
}

inline QStringList notices()
{
    return windowShow::instance()->history();
}

// The dialog of a ClubDialog (objectName + "Panel") is open and has finished its opening.
[[nodiscard]] inline bool dialogOpen(screenHarness &game, const QString &dialogName)
{
    QQuickItem *panel = game.item(dialogName + QStringLiteral("Panel"));
    return panel && panel->isVisible() && !panel->property("moving").toBool();
}

[[nodiscard]] inline bool dialogClosed(screenHarness &game, const QString &dialogName)
{
    QQuickItem *panel = game.item(dialogName + QStringLiteral("Panel"));
    return panel && !panel->isVisible();
}

} // namespace clubScreens
