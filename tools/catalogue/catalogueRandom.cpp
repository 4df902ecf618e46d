/*
 * Turns raw engine values into ranges, percentage chances and weighted picks, all through below(),
 * which avoids the skew of a plain modulo.
 */
#include "catalogueRandom.h"

#include <limits>

std::uint64_t catalogueRandom::below(std::uint64_t bound)
{
    if (bound <= 1)
        return 0;
    // Reject the top slice of the engine's range that would favour small results.
    const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    // A multiple of bound, so every remainder is equally likely; for bound 100 the top 16 values
    // are redrawn.
    const std::uint64_t limit = top - (top % bound);
    for (;;) {
        const std::uint64_t value = m_engine();
        if (value < limit)
            return value % bound;
    }
}

int catalogueRandom::between(int low, int high)
{
    if (high <= low)
        return low;
    return low + int(below(std::uint64_t(high - low) + 1));
}

bool catalogueRandom::chance(int percent)
{
    return int(below(100)) < percent;
}

// Weights {3, 0, 2} give index 0 for rolls 0 to 2 and index 2 for 3 and 4.
std::size_t catalogueRandom::weighted(const std::vector<int> &weights)
{
    long long total = 0;
    for (int w : weights)
        total += w > 0 ? w : 0;
    if (total <= 0)
        return 0;
    long long roll = (long long)below(std::uint64_t(total));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        if (roll < weights[i])
            return i;
        roll -= weights[i];
    }
    return weights.size() - 1;
}
