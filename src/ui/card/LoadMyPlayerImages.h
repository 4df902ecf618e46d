#pragma once
// The image loader every card view carries: fetches the player's picture, the nation's flag and
// the club's badge from the picture server (the bundled folders by default), places the player
// picture by the kind of picture and of card, and fades the pictures in. It holds what the
// card's pictures show (picture, opacity, the player picture's place, the fade overlay) as
// properties the card binds to; the fades are the card's animations, asked for by fadeRequested.
//
// Each picture is decoded at the pixel size of its slot; the previous picture of a kind is
// dropped when a new one is shown, so a card holds at most three pictures at any time. A slot that
// grows past the size its picture was decoded at (a card that comes out small and grows, a dialog
// that opens) has the picture decoded again at its new size once it has stopped growing, from
// the downloaded bytes the card keeps: no second download. A failed,
// refused or timed-out request (one that stalls, or trickles on past the whole transfer's limit)
// leaves the picture it had; a card that had none yet shows the
// picture the game ships for that id instead, when there is one. A newer load of the same kind, or
// clearing the card, cancels a load still running, so a slow answer for the previous player can
// never end up on the next one.
#include "rules/cards/pictureServer.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QRectF>
#include <QSize>
#include <QTimer>
#include <array>

class QNetworkAccessManager;
class QNetworkReply;

class LoadMyPlayerImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // What the three pictures show and how opaque they are.
    Q_PROPERTY(QImage playerImage READ playerImage NOTIFY picturesChanged)
    Q_PROPERTY(QImage nationImage READ nationImage NOTIFY picturesChanged)
    Q_PROPERTY(QImage clubImage READ clubImage NOTIFY picturesChanged)
    Q_PROPERTY(double playerOpacity READ playerOpacity WRITE setPlayerOpacity NOTIFY opacitiesChanged)
    Q_PROPERTY(double nationOpacity READ nationOpacity WRITE setNationOpacity NOTIFY opacitiesChanged)
    Q_PROPERTY(double clubOpacity READ clubOpacity WRITE setClubOpacity NOTIFY opacitiesChanged)
    // The device pixels each picture covers on screen (its CardPicture's shownSize): a picture is
    // decoded at that size.
    Q_PROPERTY(QSize playerSlot READ playerSlot WRITE setPlayerSlot NOTIFY slotsChanged)
    Q_PROPERTY(QSize nationSlot READ nationSlot WRITE setNationSlot NOTIFY slotsChanged)
    Q_PROPERTY(QSize clubSlot READ clubSlot WRITE setClubSlot NOTIFY slotsChanged)
    // Where the player picture goes on the card face, and above what.
    Q_PROPERTY(QRectF playerGeometry READ playerGeometry NOTIFY placementChanged)
    Q_PROPERTY(double playerZ READ playerZ NOTIFY placementChanged)
    // The card's fade overlay under a full-figure picture.
    Q_PROPERTY(bool fadeOverlay READ fadeOverlay WRITE setFadeOverlay NOTIFY placementChanged)
    Q_PROPERTY(QString playerImageId READ playerImageId WRITE setPlayerImageId NOTIFY idsChanged)
    Q_PROPERTY(QString playerNationId READ playerNationId WRITE setPlayerNationId NOTIFY idsChanged)
    Q_PROPERTY(QString playerClubId READ playerClubId WRITE setPlayerClubId NOTIFY idsChanged)
    Q_PROPERTY(QString playerLeagueId READ playerLeagueId WRITE setPlayerLeagueId NOTIFY idsChanged)
    Q_PROPERTY(bool dontFade READ dontFade WRITE setDontFade NOTIFY dontFadeChanged)
    // The name of the card's background ("CardLooks/goldRareSmall", "empty"): decides whether the
    // player picture goes on a full or a compact card.
    Q_PROPERTY(QString backgroundName READ backgroundName WRITE setBackgroundName NOTIFY backgroundNameChanged)
    // Loads started and not yet finished.
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)

public:
    enum pictureKind { Player, Nation, Club };
    Q_ENUM(pictureKind)

    explicit LoadMyPlayerImages(QObject *parent = nullptr);
    ~LoadMyPlayerImages() override;

    // Sets dontFade, then loads the nation, the club and the player picture.
    Q_INVOKABLE void startLoadingForced(bool dontFadeOverride);
    // One load each: the picture goes invisible, and fades in when the load ends (unless dontFade).
    Q_INVOKABLE void LoadPlayerImage();
    Q_INVOKABLE void LoadNationImage();
    Q_INVOKABLE void LoadClubImage();
    // Fades a picture in from fadeFrom to fadeTo at two units a second (0 to 1 in half a second of
    // game time); nothing when fadeFrom >= fadeTo.
    Q_INVOKABLE void Fade(LoadMyPlayerImages::pictureKind kind, double fadeFrom, double fadeTo);
    // The three pictures become invisible at once, and loads still running are cancelled.
    Q_INVOKABLE void hideImages();
    // Forgets the four ids and hides the pictures (a card that shows nobody).
    Q_INVOKABLE void clearIds();

    [[nodiscard]] QImage playerImage() const { return m_images[Player]; }
    [[nodiscard]] QImage nationImage() const { return m_images[Nation]; }
    [[nodiscard]] QImage clubImage() const { return m_images[Club]; }
    [[nodiscard]] double playerOpacity() const { return m_opacities[Player]; }
    [[nodiscard]] double nationOpacity() const { return m_opacities[Nation]; }
    [[nodiscard]] double clubOpacity() const { return m_opacities[Club]; }
    void setPlayerOpacity(double value) { setOpacity(Player, value); }
    void setNationOpacity(double value) { setOpacity(Nation, value); }
    void setClubOpacity(double value) { setOpacity(Club, value); }
    [[nodiscard]] QSize playerSlot() const { return m_slots[Player]; }
    [[nodiscard]] QSize nationSlot() const { return m_slots[Nation]; }
    [[nodiscard]] QSize clubSlot() const { return m_slots[Club]; }
    void setPlayerSlot(QSize size) { setSlot(Player, size); }
    void setNationSlot(QSize size) { setSlot(Nation, size); }
    void setClubSlot(QSize size) { setSlot(Club, size); }
    [[nodiscard]] QRectF playerGeometry() const { return m_playerGeometry; }
    [[nodiscard]] double playerZ() const { return m_playerZ; }
    [[nodiscard]] bool fadeOverlay() const { return m_fadeOverlay; }
    void setFadeOverlay(bool shown);

    [[nodiscard]] QString playerImageId() const { return m_playerImageId; }
    [[nodiscard]] QString playerNationId() const { return m_playerNationId; }
    [[nodiscard]] QString playerClubId() const { return m_playerClubId; }
    [[nodiscard]] QString playerLeagueId() const { return m_playerLeagueId; }
    void setPlayerImageId(const QString &id);
    void setPlayerNationId(const QString &id);
    void setPlayerClubId(const QString &id);
    void setPlayerLeagueId(const QString &id);

    [[nodiscard]] bool dontFade() const { return m_dontFade; }
    void setDontFade(bool value);
    [[nodiscard]] QString backgroundName() const { return m_backgroundName; }
    void setBackgroundName(const QString &name);
    [[nodiscard]] int pendingLoads() const { return m_pending; }

    // Decodes a downloaded picture to fit `slot` (device pixels), keeping its proportions; a null
    // image when the data is not a picture, or is larger than the limits allow.
    [[nodiscard]] static QImage decodePicture(const QByteArray &data, QSize slot);
    // The same under the given limits (any thread: it reads no settings).
    [[nodiscard]] static QImage decodePicture(const QByteArray &data, QSize slot, qint64 maxBytes, int maxSide);

    // The client all cards share.
    [[nodiscard]] static QNetworkAccessManager *network();

Q_SIGNALS:
    void picturesChanged();
    void opacitiesChanged();
    void slotsChanged();
    void placementChanged();
    void idsChanged();
    void dontFadeChanged();
    void backgroundNameChanged();
    void pendingLoadsChanged();
    // The card animates kind's opacity from `from` to `to` over `seconds` of game time, or stops
    // that animation where it is.
    void fadeRequested(LoadMyPlayerImages::pictureKind kind, double from, double to, double seconds);
    void fadeStopRequested(LoadMyPlayerImages::pictureKind kind);
    // A load ended: applied is true when a new picture went on its target.
    void loadFinished(LoadMyPlayerImages::pictureKind kind, bool applied);

private:
    void load(pictureKind kind);
    // bundled: the request is for the picture the game ships (tried when the server failed a
    // card that showed nothing yet)
    void fetch(pictureKind kind, const QUrl &address, bool bundled);
    void finish(pictureKind kind, QNetworkReply *reply, bool tooLarge, bool bundled);
    void decoded(pictureKind kind, const QImage &picture, const QUrl &address, bool bundled);
    // What every load ends with: the picture, when there is one, goes on, and the fade starts.
    void settle(pictureKind kind, const QImage &picture);
    void place();
    void setOpacity(pictureKind kind, double value);
    void setSlot(pictureKind kind, QSize size);
    // Decodes again every picture whose slot grew past the size it was decoded at.
    void sharpen();
    void cancelOwnLoads();
    void stopFade(pictureKind kind);
    void changePending(int delta);
    [[nodiscard]] QString idOf(pictureKind kind) const;

    std::array<QImage, 3> m_images;
    std::array<double, 3> m_opacities{0, 0, 0};
    std::array<QSize, 3> m_slots;
    QRectF m_playerGeometry;
    double m_playerZ = 0;
    bool m_fadeOverlay = false;
    QString m_playerImageId;
    QString m_playerNationId;
    QString m_playerClubId;
    QString m_playerLeagueId;
    bool m_dontFade = false;
    QString m_backgroundName;
    // the requests filling the player, nation and club picture (empty between loads)
    std::array<QPointer<QNetworkReply>, 3> m_loads;
    int m_pending = 0;
    // the bytes each shown picture was decoded from, and the slot it was decoded for
    std::array<QByteArray, 3> m_data;
    std::array<QSize, 3> m_decodedFor;
    // how long a slot must keep its size before its picture is decoded again
    static constexpr double sharpenAfterSeconds = 0.1;
    QTimer m_sharpen;
};
