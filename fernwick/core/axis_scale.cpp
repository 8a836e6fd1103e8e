#include "axis_scale.h"

#include <algorithm>
#include <cmath>

namespace fernwick {

namespace {

// The first step of the series 1, 2, 2.5, 5, 10, 20, ... that is at least `least`.
double niceStepAtLeast(double least)
{
    double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (const double factor : {1.0, 2.0, 2.5, 5.0})
            if (factor * decade >= least)
                return factor * decade;
        decade *= 10;
    }
}

// The next step of the same series above `step`.
double nextNiceStep(double step)
{
    return niceStepAtLeast(std::nextafter(step, HUGE_VAL));
}

} // namespace

std::vector<double> AxisScale::marks() const
{
    std::vector<double> marks;
    const auto intervals = static_cast<long long>(std::llround((high - low) / step));
    for (long long k = 0; k <= intervals; ++k)
        marks.push_back(low + double(k) * step);
    return marks;
}

AxisScale axisScale(double lowest, double highest, int mostIntervals, double smallestStep)
{
    const double span = std::max(highest - lowest, smallestStep);
    double step = niceStepAtLeast(std::max(span / mostIntervals, smallestStep));
    for (;;) {
        const double low = std::floor(lowest / step) * step;
        double high = std::ceil(highest / step) * step;
        if (high <= low)
            high = low + step;
        // Rounding both ends outwards can add a step beyond the limit.
        if (std::llround((high - low) / step) <= mostIntervals)
            return {low, high, step};
        step = nextNiceStep(step);
    }
}

} // namespace fernwick
