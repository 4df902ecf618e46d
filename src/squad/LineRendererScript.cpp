/*
 * Keeps the link lines of one formation coloured by comparing the players in the two slots each
 * line joins. setLines stores the slots and the valid pairs and subscribes to the slots' card
 * loaders; evaluate then recolours after a player change or a switch of the active flag. Slots,
 * pairs and colours are parallel lists: a pair holds indices into the slots, and colour i belongs
 * to pair i.
 */
#include "squad/LineRendererScript.h"

#include "cards/cardLoader.h"

LineRendererScript::LineRendererScript(QObject *parent) : QObject(parent) {}

QColor LineRendererScript::toColor(const linkColour &colour)
{
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

QColor LineRendererScript::orangeColour()
{
    return toColor(squadChemistry::orange);
}

// Stops early in two cases: without a loader every field keeps its default, and without a loaded
// player only the id is filled in.
chemPlayer LineRendererScript::playerOf(QQuickItem *slotItem)
{
    chemPlayer player;
    auto *loader = slotItem ? slotItem->property("loader").value<cardLoader *>() : nullptr;
    if (!loader)
        return player;
    player.playerId = loader->playerId();
    if (!loader->hasPlayer())
        return player; // an id without a row is a slot with nobody to link
    player.position = loader->Position();
    // the ids the card hands to its picture loader are the ones links compare
    player.clubId = loader->images()->playerClubId();
    player.leagueId = loader->images()->playerLeagueId();
    player.nationId = loader->images()->playerNationId();
    return player;
}

void LineRendererScript::setLines(const QList<QQuickItem *> &slotItems, const QList<formationLink> &pairs)
{
    // The old loaders may outlive this call, so their connections are cut first; otherwise they
    // would go on triggering evaluate for lines they no longer belong to.
    for (const QPointer<QQuickItem> &slot : std::as_const(m_slots))
        if (slot)
            if (auto *loader = slot->property("loader").value<cardLoader *>())
                disconnect(loader, nullptr, this, nullptr);
    m_slots.clear();
    for (QQuickItem *slot : slotItems)
        m_slots.append(slot);
    m_links.clear();
    for (const formationLink &pair : pairs) {
        if (m_links.size() >= formationTemplate::maxLinks)
            break;
        // A pair is dropped when either index lies outside the slot list: with 11 slots, the pair
        // 3 and 11 is skipped because the last index is 10.
        if (pair.object1 < 0 || pair.object2 < 0 || pair.object1 >= slotItems.size() || pair.object2 >= slotItems.size())
            continue;
        m_links.append(pair);
    }
    m_colours = QList<linkColour>(m_links.size(), squadChemistry::red);
    // a new player in a slot recolours its lines
    for (QQuickItem *slot : slotItems)
        if (auto *loader = slot ? slot->property("loader").value<cardLoader *>() : nullptr)
            connect(loader, &cardLoader::playerChanged, this, &LineRendererScript::evaluate);
    // Both signals go out before evaluate, which stays silent when the result is still all red.
    Q_EMIT linesChanged();
    Q_EMIT coloursChanged();
    evaluate();
}

QQuickItem *LineRendererScript::object1(int line) const
{
    if (line < 0 || line >= m_links.size())
        return nullptr;
    // A slot destroyed since setLines reads as null here, because the list holds guarded pointers.
    return m_slots.value(m_links.at(line).object1);
}

QQuickItem *LineRendererScript::object2(int line) const
{
    if (line < 0 || line >= m_links.size())
        return nullptr;
    return m_slots.value(m_links.at(line).object2);
}

void LineRendererScript::evaluate()
{
    QList<linkColour> next;
    next.reserve(m_links.size());
    for (const formationLink &pair : std::as_const(m_links)) {
        if (!m_active) {
            next.append(squadChemistry::red);
            continue;
        }
        const chemPlayer a = playerOf(m_slots.value(pair.object1));
        const chemPlayer b = playerOf(m_slots.value(pair.object2));
        next.append(squadChemistry::colourOf(squadChemistry::getLinkKind(a, b)));
    }
    // Counts every pass, including one that changes no colour and so emits nothing.
    ++m_evaluations;
    bool same = next.size() == m_colours.size();
    for (qsizetype i = 0; same && i < next.size(); ++i)
        same = squadChemistry::sameColour(next.at(i), m_colours.at(i));
    if (same)
        return;
    m_colours = next;
    Q_EMIT coloursChanged();
}

void LineRendererScript::setActive(bool value)
{
    if (m_active == value)
        return;
    m_active = value;
    Q_EMIT activeChanged();
    evaluate();
}

QVariantList LineRendererScript::colours() const
{
    QVariantList list;
    list.reserve(m_colours.size());
    for (const linkColour &c : m_colours)
        list.append(toColor(c));
    return list;
}

// Derived from the stored colours, not from the players, so while inactive every line counts as
// red.
QList<linkKind> LineRendererScript::kinds() const
{
    QList<linkKind> list;
    list.reserve(m_colours.size());
    for (const linkColour &c : m_colours)
        list.append(squadChemistry::kindOfColour(c, squadChemistry::orange));
    return list;
}
