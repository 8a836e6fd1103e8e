/*
 * Fills and clears the profit grid: row 0 holds sell prices, column 0 holds buy prices, and every
 * other cell holds the profit at that pair of prices. fillChart never writes cell (0,0), so the
 * corner keeps the label writeInitialHeaders put there. cleanChart empties every cell and writes
 * those headers back.
 */
#include "profit_chart.h"

#include "faults.h"
#include "text_formats.h"

using common::checkedAmount;

namespace gildcrest {

namespace {

// Sell columns start three increments below the trade's sell price: at 10.00 with an increment of
// 0.25, column 1 is 9.25 and column 4 is 10.00.
constexpr int kSellColumnsEachSide = 3;

// The initial headers follow the same layout for prices of zero and an increment of 0.25, with
// sells below zero shown in parentheses.
constexpr std::array<const char16_t*, kChartColumns> kInitialSellHeaders = {
    u" Buy / Sell", u" ($0.75)", u" ($0.50)", u" ($0.25)", u" $0.00", u" $0.25", u" $0.50", u" $0.75",
};
constexpr std::array<const char16_t*, kChartRows - 1> kInitialBuyHeaders = {
    u" $0.00", u" $0.25", u" $0.50", u" $0.75", u" $1.00", u" $1.25", u" $1.50", u" $1.75",
};

} // namespace

void fillChart(ProfitChart& chart, const TTradeInput& trade, double increment, const common::LocaleRecord& locale)
{
    std::array<double, kChartRows> buyPrices{};
    // Buy rows rise one increment per row, starting from the trade's buy price itself.
    for (int row = 1; row < kChartRows; ++row)
        buyPrices[std::size_t(row)] = checkedAmount(trade.BuyPrice + (row - 1) * increment);
    std::array<double, kChartColumns> sellPrices{};
    for (int column = 1; column < kChartColumns; ++column)
        sellPrices[std::size_t(column)] =
            checkedAmount(trade.SellPrice + (column - 1 - kSellColumnsEachSide) * increment);

    for (int column = 1; column < kChartColumns; ++column)
        chart.setText(column, 0, QStringLiteral("  ") + common::currencyText(sellPrices[std::size_t(column)], locale));
    for (int row = 1; row < kChartRows; ++row)
        chart.setText(0, row, QLatin1Char(' ') + common::currencyText(buyPrices[std::size_t(row)], locale));

    // A single copy of the trade keeps the shares and commissions; only its two prices change for
    // each cell.
    TTradeInput cell = trade;
    for (int column = 1; column < kChartColumns; ++column) {
        cell.SellPrice = sellPrices[std::size_t(column)];
        for (int row = 1; row < kChartRows; ++row) {
            cell.BuyPrice = buyPrices[std::size_t(row)];
            chart.setText(column, row, QLatin1Char(' ') + common::currencyText(CalcProfit(cell), locale));
        }
    }
}

void cleanChart(ProfitChart& chart)
{
    for (int column = 0; column < kChartColumns; ++column)
        for (int row = 0; row < kChartRows; ++row)
            chart.setText(column, row, QString());
    writeInitialHeaders(chart);
}

void writeInitialHeaders(ProfitChart& chart)
{
    for (int column = 0; column < kChartColumns; ++column)
        chart.setText(column, 0, QString::fromUtf16(kInitialSellHeaders[std::size_t(column)]));
    for (int row = 1; row < kChartRows; ++row)
        chart.setText(0, row, QString::fromUtf16(kInitialBuyHeaders[std::size_t(row - 1)]));
}

} // namespace gildcrest
