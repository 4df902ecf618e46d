#pragma once
// Developer log categories, one per subsystem (enable with QT_LOGGING_RULES="zembra.*.debug=true").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcData)
Q_DECLARE_LOGGING_CATEGORY(lcCards)
Q_DECLARE_LOGGING_CATEGORY(lcPacks)
Q_DECLARE_LOGGING_CATEGORY(lcClub)
Q_DECLARE_LOGGING_CATEGORY(lcSquad)
Q_DECLARE_LOGGING_CATEGORY(lcChallenges)
Q_DECLARE_LOGGING_CATEGORY(lcMatch)
Q_DECLARE_LOGGING_CATEGORY(lcShell)
Q_DECLARE_LOGGING_CATEGORY(lcAds)
