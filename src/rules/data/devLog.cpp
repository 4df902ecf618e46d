/*
 * Defines the logging categories that the header declares; each needs exactly one definition, or
 * the program does not link.
 */
#include "rules/data/devLog.h"

Q_LOGGING_CATEGORY(lcData, "zembra.data")
Q_LOGGING_CATEGORY(lcCards, "zembra.cards")
Q_LOGGING_CATEGORY(lcPacks, "zembra.packs")
Q_LOGGING_CATEGORY(lcClub, "zembra.club")
Q_LOGGING_CATEGORY(lcSquad, "zembra.squad")
Q_LOGGING_CATEGORY(lcChallenges, "zembra.challenges")
Q_LOGGING_CATEGORY(lcMatch, "zembra.match")
Q_LOGGING_CATEGORY(lcShell, "zembra.shell")
Q_LOGGING_CATEGORY(lcAds, "zembra.ads")
