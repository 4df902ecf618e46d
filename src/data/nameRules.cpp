#include "data/nameRules.h"

bool nameRules::ConsistsOfWhiteSpace(const QString &s)
{
    for (const QChar c : s)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}
