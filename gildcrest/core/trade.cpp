/*
 * Works out the buy side first, then the sell side from the buy side's total paid; CalcTrade joins
 * both into one result, and CalcProfit takes the same path but keeps only the net profit. Each
 * intermediate amount passes through checkedAmount.
 */
#include "trade.h"

#include "faults.h"

using common::checkedAmount;

namespace gildcrest {

namespace {
constexpr double kPercentDivisor = 100.0;
} // namespace

TBuySide CalcBuySide(const TTradeInput& input)
{
    const double cost = checkedAmount(input.BuyPrice * input.Shares);
    if (input.BuyCommissionType == TCommissionType::ctFee)
        return {checkedAmount(input.BuyCommission), checkedAmount(cost + input.BuyCommission)};
    // Percent of the share cost: 1.5 on 20 shares at 100 gives 2000 * 0.015 = 30 paid, 2030 in
    // all.
    const double paid = checkedAmount(cost * (input.BuyCommission / kPercentDivisor));
    return {paid, checkedAmount(cost + paid)};
}

TSellSide CalcSellSide(const TTradeInput& input, double TotalPaid)
{
    const double proceeds = checkedAmount(input.SellPrice * input.Shares);
    const double paid = input.SellCommissionType == TCommissionType::ctFee
                            ? checkedAmount(input.SellCommission)
                            : checkedAmount((input.SellCommission / kPercentDivisor) * proceeds);
    // Both sides' costs come off the sale: proceeds 2500, a sell fee of 10 and a total paid of
    // 2030 leave 460.
    return {proceeds, paid, checkedAmount(proceeds - paid - TotalPaid)};
}

TTradeResult CalcTrade(const TTradeInput& input)
{
    const TBuySide buy = CalcBuySide(input);
    const TSellSide sell = CalcSellSide(input, buy.TotalPaid);
    return {buy.CommissionPaid, buy.TotalPaid, sell.GrossProfit, sell.CommissionPaid, sell.NetProfit};
}

double CalcProfit(const TTradeInput& input)
{
    return CalcSellSide(input, CalcBuySide(input).TotalPaid).NetProfit;
}

} // namespace gildcrest
