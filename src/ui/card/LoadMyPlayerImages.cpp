/*
 * Loads a card's player, nation and club pictures and keeps them decoded for the size at which
 * they are shown. The kinds run independently, each with its own entry in the state arrays: load()
 * resets a kind, fetch() sends the request, finish() checks the answer, decoded() may turn to the
 * shipped picture, and settle() applies the result. A load raises the pending count once and
 * lowers it once, in settle() or, when superseded, in finish(). Opacity is kept here, while fades
 * are only requested by signal. The downloaded bytes stay, so a grown slot needs no new request.
 */
#include "ui/card/LoadMyPlayerImages.h"

#include "rules/cards/cardLooks.h"
#include "rules/data/devLog.h"
#include "rules/data/timeSource.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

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
} // namespace

LoadMyPlayerImages::LoadMyPlayerImages(QObject *parent) : QObject(parent)
{
    // Starting a running timer restarts it, so a slot that changes many times while it grows leads
    // to one sharpen() after the last change.
    m_sharpen.setSingleShot(true);
    connect(&m_sharpen, &QTimer::timeout, this, &LoadMyPlayerImages::sharpen);
}

LoadMyPlayerImages::~LoadMyPlayerImages()
{
    for (auto &reply : m_loads)
        if (reply) {
            // abort() sends finished() from inside the call. Without the disconnect, finish()
            // would run on an object that is being destroyed.
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
}

QNetworkAccessManager *LoadMyPlayerImages::network()
{
    static QPointer<QNetworkAccessManager> client;
    // One client serves all cards. It belongs to the application object, and the weak pointer
    // turns null with it, so a later call makes a new client instead of using a deleted one.
    if (!client) {
        client = new QNetworkAccessManager(QCoreApplication::instance());
        // Redirects are followed, but not from https down to http.
        client->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return client;
}

void LoadMyPlayerImages::startLoadingForced(bool dontFadeOverride)
{
    // Set before the loads begin, because settle() reads it when each of them ends.
    setDontFade(dontFadeOverride);
    LoadNationImage();
    LoadClubImage();
    LoadPlayerImage();
}

void LoadMyPlayerImages::LoadPlayerImage()
{
    load(Player);
}

void LoadMyPlayerImages::LoadNationImage()
{
    load(Nation);
}

void LoadMyPlayerImages::LoadClubImage()
{
    load(Club);
}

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

void LoadMyPlayerImages::load(pictureKind kind)
{
    // The fade is stopped before the opacity drops, so that a running one does not carry on over
    // the reset.
    stopFade(kind);
    setOpacity(kind, 0);
    if (kind == Player)
        place();

    // These bytes belong to the old id. Left here, they would let sharpen() bring the previous
    // picture back if the new load failed.
    m_data[kind].clear();
    if (m_loads[kind]) {
        // the previous player's picture of this kind is no longer wanted
        QNetworkReply *old = m_loads[kind];
        // Emptied before the abort, which calls finish() at once: finish() then sees that the
        // reply is no longer the current one and starts neither a fallback nor a fade.
        m_loads[kind] = nullptr;
        old->abort();
    }

    const QUrl address = pictureServer::address(serverKind(kind), idOf(kind));
    // An aborted load has already lowered the count by now, so replacing a single running load
    // takes it from 1 to 0 and back to 1.
    changePending(+1);
    // The queued call keeps the order of a real load: load() returns first and loadFinished comes
    // later. With a null reply, finish() goes straight to settle() with an empty picture.
    if (address.isEmpty()) {
        // nothing to fetch: the load ends as a failed one, on the next turn of the event loop
        QMetaObject::invokeMethod(this, [this, kind] { finish(kind, nullptr, false, true); }, Qt::QueuedConnection);
        return;
    }
    fetch(kind, address, false);
}

void LoadMyPlayerImages::fetch(pictureKind kind, const QUrl &address, bool bundled)
{
    QNetworkRequest request(address);
    request.setRawHeader("User-Agent", "Mozilla/5.0");
    request.setTransferTimeout(pictureServer::transferTimeoutMs());
    request.setMaximumRedirectsAllowed(pictureServer::maxRedirects);
    QNetworkReply *reply = network()->get(request);
    // finish() accepts a reply only while it is the one stored here.
    m_loads[kind] = reply;
    // a server that sends a byte now and then is never idle long enough for the timeout
    QTimer::singleShot(pictureServer::transferLimitMs(), reply, [reply] {
        // The reply is the timer's context, so the call is dropped if the reply has been deleted
        // by then.
        if (reply->isRunning())
            reply->abort();
    });

    const qint64 maxBytes = pictureServer::maxPictureBytes();
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, maxBytes, tooLarge](qint64 received, qint64 total) {
        // The announced total is checked along with the bytes received, so an oversized picture
        // can be stopped early; an unknown total is -1 and never trips the test. The flag is set
        // before abort(), because finish() runs inside that call and reads it.
        if (!*tooLarge && (received > maxBytes || total > maxBytes)) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, kind, reply, tooLarge, bundled] { finish(kind, reply, *tooLarge, bundled); });
}

void LoadMyPlayerImages::finish(pictureKind kind, QNetworkReply *reply, bool tooLarge, bool bundled)
{
    // Stays null throughout: a picture that was read goes to decoded() from its own branch, and
    // settle() at the end gets this empty one as the sign of failure.
    QImage picture;
    if (reply) {
        // Deleted later, not now, because this runs inside the reply's own finished() signal.
        reply->deleteLater();
        if (m_loads[kind] != reply) {
            // superseded by a newer load, or cancelled
            changePending(-1);
            Q_EMIT loadFinished(kind, false);
            return;
        }
        m_loads[kind] = nullptr;
        if (tooLarge) {
            qCWarning(lcCards) << "picture too large, refused:" << reply->url().toString();
        } else if (reply->error() != QNetworkReply::NoError) {
            qCDebug(lcCards) << "picture not loaded:" << reply->url().toString() << reply->errorString();
        } else {
            const QByteArray data = reply->readAll();
            if (data.size() > pictureServer::maxPictureBytes()) {
                qCWarning(lcCards) << "picture too large, refused:" << reply->url().toString();
            } else {
                // decoded at once: a decode finished on a worker thread a turn later made the player
                // search lose its found cards now and then
                const QSize slot = m_slots[kind].isEmpty() ? fallbackSlot : m_slots[kind];
                const QImage picture = decodePicture(data, slot);
                if (!picture.isNull()) {
                    // Only bytes that could be decoded are kept, together with the slot they were
                    // decoded for; sharpen() relies on both.
                    m_data[kind] = data;
                    m_decodedFor[kind] = slot;
                }
                decoded(kind, picture, reply->url(), bundled);
                return;
            }
        }
        // a card that shows nothing yet takes the picture the game ships when the server fails it
        if (!bundled && m_images[kind].isNull()) {
            // The shipped picture is tried once: the second fetch is marked as bundled, and an
            // address that has just failed is not asked again. The pending count stays raised
            // meanwhile.
            const QUrl shipped = pictureServer::bundledPicture(serverKind(kind), idOf(kind));
            if (!shipped.isEmpty() && shipped != reply->url()) {
                fetch(kind, shipped, true); // the same load goes on
                return;
            }
        }
    }
    settle(kind, picture);
}

void LoadMyPlayerImages::decoded(pictureKind kind, const QImage &picture, const QUrl &address, bool bundled)
{
    // a card that shows nothing yet takes the picture the game ships when the server's is no picture
    if (picture.isNull() && !bundled && m_images[kind].isNull()) {
        const QUrl shipped = pictureServer::bundledPicture(serverKind(kind), idOf(kind));
        if (!shipped.isEmpty() && shipped != address) {
            fetch(kind, shipped, true); // the same load goes on
            return;
        }
    }
    settle(kind, picture);
}

void LoadMyPlayerImages::settle(pictureKind kind, const QImage &picture)
{
    // Lowered before loadFinished is sent, so with three loads running the listeners read 2, 1 and
    // 0, and 0 means that the last one has ended.
    changePending(-1);

    const bool applied = !picture.isNull();
    if (applied) {
        // the previous picture of this kind is let go here
        m_images[kind] = picture;
        Q_EMIT picturesChanged();
    }
    if (!m_dontFade)
        Fade(kind, 0, 1);
    Q_EMIT loadFinished(kind, applied);
}

QImage LoadMyPlayerImages::decodePicture(const QByteArray &data, QSize slot)
{
    return decodePicture(data, slot, pictureServer::maxPictureBytes(), pictureServer::maxPictureSide());
}

QImage LoadMyPlayerImages::decodePicture(const QByteArray &data, QSize slot, qint64 maxBytes, int maxSide)
{
    if (data.isEmpty() || data.size() > maxBytes)
        return {};
    // QBuffer needs a non-const array and does not own it, so this implicitly shared copy has to
    // outlive the reader.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // what the header says decides before anything is decoded
    const QSize full = reader.size();
    // A picture whose format tells no size in advance is refused too, since its size could not be
    // checked before decoding.
    if (!full.isValid() || full.width() > maxSide || full.height() > maxSide) {
        qCWarning(lcCards) << "picture refused, its size is" << full;
        return {};
    }
    // no decoder may allocate more than a picture of the largest allowed size
    reader.setAllocationLimit(int(qint64(maxSide) * maxSide * 4 / (1024 * 1024)) + 1);
    // The picture is fitted into the slot with its proportions kept: 512 by 256 in a slot of 256
    // by 256 becomes 256 by 128, and a smaller picture is enlarged likewise. expandedTo() keeps a
    // very thin one at least one pixel wide and high.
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
    const picturePlacement where = cardLooks::placePlayerPicture(m_playerImageId, m_backgroundName);
    const QRectF geometry(where.x, where.y, where.width, where.height);
    if (geometry != m_playerGeometry || where.z != m_playerZ) {
        m_playerGeometry = geometry;
        m_playerZ = where.z;
        Q_EMIT placementChanged();
    }
    // The overlay has three answers: "unchanged" leaves it as the last placement set it.
    if (where.fade != picturePlacement::overlay::unchanged)
        setFadeOverlay(where.fade == picturePlacement::overlay::shown);
}

void LoadMyPlayerImages::Fade(pictureKind kind, double fadeFrom, double fadeTo)
{
    // Only a rising fade passes; equal or falling values leave the opacity and a running fade as
    // they are.
    if (fadeFrom >= fadeTo)
        return;
    stopFade(kind);
    setOpacity(kind, fadeFrom);
    // The last value grows with the distance: 0.5 for a fade from 0 to 1, 0.25 for one from 0.5 to
    // 1.
    Q_EMIT fadeRequested(kind, fadeFrom, fadeTo, (fadeTo - fadeFrom) / 2.0);
}

void LoadMyPlayerImages::stopFade(pictureKind kind)
{
    Q_EMIT fadeStopRequested(kind);
}

void LoadMyPlayerImages::cancelOwnLoads()
{
    for (auto &reply : m_loads)
        if (reply) {
            QNetworkReply *old = reply;
            // The loop variable is a reference, so this empties the array entry itself. As in
            // load(), that must come before the abort, so that finish() treats the reply as
            // cancelled.
            reply = nullptr;
            old->abort();
        }
}

void LoadMyPlayerImages::hideImages()
{
    // Cancelled first, so that no late answer fades a picture back in. The decoded pictures stay
    // in memory and are only made invisible.
    cancelOwnLoads();
    for (pictureKind kind : {Player, Nation, Club}) {
        stopFade(kind);
        setOpacity(kind, 0);
    }
}

void LoadMyPlayerImages::clearIds()
{
    setPlayerClubId(QString());
    setPlayerNationId(QString());
    setPlayerLeagueId(QString());
    setPlayerImageId(QString());
    hideImages();
}

void LoadMyPlayerImages::changePending(int delta)
{
    m_pending += delta;
    Q_EMIT pendingLoadsChanged();
}

void LoadMyPlayerImages::setOpacity(pictureKind kind, double value)
{
    if (m_opacities[kind] == value)
        return;
    m_opacities[kind] = value;
    Q_EMIT opacitiesChanged();
}

void LoadMyPlayerImages::setSlot(pictureKind kind, QSize size)
{
    if (m_slots[kind] == size)
        return;
    // A slot that shrinks is stored but needs no new decoding. A picture decoded for 200 by 200
    // serves a slot of 100 by 100, while 201 by 100 starts the timer, because one larger side is
    // enough.
    m_slots[kind] = size;
    Q_EMIT slotsChanged();
    // a card that grows (it comes out small, a dialog opens) shows its picture at the size it
    // stands at once it has stopped growing
    if (!m_data[kind].isEmpty() && (size.width() > m_decodedFor[kind].width() || size.height() > m_decodedFor[kind].height()))
        m_sharpen.start(timeSource::ms(sharpenAfterSeconds));
}

void LoadMyPlayerImages::sharpen()
{
    // The conditions are tested again for each kind, as slots and loads may have changed while the
    // timer ran. A kind with a load under way is passed over, since its new picture is still to
    // come.
    bool sharper = false;
    for (pictureKind kind : {Player, Nation, Club}) {
        const QSize slot = m_slots[kind];
        if (m_data[kind].isEmpty() || m_loads[kind] || slot.isEmpty()
            || (slot.width() <= m_decodedFor[kind].width() && slot.height() <= m_decodedFor[kind].height()))
            continue;
        const QImage picture = decodePicture(m_data[kind], slot);
        if (picture.isNull())
            continue;
        m_images[kind] = picture; // the smaller one is let go
        // The slot is recorded, not the picture's own size: a picture of 256 by 128 in a slot of
        // 256 by 256 would otherwise seem too small every time.
        m_decodedFor[kind] = slot;
        sharper = true;
    }
    if (sharper)
        Q_EMIT picturesChanged();
}

void LoadMyPlayerImages::setFadeOverlay(bool shown)
{
    if (m_fadeOverlay == shown)
        return;
    m_fadeOverlay = shown;
    Q_EMIT placementChanged();
}

// The four id setters share one body and one signal. None of them starts a load, so a new id
// changes the pictures only when a load function is called afterwards.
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
    // Read when a load ends, so a change made while one is running still affects it.
    m_dontFade = value;
    Q_EMIT dontFadeChanged();
}

void LoadMyPlayerImages::setBackgroundName(const QString &name)
{
    if (m_backgroundName == name)
        return;
    // The player's picture is not moved here: place() reads the name when the next player load
    // begins.
    m_backgroundName = name;
    Q_EMIT backgroundNameChanged();
}
