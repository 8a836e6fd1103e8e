#include "growth_chart_content.h"

#include "axis_scale.h"
#include "locale_record.h"
#include "text_formats.h"

#include <algorithm>

namespace fernwick {

namespace {

// Enough marks to read an amount off the axis, few enough for their texts
// to stand apart at the window's smallest size.
constexpr int kMostAxisIntervals = 8;
// The axis texts show cents: a finer step would repeat a text.
constexpr double kCent = 0.01;

} // namespace

GrowthChartContent growthChartContent(double cash, double debtInterest, double investmentReturn,
                                      const common::LocaleRecord& locale)
{
    GrowthChartContent content;
    content.investment[0] = cash;
    content.debt[0] = cash;
    content.difference[0] = 0;
    const auto years = ProjectPayVsInvest(cash, debtInterest, investmentReturn);
    for (std::size_t k = 0; k < years.size(); ++k) {
        content.investment[k + 1] = years[k].Investment;
        content.debt[k + 1] = years[k].Debt;
        content.difference[k + 1] = years[k].Difference;
    }

    // The difference bars stand on zero, so the axis always shows it.
    double lowest = 0;
    double highest = 0;
    for (const auto* column : {&content.investment, &content.debt, &content.difference}) {
        lowest = std::min(lowest, *std::min_element(column->begin(), column->end()));
        highest = std::max(highest, *std::max_element(column->begin(), column->end()));
    }
    const AxisScale scale = axisScale(lowest, highest, kMostAxisIntervals, kCent);
    content.axisLow = scale.low;
    content.axisHigh = scale.high;
    for (const double mark : scale.marks())
        content.axisMarks.emplace_back(mark, common::currencyText(mark, locale));

    const auto money = [&locale](double amount) { return common::currencyText(amount, locale); };
    content.summary = QStringLiteral("Over %1 years the investment goes from %2 to %3 and the debt from %4 to %5.")
                          .arg(QString::number(ProjectionYears), money(content.investment.front()),
                               money(content.investment.back()), money(content.debt.front()),
                               money(content.debt.back()));
    return content;
}

} // namespace fernwick
