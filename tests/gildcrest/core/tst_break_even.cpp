/*
 * Checks the break-even sell price and return on cost that breakEven derives from a trade, and the
 * status and spoken texts built from those figures. A table-driven test compares both optional
 * figures against expected doubles, with NaN marking a figure that must come back empty. A second
 * test feeds the derived price back into CalcProfit and expects zero profit. Other tests show that
 * a trade whose own amounts overflow still throws, while a derived figure that overflows is only
 * left empty. The last test checks that both texts follow the locale and mark empty figures.
 */
#include "break_even.h"
#include "faults.h"
#include "test_support.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace gildcrest;

namespace {

constexpr auto Fee = TCommissionType::ctFee;
constexpr auto Percent = TCommissionType::ctPercent;
// This is a relative bound for near() when the wanted value exceeds 1 in size, and an absolute
// bound below that.
constexpr double kTolerance = 1e-9;

// A figure in a data table: NaN stands for "cannot be computed".
constexpr double None = std::numeric_limits<double>::quiet_NaN();

// Turns the NaN marker into an empty optional, so a row's figure can be compared by presence first
// and by value second.
std::optional<double> expected(double figure)
{
    return std::isnan(figure) ? std::nullopt : std::optional(figure);
}

bool near(double actual, double wanted)
{
    // The bound scales with the wanted value: for 10.199 it is about 1.02e-8, while for 0.05 it
    // stays at 1e-9.
    return qAbs(actual - wanted) <= kTolerance * qMax(1.0, qAbs(wanted));
}

QString shown(const std::optional<double>& figure)
{
    // Seventeen significant digits print any double exactly, so a failure message shows the full
    // computed value.
    return figure ? QString::number(*figure, 'g', 17) : QStringLiteral("none");
}

} // namespace

// These types are registered so that they can be data-table columns and QFETCH arguments.
Q_DECLARE_METATYPE(TCommissionType)
Q_DECLARE_METATYPE(TTradeInput)
Q_DECLARE_METATYPE(BreakEven)

class BreakEvenTest : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void sellingAtTheBreakEvenPriceMakesNoProfit_data();
    void sellingAtTheBreakEvenPriceMakesNoProfit();
    void aTradeBeyondRangeIsStillAnArithmeticFault();
    void statusText_data();
    void statusText();
};

void BreakEvenTest::figures_data()
{
    QTest::addColumn<TTradeInput>("trade");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("returnPercent");

    // Total paid 1009.95, net profit 230.10; the sell fee is earned back too.
    QTest::newRow("fees") << TTradeInput{10, 100, 9.95, Fee, 12.5, 9.95, Fee} << 10.199 << 230.10 / 1009.95 * 100;
    // Total paid 1015, of every sale 98.5 % is kept.
    QTest::newRow("percentages") << TTradeInput{20, 50, 1.5, Percent, 22, 1.5, Percent} << 1015 / (50 * 0.985)
                                 << 68.5 / 1015 * 100;
    // The buy costs 1000 plus a 10 fee, and 2 % of every sale is taken. Break-even is therefore
    // 1010 / 49, and selling at 22 brings back 1078, a profit of 68.
    QTest::newRow("fee to buy, percentage to sell") << TTradeInput{20, 50, 10, Fee, 22, 2, Percent}
                                                    << 1010 / (50 * 0.98) << 68.0 / 1010 * 100;
    // These are the same costs as the fees row, but selling at 9: 900 - 9.95 - 1009.95 = -119.9.
    // The break-even price does not depend on the sell price.
    QTest::newRow("a loss") << TTradeInput{10, 100, 9.95, Fee, 9, 9.95, Fee} << 10.199 << -119.9 / 1009.95 * 100;
    // With no shares there is neither a price per share nor a cost to measure against, so both
    // figures are empty.
    QTest::newRow("no shares, fees") << TTradeInput{10, 0, 9.95, Fee, 12.5, 7, Fee} << None << None;
    QTest::newRow("no shares, percentages") << TTradeInput{10, 0, 2, Percent, 12.5, 3, Percent} << None << None;
    // The commission takes the whole sale: every price loses what was paid.
    QTest::newRow("100 % to sell") << TTradeInput{10, 100, 0, Fee, 12.5, 100, Percent} << None << -100.0;
    // 150 % of 1250 is 1875, so the profit is 1250 - 1875 - 1000 = -1625, a return of -162.5 %. No
    // sell price can make that up.
    QTest::newRow("more than 100 % to sell") << TTradeInput{10, 100, 0, Fee, 12.5, 150, Percent} << None
                                             << (1250 - 1875 - 1000) / 1000.0 * 100;
    // Only 0.5 % of each sale is kept, so 100 shares must bring in 1000 / 0.005 and the price is
    // 2000.
    QTest::newRow("just under 100 % to sell") << TTradeInput{10, 100, 0, Fee, 12.5, 99.5, Percent} << 1000 / 0.5
                                              << (1250 - 1243.75 - 1000) / 1000.0 * 100;
    // Shares given away: breaking even means selling for nothing, or for the sell fee.
    QTest::newRow("nothing paid") << TTradeInput{0, 100, 0, Fee, 1, 0, Fee} << 0.0 << None;
    // The 5 fee spread over 100 shares gives 0.05. With nothing paid, a return has nothing to
    // divide by and stays empty.
    QTest::newRow("nothing paid, a sell fee") << TTradeInput{0, 100, 0, Fee, 1, 5, Fee} << 0.05 << None;
    QTest::newRow("nothing paid, percentages") << TTradeInput{0, 100, 2, Percent, 1, 2, Percent} << 0.0 << None;
    // A negative buy price (the fraction calculator's dollars can be
    // negative): the price follows; a return on being paid is no return.
    QTest::newRow("paid to buy") << TTradeInput{-0.75, 100, 0, Fee, 1, 0, Fee} << -0.75 << None;
    // Figures beyond the range of a double, from trades that are not.
    QTest::newRow("price beyond range") << TTradeInput{1e300, 1, 0, Fee, 0, 99.9999999999999, Percent} << None
                                        << -100.0;
    // The buy price is subnormal, so 1e10 of profit divided by 1e-310 exceeds the largest double
    // and the return is empty. The price is simply the buy price.
    QTest::newRow("return beyond range") << TTradeInput{1e-310, 1, 0, Fee, 1e10, 0, Fee} << 1e-310 << None;
}

void BreakEvenTest::figures()
{
    QFETCH(TTradeInput, trade);
    QFETCH(double, price);
    QFETCH(double, returnPercent);

    const BreakEven figures = breakEven(trade);

    // Presence is checked before the value, so a figure that is present when it should be empty,
    // or the other way round, fails and shows the computed figure.
    QVERIFY2(figures.sellPrice.has_value() == expected(price).has_value(), qPrintable(shown(figures.sellPrice)));
    if (figures.sellPrice)
        QVERIFY2(near(*figures.sellPrice, price), qPrintable(shown(figures.sellPrice)));
    QVERIFY2(figures.returnPercent.has_value() == expected(returnPercent).has_value(),
             qPrintable(shown(figures.returnPercent)));
    if (figures.returnPercent)
        QVERIFY2(near(*figures.returnPercent, returnPercent), qPrintable(shown(figures.returnPercent)));
}

void BreakEvenTest::sellingAtTheBreakEvenPriceMakesNoProfit_data()
{
    QTest::addColumn<TTradeInput>("trade");
    QTest::newRow("fees") << TTradeInput{10, 100, 9.95, Fee, 12.5, 9.95, Fee};
    // 20.03125 is a thirty-second price. With 1500 shares and two percentage commissions the
    // break-even price is not round, which tests the arithmetic on the way back.
    QTest::newRow("percentages") << TTradeInput{20.03125, 1500, 1.5, Percent, 22, 2.75, Percent};
    QTest::newRow("percentage to buy, fee to sell") << TTradeInput{7.5, 30, 3, Percent, 1, 25, Fee};
    QTest::newRow("one share") << TTradeInput{1234.5, 1, 0, Fee, 1, 0.5, Percent};
}

void BreakEvenTest::sellingAtTheBreakEvenPriceMakesNoProfit()
{
    QFETCH(TTradeInput, trade);
    const BreakEven figures = breakEven(trade);
    QVERIFY(figures.sellPrice);
    // Using the derived price as the sell price must make the trade's profit vanish to within 1e-9
    // absolute.
    trade.SellPrice = *figures.sellPrice;
    QVERIFY2(qAbs(CalcProfit(trade)) < 1e-9, qPrintable(QString::number(CalcProfit(trade), 'g', 17)));
}

// 1e200 shares at 1e200 overflow the amount paid itself. Unlike rows where only a derived figure
// leaves the range, this throws instead of giving an empty figure.
void BreakEvenTest::aTradeBeyondRangeIsStillAnArithmeticFault()
{
    // The trade itself is the window's to report, as before.
    QVERIFY_THROWS_EXCEPTION(common::ArithmeticFault, breakEven(TTradeInput{1e200, 1e200, 0, Fee, 1, 0, Fee}));
}

void BreakEvenTest::statusText_data()
{
    QTest::addColumn<BreakEven>("figures");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");

    // In en_US the price gets a dollar sign and two decimals. The visible text separates the two
    // figures with a middle dot, and the spoken text uses a comma with a lower-case "return".
    QTest::newRow("both") << BreakEven{10.199, 22.78334} << QByteArray("en_US")
                          << "Break-even $10.20 \u00B7 Return 22.78 %" << "Break-even $10.20, return 22.78 %";
    // de_DE uses a decimal comma and places the euro sign after a no-break space.
    QTest::newRow("comma locale") << BreakEven{10.199, 22.78334} << QByteArray("de_DE")
                                  << "Break-even 10,20\u00A0\u20AC \u00B7 Return 22,78 %"
                                  << "Break-even 10,20\u00A0\u20AC, return 22,78 %";
    // An empty figure shows as an em dash on screen and is spoken as "cannot be computed".
    QTest::newRow("neither") << BreakEven{} << QByteArray("en_US") << "Break-even \u2014 \u00B7 Return \u2014"
                             << "Break-even cannot be computed, return cannot be computed";
    QTest::newRow("a loss, no price") << BreakEven{std::nullopt, -11.875} << QByteArray("en_US")
                                      << "Break-even \u2014 \u00B7 Return -11.88 %"
                                      << "Break-even cannot be computed, return -11.88 %";
    // A negative price uses the locale's parenthesised currency form.
    QTest::newRow("a negative price, no return") << BreakEven{-0.75, std::nullopt} << QByteArray("en_US")
                                                 << "Break-even ($0.75) \u00B7 Return \u2014"
                                                 << "Break-even ($0.75), return cannot be computed";
    // Both figures are rounded to two decimals, and -0.004 shows as 0.00 % with no minus sign.
    QTest::newRow("a loss that rounds to nothing") << BreakEven{0.004, -0.004} << QByteArray("en_US")
                                                   << "Break-even $0.00 \u00B7 Return 0.00 %"
                                                   << "Break-even $0.00, return 0.00 %";
    // Thousands are grouped in the price and in the percentage alike.
    QTest::newRow("thousands") << BreakEven{1234.5, 12345.678} << QByteArray("en_US")
                               << "Break-even $1,234.50 \u00B7 Return 12,345.68 %"
                               << "Break-even $1,234.50, return 12,345.68 %";
    // Values this large switch to exponent notation, dropping the currency sign and grouping.
    QTest::newRow("huge") << BreakEven{1.5e200, -2e250} << QByteArray("en_US")
                          << "Break-even 1.5E200 \u00B7 Return -2E250 %" << "Break-even 1.5E200, return -2E250 %";
}

void BreakEvenTest::statusText()
{
    QFETCH(BreakEven, figures);
    QFETCH(QByteArray, locale);
    // Both texts are built from the same record, looked up by the row's locale name.
    const common::LocaleRecord record = common::localeRecordFor(locale.constData());
    QTEST(breakEvenText(figures, record), "text");
    QTEST(spokenBreakEvenText(figures, record), "spoken");
}

QTEST_MAIN(BreakEvenTest)
#include "tst_break_even.moc"
