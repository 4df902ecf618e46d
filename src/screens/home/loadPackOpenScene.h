/*
 * Gives QML the menu actions as invokable methods. Two of the targets are writable properties,
 * while the squad builder's two are fixed in the code.
 */
#pragma once
// The home menu's way to the other screens. Opening its screen resets the pack counter.
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

class loadPackOpenScene : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(LoadPackOpenScene)
    Q_PROPERTY(QString packOpenScene MEMBER m_packOpenScene NOTIFY scenesChanged)
    Q_PROPERTY(QString myClub MEMBER m_myClub NOTIFY scenesChanged)

public:
    explicit loadPackOpenScene(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void StartOpening();
    Q_INVOKABLE void SquadBuilder();
    Q_INVOKABLE void SquadBuilderChallenge();
    Q_INVOKABLE void MyClub();

Q_SIGNALS:
    // Serves both properties; Qt sends it when QML writes a different value to either member.
    void scenesChanged();

private:
    // Must be a name that screenSwitcher knows, as it is passed on unchanged.
    QString m_packOpenScene = QStringLiteral("SelectPack");
    QString m_myClub = QStringLiteral("MyClub");
};
