#pragma once
// The collection by class, screen "MyPlayers": one tile per card class in the fixed order, with
// how much of the class the club owns as a bar and a percentage. The tiles fade in as the screen opens.
#include "ui/fadingList.h"

#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>

class MyPlayerController : public fadingList, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // each entry: { letter, name, count, max, fill (-1: as laid out), percent }
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(QStringList lista READ lista NOTIFY tilesChanged)
    // owned distinct cards over all classes, and the catalogue's size
    Q_PROPERTY(int ownedTotal READ ownedTotal NOTIFY tilesChanged)
    Q_PROPERTY(int catalogueTotal READ catalogueTotal NOTIFY tilesChanged)

public:
    explicit MyPlayerController(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void goBackDialog();

    [[nodiscard]] QVariantList tiles() const { return m_tiles; }
    [[nodiscard]] QStringList lista() const { return m_lista; }
    [[nodiscard]] int ownedTotal() const { return m_ownedTotal; }
    [[nodiscard]] int catalogueTotal() const { return m_catalogueTotal; }

Q_SIGNALS:
    void tilesChanged();

private:
    void build();
    QVariantList m_tiles;
    QStringList m_lista;
    int m_ownedTotal = 0;
    int m_catalogueTotal = 0;
};
