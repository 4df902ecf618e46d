#pragma once
// The club screen "MyClub": the best saved pack, the ways to the saved packs and the collection,
// the rename dialog and the club reset.
#include "ui/panelControl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

class MyClubController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The rename dialog belongs to the club name's script, which hands its handle over here.
    Q_PROPERTY(panelControl *namePanel READ namePanel WRITE setNamePanel NOTIFY namePanelChanged)
    // The club reset's dialog.
    Q_PROPERTY(panelControl *deletePanel READ deletePanel CONSTANT)
    Q_PROPERTY(QString bestPackText READ bestPackText NOTIFY bestPackTextChanged)

public:
    explicit MyClubController(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void bestPack();
    Q_INVOKABLE void goBackDialog();
    Q_INVOKABLE void ShowSavedPacks();
    Q_INVOKABLE void myPlayersDialog();
    Q_INVOKABLE void showChangeNameDialog();
    Q_INVOKABLE void showDeleteClubDialog();
    Q_INVOKABLE void noDialogDelete();
    Q_INVOKABLE void OkDeleteClub();
    Q_INVOKABLE [[nodiscard]] static bool ConsistsOfWhiteSpace(const QString &s);

    [[nodiscard]] panelControl *namePanel() const { return m_namePanel; }
    void setNamePanel(panelControl *panel);
    [[nodiscard]] panelControl *deletePanel() const { return m_deletePanel; }
    [[nodiscard]] QString bestPackText() const { return m_bestPackText; }

Q_SIGNALS:
    void namePanelChanged();
    void bestPackTextChanged();
    // The club was reset: the screen's labels show the empty club.
    void clubReseted();

private:
    QPointer<panelControl> m_namePanel;
    panelControl *m_deletePanel;
    QString m_bestPackText = QStringLiteral("BEST PACK: 0");
};
