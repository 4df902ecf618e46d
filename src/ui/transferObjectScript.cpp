/*
 * Keeps one list of selected players for the whole run, reached through Instance or create and
 * registered with survivors under "transferObject". Replacing or emptying the list also resets the
 * pending id, so setPendingId has to come after setSelectedPlayers.
 */
#include "ui/transferObjectScript.h"

#include "ui/survivors.h"

transferObjectScript::transferObjectScript(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("transferObject"));
}

transferObjectScript *transferObjectScript::Instance()
{
    // The static initializer runs once, so the carrier is registered once, on first use.
    static transferObjectScript *carrier = [] {
        auto *created = new transferObjectScript;
        survivors::add(QStringLiteral("transferObject"), created);
        return created;
    }();
    return carrier;
}

transferObjectScript *transferObjectScript::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(Instance(), QJSEngine::CppOwnership);
    return Instance();
}

void transferObjectScript::setSelectedPlayers(const QStringList &selectedList)
{
    m_selectedPlayers.clear();
    m_selectedPlayers.append(selectedList);
    m_pendingId = 0;
    Q_EMIT selectedPlayersChanged();
}

void transferObjectScript::deleteSelectedPlayers()
{
    m_selectedPlayers.clear();
    m_pendingId = 0;
    Q_EMIT selectedPlayersChanged();
}
