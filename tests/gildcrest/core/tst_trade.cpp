/*
 * Drives the trade arithmetic through table-driven rows. CalcTrade gives both commissions, the
 * total paid, the gross (the sale proceeds) and the net, and CalcProfit must agree with its net.
 * CalcBuySide and CalcSellSide split the same work so that each side reads only its own inputs,
 * and the sell side takes the total paid as an argument. Any amount that turns infinite or NaN
 * must surface as common::ArithmeticFault from both CalcTrade and CalcProfit, for flat fees and
 * percentages alike.
 */
#include "faults.h"
#include "trade.h"

#include <QTest>

#include <limits>

using namespace gildcrest;

namespace {
// Short names for the two commission kinds: a fee is a flat amount, a percentage is taken of that
// side's price times shares.
constexpr auto Fee = TCommissionType::ctFee;
constexpr auto Percent = TCommissionType::ctPercent;
// Amounts are compared to a millionth of a cent: the arithmetic is exact in
// the last bits only up to the order of evaluation.
constexpr double kTolerance = 1e-8;
} // namespace

// Lets QTest data columns and QFETCH carry the commission type.
Q_DECLARE_METATYPE(TCommissionType)

class TradeTest : public QObject {
    Q_OBJECT

private slots:
    void calculatesTrades_data();
    void calculatesTrades();
    void profitAgreesWithTheTrade_data();
    void profitAgreesWithTheTrade();
    void nonFiniteAmountsAreArithmeticFaults_data();
    void nonFiniteAmountsAreArithmeticFaults();
    void switchingTheTypeDoesNotConvertTheNumber();
    void eachSideReadsOnlyItsOwnInputs_data();
    void eachSideReadsOnlyItsOwnInputs();
};

void TradeTest::calculatesTrades_data()
{
    QTest::addColumn<double>("buyPrice");
    QTest::addColumn<double>("shares");
    QTest::addColumn<double>("buyCommission");
    QTest::addColumn<TCommissionType>("buyType");
    QTest::addColumn<double>("sellPrice");
    QTest::addColumn<double>("sellCommission");
    QTest::addColumn<TCommissionType>("sellType");
    QTest::addColumn<double>("buyPaid");
    QTest::addColumn<double>("totalPaid");
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("sellPaid");
    QTest::addColumn<double>("net");

    QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << Fee << 0.0 << 0.0 << Fee
                              << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // Flat fees are charged even with no shares, so the net is −9.95 − 7 = −16.95, while
    // percentages of nothing cost nothing.
    QTest::newRow("no shares, fees") << 10.0 << 0.0 << 9.95 << Fee << 12.5 << 7.0 << Fee
                                     << 9.95 << 9.95 << 0.0 << 7.0 << -16.95;
    QTest::newRow("no shares, percentages") << 10.0 << 0.0 << 2.0 << Percent << 12.5 << 3.0 << Percent
                                            << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // Fees: 100 × 10 = 1000 plus 9.95 is 1009.95 paid; 100 × 12.5 = 1250 proceeds; net 1250 − 9.95
    // − 1009.95 = 230.10. The gross column is the proceeds, not a profit.
    QTest::newRow("fees") << 10.0 << 100.0 << 9.95 << Fee << 12.5 << 9.95 << Fee
                          << 9.95 << 1009.95 << 1250.0 << 9.95 << 230.10;
    // Percentages: 1.5% of 50 × 20 = 1000 is 15, total 1015; 1.5% of 50 × 22 = 1100 is 16.5; net
    // 1100 − 16.5 − 1015 = 68.5.
    QTest::newRow("percentages") << 20.0 << 50.0 << 1.5 << Percent << 22.0 << 1.5 << Percent
                                 << 15.0 << 1015.0 << 1100.0 << 16.5 << 68.5;
    QTest::newRow("fee to buy, percentage to sell") << 20.0 << 50.0 << 10.0 << Fee << 22.0 << 2.0 << Percent
                                                    << 10.0 << 1010.0 << 1100.0 << 22.0 << 68.0;
    QTest::newRow("selling at the buy price") << 10.0 << 100.0 << 9.95 << Fee << 10.0 << 9.95 << Fee
                                              << 9.95 << 1009.95 << 1000.0 << 9.95 << -19.9;
    // A negative price is not rejected: proceeds are −75, the 1% commission on them is −0.75 and
    // so lowers the cost, giving net −75 + 0.75 − 1000.
    QTest::newRow("negative sell price") << 10.0 << 100.0 << 0.0 << Fee << -0.75 << 1.0 << Percent
                                         << 0.0 << 1000.0 << -75.0 << -0.75 << -75.0 + 0.75 - 1000.0;
}

void TradeTest::calculatesTrades()
{
    QFETCH(double, buyPrice);
    QFETCH(double, shares);
    QFETCH(double, buyCommission);
    QFETCH(TCommissionType, buyType);
    QFETCH(double, sellPrice);
    QFETCH(double, sellCommission);
    QFETCH(TCommissionType, sellType);

    const TTradeResult result =
        CalcTrade({buyPrice, shares, buyCommission, buyType, sellPrice, sellCommission, sellType});

    QFETCH(double, buyPaid);
    QFETCH(double, totalPaid);
    QFETCH(double, gross);
    QFETCH(double, sellPaid);
    QFETCH(double, net);
    QVERIFY(qAbs(result.BuyCommissionPaid - buyPaid) < kTolerance);
    QVERIFY(qAbs(result.TotalPaid - totalPaid) < kTolerance);
    QVERIFY(qAbs(result.GrossProfit - gross) < kTolerance);
    QVERIFY(qAbs(result.SellCommissionPaid - sellPaid) < kTolerance);
    // On failure the net is printed to 17 significant digits, enough to tell any two doubles
    // apart.
    QVERIFY2(qAbs(result.NetProfit - net) < kTolerance, qPrintable(QString::number(result.NetProfit, 'g', 17)));
}

void TradeTest::profitAgreesWithTheTrade_data()
{
    QTest::addColumn<TCommissionType>("buyType");
    QTest::addColumn<TCommissionType>("sellType");
    QTest::newRow("fees") << Fee << Fee;
    QTest::newRow("percentages") << Percent << Percent;
    QTest::newRow("mixed") << Percent << Fee;
}

void TradeTest::profitAgreesWithTheTrade()
{
    QFETCH(TCommissionType, buyType);
    QFETCH(TCommissionType, sellType);
    const TTradeInput input{12.03125, 1500, 1.25, buyType, 13.5, 2.5, sellType};
    // For each pairing of commission kinds the profit-only path must match the full calculation;
    // QCOMPARE on doubles allows for rounding in the last digits.
    QCOMPARE(CalcProfit(input), CalcTrade(input).NetProfit);
}

void TradeTest::nonFiniteAmountsAreArithmeticFaults_data()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<double>("buyPrice");
    QTest::addColumn<double>("shares");
    QTest::addColumn<double>("sellPrice");
    // 1e200 × 1e200 is beyond the double range; in the third row each product is finite but their
    // difference, 1.7e308 − (−1.7e308), is not.
    QTest::newRow("cost overflows") << 1e200 << 1e200 << 1.0;
    QTest::newRow("proceeds overflow") << 1.0 << 1e200 << 1e200;
    QTest::newRow("difference overflows") << -1.7e308 << 1.0 << 1.7e308;
    QTest::newRow("infinite price") << inf << 1.0 << 1.0;
    // inf × 0 is NaN rather than zero, so a zero share count does not hide an infinite price.
    QTest::newRow("infinite price, no shares") << inf << 0.0 << 1.0;
    QTest::newRow("not a number") << 1.0 << nan << 1.0;
}

void TradeTest::nonFiniteAmountsAreArithmeticFaults()
{
    QFETCH(double, buyPrice);
    QFETCH(double, shares);
    QFETCH(double, sellPrice);
    // Both commission kinds are tried, so neither path may let a non-finite amount through as a
    // number.
    for (const auto type : {Fee, Percent}) {
        QVERIFY_THROWS_EXCEPTION(common::ArithmeticFault,
                                 CalcTrade({buyPrice, shares, 1.0, type, sellPrice, 1.0, type}));
        QVERIFY_THROWS_EXCEPTION(common::ArithmeticFault,
                                 CalcProfit({buyPrice, shares, 1.0, type, sellPrice, 1.0, type}));
    }
}

void TradeTest::switchingTheTypeDoesNotConvertTheNumber()
{
    // The same number 10 is ten dollars as a fee and ten per cent as a percentage.
    TTradeInput input{20.0, 50.0, 10.0, Fee, 22.0, 10.0, Fee};
    QCOMPARE(CalcTrade(input).BuyCommissionPaid, 10.0);
    input.BuyCommissionType = Percent;
    // As a percentage the same 10 is taken of 20 × 50 = 1000, giving 100; the sell side, still a
    // fee, stays at 10.
    QCOMPARE(CalcTrade(input).BuyCommissionPaid, 100.0);
    QCOMPARE(CalcTrade(input).SellCommissionPaid, 10.0);
}

void TradeTest::eachSideReadsOnlyItsOwnInputs_data()
{
    QTest::addColumn<TCommissionType>("type");
    QTest::newRow("fees") << Fee;
    QTest::newRow("percentages") << Percent;
}

void TradeTest::eachSideReadsOnlyItsOwnInputs()
{
    // The window shows the buy side before it has read the sell side: what
    // the other side holds then must not matter, even when it is no number.
    QFETCH(TCommissionType, type);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const TTradeInput trade{20.0, 50.0, 1.5, type, 22.0, 1.5, type};
    const TTradeResult whole = CalcTrade(trade);

    TTradeInput buyOnly = trade;
    // The sell inputs are made NaN and the sell type is flipped: if the buy side read any of them,
    // its results would change or turn NaN.
    buyOnly.SellPrice = nan;
    buyOnly.SellCommission = nan;
    buyOnly.SellCommissionType = type == Fee ? Percent : Fee;
    const TBuySide buy = CalcBuySide(buyOnly);
    QCOMPARE(buy.CommissionPaid, whole.BuyCommissionPaid);
    QCOMPARE(buy.TotalPaid, whole.TotalPaid);

    TTradeInput sellOnly = trade;
    sellOnly.BuyPrice = nan;
    sellOnly.BuyCommission = nan;
    sellOnly.BuyCommissionType = type == Fee ? Percent : Fee;
    // The sell side is handed the buy side's total paid instead of working it out, so NaN buy
    // inputs must not matter to it.
    const TSellSide sell = CalcSellSide(sellOnly, whole.TotalPaid);
    QCOMPARE(sell.GrossProfit, whole.GrossProfit);
    QCOMPARE(sell.CommissionPaid, whole.SellCommissionPaid);
    QCOMPARE(sell.NetProfit, whole.NetProfit);

    // The net profit takes the total paid that it is given.
    const TSellSide nothingPaid = CalcSellSide(trade, 0.0);
    // With nothing paid the net is gross less the sell commission, e.g. for percentages 1100 −
    // 16.5 = 1083.5, which shows the passed-in total is what gets subtracted.
    QVERIFY(qAbs(nothingPaid.NetProfit - (whole.GrossProfit - whole.SellCommissionPaid)) < kTolerance);
}

// The trade code needs no application object, so the appless main is enough.
QTEST_APPLESS_MAIN(TradeTest)
#include "tst_trade.moc"
