#pragma once
// What the club's lists share: the list's opacity, which the screen fades in from 0 to 1 in 0.8
// seconds with an ease-out-quad curve whenever its controller asks (fadeInRequested).
#include <QObject>
#include <QQmlEngine>

class fadingList : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double listOpacity READ listOpacity WRITE setListOpacity NOTIFY listOpacityChanged)

public:
    explicit fadingList(QObject *parent = nullptr) : QObject(parent) {}

    // one step of the fade
    Q_INVOKABLE void tweenOnUpdateCallBack(double newValue) { setListOpacity(newValue); }

    [[nodiscard]] double listOpacity() const { return m_listOpacity; }
    void setListOpacity(double value)
    {
        if (value == m_listOpacity)
            return;
        m_listOpacity = value;
        Q_EMIT listOpacityChanged();
    }

Q_SIGNALS:
    void listOpacityChanged();
    void fadeInRequested();

protected:
    // The list goes transparent and starts its fade.
    void fadeIn()
    {
        setListOpacity(0);
        Q_EMIT fadeInRequested();
    }

private:
    double m_listOpacity = 0;
};
