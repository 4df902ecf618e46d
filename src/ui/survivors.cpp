/*
 * Maps tags to guarded pointers without owning the objects, so find gives null for an unknown tag
 * and for a destroyed object alike.
 */
#include "ui/survivors.h"

#include <QHash>

namespace {
QHash<QString, QPointer<QObject>> &registry()
{
    static QHash<QString, QPointer<QObject>> objects;
    return objects;
}
} // namespace

void survivors::add(const QString &tag, QObject *object)
{
    registry().insert(tag, object);
}

void survivors::remove(const QString &tag, QObject *object)
{
    auto it = registry().find(tag);
    // An object that has been replaced under its tag cannot remove the newer one.
    if (it != registry().end() && it.value() == object)
        registry().erase(it);
}

QObject *survivors::find(const QString &tag)
{
    return registry().value(tag).data();
}
