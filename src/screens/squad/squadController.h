#pragma once
// The click handler of a formation instance: a tap on a slot opens the player search for that
// slot, or, where no search is attached or it is already open, asks for a zoomed view of the
// slot's card.
#include "ui/panelControl.h"
#include "rules/squad/squadModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class playerChooserScript;

class squadController : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SquadController)
    // The search panel and its filters, set by the editor; unset where no search exists.
    Q_PROPERTY(panelControl *playerChooser READ playerChooser WRITE setPlayerChooser NOTIFY playerChooserChanged)
    Q_PROPERTY(playerChooserScript *chooserScript READ chooserScript WRITE setChooserScript NOTIFY playerChooserChanged)
    // The squad whose slots are tapped.
    Q_PROPERTY(squadModel *squad READ squad WRITE setSquad NOTIFY squadChanged)

public:
    explicit squadController(QObject *parent = nullptr);

    Q_INVOKABLE void startPlayerChoosing(int slot);

    [[nodiscard]] panelControl *playerChooser() const { return m_playerChooser; }
    void setPlayerChooser(panelControl *panel);
    [[nodiscard]] playerChooserScript *chooserScript() const { return m_chooserScript; }
    void setChooserScript(playerChooserScript *script);
    [[nodiscard]] squadModel *squad() const { return m_squad; }
    void setSquad(squadModel *squad);

Q_SIGNALS:
    void playerChooserChanged();
    void squadChanged();
    // Show this card large (the screen's zoom panel).
    void zoomRequested(const QString &playerId);

private:
    QPointer<panelControl> m_playerChooser;
    QPointer<playerChooserScript> m_chooserScript;
    QPointer<squadModel> m_squad;
};
