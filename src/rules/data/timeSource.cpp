/*
 * Keeps one scale for the process, read from the environment at first use, and multiplies
 * durations by it.
 */
#include "rules/data/timeSource.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {
double initialScale()
{
    bool ok = false;
    const double value = qEnvironmentVariable("ZEMBRA_TIME_SCALE").toDouble(&ok);
    return ok && value > 0 ? value : 1.0;
}
double &factor()
{
    static double value = initialScale();
    return value;
}
} // namespace

double timeSource::scale()
{
    return factor();
}

void timeSource::setScale(double value)
{
    factor() = value > 0 ? value : 1.0;
}

int timeSource::ms(double seconds)
{
    if (seconds <= 0)
        return 0;
    // At scale 0.001, 0.3 s is 0.3 ms, rounds to 0 and is lifted to 1.
    return std::max(1, int(std::lround(seconds * 1000.0 * factor())));
}
