#pragma once
// Objects that live for the whole run and are found by tag ("music", "transferObject").
// A caller whose optional collaborator is missing simply skips that step.
#include <QObject>
#include <QPointer>
#include <QString>

class survivors
{
public:
    static void add(const QString &tag, QObject *object);
    static void remove(const QString &tag, QObject *object);
    [[nodiscard]] static QObject *find(const QString &tag);
};
