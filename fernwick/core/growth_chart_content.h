#pragma once

#include "projection.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace common {
struct LocaleRecord;
}

namespace fernwick {

// Years 0 to 10: the chart starts from the cash itself.
inline constexpr int GrowthChartYears = ProjectionYears + 1;

// What the growth chart draws: the investment, the debt and their
// difference at the end of each year, year 0 first, and the marks of the
// value axis with their texts in the locale's currency.
struct GrowthChartContent {
    std::array<double, GrowthChartYears> investment{};
    std::array<double, GrowthChartYears> debt{};
    std::array<double, GrowthChartYears> difference{};
    double axisLow = 0;
    double axisHigh = 0;
    std::vector<std::pair<double, QString>> axisMarks; // value, text; lowest first
    // The chart in one sentence, for a screen reader.
    QString summary;
};

// The chart of the projection for these inputs. Throws as the projection does.
GrowthChartContent growthChartContent(double cash, double debtInterest, double investmentReturn,
                                      const common::LocaleRecord& locale);

} // namespace fernwick
