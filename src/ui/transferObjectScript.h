#pragma once
// The carrier of selected players: hands the ids drawn on the pack-opening screen to the results
// screen. One carrier lives for the whole run and survives every screen switch.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class transferObjectScript : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TransferObjectScript)
    QML_SINGLETON
    Q_PROPERTY(QStringList selectedPlayers READ getSelectedPlayers NOTIFY selectedPlayersChanged)

public:
    // The one carrier.
    static transferObjectScript *Instance();
    static transferObjectScript *create(QQmlEngine *, QJSEngine *);

    // Empties the list, then appends all of selectedList in order.
    Q_INVOKABLE void setSelectedPlayers(const QStringList &selectedList);
    Q_INVOKABLE [[nodiscard]] QStringList getSelectedPlayers() const { return m_selectedPlayers; }
    Q_INVOKABLE void deleteSelectedPlayers();

Q_SIGNALS:
    void selectedPlayersChanged();

private:
    explicit transferObjectScript(QObject *parent = nullptr);
    QStringList m_selectedPlayers;
};
