/*
 * Keeps one squad as a list model with a row per slot, and keeps players, cards and link kinds in
 * step with the formation. setFormation sizes all the lists, so it has to come before any player
 * is placed; m_players and m_cards are indexed by slot and m_kinds by line. Placing or clearing a
 * player runs through slotUpdated, which works out the links again and then tells the views. Card
 * chemistry does not follow by itself: chemistryPass has to be called after a change and uses the
 * kinds stored at that moment. The rating is computed anew on each call.
 */
#include "rules/squad/squadModel.h"

#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"
#include "rules/squad/squadRules.h"

squadModel::squadModel(QObject *parent) : QAbstractListModel(parent) {}

int squadModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which would be one of the slots, has no rows below it.
    return parent.isValid() ? 0 : slotCount();
}

QVariant squadModel::data(const QModelIndex &index, int role) const
{
    // The range check also protects the lookups below, which index the slots, players and cards
    // with the same row.
    if (!index.isValid() || index.row() < 0 || index.row() >= slotCount())
        return {};
    const int i = index.row();
    const formationSlot &s = m_formation.playerSlots.at(i);
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return s.name;
    case PositionRole:
        return s.position;
    case XRole:
        return s.x;
    case YRole:
        return s.y;
    case SlotIndexRole:
        return i;
    case PlayerIdRole:
        return m_players.at(i).playerId;
    case HasPlayerRole:
        return m_players.at(i).hasRow;
    case PlayerChemRole:
        return m_cards.at(i).playerChem;
    case PlayerMaxChemRole:
        return m_cards.at(i).playerMaxChem;
    case HasRedRole:
        return m_cards.at(i).hasRed;
    case StringLinkNumRole:
        return m_cards.at(i).stringLinkNum;
    case LockedRole:
        return s.locked;
    default:
        return {};
    }
}

// The coordinates are called px and py because a QML item has its own x and y, which a delegate
// would otherwise confuse with them.
QHash<int, QByteArray> squadModel::roleNames() const
{
    return {{NameRole, "name"},           {PositionRole, "position"},       {XRole, "px"},
            {YRole, "py"},                {SlotIndexRole, "slotIndex"},     {PlayerIdRole, "playerId"},
            {HasPlayerRole, "hasPlayer"}, {PlayerChemRole, "playerChem"},   {PlayerMaxChemRole, "playerMaxChem"},
            {HasRedRole, "hasRed"},       {StringLinkNumRole, "stringLinkNum"}, {LockedRole, "locked"}};
}

void squadModel::setFormation(const formationTemplate &formation, const QString &name)
{
    beginResetModel();
    m_formation = formation;
    // a line is drawn only between two slots that exist, and there are at most 23 of them
    m_formation.links.clear();
    for (const formationLink &pair : formation.links) {
        if (m_formation.links.size() >= formationTemplate::maxLinks)
            break;
        if (pair.object1 < 0 || pair.object2 < 0 || pair.object1 >= formation.playerSlots.size()
            || pair.object2 >= formation.playerSlots.size())
            continue;
        // Only kept lines count towards the limit. Line numbers in lineStart, lineEnd and
        // linkKinds refer to this filtered list, so after a skipped pair they differ from those of
        // the template passed in.
        m_formation.links.append(pair);
    }
    m_formationName = name;
    m_players = QList<squadPlayer>(formation.playerSlots.size());
    m_cards = QList<chemCard>(formation.playerSlots.size());
    // Sized by the filtered links rather than those of the argument, so that kinds and lines stay
    // parallel.
    m_kinds = QList<linkKind>(m_formation.links.size(), linkKind::none);
    const bool wasActive = m_linesActive;
    m_linesActive = false;
    endResetModel();
    // The signals wait until the reset has ended, so whoever reacts to them reads the new slots,
    // players and lines together.
    Q_EMIT formationChanged();
    Q_EMIT playersChanged();
    Q_EMIT linksChanged();
    if (wasActive)
        Q_EMIT linesActiveChanged();
}

void squadModel::setPlayer(int slot, const QString &playerId)
{
    if (slot < 0 || slot >= slotCount() || isLocked(slot))
        return;
    if (playerId.isEmpty()) {
        clearPlayer(slot);
        return;
    }
    squadPlayer player;
    player.playerId = playerId;
    // The guards above come first, so a locked or invalid slot causes no query. An id without a
    // row is still placed, with hasRow false: the slot counts as filled but links with nobody.
    const queryResult rows = playerController::loadPlayer(playerId);
    if (!rows.empty()) {
        const playerRow row = playerRow::fromRow(rows.front());
        player.hasRow = true;
        player.name = row.name;
        player.rating = row.rating;
        player.position = row.position;
        player.clubId = row.clubId;
        player.leagueId = row.leagueId;
        player.nationId = row.nationId;
        player.classWorth = row.classWorth;
    }
    setPlayer(slot, player);
}

void squadModel::setPlayer(int slot, const squadPlayer &player)
{
    // Checked again because this overload is also called directly, without passing through the one
    // that takes an id.
    if (slot < 0 || slot >= slotCount() || isLocked(slot))
        return;
    if (player.playerId.isEmpty()) {
        clearPlayer(slot);
        return;
    }
    // A card that already stands in another slot is not refused here; contains lets a caller ask
    // beforehand.
    m_players[slot] = player;
    // the fit of the placed card for the slot's position; the pass keeps it until the slot changes
    m_cards[slot].playerChem = squadChemistry::setChem(m_formation.playerSlots.at(slot).position, player.position);
    slotUpdated(slot);
}

void squadModel::clearPlayer(int slot)
{
    if (slot < 0 || slot >= slotCount())
        return;
    m_players[slot] = squadPlayer();
    // The whole card is reset, so this slot shows 0 at once, while the cards linked to it keep
    // their values until the next chemistryPass.
    m_cards[slot] = chemCard();
    slotUpdated(slot);
}

void squadModel::fill(const QStringList &playerIds)
{
    // Each id goes through setPlayer, so locked slots are passed over and the links are worked out
    // once per placed card. Ids beyond the last slot are ignored.
    for (int i = 0; i < slotCount() && i < playerIds.size(); ++i)
        if (!playerIds.at(i).isEmpty())
            setPlayer(i, playerIds.at(i));
}

void squadModel::slotUpdated(int slot)
{
    // The links come first, so that receivers of the signals below already read the new kinds.
    // Without a role list, dataChanged stands for all roles of the row.
    evaluateLinks();
    const QModelIndex at = index(slot);
    Q_EMIT dataChanged(at, at);
    Q_EMIT playersChanged();
    Q_EMIT slotChanged(slot);
}

QString squadModel::slotName(int slot) const
{
    return slot >= 0 && slot < slotCount() ? m_formation.playerSlots.at(slot).name : QString();
}

QString squadModel::slotPosition(int slot) const
{
    return slot >= 0 && slot < slotCount() ? m_formation.playerSlots.at(slot).position : QString();
}

QPointF squadModel::slotPoint(int slot) const
{
    // An invalid slot gives the point (0, 0), which cannot be told from a slot placed there.
    if (slot < 0 || slot >= slotCount())
        return {};
    return {m_formation.playerSlots.at(slot).x, m_formation.playerSlots.at(slot).y};
}

QString squadModel::playerId(int slot) const
{
    return slot >= 0 && slot < slotCount() ? m_players.at(slot).playerId : QString();
}

bool squadModel::isLocked(int slot) const
{
    // An invalid slot is reported as not locked, so callers that go on to use the slot check its
    // range as well.
    return slot >= 0 && slot < slotCount() && m_formation.playerSlots.at(slot).locked;
}

int squadModel::indexOfSlot(const QString &slotName) const
{
    return m_formation.slotIndex(slotName);
}

squadPlayer squadModel::player(int slot) const
{
    return slot >= 0 && slot < slotCount() ? m_players.at(slot) : squadPlayer();
}

chemCard squadModel::card(int slot) const
{
    return slot >= 0 && slot < slotCount() ? m_cards.at(slot) : chemCard();
}

// Empty slots keep their place in the list, so fill can put the ids back into the same slots of an
// empty squad.
QStringList squadModel::playerIds() const
{
    QStringList ids;
    ids.reserve(m_players.size());
    for (const squadPlayer &p : m_players)
        ids.append(p.playerId);
    return ids;
}

bool squadModel::contains(const QString &playerId) const
{
    // Without this test an empty id would match the first empty slot and be reported as present.
    if (playerId.isEmpty())
        return false;
    for (const squadPlayer &p : m_players)
        if (p.playerId == playerId)
            return true;
    return false;
}

bool squadModel::isEmpty() const
{
    // A slot whose id has no row in the catalogue still counts as filled.
    for (const squadPlayer &p : m_players)
        if (!p.playerId.isEmpty())
            return false;
    return true;
}

int squadModel::lineStart(int line) const
{
    // -1 marks an invalid line; for a valid one the result is an existing slot, since setFormation
    // dropped the other pairs.
    return line >= 0 && line < lineCount() ? m_formation.links.at(line).object1 : -1;
}

int squadModel::lineEnd(int line) const
{
    return line >= 0 && line < lineCount() ? m_formation.links.at(line).object2 : -1;
}

QVariantList squadModel::linkKinds() const
{
    QVariantList list;
    list.reserve(m_kinds.size());
    // The numbers passed on are the positions in the linkKind enumeration, so reordering it would
    // change what the readers of this property get.
    for (linkKind kind : m_kinds)
        list.append(int(kind));
    return list;
}

void squadModel::setLinesActive(bool active)
{
    if (m_linesActive == active)
        return;
    m_linesActive = active;
    // Sent before the kinds are worked out: a receiver still sees the old ones here and learns of
    // new ones through linksChanged.
    Q_EMIT linesActiveChanged();
    evaluateLinks();
}

// The id is kept even without a row. setChemistry therefore sees the slot as filled, and a broken
// link to it can still cost the card at the other end a strong link or the penalty.
chemPlayer squadModel::chemOf(const squadPlayer &player)
{
    chemPlayer c;
    c.playerId = player.playerId;
    if (!player.hasRow)
        return c; // an id without a row is a slot with nobody to link
    c.position = player.position;
    c.clubId = player.clubId;
    c.leagueId = player.leagueId;
    c.nationId = player.nationId;
    return c;
}

// The slot numbers need no check here, because setFormation kept only lines whose two ends exist.
// While the lines are inactive every kind is none, whoever stands in the slots.
void squadModel::evaluateLinks()
{
    QList<linkKind> next;
    next.reserve(m_formation.links.size());
    for (const formationLink &pair : std::as_const(m_formation.links))
        next.append(m_linesActive ? squadChemistry::getLinkKind(chemOf(m_players.at(pair.object1)), chemOf(m_players.at(pair.object2)))
                                  : linkKind::none);
    ++m_linkEvaluations;
    // linksChanged is sent only for a real difference, but the counter above also includes
    // evaluations that changed nothing.
    if (next == m_kinds)
        return;
    m_kinds = next;
    Q_EMIT linksChanged();
}

int squadModel::rating() const
{
    QStringList ratings;
    ratings.reserve(m_players.size());
    // A slot without a row adds an empty text instead of being skipped, so the list keeps one
    // entry per slot.
    for (const squadPlayer &p : m_players)
        ratings.append(p.hasRow ? p.rating : QString());
    return squadRules::setRating(0, ratings);
}

int squadModel::chemistryPass()
{
    QList<chemPlayer> players;
    players.reserve(m_players.size());
    for (const squadPlayer &p : std::as_const(m_players))
        players.append(chemOf(p));
    // The pass rewrites m_cards in place. Before the lines are active all kinds are none and a
    // card with a line gets just its fit: eleven such cards with fit 3 give 33.
    const int chemistry = squadChemistry::setChemistry(0, players, m_formation.links, m_kinds, m_cards, true);
    // PlayerChemRole is left out because the pass does not change the fit. Without slots there is
    // no row to report.
    if (slotCount() > 0)
        Q_EMIT dataChanged(index(0), index(slotCount() - 1),
                           {PlayerMaxChemRole, HasRedRole, StringLinkNumRole});
    return chemistry;
}
