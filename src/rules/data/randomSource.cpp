/*
 * Serves random numbers from an installed source or, without one, from a seeded generator first
 * created from the clock. seed changes only that generator, even while another source is
 * installed.
 */
#include "rules/data/randomSource.h"

#include <QDateTime>

namespace {
seededRandom &gameRandom()
{
    static seededRandom source{std::uint64_t(QDateTime::currentMSecsSinceEpoch())};
    return source;
}
randomSource *&current()
{
    static randomSource *source = nullptr;
    return source;
}
} // namespace

randomSource &randomSource::instance()
{
    return current() ? *current() : gameRandom();
}

void randomSource::setInstance(randomSource *source)
{
    // Only the pointer is kept: the source must outlive its use, or be replaced before it is
    // destroyed.
    current() = source;
}

void randomSource::seed(std::uint64_t value)
{
    gameRandom().reseed(value);
}

seededRandom::seededRandom(std::uint64_t seed)
{
    reseed(seed);
}

void seededRandom::reseed(std::uint64_t seed)
{
    m_rules.seed(seed);
    // The changed seed keeps the two streams from running in step.
    m_sql.seed(seed ^ 0x9e3779b97f4a7c15ULL);
}

int seededRandom::range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // Widened before subtracting, because the distance between two ints can overflow int.
    const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - std::int64_t(min));
    // rejection sampling: drop the top values that would make the low ones likelier
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t value = m_rules();
    // limit is a multiple of span; for a span of 10 the top six 64-bit values are drawn again.
    while (value >= limit)
        value = m_rules();
    return int(std::int64_t(min) + std::int64_t(value % span));
}

qint64 seededRandom::sqlRandom()
{
    return qint64(m_sql());
}
