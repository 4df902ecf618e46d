#pragma once
// The settings store for QML: reads return the default when the store cannot be read.
#include <QObject>
#include <QQmlEngine>

class gameSettings : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GameSettings)
    QML_SINGLETON

public:
    explicit gameSettings(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE [[nodiscard]] int getInt(const QString &key, int defaultValue = 0) const;
    Q_INVOKABLE [[nodiscard]] QString getString(const QString &key, const QString &defaultValue = QString()) const;
    Q_INVOKABLE void setInt(const QString &key, int value);
    Q_INVOKABLE void setString(const QString &key, const QString &value);

Q_SIGNALS:
    void changed(const QString &key);
};
