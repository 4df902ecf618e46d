#pragma once
// The navigation of the card list screen "ShowMyPlayers": back to the class tiles, or the next
// page as a fresh screen.
#include <QObject>
#include <QQmlEngine>

class showMyPlayerController : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ShowMyPlayerController)

public:
    explicit showMyPlayerController(QObject *parent = nullptr);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void UpdateNewLocation();
};
