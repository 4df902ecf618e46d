#pragma once
// The card widget behind every card on screen. A caller sets playerId and calls setPlayer (the
// Card component does both when its playerId changes); the widget loads the player row, fills
// the texts the card's labels bind to, picks the card face for the class, hands the picture ids
// to its image loader and keeps the row and a few derived values for the squad rating,
// chemistry and challenge checks. It also adds the shown player to the collection and shows
// how many copies the player owns.
#include "ui/card/LoadMyPlayerImages.h"
#include "rules/data/sqliteDb.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QUrl>

class cardLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(CardLoader)

    Q_PROPERTY(QString playerId READ playerId WRITE setPlayerId NOTIFY playerIdChanged)
    // A compact card has no stat labels and takes the small background.
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY compactChanged)
    // When set, every change of playerId shows that player (as a squad slot when squad is set).
    Q_PROPERTY(bool autoLoad READ autoLoad WRITE setAutoLoad NOTIFY autoLoadChanged)
    Q_PROPERTY(bool squad READ squad WRITE setSquad NOTIFY squadChanged)

    // What the nine labels show.
    Q_PROPERTY(QString playerNameText READ playerNameText NOTIFY labelsChanged)
    Q_PROPERTY(QString playerRatingText READ playerRatingText NOTIFY labelsChanged)
    Q_PROPERTY(QString playerPositionText READ playerPositionText NOTIFY labelsChanged)
    Q_PROPERTY(QString playerPaceText READ playerPaceText NOTIFY labelsChanged)
    Q_PROPERTY(QString playerShootText READ playerShootText NOTIFY labelsChanged)
    Q_PROPERTY(QString playerPassingText READ playerPassingText NOTIFY labelsChanged)
    Q_PROPERTY(QString playerDribblingText READ playerDribblingText NOTIFY labelsChanged)
    Q_PROPERTY(QString playerDefensiveText READ playerDefensiveText NOTIFY labelsChanged)
    Q_PROPERTY(QString playerPhysicalText READ playerPhysicalText NOTIFY labelsChanged)
    // The card face: background resource path ("CardLooks/goldRare"), its address, the colours.
    Q_PROPERTY(QString background READ background NOTIFY looksChanged)
    Q_PROPERTY(QUrl backgroundSource READ backgroundSource NOTIFY looksChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY looksChanged)
    Q_PROPERTY(QColor lineColor READ lineColor NOTIFY looksChanged)
    // The badge that says "new" after saving or "x 3" after counting; once shown it stays.
    Q_PROPERTY(bool newPlayerVisible READ newPlayerVisible NOTIFY newPlayerChanged)
    Q_PROPERTY(QString newPlayerText READ newPlayerText NOTIFY newPlayerChanged)

    // The shown player.
    Q_PROPERTY(bool hasPlayer READ hasPlayer NOTIFY playerChanged)
    Q_PROPERTY(QString Name READ Name NOTIFY playerChanged)
    Q_PROPERTY(QString Rating READ Rating NOTIFY playerChanged)
    Q_PROPERTY(QString Position READ Position NOTIFY playerChanged)
    Q_PROPERTY(QString Nation READ Nation NOTIFY playerChanged)
    Q_PROPERTY(QString Club READ Club NOTIFY playerChanged)
    Q_PROPERTY(QString League READ League NOTIFY playerChanged)
    Q_PROPERTY(int cardWorth READ cardWorth NOTIFY playerChanged)
    Q_PROPERTY(QString currentPlayerClass READ currentPlayerClass NOTIFY playerChanged)
    Q_PROPERTY(QStringList currentRow READ currentRow NOTIFY playerChanged)
    // Chemistry of the card in its squad slot, written by the chemistry pass.
    Q_PROPERTY(int playerChem READ playerChem WRITE setPlayerChem NOTIFY chemistryChanged)
    Q_PROPERTY(int hasRed READ hasRed WRITE setHasRed NOTIFY chemistryChanged)
    Q_PROPERTY(int playerMaxChem READ playerMaxChem WRITE setPlayerMaxChem NOTIFY chemistryChanged)
    Q_PROPERTY(int stringLinkNum READ stringLinkNum WRITE setStringLinkNum NOTIFY chemistryChanged)
    Q_PROPERTY(QStringList verySimilarPositions READ verySimilarPositions CONSTANT)
    Q_PROPERTY(QStringList someSimilarPositions READ someSimilarPositions CONSTANT)

    Q_PROPERTY(LoadMyPlayerImages *images READ images CONSTANT)

public:
    explicit cardLoader(QObject *parent = nullptr);

    // Shows the player named by playerId; isSquad for a squad slot, whose position label then
    // gives way to the player (slotFilled). An id without a row leaves the card blank.
    Q_INVOKABLE void setPlayer(bool isSquad = false);
    // Forgets the shown player: rating and position go blank, the pictures invisible; the name
    // and the stats keep their text.
    Q_INVOKABLE void clearPlayer();
    // clearPlayer, and playerId becomes empty.
    Q_INVOKABLE void resetPlayer();
    // Adds the shown player to the collection; a player not owned before shows "new".
    Q_INVOKABLE void saveCurrentPlayer();
    // Shows "x N", N the copies of this player in the collection (at least 1).
    Q_INVOKABLE void showCount();
    // The position fit of this card in a slot of position playerPos: 3, 2, 1 or 0.
    Q_INVOKABLE void setChem(const QString &playerPos);

    [[nodiscard]] QString playerId() const { return m_playerId; }
    void setPlayerId(const QString &id);
    [[nodiscard]] bool compact() const { return m_compact; }
    void setCompact(bool value);
    [[nodiscard]] bool autoLoad() const { return m_autoLoad; }
    void setAutoLoad(bool value);
    [[nodiscard]] bool squad() const { return m_squad; }
    void setSquad(bool value);

    [[nodiscard]] QString playerNameText() const { return m_labels[0]; }
    [[nodiscard]] QString playerRatingText() const { return m_labels[1]; }
    [[nodiscard]] QString playerPositionText() const { return m_labels[2]; }
    [[nodiscard]] QString playerPaceText() const { return m_labels[3]; }
    [[nodiscard]] QString playerShootText() const { return m_labels[4]; }
    [[nodiscard]] QString playerPassingText() const { return m_labels[5]; }
    [[nodiscard]] QString playerDribblingText() const { return m_labels[6]; }
    [[nodiscard]] QString playerDefensiveText() const { return m_labels[7]; }
    [[nodiscard]] QString playerPhysicalText() const { return m_labels[8]; }
    [[nodiscard]] QString background() const { return m_background; }
    [[nodiscard]] QUrl backgroundSource() const;
    [[nodiscard]] QColor textColor() const { return m_textColor; }
    [[nodiscard]] QColor lineColor() const { return m_lineColor; }
    [[nodiscard]] bool newPlayerVisible() const { return m_newPlayerVisible; }
    [[nodiscard]] QString newPlayerText() const { return m_newPlayerText; }

    [[nodiscard]] bool hasPlayer() const { return !m_currentPlayer.empty(); }
    [[nodiscard]] QString Name() const { return m_Name; }
    [[nodiscard]] QString Rating() const { return m_Rating; }
    [[nodiscard]] QString Position() const { return m_Position; }
    [[nodiscard]] QString Nation() const { return m_Nation; }
    [[nodiscard]] QString Club() const { return m_Club; }
    [[nodiscard]] QString League() const { return m_League; }
    [[nodiscard]] int cardWorth() const { return m_cardWorth; }
    [[nodiscard]] QString currentPlayerClass() const { return m_currentPlayerClass; }
    [[nodiscard]] const queryResult &currentPlayer() const { return m_currentPlayer; }
    [[nodiscard]] QStringList currentRow() const;
    [[nodiscard]] int playerChem() const { return m_playerChem; }
    [[nodiscard]] int hasRed() const { return m_hasRed; }
    [[nodiscard]] int playerMaxChem() const { return m_playerMaxChem; }
    [[nodiscard]] int stringLinkNum() const { return m_stringLinkNum; }
    void setPlayerChem(int value);
    void setHasRed(int value);
    void setPlayerMaxChem(int value);
    void setStringLinkNum(int value);
    // the position-similarity lists of the chemistry rules, which setChem asks
    [[nodiscard]] static QStringList verySimilarPositions();
    [[nodiscard]] static QStringList someSimilarPositions();
    [[nodiscard]] LoadMyPlayerImages *images() const { return m_images; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void playerIdChanged();
    void compactChanged();
    void autoLoadChanged();
    void squadChanged();
    // A player was placed in a squad slot: the card hides the slot's position label.
    void slotFilled();
    void labelsChanged();
    void looksChanged();
    void newPlayerChanged();
    void playerChanged();
    void chemistryChanged();

private:
    void showBadge(const QString &text);
    void setLabel(int index, const QString &text);

    QString m_playerId;
    bool m_compact = false;
    bool m_autoLoad = false;
    bool m_squad = false;
    bool m_complete = false;
    std::array<QString, 9> m_labels; // name, rating, position, six stats
    QString m_background;
    QColor m_textColor;
    QColor m_lineColor;
    bool m_newPlayerVisible = false;
    QString m_newPlayerText;

    QString m_Name;
    QString m_Rating;
    QString m_Position;
    QString m_Nation;
    QString m_Club;
    QString m_League;
    int m_cardWorth = 0;
    int m_playerChem = 0;
    int m_hasRed = 0;
    int m_playerMaxChem = 0;
    int m_stringLinkNum = 0;
    queryResult m_currentPlayer;
    QString m_currentPlayerClass;
    LoadMyPlayerImages *m_images;
};
