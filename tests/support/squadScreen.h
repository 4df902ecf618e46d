#pragma once
// What a squad screen shows, read off its items: the placed formation, its slot cards in slot
// order, and each slot's card and position label.
#include "ui/card/cardLoader.h"

#include <QList>
#include <QQuickItem>
#include <QString>

namespace squadScreen {
// The formation drawn inside a squad area ("mySquad"); null until a template has been placed.
inline QQuickItem *formationIn(QQuickItem *squadArea)
{
    if (!squadArea)
        return nullptr;
    for (QQuickItem *child : squadArea->childItems())
        if (!child->objectName().isEmpty())
            return child;
    return nullptr;
}

// The slot cards of a formation, ordered by their slot index.
inline QList<QQuickItem *> slotsOf(QQuickItem *formation)
{
    QList<QQuickItem *> found;
    if (!formation)
        return found;
    for (QQuickItem *child : formation->childItems())
        if (child->property("slotIndex").isValid())
            found.append(child);
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->property("slotIndex").toInt() < b->property("slotIndex").toInt();
    });
    return found;
}

inline QQuickItem *slotNamed(QQuickItem *formation, const QString &name)
{
    for (QQuickItem *s : slotsOf(formation))
        if (s->objectName() == name)
            return s;
    return nullptr;
}

inline cardLoader *loaderOf(QQuickItem *card)
{
    return card ? card->property("loader").value<cardLoader *>() : nullptr;
}

inline QQuickItem *positionLabelOf(QQuickItem *slot)
{
    return slot ? slot->property("positionLabel").value<QQuickItem *>() : nullptr;
}
} // namespace squadScreen
