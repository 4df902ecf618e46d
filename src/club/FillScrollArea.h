#pragma once
// A list of saved packs or saved squads as tiles (name, caption, detail) in table order. The
// screen's tiles come from `tiles`; each tile carries a ShowOrDelete that opens `panel` and hands
// its name to the screen-level ShowOrDelete `myCanvas`.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariantList>

class FillScrollArea : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // true lists the saved squads, false the saved packs
    Q_PROPERTY(bool isSquad READ isSquad WRITE setIsSquad NOTIFY isSquadChanged)
    // each entry: { name, caption, detail }
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(int count READ count NOTIFY tilesChanged)
    // the list that fades in
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY objectsChanged)
    Q_PROPERTY(QObject *panel READ panel WRITE setPanel NOTIFY objectsChanged)
    Q_PROPERTY(QObject *myCanvas READ myCanvas WRITE setMyCanvas NOTIFY objectsChanged)
    // shown when nothing is saved; may be unset
    Q_PROPERTY(QQuickItem *noSaved READ noSaved WRITE setNoSaved NOTIFY objectsChanged)

public:
    explicit FillScrollArea(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    // Reads the table again and rebuilds the tiles.
    Q_INVOKABLE void fill();
    Q_INVOKABLE void tweenOnUpdateCallBack(double newValue);

    [[nodiscard]] bool isSquad() const { return m_isSquad; }
    void setIsSquad(bool value);
    [[nodiscard]] QVariantList tiles() const { return m_tiles; }
    [[nodiscard]] int count() const { return int(m_tiles.size()); }
    [[nodiscard]] QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *item);
    [[nodiscard]] QObject *panel() const { return m_panel; }
    void setPanel(QObject *panel);
    [[nodiscard]] QObject *myCanvas() const { return m_myCanvas; }
    void setMyCanvas(QObject *canvas);
    [[nodiscard]] QQuickItem *noSaved() const { return m_noSaved; }
    void setNoSaved(QQuickItem *item);

Q_SIGNALS:
    void isSquadChanged();
    void tilesChanged();
    void objectsChanged();

private:
    bool m_isSquad = false;
    bool m_complete = false;
    QVariantList m_tiles;
    QPointer<QQuickItem> m_list;
    QPointer<QObject> m_panel;
    QPointer<QObject> m_myCanvas;
    QPointer<QQuickItem> m_noSaved;
};
