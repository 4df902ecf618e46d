#pragma once
// The saved-pack screen "LoadSavedPack": the cards of the pack named by "choosenPack" appear one
// after another with the stored score. Showing them never touches the collection.
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>

class loadSelectedPack : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(LoadSelectedPack)
    Q_PROPERTY(QString selectedPackToLoad READ selectedPackToLoad NOTIFY packChanged)
    Q_PROPERTY(QStringList selectedPlayers READ selectedPlayers NOTIFY packChanged)
    // "SCORE:\n" and the stored score; keeps the text it was given when the pack is not found
    Q_PROPERTY(QString score READ score WRITE setScore NOTIFY scoreChanged)
    // false until the last card has started to appear
    Q_PROPERTY(bool touchable READ touchable NOTIFY touchableChanged)

public:
    explicit loadSelectedPack(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void loadPack();
    // The wait before card k is attached, in real milliseconds (0.2 s, plus 0.5 s per earlier card).
    Q_INVOKABLE [[nodiscard]] int appearDelay(int k) const;
    // Card k starts to fade in; after the last card the advert may show and the screen takes taps.
    Q_INVOKABLE void cardAppearing(int k);
    // A tap on a card: the screen shows it large.
    Q_INVOKABLE void openZoomPanel(const QString &playerId);

    [[nodiscard]] QString selectedPackToLoad() const { return m_selectedPackToLoad; }
    [[nodiscard]] QStringList selectedPlayers() const { return m_selectedPlayers; }
    [[nodiscard]] QString score() const { return m_score; }
    void setScore(const QString &text);
    [[nodiscard]] bool touchable() const { return m_touchable; }

Q_SIGNALS:
    void packChanged();
    void scoreChanged();
    // Show this card large (the screen's zoom panel).
    void zoomRequested(const QString &playerId);
    void touchableChanged();

private:
    QString m_selectedPackToLoad;
    QStringList m_selectedPlayers;
    QString m_score;
    bool m_touchable = false;
};
