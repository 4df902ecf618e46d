#pragma once
// The club name label with its rename dialog, on the home screen and the club screen. As its
// screen opens it shows the name and, on the very first start, opens the dialog once.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

class clubNameScript : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(ClubNameScript)
    // What the label shows.
    Q_PROPERTY(QString clubName READ clubName NOTIFY clubNameChanged)
    // The rename dialog (a PanelScript).
    Q_PROPERTY(QObject *namePanel READ namePanel WRITE setNamePanel NOTIFY objectsChanged)
    // On the home screen: the object carrying homeButtons, whose daily gift follows the prompt.
    Q_PROPERTY(QObject *canvas READ canvas WRITE setCanvas NOTIFY objectsChanged)
    // The text of the dialog's input field.
    Q_PROPERTY(QString clubNameInput READ clubNameInput WRITE setClubNameInput NOTIFY clubNameInputChanged)

public:
    explicit clubNameScript(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void updateClubName();
    // The label only, without the first-start test (after a club reset on the club screen).
    Q_INVOKABLE void showName();
    Q_INVOKABLE void showChangeNameDialog();
    Q_INVOKABLE void changeDialog();
    Q_INVOKABLE void hideChangeNameDialog();
    Q_INVOKABLE [[nodiscard]] static bool ConsistsOfWhiteSpace(const QString &s);

    [[nodiscard]] QString clubName() const { return m_clubName; }
    [[nodiscard]] QObject *namePanel() const { return m_namePanel; }
    void setNamePanel(QObject *panel);
    [[nodiscard]] QObject *canvas() const { return m_canvas; }
    void setCanvas(QObject *canvas);
    [[nodiscard]] QString clubNameInput() const { return m_clubNameInput; }
    void setClubNameInput(const QString &text);

Q_SIGNALS:
    void clubNameChanged();
    void objectsChanged();
    void clubNameInputChanged();

private:
    void setShown(const QString &name);
    QString m_clubName;
    QPointer<QObject> m_namePanel;
    QPointer<QObject> m_canvas;
    QString m_clubNameInput;
};
