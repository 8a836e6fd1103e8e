/*
 * Works out two figures for a trade, the break-even sell price per share and the return on the
 * total paid, and writes both as a status-line text and a spoken one. breakEven runs CalcTrade
 * once and hands its result to both helpers. Each helper returns empty where it cannot compute,
 * and the text functions put a dash or words in that place.
 */
#include "break_even.h"

#include "text_formats.h"

#include <cmath>

namespace gildcrest {

namespace {

constexpr double kPercent = 100.0;
constexpr int kReturnDecimals = 2;

std::optional<double> finite(double value)
{
    // Infinity and NaN become empty rather than a figure.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> breakEvenSellPrice(const TTradeInput& trade, double totalPaid)
{
    if (trade.Shares == 0)
        return std::nullopt;
    if (trade.SellCommissionType == TCommissionType::ctFee)
        return finite((totalPaid + trade.SellCommission) / trade.Shares);
    // At 100 % the commission takes the whole sale, whatever the price.
    if (trade.SellCommission >= kPercent)
        return std::nullopt;
    // A percentage sell commission scales the sale: 1000 paid over 100 shares at 2 % gives 1000 /
    // 98, about 10.20.
    return finite(totalPaid / (trade.Shares * (1 - trade.SellCommission / kPercent)));
}

std::optional<double> returnOnTotalPaid(const TTradeInput& trade, const TTradeResult& result)
{
    // Without shares there is no investment, only fees; and of nothing paid,
    // or of being paid to take the shares, no percentage means anything.
    if (trade.Shares == 0 || result.TotalPaid <= 0)
        return std::nullopt;
    // A net profit of 227.80 on 1000 paid gives 22.78.
    return finite(result.NetProfit / result.TotalPaid * kPercent);
}

QString priceText(const BreakEven& figures, const common::LocaleRecord& locale, const QString& none)
{
    return figures.sellPrice ? common::currencyText(*figures.sellPrice, locale) : none;
}

QString returnText(const BreakEven& figures, const common::LocaleRecord& locale, const QString& none)
{
    return figures.returnPercent
               ? common::groupedNumberText(*figures.returnPercent, kReturnDecimals, locale) + QStringLiteral(" %")
               : none;
}

} // namespace

BreakEven breakEven(const TTradeInput& trade)
{
    const TTradeResult result = CalcTrade(trade);
    return {breakEvenSellPrice(trade, result.TotalPaid), returnOnTotalPaid(trade, result)};
}

QString breakEvenText(const BreakEven& figures, const common::LocaleRecord& locale)
{
    const QString dash(QChar(0x2014));
    return QStringLiteral("Break-even %1 \u00B7 Return %2")
        .arg(priceText(figures, locale, dash), returnText(figures, locale, dash));
}

QString spokenBreakEvenText(const BreakEven& figures, const common::LocaleRecord& locale)
{
    const QString none = QStringLiteral("cannot be computed");
    return QStringLiteral("Break-even %1, return %2")
        .arg(priceText(figures, locale, none), returnText(figures, locale, none));
}

} // namespace gildcrest
