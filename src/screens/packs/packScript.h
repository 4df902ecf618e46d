#pragma once
// The pack on the pack-opening screen: shows the whole pack, cut into two halves from its own
// pixels, and runs the opening when it is tapped: the sounds, the celebration for a very good
// best card and the tear record (the inventory pack leaves "myPacks" in the same transaction).
// The screen plays the animations the opening asks for, and locks its back action once torn.
#include "rules/packs/pendingPack.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <functional>

// The two halves of a pack picture and where the right one was cut from.
struct packHalves
{
    QImage left;
    QImage right;
    int width = 0;   // of each half
    int height = 0;
    int rightX = 0;  // first column of the right half
};

// The effects a best card earns when the pack is torn.
struct celebration
{
    bool fireworks = false;  // with both confetti and the good-player jingle
    bool confettiTOTY = false;
    friend bool operator==(const celebration &, const celebration &) = default;
};

class packScript : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(PackScript)

    Q_PROPERTY(QString packNum READ packNum NOTIFY packChanged)
    Q_PROPERTY(QString picturePath READ picturePath NOTIFY packChanged)
    // True while the pack's own picture is not part of the build: a drawn pack stands in.
    Q_PROPERTY(bool placeholder READ placeholder NOTIFY packChanged)
    Q_PROPERTY(QImage fullImage READ fullImage NOTIFY packChanged)
    Q_PROPERTY(QImage leftImage READ leftImage NOTIFY packChanged)
    Q_PROPERTY(QImage rightImage READ rightImage NOTIFY packChanged)
    // Sizes in the picture's pixels: the whole pack, one half, and the first column of the right half.
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY packChanged)
    Q_PROPERTY(QSize halfSize READ halfSize NOTIFY packChanged)
    Q_PROPERTY(int rightX READ rightX NOTIFY packChanged)
    Q_PROPERTY(QString shortName READ shortName NOTIFY packChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY packChanged)

    Q_PROPERTY(bool enabledClick READ enabledClick NOTIFY openedChanged)
    Q_PROPERTY(bool torn READ torn NOTIFY openedChanged)
    Q_PROPERTY(bool fireworks READ fireworks NOTIFY openedChanged)
    Q_PROPERTY(bool confettiTOTY READ confettiTOTY NOTIFY openedChanged)
    // The record of the torn pack (0 before the tear, or when it could not be written).
    Q_PROPERTY(qint64 pendingId READ pendingId NOTIFY openedChanged)

    // True while a dialog over the pack keeps the tap away from it (the screen binds it).
    Q_PROPERTY(bool blocked READ blocked WRITE setBlocked NOTIFY blockedChanged)

public:
    explicit packScript(QObject *parent = nullptr);

    // The tap on the pack. False (and nothing happens) once the pack is open or while blocked.
    // A pack not drawn whole, not chosen from a tile, or whose tear cannot be recorded is not
    // opened either: a notice says so, nothing is taken, and the back action stays on.
    Q_INVOKABLE bool open();

    // Told when the pack on the screen was not reached by a tap in the store or by "Next".
    static const QString chooseAgainNotice;

    [[nodiscard]] QString packNum() const { return m_packNum; }
    [[nodiscard]] QString picturePath() const { return m_picturePath; }
    [[nodiscard]] bool placeholder() const { return m_placeholder; }
    [[nodiscard]] QImage fullImage() const { return m_full; }
    [[nodiscard]] QImage leftImage() const { return m_halves.left; }
    [[nodiscard]] QImage rightImage() const { return m_halves.right; }
    [[nodiscard]] QSize pictureSize() const { return m_full.size(); }
    [[nodiscard]] QSize halfSize() const { return {m_halves.width, m_halves.height}; }
    [[nodiscard]] int rightX() const { return m_halves.rightX; }
    [[nodiscard]] QString shortName() const { return m_shortName; }
    [[nodiscard]] QColor labelColor() const { return m_labelColor; }
    [[nodiscard]] bool enabledClick() const { return m_enabledClick; }
    [[nodiscard]] bool torn() const { return !m_enabledClick; }
    [[nodiscard]] bool fireworks() const { return m_celebration.fireworks; }
    [[nodiscard]] bool confettiTOTY() const { return m_celebration.confettiTOTY; }
    [[nodiscard]] qint64 pendingId() const { return m_pendingId; }
    [[nodiscard]] bool blocked() const { return m_blocked; }
    void setBlocked(bool blocked);

    void classBegin() override {}
    void componentComplete() override;

    // The halves of a picture: each floor(width / 2) wide and as high as the picture; the left one
    // from column 0, the right one from width / 2 rounded to the nearest column, ties to the even.
    [[nodiscard]] static packHalves cutPack(const QImage &picture);
    // What a best card rated `rating` of class `classLetter` sets off: above 86 the fireworks,
    // both confetti and the jingle; for TOTY ("y") and FUTURE STARS ("x") also the extra confetti.
    [[nodiscard]] static celebration celebrationFor(int rating, const QString &classLetter);
    // The resource path of a pack's picture: its regular picture when there is one, else the
    // picture of its inventory key.
    [[nodiscard]] static QString picturePathFor(const QString &packNum,
                                                const std::function<bool(const QString &)> &exists);
    // The pack's picture from the resources (":/<path>.png"), or a drawn pack in its colours.
    [[nodiscard]] static QImage packPicture(const QString &path, const QString &packNum, bool *drawn = nullptr);
    [[nodiscard]] static QImage drawPlaceholder(const QString &packNum, const QString &shortName);

Q_SIGNALS:
    void packChanged();
    void openedChanged();
    void blockedChanged();
    // The tear happened: the screen starts the halves, the light sweep and the reveal.
    void opened();

private:
    void preparePack();
    static void tell(const QString &notice);

    QString m_packNum;
    QString m_picturePath;
    bool m_placeholder = false;
    QImage m_full;
    packHalves m_halves;
    QString m_shortName;
    QColor m_labelColor = Qt::white;
    bool m_enabledClick = false;
    celebration m_celebration;
    qint64 m_pendingId = 0;
    bool m_blocked = false;
};
