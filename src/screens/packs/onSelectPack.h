#pragma once
// The pack store's list: builds the tiles from the store rules when the screen opens, fades the
// list in, and answers the information panel with each pack's odds.
#include "ui/panelControl.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QImage>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

class onSelectPack : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(OnSelectPack)
    // One map per tile: packId, picture (an address), shortName, labelColor, name, description,
    // countText (with the game's colour markup), count, inventory, badge, badgeLabel, and for the
    // ZEMBRA Pack with today's openings used up: usedUp and backText (when it comes back).
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    // The distinct pack ids of the list, in its order (what the information panel can explain).
    Q_PROPERTY(QStringList packIds READ packIds NOTIFY tilesChanged)
    Q_PROPERTY(qreal listOpacity READ listOpacity WRITE tweenOnUpdateCallBack NOTIFY listOpacityChanged)
    // The store's information panel; a tile about to show an advertisement closes it.
    Q_PROPERTY(panelControl *oddsPanel READ oddsPanel CONSTANT)

public:
    explicit onSelectPack(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] QVariantList tiles() const { return m_tiles; }
    [[nodiscard]] QStringList packIds() const;
    [[nodiscard]] qreal listOpacity() const { return m_listOpacity; }
    [[nodiscard]] panelControl *oddsPanel() const { return m_oddsPanel; }

    // Builds the list from the inventory and the regular packs, then fades it in.
    Q_INVOKABLE void fillScrollArea();
    // Empties the list (followed by fillScrollArea when the inventory changed under the store).
    Q_INVOKABLE void destoryChildren();
    Q_INVOKABLE void tweenOnUpdateCallBack(qreal newValue);

    // The information panel: one map per card class (letter, name, card, percent, probability) for one
    // card of the pack, and the pack's facts.
    Q_INVOKABLE [[nodiscard]] QVariantList oddsRows(const QString &packId) const;
    Q_INVOKABLE [[nodiscard]] QString guaranteedLine(const QString &packId) const;
    Q_INVOKABLE [[nodiscard]] QString packName(const QString &packId) const;
    Q_INVOKABLE [[nodiscard]] int packPlayerNum(const QString &packId) const;
    Q_INVOKABLE [[nodiscard]] QString pictureOf(const QString &packId) const;
    // A pack's picture (its address) in greys and a little darker: the look of a pack that
    // cannot be opened now.
    Q_INVOKABLE [[nodiscard]] QImage inGreys(const QUrl &picture) const;

Q_SIGNALS:
    void tilesChanged();
    void listOpacityChanged();
    // The screen runs the fade (0 to 1 in 0.8 s, ease-out-quad) through tweenOnUpdateCallBack.
    void fadeIn();

private:
    QVariantList m_tiles;
    qreal m_listOpacity = 0.0;
    panelControl *m_oddsPanel;
};
