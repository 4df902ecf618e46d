#pragma once
// The tests' own deadlines, stretched on a slow machine or an instrumented build. Every real-time
// wait of a test (how long a screen may take to come, a child process to end, a signal to arrive)
// goes through ms(): it multiplies by ZEMBRA_TEST_TIMEOUT_FACTOR, read once from the environment
// (CTest passes the factor the build was configured with; 1 when unset or not a positive number).
// The game's own scripted time (ZEMBRA_TIME_SCALE, timeSource) is not stretched here.
#include <QByteArrayView>
#include <optional>

namespace testTimeout {

// The factor of this run, read from the environment at its first use.
[[nodiscard]] double factor();

// A deadline of the tests, in milliseconds, stretched by factor() (rounded, at least 1); zero and
// Qt's -1 for "no deadline" are given back as they are.
[[nodiscard]] int ms(int milliseconds);

// milliseconds times the factor `by`, by the same rule as ms().
[[nodiscard]] int stretch(int milliseconds, double by);

// The factor an environment value gives: a finite number above zero; nothing otherwise.
[[nodiscard]] std::optional<double> parseFactor(QByteArrayView value);

// The factor the environment gives now (1 when it gives none), without the reading kept by factor().
[[nodiscard]] double readFactor();

} // namespace testTimeout
