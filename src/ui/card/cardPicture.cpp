#include "ui/card/cardPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <cmath>

cardPicture::cardPicture(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void cardPicture::setImage(const QImage &image)
{
    if (image.cacheKey() == m_image.cacheKey() && image.isNull() == m_image.isNull())
        return;
    m_image = image;
    m_textureDirty = true;
    update();
    Q_EMIT imageChanged();
}

void cardPicture::setFadeBottom(bool value)
{
    if (m_fadeBottom == value)
        return;
    m_fadeBottom = value;
    m_textureDirty = true;
    update();
    Q_EMIT fadeBottomChanged();
}

QImage cardPicture::shownImage() const
{
    if (!m_fadeBottom)
        return m_image;
    // fully drawn down to 90 % of its height, gone at its foot, where the name begins: the figure's
    // shadow melts into the card
    QImage faded = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&faded);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient ramp(0, 0, 0, faded.height());
    ramp.setColorAt(0.0, Qt::black);
    ramp.setColorAt(0.90, Qt::black);
    ramp.setColorAt(1.0, Qt::transparent);
    painter.fillRect(faded.rect(), ramp);
    painter.end();
    return faded;
}

void cardPicture::measure()
{
    const QSize size = pixelSize(this);
    if (size == m_shownSize)
        return;
    m_shownSize = size;
    Q_EMIT shownSizeChanged();
}

void cardPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    measure();
}

void cardPicture::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // what scales the item from above has no signal of its own: every frame is measured,
        // after the animations moved and before the frame is drawn
        disconnect(m_frames);
        if (value.window)
            m_frames = connect(value.window, &QQuickWindow::afterAnimating, this, &cardPicture::measure);
        measure();
    } else if (change == ItemParentHasChanged || change == ItemDevicePixelRatioHasChanged) {
        measure();
    }
}

QSize cardPicture::pixelSize(const QQuickItem *item)
{
    if (!item)
        return {};
    const QRectF onScreen = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const double ratio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
    // nearbyint rounds half to even under the default rounding mode
    return {int(std::nearbyint(onScreen.width() * ratio)), int(std::nearbyint(onScreen.height() * ratio))};
}

QSGNode *cardPicture::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (m_image.isNull() || width() <= 0 || height() <= 0 || !window()) {
        delete node; // its texture goes with it
        m_textureDirty = true;
        return nullptr;
    }
    if (node && m_textureDirty) {
        delete node; // a new picture: the node goes with the texture it owns
        node = nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(window()->createTextureFromImage(shownImage()));
        m_textureDirty = false;
    }
    const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    node->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(m_image.size())));
    return node;
}
