/*
 * Exercises the profit chart, a grid in which row 0 holds sell prices, column 0 holds buy prices
 * and each other cell the net profit of trading at that pair. Helpers build a fixed-fee trade,
 * clean a chart, then fill it, and collect a row's or column's texts for comparison. The tests
 * cover the initial headers that cleanChart writes and how headers step from the entered prices.
 * They also check that commissions apply at each cell's own prices and how numbers and locales are
 * formatted. Finally, they check how an arithmetic fault leaves the chart part-filled or
 * untouched, and which cells are highlighted.
 */
#include "faults.h"
#include "locale_record.h"
#include "profit_chart.h"
#include "test_support.h"
#include "text_formats.h"

#include <QTest>

using namespace gildcrest;

namespace {

const common::LocaleRecord& us() { return testsupport::usLocale(); }

// A trade of `shares` with the same fee on both sides, charted in steps of
// `increment`.
struct ChartedTrade {
    TTradeInput trade;
    // This is the step between neighbouring header prices; zero makes every header repeat the
    // entered price.
    double increment = 0.0;
};

ChartedTrade trade(double buy, double shares, double sell, double increment, double fee = 0.0)
{
    // The fields are, in order: buy price, shares, buy commission and type, sell price, sell
    // commission and type.
    return {{buy, shares, fee, TCommissionType::ctFee, sell, fee, TCommissionType::ctFee}, increment};
}

// Cleaning first gives the chart its initial headers, the same state that the fault tests compare
// against.
ProfitChart filled(const ChartedTrade& charted, const common::LocaleRecord& locale = us())
{
    ProfitChart chart;
    cleanChart(chart);
    fillChart(chart, charted.trade, charted.increment, locale);
    return chart;
}

QStringList column(const ProfitChart& chart, int c)
{
    QStringList texts;
    for (int row = 0; row < kChartRows; ++row)
        texts << chart.text(c, row);
    return texts;
}

QStringList row(const ProfitChart& chart, int r)
{
    QStringList texts;
    for (int c = 0; c < kChartColumns; ++c)
        texts << chart.text(c, r);
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(TCommissionType)

class ProfitChartTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithInitialHeadersOnly();
    void headersStepUpwardsAndAroundTheSellPrice();
    void cellsHoldTheNetProfit();
    void zeroIncrementRepeatsThePrices();
    void sellPricesBelowZeroUseTheNegativePattern();
    void cellsUseTheCommissionTypesAtTheirOwnPrices_data();
    void cellsUseTheCommissionTypesAtTheirOwnPrices();
    void cellTexts_data();
    void cellTexts();
    void followsTheLocale();
    void faultStopsTheFillWhereItHappened();
    void faultInThePricesWritesNothing();
    void cleaningEmptiesEveryCell();
    void highlightsTheEnteredPrices();
};

void ProfitChartTest::startsWithInitialHeadersOnly()
{
    ProfitChart chart;
    cleanChart(chart);
    // The chart is 8 columns by 9 rows. The initial sell headers run from -0.75 to 0.75 and the
    // buy headers from 0 to 1.75, both in steps of 0.25.
    QCOMPARE(row(chart, 0), QStringList({" Buy / Sell", " ($0.75)", " ($0.50)", " ($0.25)", " $0.00",
                                         " $0.25", " $0.50", " $0.75"}));
    QCOMPARE(column(chart, 0), QStringList({" Buy / Sell", " $0.00", " $0.25", " $0.50", " $0.75",
                                            " $1.00", " $1.25", " $1.50", " $1.75"}));
    for (int c = 1; c < kChartColumns; ++c)
        for (int r = 1; r < kChartRows; ++r)
            QVERIFY(chart.text(c, r).isEmpty());
}

void ProfitChartTest::headersStepUpwardsAndAroundTheSellPrice()
{
    const ProfitChart chart = filled(trade(10, 0, 12, 0.25));
    // With sell 12 and step 0.25, the sell price sits in column 4 with three steps either side, so
    // 11.25 to 12.75. Buy headers start at the buy price in row 1 and only climb. Sell headers
    // carry one more leading space.
    QCOMPARE(row(chart, 0), QStringList({" Buy / Sell", "  $11.25", "  $11.50", "  $11.75", "  $12.00",
                                         "  $12.25", "  $12.50", "  $12.75"}));
    QCOMPARE(column(chart, 0), QStringList({" Buy / Sell", " $10.00", " $10.25", " $10.50", " $10.75",
                                            " $11.00", " $11.25", " $11.50", " $11.75"}));
}

void ProfitChartTest::cellsHoldTheNetProfit()
{
    const ProfitChart chart = filled(trade(10, 100, 12.5, 0.25, 9.95));
    // Buying at 10 and selling at 12.50, with 100 shares and 9.95 on each side, gives 1250 - 1000
    // - 19.90 = 230.10. One sell step up adds 25, and one buy step up takes 25 away.
    QCOMPARE(chart.text(4, 1), " $230.10");
    QCOMPARE(chart.text(5, 1), " $255.10");
    QCOMPARE(chart.text(4, 2), " $205.10");
    QCOMPARE(chart.text(1, 8), " ($19.90)"); // buy 11.75, sell 11.75: both fees lost
    QCOMPARE(chart.text(7, 8), " $130.10");  // buy 11.75, sell 13.25
}

void ProfitChartTest::zeroIncrementRepeatsThePrices()
{
    // With no step, every header repeats its entered price and every cell holds the entered
    // trade's profit.
    const ProfitChart chart = filled(trade(10, 100, 12.5, 0.0, 9.95));
    for (int c = 1; c < kChartColumns; ++c)
        QCOMPARE(chart.text(c, 0), "  $12.50");
    for (int r = 1; r < kChartRows; ++r)
        QCOMPARE(chart.text(0, r), " $10.00");
    for (int c = 1; c < kChartColumns; ++c)
        for (int r = 1; r < kChartRows; ++r)
            QCOMPARE(chart.text(c, r), " $230.10");
}

void ProfitChartTest::sellPricesBelowZeroUseTheNegativePattern()
{
    ChartedTrade charted = trade(0, 100, 0, 0.25);
    // A 1 % sell commission on negative proceeds is itself negative, so it shrinks the loss
    // instead of adding to it.
    charted.trade.SellCommission = 1;
    charted.trade.SellCommissionType = TCommissionType::ctPercent;
    const ProfitChart chart = filled(charted);
    // Negative sell headers use the parenthesised pattern with the same two-space indent.
    QCOMPARE(row(chart, 0).mid(1, 4), QStringList({"  ($0.75)", "  ($0.50)", "  ($0.25)", "  $0.00"}));
    // Selling at -0.75: proceeds -75, commission -0.75, net -74.25.
    QCOMPARE(chart.text(1, 1), " ($74.25)");
}

void ProfitChartTest::cellsUseTheCommissionTypesAtTheirOwnPrices_data()
{
    // Buy 10, 100 shares, commission 1 on each side, sell 12.50, steps of 0.25.
    QTest::addColumn<TCommissionType>("buyType");
    QTest::addColumn<TCommissionType>("sellType");
    QTest::addColumn<QString>("buyingHigher");  // cell (4, 2): buy 10.25, sell 12.50
    QTest::addColumn<QString>("sellingHigher"); // cell (5, 1): buy 10.00, sell 12.75
    constexpr auto Fee = TCommissionType::ctFee;
    constexpr auto Percent = TCommissionType::ctPercent;
    QTest::newRow("fees") << Fee << Fee << " $223.00" << " $273.00";
    // A percentage is taken of the cell's own amount: buying at 10.25 costs 10.25 in commission,
    // not 10. That gives 1250 - 1025 - 10.25 - 1 = 213.75.
    QTest::newRow("percentage to buy") << Percent << Fee << " $213.75" << " $264.00";
    // Selling at 12.75 gives up 12.75, so 1275 - 12.75 - 1000 - 1 = 261.25.
    QTest::newRow("percentage to sell") << Fee << Percent << " $211.50" << " $261.25";
    QTest::newRow("percentages") << Percent << Percent << " $202.25" << " $252.25";
}

void ProfitChartTest::cellsUseTheCommissionTypesAtTheirOwnPrices()
{
    QFETCH(TCommissionType, buyType);
    QFETCH(TCommissionType, sellType);
    ChartedTrade charted = trade(10, 100, 12.5, 0.25, 1);
    charted.trade.BuyCommissionType = buyType;
    charted.trade.SellCommissionType = sellType;
    const ProfitChart chart = filled(charted);
    QTEST(chart.text(4, 2), "buyingHigher");
    QTEST(chart.text(5, 1), "sellingHigher");
    // The entered prices' cell is the trade itself.
    QCOMPARE(chart.text(kSelectedCell.column, kSelectedCell.row),
             QLatin1Char(' ') + common::currencyText(CalcTrade(charted.trade).NetProfit, us()));
}

void ProfitChartTest::cellTexts_data()
{
    QTest::addColumn<double>("buy");
    QTest::addColumn<double>("sell");
    QTest::addColumn<QString>("cornerOfTheEnteredPrices");
    QTest::addColumn<QString>("buyHeader");

    // With one share and no step, buying and selling at 10.03125 nets 0, while the buy header
    // rounds the thirty-second to cents.
    QTest::newRow("thirty-second price") << 10.03125 << 10.03125 << " $0.00" << " $10.03";
    // 0.125 is exactly representable, so this checks that a half cent rounds away from zero,
    // giving 0.13 and (0.13).
    QTest::newRow("exact half cent") << 0.0 << 0.125 << " $0.13" << " $0.00";
    QTest::newRow("negative exact half cent") << 0.125 << 0.0 << " ($0.13)" << " $0.13";
    // A loss of 0.004 rounds to zero and shows without parentheses.
    QTest::newRow("loss rounding to zero") << 0.004 << 0.0 << " $0.00" << " $0.00";
    // At ten integer digits the expected text shows whole dollars with .00 cents. At eleven digits
    // the profit switches to exponent notation with no currency sign.
    QTest::newRow("ten digits") << 0.0 << 1234567890.12 << " $1,234,567,890.00" << " $0.00";
    QTest::newRow("eleven digits") << 0.0 << 12345678901.23 << " 1.23456789E10" << " $0.00";
}

void ProfitChartTest::cellTexts()
{
    QFETCH(double, buy);
    QFETCH(double, sell);
    // One share and a zero step put the entered trade in every body cell, and (0, 1) is the first
    // buy header.
    const ProfitChart chart = filled(trade(buy, 1, sell, 0.0));
    QTEST(chart.text(kSelectedCell.column, kSelectedCell.row), "cornerOfTheEnteredPrices");
    QTEST(chart.text(0, 1), "buyHeader");
}

void ProfitChartTest::followsTheLocale()
{
    const ProfitChart chart = filled(trade(10, 100, 12.5, 0.25, 9.95), testsupport::germanLocale());
    // The German record gives a decimal comma and places the euro sign after a no-break space.
    QCOMPARE(chart.text(4, 1), QString::fromUtf8(" 230,10\u00A0€"));
    QCOMPARE(chart.text(1, 0), QString::fromUtf8("  11,75\u00A0€"));
    // The initial headers are fixed texts, whatever the locale.
    ProfitChart initial;
    cleanChart(initial);
    QCOMPARE(initial.text(1, 0), " ($0.75)");
}

void ProfitChartTest::faultStopsTheFillWhereItHappened()
{
    // Sell prices 80 ... 200 with 1e306 shares: selling at 180 (column 6) overflows.
    ProfitChart chart;
    cleanChart(chart);
    const ChartedTrade overflowing = trade(0, 1e306, 140, 20);
    QVERIFY_THROWS_EXCEPTION(common::ArithmeticFault,
                             fillChart(chart, overflowing.trade, overflowing.increment, us()));
    QCOMPARE(chart.text(6, 0), "  $180.00"); // every header was written first
    QCOMPARE(chart.text(0, 8), " $140.00");
    // Cell (5, 8) sells at 160 and buys at 140: 20 x 1e306 = 2E307. Because this cell is filled
    // and (6, 1) is not, cells fill column by column, top to bottom, so the fault hits column 6's
    // first cell.
    QCOMPARE(chart.text(5, 8), " 2E307"); // the last cell before the fault
    QVERIFY(chart.text(6, 1).isEmpty());
    QVERIFY(chart.text(7, 8).isEmpty());
}

void ProfitChartTest::faultInThePricesWritesNothing()
{
    ProfitChart chart;
    cleanChart(chart);
    // Buy headers climb from 1.7e308 in steps of 1e308, so the second one already overflows. The
    // fault comes while prices are worked out, and the chart must still match a freshly cleaned
    // one.
    const ChartedTrade overflowing = trade(1.7e308, 1, 1, 1e308);
    QVERIFY_THROWS_EXCEPTION(common::ArithmeticFault,
                             fillChart(chart, overflowing.trade, overflowing.increment, us()));
    ProfitChart initial;
    cleanChart(initial);
    for (int c = 0; c < kChartColumns; ++c)
        QCOMPARE(column(chart, c), column(initial, c));
}

void ProfitChartTest::cleaningEmptiesEveryCell()
{
    ProfitChart chart = filled(trade(10, 100, 12.5, 0.25, 9.95));
    // Cleaning a filled chart must give back the same texts as cleaning a fresh one.
    cleanChart(chart);
    ProfitChart initial;
    cleanChart(initial);
    for (int c = 0; c < kChartColumns; ++c)
        QCOMPARE(column(chart, c), column(initial, c));

    // Writing the headers alone leaves the net profits standing.
    chart = filled(trade(10, 100, 12.5, 0.25, 9.95));
    writeInitialHeaders(chart);
    QCOMPARE(row(chart, 0), row(initial, 0));
    QCOMPARE(column(chart, 0), column(initial, 0));
    QCOMPARE(chart.text(4, 1), " $230.10");
}

void ProfitChartTest::highlightsTheEnteredPrices()
{
    // (4, 1) lies on both the entered sell column and the entered buy row. (4, 8) and (7, 1) lie
    // on one of them each, and (3, 2) on neither.
    QVERIFY(isHighlightedCell(4, 1));
    QVERIFY(isHighlightedCell(4, 8));
    QVERIFY(isHighlightedCell(7, 1));
    QVERIFY(!isHighlightedCell(3, 2));
    QVERIFY(!isHighlightedCell(4, 0)); // headers keep the header colour
    QVERIFY(!isHighlightedCell(0, 1));
}

// QTEST_APPLESS_MAIN runs these tests without constructing an application object.
QTEST_APPLESS_MAIN(ProfitChartTest)
#include "tst_profit_chart.moc"
