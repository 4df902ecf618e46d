#pragma once
// The frame times (or any durations, in milliseconds) a screen benchmark gathers, and the line it
// prints for them: the count, the median, p90, p99, the worst and how many took longer than 50 ms
// (a frame a player sees as a stall).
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
    // How many of them are longer than `limit` milliseconds.
    [[nodiscard]] std::size_t over(double limit) const
    {
        return std::size_t(std::count_if(values.begin(), values.end(), [limit](double v) { return v > limit; }));
    }
    void print(const char *what)
    {
        const double p50 = at(0.5), p90 = at(0.9), p99 = at(0.99), worst = at(1.0);
        std::printf("%-44s n=%-5zu median %7.2f ms  p90 %7.2f ms  p99 %7.2f ms  max %7.2f ms  over 50 ms %zu\n", what,
                    values.size(), p50, p90, p99, worst, over(50.0));
    }
};
