#pragma once
// The one source of chance for the catalogue generator. The engine's output is fixed by the C++
// standard, and the bounded draws and the shuffle below are our own, so the generated databases are
// the same on every compiler and standard library.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

class catalogueRandom
{
public:
    explicit catalogueRandom(std::uint64_t seed) : m_engine(seed) {}

    // Uniform integer in [0, bound); bound must be at least 1.
    [[nodiscard]] std::uint64_t below(std::uint64_t bound);
    // Uniform integer in [low, high], both included.
    [[nodiscard]] int between(int low, int high);
    // True in `percent` draws out of 100.
    [[nodiscard]] bool chance(int percent);
    // An index into weights, each index drawn in proportion to its weight (weights >= 0, sum > 0).
    [[nodiscard]] std::size_t weighted(const std::vector<int> &weights);

    template <typename T>
    [[nodiscard]] const T &pick(const std::vector<T> &items)
    {
        return items[std::size_t(below(items.size()))];
    }

    // Fisher-Yates, drawing with below() so that the order is the same everywhere.
    template <typename T>
    void shuffle(std::vector<T> &items)
    {
        for (std::size_t i = items.size(); i > 1; --i) {
            const std::size_t j = std::size_t(below(i));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::mt19937_64 m_engine;
};
