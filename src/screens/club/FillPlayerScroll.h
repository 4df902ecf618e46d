#pragma once
// The owned cards of one class, screen "ShowMyPlayers": best first, ten a page, each with its
// copies; a page more when the list is scrolled near its end; a tap shows a card large. The list
// fades in with its first cards.
#include "ui/fadingList.h"

#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringListModel>

class FillPlayerScroll : public fadingList, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // the ids shown, in order (role "display")
    Q_PROPERTY(QStringListModel *cards READ cards CONSTANT)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownChanged)
    Q_PROPERTY(QString selectedCategory READ selectedCategory NOTIFY summaryChanged)
    Q_PROPERTY(QString percent READ percent NOTIFY summaryChanged)
    // the summary line in the game's colour markup, and as the rich text a label draws
    Q_PROPERTY(QString youHaveMarkup READ youHaveMarkup NOTIFY summaryChanged)
    Q_PROPERTY(QString youHave READ youHave NOTIFY summaryChanged)
    // true while no further page may be loaded
    Q_PROPERTY(bool isFilling READ isFilling NOTIFY isFillingChanged)

public:
    explicit FillPlayerScroll(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void UpdatePlayerScroll();
    // normalizedPosition: 1 at the top of the list, 0 at its end
    Q_INVOKABLE void onScroll(double normalizedPosition);
    Q_INVOKABLE void UpdateNewLocation();
    // A tap on a card: the screen shows it large.
    Q_INVOKABLE void openZoomPanel(const QString &playerId);

    [[nodiscard]] QStringListModel *cards() { return &m_cards; }
    [[nodiscard]] int shownCount() const { return m_cards.rowCount(); }
    [[nodiscard]] QString selectedCategory() const { return m_selectedCategory; }
    [[nodiscard]] QString percent() const { return m_percent; }
    [[nodiscard]] QString youHaveMarkup() const { return m_youHaveMarkup; }
    [[nodiscard]] QString youHave() const;
    [[nodiscard]] bool isFilling() const { return m_isFilling; }

Q_SIGNALS:
    void shownChanged();
    void summaryChanged();
    void isFillingChanged();
    // Show this card large (the screen's zoom panel).
    void zoomRequested(const QString &playerId);

private:
    void setFilling(bool value);
    QStringListModel m_cards;
    QString m_selectedCategory;
    QString m_percent;
    QString m_youHaveMarkup;
    bool m_isFilling = false;
};
