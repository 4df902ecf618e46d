#pragma once
// The image loader every card view carries: fetches the player's picture, the nation's flag and
// the club's badge from the picture server (the bundled folders by default), places the player
// picture by the kind of picture and of card, and fades the pictures in.
//
// Each picture is decoded at the pixel size of its slot; the previous picture of a kind is
// dropped when a new one is shown, so a card holds at most three pictures at any time. A failed,
// refused or timed-out request leaves the picture it had. A newer load of the same kind, or
// clearing the card, cancels a load still running, so a slow answer for the previous player can
// never end up on the next one.
#include "cards/pictureServer.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <array>

class QNetworkAccessManager;
class QNetworkReply;
class QVariantAnimation;

class LoadMyPlayerImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *playerImageObject READ playerImageObject WRITE setPlayerImageObject NOTIFY objectsChanged)
    Q_PROPERTY(QQuickItem *playerNationObject READ playerNationObject WRITE setPlayerNationObject NOTIFY objectsChanged)
    Q_PROPERTY(QQuickItem *playerClubObject READ playerClubObject WRITE setPlayerClubObject NOTIFY objectsChanged)
    Q_PROPERTY(QString playerImageId READ playerImageId WRITE setPlayerImageId NOTIFY idsChanged)
    Q_PROPERTY(QString playerNationId READ playerNationId WRITE setPlayerNationId NOTIFY idsChanged)
    Q_PROPERTY(QString playerClubId READ playerClubId WRITE setPlayerClubId NOTIFY idsChanged)
    Q_PROPERTY(QString playerLeagueId READ playerLeagueId WRITE setPlayerLeagueId NOTIFY idsChanged)
    Q_PROPERTY(bool dontFade READ dontFade WRITE setDontFade NOTIFY dontFadeChanged)
    // The name of the card's background ("CardLooks/goldRareSmall", "empty"): decides whether the
    // player picture goes on a full or a compact card.
    Q_PROPERTY(QString backgroundName READ backgroundName WRITE setBackgroundName NOTIFY backgroundNameChanged)
    // The card's fade overlay under a full-figure picture; may be absent.
    Q_PROPERTY(QQuickItem *fadeObject READ fadeObject WRITE setFadeObject NOTIFY objectsChanged)
    // Loads started and not yet finished.
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)

public:
    enum pictureKind { Player, Nation, Club };
    Q_ENUM(pictureKind)

    explicit LoadMyPlayerImages(QObject *parent = nullptr);
    ~LoadMyPlayerImages() override;

    // Sets dontFade, then loads the nation, the club and the player picture.
    Q_INVOKABLE void startLoadingForced(bool dontFadeOverride);
    // One load each. With an override object (an item with an "image" property, such as a
    // CardPicture) the finished picture goes there instead of the card's own, and nothing fades.
    Q_INVOKABLE void LoadPlayerImage(QObject *overrideObject = nullptr);
    Q_INVOKABLE void LoadNationImage(QObject *overrideObject = nullptr);
    Q_INVOKABLE void LoadClubImage(QObject *overrideObject = nullptr);
    // Fades obj in from fadeFrom to fadeTo at two units a second (0 to 1 in half a second of
    // game time); nothing when fadeFrom >= fadeTo.
    Q_INVOKABLE void Fade(QQuickItem *obj, double fadeFrom, double fadeTo);
    // The three pictures become invisible at once, and loads still running are cancelled.
    Q_INVOKABLE void hideImages();
    // Forgets the four ids and hides the pictures (a card that shows nobody).
    Q_INVOKABLE void clearIds();

    [[nodiscard]] QQuickItem *playerImageObject() const { return m_objects[Player]; }
    [[nodiscard]] QQuickItem *playerNationObject() const { return m_objects[Nation]; }
    [[nodiscard]] QQuickItem *playerClubObject() const { return m_objects[Club]; }
    void setPlayerImageObject(QQuickItem *item) { setObject(Player, item); }
    void setPlayerNationObject(QQuickItem *item) { setObject(Nation, item); }
    void setPlayerClubObject(QQuickItem *item) { setObject(Club, item); }
    [[nodiscard]] QQuickItem *fadeObject() const { return m_fadeObject; }
    void setFadeObject(QQuickItem *item);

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

    // The client all cards share.
    [[nodiscard]] static QNetworkAccessManager *network();

Q_SIGNALS:
    void objectsChanged();
    void idsChanged();
    void dontFadeChanged();
    void backgroundNameChanged();
    void pendingLoadsChanged();
    // A load ended: applied is true when a new picture went on its target.
    void loadFinished(LoadMyPlayerImages::pictureKind kind, bool applied);

private:
    void load(pictureKind kind, QObject *overrideObject);
    void finish(pictureKind kind, QNetworkReply *reply, QPointer<QObject> overrideObject, bool overrideGiven, bool tooLarge);
    void place();
    void setObject(pictureKind kind, QQuickItem *item);
    void cancelOwnLoads();
    void stopFade(QQuickItem *obj);
    void changePending(int delta);
    [[nodiscard]] QString idOf(pictureKind kind) const;

    std::array<QPointer<QQuickItem>, 3> m_objects;
    QPointer<QQuickItem> m_fadeObject;
    QString m_playerImageId;
    QString m_playerNationId;
    QString m_playerClubId;
    QString m_playerLeagueId;
    bool m_dontFade = false;
    QString m_backgroundName;
    // the requests filling the card's own player, nation and club picture (empty between loads)
    std::array<QPointer<QNetworkReply>, 3> m_ownLoads;
    QList<QPointer<QNetworkReply>> m_overrideLoads;
    QList<QPointer<QVariantAnimation>> m_fades;
    int m_pending = 0;
};
