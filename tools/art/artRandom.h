#pragma once
// The one source of chance for the art generator. The engine's output is fixed by the C++ standard and
// the bounded draws are our own (no std distribution, whose results differ between libraries), so the
// pictures come out pixel for pixel the same on every machine. Every picture seeds its own generator
// from its kind and id, so the order in which pictures are drawn never changes them.
#include <QColor>
#include <QString>
#include <cstdint>
#include <random>
#include <vector>

class artRandom
{
public:
    explicit artRandom(std::uint64_t seed) : m_engine(seed) {}
    // A generator for one picture: the same kind and id give the same draws.
    static artRandom forItem(const QString &kind, const QString &id);

    // Uniform integer in [low, highExclusive); highExclusive must be greater than low.
    [[nodiscard]] int range(int low, int highExclusive);
    // Uniform real in [low, high).
    [[nodiscard]] double real(double low, double high);
    // True in `percent` draws out of 100.
    [[nodiscard]] bool chance(int percent) { return range(0, 100) < percent; }

    template <typename T>
    [[nodiscard]] const T &pick(const std::vector<T> &items)
    {
        return items[std::size_t(range(0, int(items.size())))];
    }

private:
    std::mt19937_64 m_engine;
};
