#pragma once
// Switches between the game's named screens. Names compare without case; a switch discards the old
// screen (the window's Loader drops it) while the survivors stay. The switch happens on the next
// turn of the event loop, so the screen that asked may finish its handler safely.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

#include <QQuickItem>

class screenSwitcher : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenSwitcher)
    QML_SINGLETON
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY screenChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY screenChanged)
    Q_PROPERTY(int switchCount READ switchCount NOTIFY screenChanged)
    // counts every change of what is on top; a binding that asks covered() reads it to be asked again
    Q_PROPERTY(int layerRevision READ layerRevision NOTIFY layersChanged)

public:
    static screenSwitcher *instance();
    static screenSwitcher *create(QQmlEngine *, QJSEngine *);

    // Every screen of the game in its canonical spelling.
    [[nodiscard]] static const QStringList &screenNames();
    // The canonical name for any spelling ("myplayers" -> "MyPlayers"), or "" when unknown.
    [[nodiscard]] static QString canonicalName(const QString &name);
    // True when the screen is part of this build.
    Q_INVOKABLE [[nodiscard]] bool hasScreen(const QString &name) const;
    [[nodiscard]] static QUrl screenUrl(const QString &canonical);

    [[nodiscard]] QString currentScreen() const { return m_current; }
    [[nodiscard]] QUrl source() const { return m_source; }
    [[nodiscard]] int switchCount() const { return m_switches; }

    // Asks for a switch; false (and a log line) when the screen does not exist.
    Q_INVOKABLE bool switchTo(const QString &name);
    // Switches at once (start-up and tests).
    bool switchNow(const QString &name);
    // The back key (Escape, Android back). What is open on top of the screen (a drop-down list,
    // a dialog, a panel, a card shown large) takes it first: the one shown last is asked to close
    // through backOnTop, and that is all the key does. With nothing on top, the open screen takes
    // its own step through backPressed.
    Q_INVOKABLE void back();
    // A layer (a dialog, a panel, a drop-down list of the open screen) tells when it is on top of
    // the screen and when it is no longer; it goes above the layers already there. A switch of
    // screens forgets every layer of the old screen.
    Q_INVOKABLE void setOnTop(QObject *layer, bool onTop);
    // The layers on top now, the last shown first.
    [[nodiscard]] QList<QObject *> layersOnTop() const;
    // The layer shown last (the keyboard's focus stays inside it), or null.
    Q_INVOKABLE [[nodiscard]] QObject *topLayer() const;
    Q_INVOKABLE [[nodiscard]] bool hasLayer(QObject *layer) const { return layersOnTop().contains(layer); }
    // What stands over the whole window, above every screen and its layers, and stays across a
    // switch of screens (the full-screen advertisement): while it is shown it is the top layer.
    Q_INVOKABLE void setOverlay(QObject *overlay, bool shown);
    // True when something is on top and the item (a control in the scene) is not inside it: a
    // control behind an open dialog, which neither the keyboard nor a screen reader may reach.
    Q_INVOKABLE [[nodiscard]] bool covered(QQuickItem *item) const;
    [[nodiscard]] int layerRevision() const { return m_layerRevision; }

Q_SIGNALS:
    void screenChanged();
    void backPressed();
    // The back key for the layer shown last: it closes (or takes its own way back).
    void backOnTop(QObject *layer);
    // A layer came on top or went.
    void layersChanged();

private:
    explicit screenSwitcher(QObject *parent = nullptr);
    QString m_current;
    QUrl m_source;
    QString m_pending;
    int m_switches = 0;
    // the layers on top of the open screen, in the order they were shown
    QList<QPointer<QObject>> m_onTop;
    QPointer<QObject> m_overlay;
    int m_layerRevision = 0;
};
