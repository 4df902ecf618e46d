#pragma once
// Finding things on a screen benchmark's window: an item by its objectName, and how many of the
// player search's result cards show their player with every picture loaded.
#include "ui/card/cardLoader.h"

#include <QQuickItem>
#include <QString>

#include <functional>

inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

inline int resultCardsShown(QQuickItem *root)
{
    int shown = 0;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (item->objectName().startsWith(QLatin1String("result-")))
            if (auto *card = item->property("loader").value<cardLoader *>();
                card && card->hasPlayer() && card->images()->pendingLoads() == 0)
                ++shown;
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(root);
    return shown;
}
