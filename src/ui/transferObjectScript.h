#pragma once
// The carrier of selected players: hands the ids drawn on the pack-opening screen to the results
// screen, and with them the id of the pending pack they were torn under (pendingPack.h), so that
// the results deliver exactly that record. One carrier lives for the whole run and survives every
// screen switch.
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

    // Empties the list, then appends all of selectedList in order. A new draw is not torn yet: the
    // pending pack's id is forgotten.
    Q_INVOKABLE void setSelectedPlayers(const QStringList &selectedList);
    Q_INVOKABLE [[nodiscard]] QStringList getSelectedPlayers() const { return m_selectedPlayers; }
    // Empties the list and forgets the pending pack's id.
    Q_INVOKABLE void deleteSelectedPlayers();

    // The pending pack the carried cards were torn under (0: none recorded).
    void setPendingId(qint64 pendingId) { m_pendingId = pendingId; }
    [[nodiscard]] qint64 pendingId() const { return m_pendingId; }

Q_SIGNALS:
    void selectedPlayersChanged();

private:
    explicit transferObjectScript(QObject *parent = nullptr);
    QStringList m_selectedPlayers;
    qint64 m_pendingId = 0;
};
