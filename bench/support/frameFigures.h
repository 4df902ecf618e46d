#pragma once
// The frame times (or any durations, in milliseconds) a screen benchmark gathers, and the line it
// prints for them: the count, the median, p90, p99 and the worst.
#include <algorithm>
#include <cstdio>
#include <vector>

struct frameFigures
{
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    // The value below which the share q of them lie (q = 1: the worst).
    double at(double q)
    {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
    }
    void print(const char *what)
    {
        const double p50 = at(0.5), p90 = at(0.9), p99 = at(0.99), worst = at(1.0);
        std::printf("%-44s n=%-5zu median %7.2f ms  p90 %7.2f ms  p99 %7.2f ms  max %7.2f ms\n", what, values.size(), p50,
                    p90, p99, worst);
    }
};
