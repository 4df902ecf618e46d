#pragma once
// The order Tab follows among sibling items is their order among their parent's children, which
// QML cannot change by itself: a screen hands its controls here in the order the player reads
// them (a pitch's slots row by row), and they are restacked that way.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class focusOrder : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FocusOrder)
    QML_SINGLETON

public:
    explicit focusOrder(QObject *parent = nullptr) : QObject(parent) {}

    // Stacks each item right after the one before it; items that are not siblings of the first
    // are left where they are.
    Q_INVOKABLE static void follow(const QVariantList &items);
};
