/*
 * Passes a squad's line data on to the view and keeps no copy of it. The squad's signals are
 * forwarded as this object's own, and each getter then asks the squad afresh. Once the squad is
 * gone the QPointer is null, and the getters fall back to -1, false, 0 or an empty list.
 */
#include "screens/squad/LineRendererScript.h"

LineRendererScript::LineRendererScript(squadModel *squad, QObject *parent) : QObject(parent), m_squad(squad)
{
    if (!squad)
        return;
    connect(squad, &squadModel::linesActiveChanged, this, &LineRendererScript::activeChanged);
    connect(squad, &squadModel::formationChanged, this, &LineRendererScript::linesChanged);
    connect(squad, &squadModel::linksChanged, this, &LineRendererScript::coloursChanged);
}

QColor LineRendererScript::toColor(const linkColour &colour)
{
    // Channels are fractions, not bytes: 1.0 is full strength, where a byte would say 255.
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

QColor LineRendererScript::orangeColour()
{
    return toColor(squadChemistry::orange);
}

int LineRendererScript::object1(int line) const
{
    return m_squad ? m_squad->lineStart(line) : -1;
}

int LineRendererScript::object2(int line) const
{
    return m_squad ? m_squad->lineEnd(line) : -1;
}

bool LineRendererScript::active() const
{
    return m_squad && m_squad->linesActive();
}

void LineRendererScript::setActive(bool value)
{
    if (m_squad)
        m_squad->setLinesActive(value);
}

int LineRendererScript::lineCount() const
{
    return m_squad ? m_squad->lineCount() : 0;
}

QVariantList LineRendererScript::colours() const
{
    QVariantList list;
    if (!m_squad)
        return list;
    list.reserve(m_squad->lineCount());
    // Keeps the order of kinds(), so entry n colours line n.
    for (linkKind kind : m_squad->kinds())
        list.append(toColor(squadChemistry::colourOf(kind)));
    return list;
}

int LineRendererScript::evaluations() const
{
    return m_squad ? m_squad->linkEvaluations() : 0;
}
