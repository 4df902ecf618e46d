#pragma once
// A list of saved packs or saved squads as tiles (name, caption, detail) in table order. The
// screen's tiles come from `tiles`; each tile carries a ShowOrDelete that opens the dialog of the
// screen-level ShowOrDelete `myCanvas` and hands it its name. Each fill fades the list in.
#include "screens/club/ShowOrDelete.h"
#include "ui/fadingList.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

class FillScrollArea : public fadingList, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // true lists the saved squads, false the saved packs
    Q_PROPERTY(bool isSquad READ isSquad WRITE setIsSquad NOTIFY isSquadChanged)
    // each entry: { name, caption, detail, rating, chemistry } (the last two only for squads)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(int count READ count NOTIFY tilesChanged)
    // true once a fill found nothing saved
    Q_PROPERTY(bool noSaved READ noSaved NOTIFY tilesChanged)
    Q_PROPERTY(ShowOrDelete *myCanvas READ myCanvas WRITE setMyCanvas NOTIFY objectsChanged)

public:
    explicit FillScrollArea(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    // Reads the table again and rebuilds the tiles.
    Q_INVOKABLE void fill();

    [[nodiscard]] bool isSquad() const { return m_isSquad; }
    void setIsSquad(bool value);
    [[nodiscard]] QVariantList tiles() const { return m_tiles; }
    [[nodiscard]] int count() const { return int(m_tiles.size()); }
    [[nodiscard]] bool noSaved() const { return m_filled && m_tiles.isEmpty(); }
    [[nodiscard]] ShowOrDelete *myCanvas() const { return m_myCanvas; }
    void setMyCanvas(ShowOrDelete *canvas);

Q_SIGNALS:
    void isSquadChanged();
    void tilesChanged();
    void objectsChanged();

private:
    bool m_isSquad = false;
    bool m_complete = false;
    bool m_filled = false;
    QVariantList m_tiles;
    QPointer<ShowOrDelete> m_myCanvas;
};
