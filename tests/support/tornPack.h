#pragma once
// A pack torn as the opening screen tears it and waiting for its results: the pending record holds
// its cards, and the carrier hands the results screen the cards and the record's id.
#include "rules/packs/pendingPack.h"
#include "ui/transferObjectScript.h"

#include <QString>
#include <QStringList>

namespace tornPack {
// Returns the pending record's id.
inline qint64 handOver(const QString &packId, const QStringList &cards, packOrigin origin = packOrigin::regular)
{
    const qint64 id = pendingPack::tear(packId, cards, origin);
    transferObjectScript::Instance()->setSelectedPlayers(cards);
    transferObjectScript::Instance()->setPendingId(id);
    return id;
}
} // namespace tornPack
