#pragma once
// The time source for QML: every duration a screen animates or waits is GameTime.ms(seconds).
#include "rules/data/timeSource.h"

#include <QObject>
#include <QQmlEngine>

class gameTime : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GameTime)
    QML_SINGLETON
    Q_PROPERTY(double scale READ scale CONSTANT)

public:
    explicit gameTime(QObject *parent = nullptr) : QObject(parent) {}
    [[nodiscard]] double scale() const { return timeSource::scale(); }
    Q_INVOKABLE [[nodiscard]] int ms(double seconds) const { return timeSource::ms(seconds); }
};
