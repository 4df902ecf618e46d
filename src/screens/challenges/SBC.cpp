/*
 * Keeps one challenge's objectives together with the latest judgement of the squad and publishes
 * both to the screen. setChallenge resets everything for a new layout, checkAllObjectives replaces
 * the judgement, and the checked signal makes bound counters and currentRows refresh. The rows of
 * the list panel are a separate snapshot, changed only through fillObjectivesScroll and
 * destroyObjectives.
 */
#include "screens/challenges/SBC.h"

#include "rules/challenges/challengeLayout.h"

#include <QVariantMap>

SBC::SBC(QObject *parent) : QObject(parent)
{
    objectivesCheck();
}

void SBC::setChallenge(const challengeLayout &layout)
{
    m_objectives = layout.objectives;
    m_rewardPlayer = layout.rewardPlayer;
    m_rewardCoins = layout.rewardCoins;
    m_rewardPack = layout.rewardPack;
    // placed and not yet judged: nothing is done
    m_judgement = sbcJudgement();
    // Rows still filled from the previous challenge must not outlive its objectives.
    destroyObjectives();
    Q_EMIT challengeChanged();
    objectivesCheck();
}

void SBC::checkAllObjectives(const QList<sbcPlayer> &players, int rating, int chemistry)
{
    m_judgement = sbcRules::checkAllObjectives(m_objectives, players, rating, chemistry);
    Q_EMIT checked();
}

void SBC::objectivesCheck()
{
    sbcRules::objectivesCheck(m_objectives, m_judgement);
    Q_EMIT checked();
}

void SBC::fillObjectivesScroll()
{
    m_rows = currentRows();
    Q_EMIT rowsChanged();
}

QVariantList SBC::currentRows() const
{
    // Built anew on each read, so it follows m_judgement where m_rows can lag behind.
    QVariantList rows;
    for (const sbcObjectiveRow &row : sbcRules::objectiveRows(m_objectives, m_judgement)) {
        QVariantMap map;
        map.insert(QStringLiteral("objective"), sbcObjectives::fieldName(row.objective));
        map.insert(QStringLiteral("title"), row.title);
        map.insert(QStringLiteral("requirement"), row.requirement);
        map.insert(QStringLiteral("current"), row.current);
        map.insert(QStringLiteral("done"), row.done);
        rows.append(map);
    }
    return rows;
}

void SBC::destroyObjectives()
{
    if (m_rows.isEmpty())
        return;
    m_rows.clear();
    Q_EMIT rowsChanged();
}

QString SBC::getWhereId(const QString &list, const QString &id)
{
    return sbcRules::getWhereId(list, id);
}
