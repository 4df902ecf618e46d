#pragma once
// A back action: once its screen is open, the back key or StartOpening returns to the screen it names.
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

class loadStartScene : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(LoadStartScene)
    Q_PROPERTY(QString packOpenScene MEMBER m_packOpenScene NOTIFY packOpenSceneChanged)
    Q_PROPERTY(bool canSwitch MEMBER m_canSwitch NOTIFY canSwitchChanged)

public:
    explicit loadStartScene(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void StartOpening();

Q_SIGNALS:
    void packOpenSceneChanged();
    void canSwitchChanged();

private:
    QString m_packOpenScene = QStringLiteral("StartScene");
    bool m_canSwitch = false;
};
