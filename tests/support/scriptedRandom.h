#pragma once
// A random source that hands out exactly the numbers a test lists, in order. A draw whose scripted
// number lies outside the draw's range, or a draw past the end of the script, is recorded as a
// fault (and falls back to the range's minimum) so the test can fail on it.
#include "rules/data/randomSource.h"

#include <QList>
#include <QString>
#include <QStringList>

class scriptedRandom : public randomSource
{
public:
    scriptedRandom() = default;
    explicit scriptedRandom(QList<int> script) : m_script(std::move(script)) {}
    ~scriptedRandom() override;

    // Installs this source as the game's until it is destroyed.
    void install();
    void push(int value) { m_script.append(value); }
    void push(std::initializer_list<int> values) { m_script.append(QList<int>(values)); }

    int range(int min, int maxExclusive) override;
    qint64 sqlRandom() override;

    [[nodiscard]] int remaining() const { return int(m_script.size()); }
    [[nodiscard]] int drawn() const { return m_drawn; }
    [[nodiscard]] const QStringList &faults() const { return m_faults; }
    // Each draw's bounds as "min..max", in order.
    [[nodiscard]] const QStringList &ranges() const { return m_ranges; }

private:
    QList<int> m_script;
    QStringList m_faults;
    QStringList m_ranges;
    int m_drawn = 0;
    qint64 m_sqlState = 1;
    bool m_installed = false;
};
