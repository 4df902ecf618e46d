#pragma once
// The results screen: takes the pack's cards and the id of its pending record from the carrier of
// selected players, puts every card of that record into the collection, counts the pack's score for the high score and clears the pack's pending
// record in one transaction (the answer says which cards are new), adds up the pack score as the
// cards appear, shows the high score once the last one has, saves
// the pack by name and leads on to the next pack.
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>

class loadPlayerImageFull : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(LoadPlayerImageFull)

    Q_PROPERTY(QStringList selectedPlayers READ selectedPlayers NOTIFY playersChanged)
    // One flag per card: true when the collection did not hold it before this pack.
    Q_PROPERTY(QVariantList newCards READ newCards NOTIFY playersChanged)
    Q_PROPERTY(int fullScore READ fullScore NOTIFY scoreChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY scoreChanged)
    Q_PROPERTY(QString highScoreText READ highScoreText NOTIFY highScoreChanged)
    Q_PROPERTY(int cardsShown READ cardsShown NOTIFY scoreChanged)
    // "Next" and "Save" are usable once the last card has appeared, or at once when no card will.
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY buttonsEnabledChanged)

public:
    explicit loadPlayerImageFull(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    // Card k starts to fade in: its worth joins the score.
    Q_INVOKABLE void cardAppearing(int k);
    // Half a second after the last card's fade began: the advertisement after the sixth opening,
    // the buttons, the high score.
    Q_INVOKABLE void lastCardShown();
    Q_INVOKABLE void checkHighScore();
    // The save dialog's confirm: true when the pack was saved (the dialog may close).
    Q_INVOKABLE bool savePackDialog(const QString &typedName);
    // "Next": another regular pack of the same kind, or back to the store.
    Q_INVOKABLE void NewGame();
    Q_INVOKABLE [[nodiscard]] static bool ConsistsOfWhiteSpace(const QString &s);
    // The screen Next leads to after pack `packId` (opened from the inventory or not).
    [[nodiscard]] static QString nextScreen(const QString &packId, bool fromInventory);

    [[nodiscard]] QStringList selectedPlayers() const { return m_selectedPlayers; }
    [[nodiscard]] QVariantList newCards() const { return m_newCards; }
    [[nodiscard]] int fullScore() const { return m_fullScore; }
    [[nodiscard]] QString scoreText() const;
    [[nodiscard]] QString highScoreText() const { return m_highScoreText; }
    [[nodiscard]] int cardsShown() const { return m_cardsShown; }
    [[nodiscard]] bool buttonsEnabled() const { return m_buttonsEnabled; }

Q_SIGNALS:
    void playersChanged();
    void scoreChanged();
    void highScoreChanged();
    void buttonsEnabledChanged();

private:
    void deliverCards();
    void clearCards();
    void showHighScore(int value);

    QStringList m_selectedPlayers;
    QVariantList m_newCards;
    QList<int> m_worths;
    QList<bool> m_counted;
    int m_fullScore = 0;
    int m_cardsShown = 0;
    QString m_highScoreText;
    bool m_buttonsEnabled = false;
    qint64 m_pendingId = 0;    // the torn pack's record (pendingPack.h), 0 for none
    QString m_packId;          // the pack these cards came from
    bool m_fromInventory = false;
    bool m_finished = false;
};
