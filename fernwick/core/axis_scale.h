#pragma once

#include <vector>

namespace fernwick {

// The marks of a chart's value axis: evenly spaced by a step of 1, 2, 2.5 or
// 5 times a power of ten, from a whole multiple of the step at or below the
// lowest value to one at or above the highest.
struct AxisScale {
    double low = 0;
    double high = 0;
    double step = 0;

    // low, low + step, ... high.
    std::vector<double> marks() const;
};

// The finest such scale with at most `mostIntervals` steps between its ends
// and a step of at least `smallestStep`: a step finer than the axis texts
// show (a cent) would repeat a text. Equal values still get one step.
AxisScale axisScale(double lowest, double highest, int mostIntervals, double smallestStep);

} // namespace fernwick
