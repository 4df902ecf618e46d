#pragma once
// The click handler of a formation instance: a tap on a slot opens the player search for that
// slot, or, where no search is attached or it is already open, a zoomed view of the slot's card.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

class squadController : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SquadController)
    // The search panel (a PlayerChooser), set by the editor when it places the template.
    Q_PROPERTY(QQuickItem *playerChooser READ playerChooser WRITE setPlayerChooser NOTIFY playerChooserChanged)
    // A panel whose `card` is a large Card.
    Q_PROPERTY(QQuickItem *zoomPanel READ zoomPanel WRITE setZoomPanel NOTIFY zoomPanelChanged)

public:
    explicit squadController(QObject *parent = nullptr);

    Q_INVOKABLE void startPlayerChoosing(QQuickItem *clickedSlot);

    [[nodiscard]] QQuickItem *playerChooser() const { return m_playerChooser; }
    void setPlayerChooser(QQuickItem *item);
    [[nodiscard]] QQuickItem *zoomPanel() const { return m_zoomPanel; }
    void setZoomPanel(QQuickItem *item);

Q_SIGNALS:
    void playerChooserChanged();
    void zoomPanelChanged();

private:
    QPointer<QQuickItem> m_playerChooser;
    QPointer<QQuickItem> m_zoomPanel;
};
