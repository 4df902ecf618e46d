#pragma once
// One picture on a card (the player, the nation flag, the club badge): shows a decoded image
// centred in the item, keeping its proportions. The image is made at the item's pixel size by
// LoadMyPlayerImages, which learns that size from shownSize; the texture of the previous image is
// released as soon as a new one is shown.
#include <QImage>
#include <QQuickItem>

class cardPicture : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CardPicture)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    // When set, the foot of the picture melts away (a full figure standing on the name).
    Q_PROPERTY(bool fadeBottom READ fadeBottom WRITE setFadeBottom NOTIFY fadeBottomChanged)
    // The device pixels the item covers on screen (pixelSize of this item). It follows the item's
    // own size at once, and whatever scales the item from above (a card's face, a dialog opening,
    // the window) by the next frame.
    Q_PROPERTY(QSize shownSize READ shownSize NOTIFY shownSizeChanged)

public:
    explicit cardPicture(QQuickItem *parent = nullptr);

    [[nodiscard]] QImage image() const { return m_image; }
    void setImage(const QImage &image);
    [[nodiscard]] bool hasImage() const { return !m_image.isNull(); }
    [[nodiscard]] bool fadeBottom() const { return m_fadeBottom; }
    void setFadeBottom(bool value);
    [[nodiscard]] QSize shownSize() const { return m_shownSize; }

    // The size in device pixels that the item covers on screen now (its scene size times the
    // window's pixel ratio), each side rounded to the nearest integer, halves to the even one.
    [[nodiscard]] static QSize pixelSize(const QQuickItem *item);

Q_SIGNALS:
    void imageChanged();
    void fadeBottomChanged();
    void shownSizeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    [[nodiscard]] QImage shownImage() const;
    void measure();

    QImage m_image;
    bool m_fadeBottom = false;
    bool m_textureDirty = false;
    QSize m_shownSize;
    QMetaObject::Connection m_frames;
};
