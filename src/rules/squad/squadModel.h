#pragma once
// One squad as the screens show it: the formation template, its eleven slots (name, position code,
// place on the pitch), the player standing in each slot with what the rules need of him, the kind
// of every link line, and every card's chemistry. The squad editor, the challenge screen and the
// match preparation bind their slots, lines and gauges to it; a change goes in here and the
// rating and chemistry are worked out from it.
//
// A challenge layout may lock slots: a locked slot shows the locked card look, takes no player
// and counts for nothing.
//
// The link kinds follow the players at once, except before the template has faded in: until the
// screen says so (linesActive) every line is of kind none, as the painter draws them red.
#include "rules/squad/formationTemplate.h"
#include "rules/squad/squadChemistry.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The player of one slot, with the fields of his row that the rules read.
struct squadPlayer
{
    QString playerId;        // empty for an empty slot
    bool hasRow = false;     // false when the id has no row in the catalogue
    QString name;            // the player's name (a challenge may ask for a card by name)
    QString rating;          // as the row holds it
    QString position;
    QString clubId;
    QString leagueId;
    QString nationId;
    QString classWorth;
};

class squadModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString formationName READ formationName NOTIFY formationChanged)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY formationChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY formationChanged)
    // The kind of every line in line order: 0 none, 1 weak, 2 strong.
    Q_PROPERTY(QVariantList linkKinds READ linkKinds NOTIFY linksChanged)
    // False from the placing of a template until it has faded in; lines stay of kind none meanwhile.
    Q_PROPERTY(bool linesActive READ linesActive WRITE setLinesActive NOTIFY linesActiveChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY playersChanged)

public:
    enum roles {
        NameRole = Qt::UserRole + 1, PositionRole, XRole, YRole, SlotIndexRole, PlayerIdRole, HasPlayerRole,
        PlayerChemRole, PlayerMaxChemRole, HasRedRole, StringLinkNumRole, LockedRole
    };
    Q_ENUM(roles)

    explicit squadModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Places a template: every slot empty, every line of kind none until the template is active.
    void setFormation(const formationTemplate &formation, const QString &name);
    [[nodiscard]] const formationTemplate &formation() const { return m_formation; }
    [[nodiscard]] QString formationName() const { return m_formationName; }

    // Puts a player into a slot: his row is read from the catalogue, his position fit for the
    // slot's position worked out. An empty id empties the slot; a locked slot stays empty.
    Q_INVOKABLE void setPlayer(int slot, const QString &playerId);
    // Puts a player whose row the caller already has (tests, the benchmark, opponents).
    void setPlayer(int slot, const squadPlayer &player);
    Q_INVOKABLE void clearPlayer(int slot);
    // Fills the slots in order from a list of ids (a saved squad's player0 to player10); an empty
    // entry leaves its slot as it is.
    void fill(const QStringList &playerIds);

    [[nodiscard]] int slotCount() const { return int(m_formation.playerSlots.size()); }
    Q_INVOKABLE [[nodiscard]] QString slotName(int slot) const;
    Q_INVOKABLE [[nodiscard]] QString slotPosition(int slot) const;
    Q_INVOKABLE [[nodiscard]] QPointF slotPoint(int slot) const;
    Q_INVOKABLE [[nodiscard]] QString playerId(int slot) const;
    // True for a slot of a challenge layout that takes no player.
    Q_INVOKABLE [[nodiscard]] bool isLocked(int slot) const;
    Q_INVOKABLE [[nodiscard]] int indexOfSlot(const QString &slotName) const;
    [[nodiscard]] squadPlayer player(int slot) const;
    [[nodiscard]] chemCard card(int slot) const;
    // The ids of the eleven slots in slot order, empty texts for empty slots.
    [[nodiscard]] QStringList playerIds() const;
    // True when some slot holds that card.
    Q_INVOKABLE [[nodiscard]] bool contains(const QString &playerId) const;
    [[nodiscard]] bool isEmpty() const;

    // The lines: the two slots each joins, and the kind it was last given.
    [[nodiscard]] int lineCount() const { return int(m_formation.links.size()); }
    Q_INVOKABLE [[nodiscard]] int lineStart(int line) const;
    Q_INVOKABLE [[nodiscard]] int lineEnd(int line) const;
    [[nodiscard]] const QList<linkKind> &kinds() const { return m_kinds; }
    [[nodiscard]] QVariantList linkKinds() const;
    [[nodiscard]] bool linesActive() const { return m_linesActive; }
    void setLinesActive(bool active);

    // The squad rating of the slots as they stand.
    [[nodiscard]] int rating() const;
    // The chemistry pass over the slots and the kinds the lines have now: rewrites every card's
    // chemistry and returns the squad chemistry before the cap.
    int chemistryPass();

    // How many times the link kinds were worked out (the benchmark reads it).
    [[nodiscard]] int linkEvaluations() const { return m_linkEvaluations; }

Q_SIGNALS:
    void formationChanged();
    void playersChanged();
    void linksChanged();
    void linesActiveChanged();
    // The player of a slot changed.
    void slotChanged(int slot);

private:
    [[nodiscard]] static chemPlayer chemOf(const squadPlayer &player);
    void evaluateLinks();
    void slotUpdated(int slot);

    formationTemplate m_formation;
    QString m_formationName;
    QList<squadPlayer> m_players;
    QList<chemCard> m_cards;
    QList<linkKind> m_kinds;
    bool m_linesActive = false;
    int m_linkEvaluations = 0;
};
