#pragma once
// The tap on one pack tile: pack 7's daily limit, its advertisement, then the opening screen.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include "screens/packs/onSelectPack.h"
class windowShow;

class PackSelected : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // the tile's name: the pack id
    Q_PROPERTY(QString packId MEMBER m_packId NOTIFY packIdChanged)
    // an inventory tile (the pack is taken out of "myPacks" when it is opened) or a regular one
    Q_PROPERTY(bool inventory MEMBER m_inventory NOTIFY inventoryChanged)
    // the list the tile belongs to
    Q_PROPERTY(onSelectPack *store MEMBER m_store NOTIFY storeChanged)

public:
    explicit PackSelected(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    // The tile's tap handler.
    Q_INVOKABLE void startOpening();
    // Closes the store's information panel, asks the ad manager (when there is one) for a
    // full-screen advertisement, and opens the pack at once without waiting for it.
    Q_INVOKABLE void ShowRewardAd();
    // Stores the pack id in "mySelectedPack" and switches to "PackOpener".
    Q_INVOKABLE void openingNow();

Q_SIGNALS:
    void packIdChanged();
    void inventoryChanged();
    void storeChanged();

private:
    QString m_packId;
    bool m_inventory = false;
    QPointer<onSelectPack> m_store;
    QPointer<windowShow> m_notices;
};
