#pragma once
// The player's collection as the saved file holds it, read straight from the file (card id ->
// copies), for tests that check what a grant, a recovery or a kill left behind.
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/sqliteDb.h"

#include <QString>
#include <map>

namespace savedFiles {
inline std::map<QString, qint64> collection()
{
    sqlConnection raw(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readOnly);
    sqlStatement s(raw, "SELECT playerName, count FROM savedPlayers");
    std::map<QString, qint64> cards;
    while (s.step())
        cards[s.text(0)] = s.integer(1);
    return cards;
}
} // namespace savedFiles
