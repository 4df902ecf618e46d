#pragma once
// The reveal card of the pack-opening screen: draws the pack when the screen opens (one more
// "timesPlayed", the cards, the best card and its "bestPlayerRating" / "bestPlayerQ"), hands the
// ids to the carrier of selected players, lays the best card out on the reveal card and the
// walk-out (flag, name, badge), uncovers it in five one-second phases driven by revealTime (the
// screen binds the parts' opacities to phaseOpacities), and reacts to the tap on the revealed card.
#include "ui/card/LoadMyPlayerImages.h"
#include "ui/card/cardLoader.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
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

    // The reveal card's widget, and the walk-out's own loader for its larger flag and badge.
    Q_PROPERTY(cardLoader *revealCard READ revealCard WRITE setRevealCard NOTIFY partsChanged)
    Q_PROPERTY(LoadMyPlayerImages *walkImages READ walkImages WRITE setWalkImages NOTIFY partsChanged)

    // Seconds into the reveal, 0 to 5: phase k (1..5) shows its elements at opacity
    // revealTime - (k - 1), clamped to 0..1.
    Q_PROPERTY(double revealTime READ revealTime WRITE setRevealTime NOTIFY revealChanged)
    // The opacity of each phase's parts now (phaseOpacity of phases 1 to 5): the card's face and
    // picture, the flag, the name, the badge, the rest of the card; the walk-out's flag, name and
    // badge go with phases 2, 3 and 4.
    Q_PROPERTY(QList<qreal> phaseOpacities READ phaseOpacities NOTIFY revealChanged)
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
    [[nodiscard]] cardLoader *revealCard() const { return m_revealCard; }
    void setRevealCard(cardLoader *card);
    [[nodiscard]] LoadMyPlayerImages *walkImages() const { return m_walkImages; }
    void setWalkImages(LoadMyPlayerImages *images);
    [[nodiscard]] double revealTime() const { return m_revealTime; }
    void setRevealTime(double t);
    [[nodiscard]] QList<qreal> phaseOpacities() const;
    [[nodiscard]] int phase() const;
    [[nodiscard]] bool tappable() const { return m_tappable; }

    // The opacity of phase k's elements revealTime seconds into the reveal.
    [[nodiscard]] static double phaseOpacity(int k, double revealTime);

Q_SIGNALS:
    void drawn();
    void partsChanged();
    void revealChanged();

private:
    void layOut();

    QString m_selectedPack;
    QStringList m_selectedPlayers;
    QString m_bestPlayerId;
    QString m_bestName;
    int m_bestRating = 0;
    QString m_bestClass;
    QString m_walkOutName;
    QPointer<cardLoader> m_revealCard;
    QPointer<LoadMyPlayerImages> m_walkImages;
    double m_revealTime = 0;
    bool m_ended = false;
    bool m_tappable = false;
    bool m_tapped = false;
};
