#pragma once
// The frame times (or any durations, in milliseconds) a screen benchmark gathers, and the line it
// prints for them: the count, the median, p90, p99, the worst, and how many took longer than 33 ms
// (two frames at 60 Hz: a hitch a player notices) and longer than 50 ms (a stall). Every screen
// benchmark prints its figures through this line, so bench/frames.sh can gather them into one table.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

struct frameFigures
{
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    // The nearest-rank quantile: the smallest value with at least the share q of them at or below it
    // (q = 0.5: the median, q = 1: the worst). Of 20 values, p99 is the worst; of 1,000, the tenth worst.
    double at(double q)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        const double rank = std::ceil(q * double(values.size()));
        const std::size_t index = rank < 1 ? 0 : std::size_t(rank) - 1;
        return values[std::min(values.size() - 1, index)];
    }
    // How many of them are longer than `limit` milliseconds.
    [[nodiscard]] std::size_t over(double limit) const
    {
        return std::size_t(std::count_if(values.begin(), values.end(), [limit](double v) { return v > limit; }));
    }
    void print(const char *what)
    {
        const double p50 = at(0.5), p90 = at(0.9), p99 = at(0.99), worst = at(1.0);
        std::printf("%-44s n=%-5zu p50 %7.2f ms  p90 %7.2f ms  p99 %7.2f ms  max %7.2f ms  over 33 ms %zu  over 50 ms %zu\n",
                    what, values.size(), p50, p90, p99, worst, over(33.0), over(50.0));
        std::fflush(stdout);
    }
};
