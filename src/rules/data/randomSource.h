#pragma once
// Every random draw of the game goes through one source, so that a seed reproduces packs and
// matches and a test can script the exact numbers a rule draws.
#include <QtGlobal>
#include <cstdint>
#include <random>

class randomSource
{
public:
    virtual ~randomSource() = default;
    // A uniform integer from min up to but not including maxExclusive (min when the range is empty).
    virtual int range(int min, int maxExclusive) = 0;
    // The numbers behind SQLite's RANDOM() (ORDER BY RANDOM() LIMIT 1 picks); a stream of its own
    // so that scripted draws of the rules are not disturbed by how many rows SQLite looked at.
    virtual qint64 sqlRandom() = 0;

    // The source the game uses; tests install their own (nullptr restores the seeded one).
    [[nodiscard]] static randomSource &instance();
    static void setInstance(randomSource *source);
    // Re-seeds the game's own source (--seed N).
    static void seed(std::uint64_t value);
};

// The game's source: a 64-bit Mersenne twister with an unbiased bounded draw of its own, so the
// same seed gives the same draws on every standard library.
class seededRandom : public randomSource
{
public:
    explicit seededRandom(std::uint64_t seed);
    int range(int min, int maxExclusive) override;
    qint64 sqlRandom() override;
    void reseed(std::uint64_t seed);

private:
    std::mt19937_64 m_rules;
    std::mt19937_64 m_sql;
};
