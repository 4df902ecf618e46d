#pragma once
// The reveal card of the pack-opening screen: draws the pack when the screen opens (one more
// "timesPlayed", the cards, the best card and its "bestPlayerRating" / "bestPlayerQ"), hands the
// ids to the carrier of selected players, lays the best card out on the reveal card and the
// walk-out (flag, name, badge), uncovers it in five one-second phases driven by revealTime, and
// reacts to the tap on the revealed card.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>

class loadPlayerImage : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadPlayerImage)

    Q_PROPERTY(QString selectedPack READ selectedPack NOTIFY drawn)
    Q_PROPERTY(QStringList selectedPlayers READ selectedPlayers NOTIFY drawn)
    Q_PROPERTY(QString bestPlayerId READ bestPlayerId NOTIFY drawn)
    Q_PROPERTY(int bestRating READ bestRating NOTIFY drawn)
    Q_PROPERTY(QString bestClass READ bestClass NOTIFY drawn)
    // The text beside the card during the walk-out: the best card's name once its phase began.
    Q_PROPERTY(QString walkOutName READ walkOutName NOTIFY revealChanged)

    // The reveal card (a Card) and the walk-out's own flag and badge pictures (CardPicture items).
    Q_PROPERTY(QQuickItem *revealCard READ revealCard WRITE setRevealCard NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *walkFlag READ walkFlag WRITE setWalkFlag NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *walkName READ walkName WRITE setWalkName NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *walkBadge READ walkBadge WRITE setWalkBadge NOTIFY partsChanged)

    // Seconds into the reveal, 0 to 5: phase k (1..5) shows its elements at opacity
    // revealTime - (k - 1), clamped to 0..1.
    Q_PROPERTY(double revealTime READ revealTime WRITE setRevealTime NOTIFY revealChanged)
    // The phase running now (0 before the reveal, 6 once it ended).
    Q_PROPERTY(int phase READ phase NOTIFY revealChanged)
    // The revealed card takes its tap once the reveal has ended.
    Q_PROPERTY(bool tappable READ tappable NOTIFY revealChanged)

public:
    static constexpr int phases = 5;

    explicit loadPlayerImage(QObject *parent = nullptr);

    // The screen opened: the draw, the carrier, the layout of the best card.
    Q_INVOKABLE void openScreen();
    // The last phase ended: the card can be tapped.
    Q_INVOKABLE void revealEnded();
    // The tap on the revealed card: counts pack 7's opening (with the torn pack's record) and
    // switches to the results. False when the card cannot be tapped yet, or was tapped already.
    Q_INVOKABLE bool cardTapped(qint64 pendingId);

    [[nodiscard]] QString selectedPack() const { return m_selectedPack; }
    [[nodiscard]] QStringList selectedPlayers() const { return m_selectedPlayers; }
    [[nodiscard]] QString bestPlayerId() const { return m_bestPlayerId; }
    [[nodiscard]] int bestRating() const { return m_bestRating; }
    [[nodiscard]] QString bestClass() const { return m_bestClass; }
    [[nodiscard]] QString walkOutName() const { return m_walkOutName; }
    [[nodiscard]] QQuickItem *revealCard() const { return m_revealCard; }
    void setRevealCard(QQuickItem *item);
    [[nodiscard]] QQuickItem *walkFlag() const { return m_walkFlag; }
    void setWalkFlag(QQuickItem *item);
    [[nodiscard]] QQuickItem *walkName() const { return m_walkName; }
    void setWalkName(QQuickItem *item);
    [[nodiscard]] QQuickItem *walkBadge() const { return m_walkBadge; }
    void setWalkBadge(QQuickItem *item);
    [[nodiscard]] double revealTime() const { return m_revealTime; }
    void setRevealTime(double t);
    [[nodiscard]] int phase() const;
    [[nodiscard]] bool tappable() const { return m_tappable; }

    // The opacity of phase k's elements revealTime seconds into the reveal.
    [[nodiscard]] static double phaseOpacity(int k, double revealTime);
    // The reveal card's elements of each phase, by objectName: the card and its player picture;
    // the nation flag; the name; the club badge; rating, position, lines and stats.
    [[nodiscard]] static QStringList phaseParts(int k);

Q_SIGNALS:
    void drawn();
    void partsChanged();
    void revealChanged();

private:
    void layOut();
    void applyReveal();
    [[nodiscard]] QQuickItem *part(const QString &objectName) const;

    QString m_selectedPack;
    QStringList m_selectedPlayers;
    QString m_bestPlayerId;
    QString m_bestName;
    int m_bestRating = 0;
    QString m_bestClass;
    QString m_walkOutName;
    QPointer<QQuickItem> m_revealCard;
    QPointer<QQuickItem> m_walkFlag;
    QPointer<QQuickItem> m_walkName;
    QPointer<QQuickItem> m_walkBadge;
    double m_revealTime = 0;
    bool m_ended = false;
    bool m_tappable = false;
    bool m_tapped = false;
};
