/*
 * Turns an item's name into a seed and the engine's 64-bit output into bounded draws.
 */
#include "artRandom.h"

artRandom artRandom::forItem(const QString &kind, const QString &id)
{
    // FNV-1a over the UTF-8 bytes of "kind/id": stable everywhere, unlike qHash.
    std::uint64_t h = 1469598103934665603ull;
    const QByteArray bytes = (kind + QLatin1Char('/') + id).toUtf8();
    for (const char c : bytes) {
        h ^= std::uint8_t(c);
        h *= 1099511628211ull;
    }
    return artRandom(h ^ 0x5a656d627261ull);
}

int artRandom::range(int low, int highExclusive)
{
    const std::uint64_t span = std::uint64_t(std::int64_t(highExclusive) - low);
    if (span <= 1)
        return low;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // With span 100 the limit ends in 600, a multiple of 100, and the 16 values from there up are
    // drawn again.
    std::uint64_t v = m_engine();
    while (v >= limit)
        v = m_engine();
    return low + int(v % span);
}

double artRandom::real(double low, double high)
{
    // The top 53 bits scaled by 2^-53 give 0 up to just below 1.
    const double unit = double(m_engine() >> 11) * (1.0 / 9007199254740992.0);
    return low + (high - low) * unit;
}
