#include "scriptedRandom.h"

scriptedRandom::~scriptedRandom()
{
    if (m_installed)
        randomSource::setInstance(nullptr);
}

void scriptedRandom::install()
{
    randomSource::setInstance(this);
    m_installed = true;
}

int scriptedRandom::range(int min, int maxExclusive)
{
    ++m_drawn;
    m_ranges << QStringLiteral("%1..%2").arg(min).arg(maxExclusive);
    if (m_script.isEmpty()) {
        m_faults << QStringLiteral("draw %1 (%2..%3) past the end of the script").arg(m_drawn).arg(min).arg(maxExclusive);
        return min;
    }
    const int value = m_script.takeFirst();
    if (value < min || value >= maxExclusive) {
        m_faults << QStringLiteral("draw %1: %2 is outside %3..%4").arg(m_drawn).arg(value).arg(min).arg(maxExclusive);
        return min;
    }
    return value;
}

qint64 scriptedRandom::sqlRandom()
{
    // a fixed linear congruential stream: SQLite's picks repeat from run to run
    // (in unsigned arithmetic, where the wrap-around is defined; the stream is the same)
    m_sqlState = qint64(quint64(m_sqlState) * 6364136223846793005ULL + 1442695040888963407ULL);
    return m_sqlState;
}
