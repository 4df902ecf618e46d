#pragma once
// The squads hub "SquadBuilderMain": the saved squads as tiles, the way to a new squad, and the
// back key (which first closes the show/delete dialog when it is open).
#include "shell/panelControl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

class squadBuilderMain : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // the screen file is SquadBuilderMain.qml, so the controller takes another QML name
    QML_NAMED_ELEMENT(SquadBuilderMainController)
    // the saved-squad list's show/delete dialog (its list's handle, handed over by the screen)
    Q_PROPERTY(panelControl *listPanel READ listPanel WRITE setListPanel NOTIFY listPanelChanged)

public:
    explicit squadBuilderMain(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void backButton();
    Q_INVOKABLE void createNew();
    // The back key: an open show/delete dialog is hidden at once and the screen stays; with none
    // open, home.
    Q_INVOKABLE void back();

    [[nodiscard]] panelControl *listPanel() const { return m_listPanel; }
    void setListPanel(panelControl *panel);

Q_SIGNALS:
    void listPanelChanged();

private:
    QPointer<panelControl> m_listPanel;
};
