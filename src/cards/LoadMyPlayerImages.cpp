/*
 * Carries each picture of a card from request to screen. load() hides the card's own item, asks
 * the picture server for the address of the id and sends the request; finish() ends every load,
 * whatever its outcome, decoding the data, handing the image to the target and fading the card's
 * item in. m_ownLoads keeps one request per kind, and finish() takes a reply that no longer stands
 * there as superseded, so a cancel must clear the slot before it calls abort(). The setters only
 * store and signal, so a load has to be started after the ids are set.
 */
#include "cards/LoadMyPlayerImages.h"

#include "cards/cardLooks.h"
#include "cards/cardPicture.h"
#include "data/devLog.h"
#include "data/timeSource.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariantAnimation>

namespace {
pictureServer::kind serverKind(LoadMyPlayerImages::pictureKind kind)
{
    switch (kind) {
    case LoadMyPlayerImages::Player:
        return pictureServer::kind::player;
    case LoadMyPlayerImages::Nation:
        return pictureServer::kind::nation;
    case LoadMyPlayerImages::Club:
        return pictureServer::kind::club;
    }
    return pictureServer::kind::player;
}

// A picture for a slot that has no size yet (an item not laid out): about a full card's head.
constexpr QSize fallbackSlot(256, 256);

QSize slotOf(QObject *target)
{
    // An override target need not be a QQuickItem; the cast then gives null. A slot with either
    // side at 0 counts as having no size.
    const QSize size = cardPicture::pixelSize(qobject_cast<QQuickItem *>(target));
    return size.width() > 0 && size.height() > 0 ? size : fallbackSlot;
}
} // namespace

LoadMyPlayerImages::LoadMyPlayerImages(QObject *parent) : QObject(parent) {}

LoadMyPlayerImages::~LoadMyPlayerImages()
{
    // abort() can emit finished at once, so each reply is disconnected first; otherwise finish()
    // would run and emit signals in the middle of destruction. With finish() cut off, the replies
    // must also be handed to deleteLater() here.
    for (auto &reply : m_ownLoads)
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    for (auto &reply : m_overrideLoads)
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
}

QNetworkAccessManager *LoadMyPlayerImages::network()
{
    // The application owns the client and the QPointer only watches it: when the application
    // object goes, the pointer turns null instead of dangling, and a later call makes a new
    // client.
    static QPointer<QNetworkAccessManager> client;
    if (!client) {
        client = new QNetworkAccessManager(QCoreApplication::instance());
        client->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return client;
}

void LoadMyPlayerImages::startLoadingForced(bool dontFadeOverride)
{
    // finish() reads dontFade when a load ends, so the new value also governs loads of this card
    // that are already running.
    setDontFade(dontFadeOverride);
    LoadNationImage();
    LoadClubImage();
    LoadPlayerImage();
}

void LoadMyPlayerImages::LoadPlayerImage(QObject *overrideObject)
{
    load(Player, overrideObject);
}

void LoadMyPlayerImages::LoadNationImage(QObject *overrideObject)
{
    load(Nation, overrideObject);
}

void LoadMyPlayerImages::LoadClubImage(QObject *overrideObject)
{
    load(Club, overrideObject);
}

// The league id has no picture kind, so changing it never affects what is fetched.
QString LoadMyPlayerImages::idOf(pictureKind kind) const
{
    switch (kind) {
    case Player:
        return m_playerImageId;
    case Nation:
        return m_playerNationId;
    case Club:
        return m_playerClubId;
    }
    return QString();
}

void LoadMyPlayerImages::load(pictureKind kind, QObject *overrideObject)
{
    QQuickItem *own = m_objects[kind];
    if (own) {
        // The fade has to stop before the opacity is set, or its next step would make the old
        // picture visible again. The item stays hidden until finish() fades it in.
        stopFade(own);
        own->setOpacity(0);
    }
    if (kind == Player)
        place();

    // Kept apart from the pointer because the override object may be destroyed while the request
    // runs. The QPointer is then null, and without this flag finish() would take the load for one
    // of the card's own and put the picture on the wrong item.
    const bool overrideGiven = overrideObject != nullptr;
    if (!overrideGiven && m_ownLoads[kind]) {
        // the previous player's picture of this kind is no longer wanted
        QNetworkReply *old = m_ownLoads[kind];
        // The slot is emptied before abort(), whose finished signal may run finish() inside this
        // call. finish() then finds another value in the slot and drops the old reply without
        // touching picture or opacity.
        m_ownLoads[kind] = nullptr;
        old->abort();
    }

    const QUrl address = pictureServer::address(serverKind(kind), idOf(kind));
    // Paired with the -1 at the top of finish(). Each load must reach finish() exactly once,
    // through the queued call below or through the reply's finished signal, which also comes after
    // an abort or a timeout.
    changePending(+1);
    if (address.isEmpty()) {
        // nothing to fetch: the load ends as a failed one, on the next turn of the event loop
        QMetaObject::invokeMethod(
            this, [this, kind, target = QPointer<QObject>(overrideObject), overrideGiven] { finish(kind, nullptr, target, overrideGiven, false); },
            Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(address);
    request.setRawHeader("User-Agent", "Mozilla/5.0");
    request.setTransferTimeout(pictureServer::transferTimeoutMs());
    QNetworkReply *reply = network()->get(request);
    if (overrideGiven)
        m_overrideLoads.append(reply);
    else
        m_ownLoads[kind] = reply;

    const qint64 maxBytes = pictureServer::maxPictureBytes();
    // Shared by the two handlers below, so that finish() can tell a refused size from an ordinary
    // network error. It is set before abort(), since finish() may run within that call. The total
    // is -1 while the length is unknown, which is why the bytes received are checked as well.
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, maxBytes, tooLarge](qint64 received, qint64 total) {
        if (!*tooLarge && (received > maxBytes || total > maxBytes)) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, kind, reply, target = QPointer<QObject>(overrideObject), overrideGiven, tooLarge] {
                finish(kind, reply, target, overrideGiven, *tooLarge);
            });
}

void LoadMyPlayerImages::finish(pictureKind kind, QNetworkReply *reply, QPointer<QObject> overrideObject,
                                bool overrideGiven, bool tooLarge)
{
    // Comes before the early return below, so superseded loads are counted down too.
    changePending(-1);
    bool superseded = false;
    QImage picture;
    if (reply) {
        // Deleted later, not here, because this runs inside the reply's own finished signal.
        reply->deleteLater();
        m_overrideLoads.removeAll(reply);
        if (!overrideGiven) {
            // True when the slot was cleared by a cancel or already holds a newer request; the
            // slot is then left alone, as it may belong to that newer load. Override loads have no
            // slot and are never superseded, so several can run side by side.
            superseded = m_ownLoads[kind] != reply;
            if (!superseded)
                m_ownLoads[kind] = nullptr;
        }
        if (superseded) {
            Q_EMIT loadFinished(kind, false);
            return;
        }
        if (tooLarge) {
            qCWarning(lcCards) << "picture too large, refused:" << reply->url().toString();
        } else if (reply->error() != QNetworkReply::NoError) {
            qCDebug(lcCards) << "picture not loaded:" << reply->url().toString() << reply->errorString();
        } else {
            const QByteArray data = reply->readAll();
            // The target is looked up when the load ends: a card item replaced meanwhile gets the
            // picture in place of the old one, and with no target left nothing is decoded.
            QObject *target = overrideGiven ? overrideObject.data() : m_objects[kind].data();
            if (data.size() > pictureServer::maxPictureBytes())
                qCWarning(lcCards) << "picture too large, refused:" << reply->url().toString();
            else if (target)
                picture = decodePicture(data, slotOf(target));
        }
    }

    bool applied = false;
    if (!picture.isNull()) {
        QObject *target = overrideGiven ? overrideObject.data() : m_objects[kind].data();
        if (target) {
            // the target lets go of its previous picture here; this loader keeps no copy
            target->setProperty("image", QVariant::fromValue(picture));
            applied = true;
        }
    }
    // Also runs after a failed load, since load() hid the item: the picture it had fades back in.
    // With dontFade set, the opacity is not changed here.
    if (!overrideGiven && !m_dontFade && m_objects[kind])
        Fade(m_objects[kind], 0, 1);
    Q_EMIT loadFinished(kind, applied);
}

QImage LoadMyPlayerImages::decodePicture(const QByteArray &data, QSize slot)
{
    const int maxSide = pictureServer::maxPictureSide();
    if (data.isEmpty() || data.size() > pictureServer::maxPictureBytes())
        return {};
    // QBuffer needs a non-const array; this copy shares its bytes with data and must outlive the
    // reader.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // what the header says decides before anything is decoded
    const QSize full = reader.size();
    // A picture whose header gives no size is refused as well, because its cost could not be
    // judged before decoding.
    if (!full.isValid() || full.width() > maxSide || full.height() > maxSide) {
        qCWarning(lcCards) << "picture refused, its size is" << full;
        return {};
    }
    // no decoder may allocate more than a picture of the largest allowed size
    reader.setAllocationLimit(int(qint64(maxSide) * maxSide * 4 / (1024 * 1024)) + 1);
    // Scaling happens during the read, so the caller never holds the full-size image. A 512x1024
    // picture in a 256x256 slot becomes 128x256, and a smaller one is enlarged to fit. A 1000x1
    // strip would come to 256x0, which expandedTo() lifts to 256x1.
    if (slot.width() > 0 && slot.height() > 0)
        reader.setScaledSize(full.scaled(slot, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull()) {
        qCDebug(lcCards) << "picture not decoded:" << reader.errorString();
        return {};
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void LoadMyPlayerImages::place()
{
    QQuickItem *picture = m_objects[Player];
    if (!picture)
        return;
    // Position and size follow from the image id and the background name as they are when a player
    // load starts; a background name set later moves nothing until the next one.
    const picturePlacement where = cardLooks::placePlayerPicture(m_playerImageId, m_backgroundName);
    picture->setX(where.x);
    picture->setY(where.y);
    picture->setZ(where.z);
    picture->setWidth(where.width);
    picture->setHeight(where.height);
    // With unchanged, the overlay keeps whatever visibility it had.
    if (m_fadeObject && where.fade != picturePlacement::overlay::unchanged)
        m_fadeObject->setVisible(where.fade == picturePlacement::overlay::shown);
}

void LoadMyPlayerImages::Fade(QQuickItem *obj, double fadeFrom, double fadeTo)
{
    if (!obj || fadeFrom >= fadeTo)
        return;
    // Two fades on one item would overwrite each other's opacity, so the earlier one ends first.
    stopFade(obj);
    obj->setOpacity(fadeFrom);
    auto *fade = new QVariantAnimation(this);
    fade->setObjectName(QStringLiteral("fade"));
    // Lets stopFade() find the fades that belong to an item.
    fade->setProperty("target", QVariant::fromValue(obj));
    fade->setStartValue(fadeFrom);
    fade->setEndValue(fadeTo);
    // Fading from 0.4 to 1 covers 0.6 and so takes 0.6 / 2 = 0.3 seconds of game time.
    fade->setDuration(timeSource::ms((fadeTo - fadeFrom) / 2.0));
    QPointer<QQuickItem> item(obj);
    // The item is the connection's context, so destroying it also ends these updates.
    connect(fade, &QVariantAnimation::valueChanged, obj, [item](const QVariant &value) {
        if (item)
            item->setOpacity(value.toDouble());
    });
    connect(fade, &QVariantAnimation::finished, this, [this, item, fade] {
        if (item)
            item->setOpacity(1);
        m_fades.removeAll(fade);
    });
    // Listed before start(), because a fade of zero length finishes within that call and its
    // handler must find the entry to remove.
    m_fades.append(fade);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void LoadMyPlayerImages::stopFade(QQuickItem *obj)
{
    for (QPointer<QVariantAnimation> &fade : m_fades)
        if (fade && fade->property("target").value<QQuickItem *>() == obj) {
            // Cuts off the finished handler, which would set the opacity to 1 and remove entries
            // from m_fades while this loop walks over it. For the same reason entries are only set
            // to null here and removed after the loop.
            fade->disconnect(this);
            fade->stop(); // it deletes itself
            fade = nullptr;
        }
    m_fades.removeAll(nullptr);
}

void LoadMyPlayerImages::cancelOwnLoads()
{
    // Covers the card's own requests; loads with an override object run on. As in load(), the slot
    // is cleared before abort().
    for (auto &reply : m_ownLoads)
        if (reply) {
            QNetworkReply *old = reply;
            reply = nullptr;
            old->abort();
        }
}

void LoadMyPlayerImages::hideImages()
{
    // Requests cancelled here end as superseded, so they start no fade that would bring the items
    // back.
    cancelOwnLoads();
    for (const auto &item : m_objects)
        if (item) {
            stopFade(item);
            item->setOpacity(0);
        }
}

void LoadMyPlayerImages::clearIds()
{
    setPlayerClubId(QString());
    setPlayerNationId(QString());
    setPlayerLeagueId(QString());
    setPlayerImageId(QString());
    // Comes last, so a request that a listener of idsChanged started meanwhile is cancelled too.
    hideImages();
}

void LoadMyPlayerImages::changePending(int delta)
{
    m_pending += delta;
    Q_EMIT pendingLoadsChanged();
}

void LoadMyPlayerImages::setObject(pictureKind kind, QQuickItem *item)
{
    if (m_objects[kind] == item)
        return;
    // Only the pointer changes: the new item gets no picture until a load of this kind ends.
    m_objects[kind] = item;
    Q_EMIT objectsChanged();
}

void LoadMyPlayerImages::setFadeObject(QQuickItem *item)
{
    if (m_fadeObject == item)
        return;
    m_fadeObject = item;
    Q_EMIT objectsChanged();
}

// Each setter signals only on a real change, and all four share idsChanged, so a listener cannot
// tell from the signal which id changed.
#define ZEMBRA_ID_SETTER(setter, member)                                                                                 \
    void LoadMyPlayerImages::setter(const QString &id)                                                                   \
    {                                                                                                                    \
        if (member == id)                                                                                                \
            return;                                                                                                      \
        member = id;                                                                                                     \
        Q_EMIT idsChanged();                                                                                             \
    }
ZEMBRA_ID_SETTER(setPlayerImageId, m_playerImageId)
ZEMBRA_ID_SETTER(setPlayerNationId, m_playerNationId)
ZEMBRA_ID_SETTER(setPlayerClubId, m_playerClubId)
ZEMBRA_ID_SETTER(setPlayerLeagueId, m_playerLeagueId)
#undef ZEMBRA_ID_SETTER

void LoadMyPlayerImages::setDontFade(bool value)
{
    if (m_dontFade == value)
        return;
    m_dontFade = value;
    Q_EMIT dontFadeChanged();
}

void LoadMyPlayerImages::setBackgroundName(const QString &name)
{
    if (m_backgroundName == name)
        return;
    m_backgroundName = name;
    Q_EMIT backgroundNameChanged();
}
