#pragma once
// The query and the result strip of the player search. A search reads the five filters, asks the
// collection for the matching cards best class worth first, and shows them ten at a time in a
// horizontal strip; scrolling near the end loads ten more. Cards already in the squad are never
// offered. The strip is this object's list of player ids (a model for the view).
#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <QStringList>

#include "ui/panelControl.h"
#include "screens/squad/playerChooserScript.h"
#include "rules/squad/playerSearch.h"
#include "rules/squad/squadModel.h"

class FillSquadPlayerScroll : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FillSquadPlayerScroll)
    Q_PROPERTY(playerChooserScript *chooser READ chooser WRITE setChooser NOTIFY chooserChanged)
    // The squad being edited: its cards are never offered.
    Q_PROPERTY(squadModel *squad READ squad WRITE setSquad NOTIFY squadChanged)
    // The search panel's handle, closed by closePanel.
    Q_PROPERTY(panelControl *panel READ panel WRITE setPanel NOTIFY panelChanged)
    // Only cards owned more than once (the challenge screen).
    Q_PROPERTY(bool isSBC READ isSBC WRITE setIsSBC NOTIFY isSBCChanged)
    Q_PROPERTY(bool isFilling READ isFilling NOTIFY isFillingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString qualityToSelect READ qualityToSelect NOTIFY valuesChanged)
    Q_PROPERTY(QString clubId READ clubId NOTIFY valuesChanged)
    Q_PROPERTY(QString leagueId READ leagueId NOTIFY valuesChanged)
    Q_PROPERTY(QString nationId READ nationId NOTIFY valuesChanged)
    Q_PROPERTY(QString valuePosition READ valuePosition NOTIFY valuesChanged)

public:
    enum roles { PlayerIdRole = Qt::UserRole + 1, BatchIndexRole };
    static constexpr int batchSize = playerSearch::batchSize;

    explicit FillSquadPlayerScroll(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void SearchPlayers();
    Q_INVOKABLE void UpdatePlayerScroll();
    Q_INVOKABLE void UpdateNewLocation(int i);
    // The strip scrolled; position is the horizontal scroll position of its full range (0..1).
    Q_INVOKABLE void onScroll(double position);
    Q_INVOKABLE void clearCurrentResults();
    Q_INVOKABLE void closePanel();
    Q_INVOKABLE [[nodiscard]] QString playerAt(int row) const { return m_ids.value(row); }

    [[nodiscard]] playerChooserScript *chooser() const { return m_chooser; }
    void setChooser(playerChooserScript *chooser);
    [[nodiscard]] squadModel *squad() const { return m_squad; }
    void setSquad(squadModel *squad);
    [[nodiscard]] panelControl *panel() const { return m_panel; }
    void setPanel(panelControl *panel);
    [[nodiscard]] bool isSBC() const { return m_isSBC; }
    void setIsSBC(bool value);
    [[nodiscard]] bool isFilling() const { return m_isFilling; }
    [[nodiscard]] int count() const { return int(m_ids.size()); }
    [[nodiscard]] const QStringList &ids() const { return m_ids; }
    [[nodiscard]] QString qualityToSelect() const { return m_qualityToSelect; }
    [[nodiscard]] QString clubId() const { return m_clubId; }
    [[nodiscard]] QString leagueId() const { return m_leagueId; }
    [[nodiscard]] QString nationId() const { return m_nationId; }
    [[nodiscard]] QString valuePosition() const { return m_valuePosition; }

Q_SIGNALS:
    void chooserChanged();
    void squadChanged();
    void panelChanged();
    void isSBCChanged();
    void isFillingChanged();
    void countChanged();
    void valuesChanged();
    // The strip was emptied and goes back to its start.
    void resultsCleared();

private:
    void getDropdownValues();
    void setIsFilling(bool value);

    QPointer<playerChooserScript> m_chooser;
    QPointer<squadModel> m_squad;
    QPointer<panelControl> m_panel;
    bool m_isSBC = false;
    bool m_isFilling = true;
    QStringList m_ids;
    QStringList m_batchIndex;
    QString m_qualityToSelect = QStringLiteral("ANY");
    QString m_clubId = QStringLiteral("ANY");
    QString m_leagueId = QStringLiteral("ANY");
    QString m_nationId = QStringLiteral("ANY");
    QString m_valuePosition = QStringLiteral("ANY");
    QString m_valueQuality, m_valueNations, m_valueLeague, m_valueClub;
};
