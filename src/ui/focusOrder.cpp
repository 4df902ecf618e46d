/*
 * Restacks sibling items so their stacking order follows the list.
 */
#include "ui/focusOrder.h"

#include <QQuickItem>

void focusOrder::follow(const QVariantList &items)
{
    QQuickItem *previous = nullptr;
    for (const QVariant &value : items) {
        auto *item = qobject_cast<QQuickItem *>(value.value<QObject *>());
        if (!item)
            continue;
        if (previous && item != previous && item->parentItem() == previous->parentItem())
            item->stackAfter(previous);
        // An item with another parent never becomes the anchor: in A, X, B with X elsewhere, B
        // still lands after A.
        if (!previous || item->parentItem() == previous->parentItem())
            previous = item;
    }
}
