#pragma once
// The club name label with its rename dialog, on the home screen and the club screen. As its
// screen opens it shows the name and, on the very first start, opens the dialog once.
#include "ui/panelControl.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

class clubNameScript : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(ClubNameScript)
    // What the label shows.
    Q_PROPERTY(QString clubName READ clubName NOTIFY clubNameChanged)
    // The rename dialog.
    Q_PROPERTY(panelControl *namePanel READ namePanel CONSTANT)
    // The text of the dialog's input field.
    Q_PROPERTY(QString clubNameInput READ clubNameInput WRITE setClubNameInput NOTIFY clubNameInputChanged)

public:
    // Told when a valid name could not be stored; the old name stays.
    static inline const QString notStoredNotice = QStringLiteral("FAILED: Club name could not be saved!");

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
    [[nodiscard]] panelControl *namePanel() const { return m_namePanel; }
    [[nodiscard]] QString clubNameInput() const { return m_clubNameInput; }
    void setClubNameInput(const QString &text);

Q_SIGNALS:
    void clubNameChanged();
    void clubNameInputChanged();
    // The dialog's buttons put it away (a name taken or refused, or cancelled); on the home
    // screen the daily gift's check follows.
    void promptClosed();

private:
    void setShown(const QString &name);
    QString m_clubName;
    panelControl *m_namePanel;
    QString m_clubNameInput;
};
