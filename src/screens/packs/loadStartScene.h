#pragma once
// A back action: once its screen is open, the back key or StartOpening returns to the screen it
// names, unless its screen has locked it.
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

class loadStartScene : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(LoadStartScene)
    Q_PROPERTY(QString packOpenScene MEMBER m_packOpenScene NOTIFY packOpenSceneChanged)
    // True once the screen is open, while it is not locked.
    Q_PROPERTY(bool canSwitch READ canSwitch NOTIFY canSwitchChanged)
    // Set by the screen while going back must not happen (the pack-opening screen after the tear).
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY canSwitchChanged)

public:
    explicit loadStartScene(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void StartOpening();

    [[nodiscard]] bool canSwitch() const { return m_open && !m_locked; }
    [[nodiscard]] bool locked() const { return m_locked; }
    void setLocked(bool locked);

Q_SIGNALS:
    void packOpenSceneChanged();
    void canSwitchChanged();

private:
    QString m_packOpenScene = QStringLiteral("StartScene");
    bool m_open = false;
    bool m_locked = false;
};
