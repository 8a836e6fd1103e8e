/*
 * Checks growthChartContent, which turns cash, a debt interest rate and an investment return into
 * three yearly series, an axis range, labelled axis marks and a summary sentence. Year 0 of each
 * series must be the cash itself. Each later chart year must equal the entry one place earlier in
 * ProjectPayVsInvest, so the chart and the projection cannot drift apart. The axis tests check
 * that the range covers zero and every amount, and that the mark labels are distinct currency
 * texts in the locale record passed in.
 */
#include "growth_chart_content.h"
#include "projection.h"
#include "test_support.h"

#include <QTest>

using fernwick::GrowthChartContent;
using fernwick::GrowthChartYears;
using fernwick::growthChartContent;
using fernwick::ProjectPayVsInvest;

namespace {

// Keeps only the label half of each (value, text) mark, in axis order, so rows can compare labels
// or count duplicates without the values.
QStringList markTexts(const GrowthChartContent& content)
{
    QStringList texts;
    for (const auto& [value, text] : content.axisMarks)
        texts << text;
    return texts;
}

} // namespace

class TestGrowthChartContent : public QObject {
    Q_OBJECT

private slots:
    void yearZeroIsTheCashThenTheProjection_data();
    void yearZeroIsTheCashThenTheProjection();
    void axisHoldsEveryAmountAndZero_data();
    void axisHoldsEveryAmountAndZero();
    void axisTextsAreTheLocalesCurrency_data();
    void axisTextsAreTheLocalesCurrency();
    void summaryNamesBothEnds();
};

void TestGrowthChartContent::yearZeroIsTheCashThenTheProjection_data()
{
    QTest::addColumn<double>("cash");
    QTest::addColumn<double>("debtInterest");
    QTest::addColumn<double>("investmentReturn");
    QTest::newRow("debt ahead") << 1000.0 << 18.0 << 7.0;
    QTest::newRow("investment ahead") << 2500.5 << 4.25 << 9.0;
    // A negative return makes the investment shrink, so the year-by-year compare covers falling
    // amounts too.
    QTest::newRow("shrinking investment") << 800.0 << 0.0 << -30.0;
}

void TestGrowthChartContent::yearZeroIsTheCashThenTheProjection()
{
    QFETCH(double, cash);
    QFETCH(double, debtInterest);
    QFETCH(double, investmentReturn);

    const GrowthChartContent content = growthChartContent(cash, debtInterest, investmentReturn, testsupport::usLocale());

    // Index 0 is the starting point before any growth: both series start at the cash, so their
    // difference there is zero.
    QCOMPARE(content.investment[0], cash);
    QCOMPARE(content.debt[0], cash);
    QCOMPARE(content.difference[0], 0.0);
    // The projection has no entry for year 0, so chart year n is compared with years[n - 1]. The
    // loop stops below GrowthChartYears, so only as many years as the chart shows are checked.
    // Exact equality means the chart must copy the projected amounts, not compute them again.
    const auto years = ProjectPayVsInvest(cash, debtInterest, investmentReturn);
    for (std::size_t year = 1; year < GrowthChartYears; ++year) {
        // The year goes into the failure message, because the loop otherwise reports only the
        // failing expression.
        const QByteArray where = "year " + QByteArray::number(qulonglong(year));
        QVERIFY2(content.investment[year] == years[year - 1].Investment, where);
        QVERIFY2(content.debt[year] == years[year - 1].Debt, where);
        QVERIFY2(content.difference[year] == years[year - 1].Difference, where);
    }
}

void TestGrowthChartContent::axisHoldsEveryAmountAndZero_data()
{
    QTest::addColumn<double>("cash");
    QTest::addColumn<double>("debtInterest");
    QTest::addColumn<double>("investmentReturn");
    // With debt at 18% against a 7% return the difference goes negative, so the axis must reach
    // below zero.
    QTest::newRow("differences below zero") << 1000.0 << 18.0 << 7.0;
    // With every amount positive, axisLow must still be at most 0, as the check below the compares
    // requires.
    QTest::newRow("all amounts above zero") << 1000.0 << 0.0 << 7.0;
    QTest::newRow("negative cash") << -500.0 << 3.0 << 6.0;
    QTest::newRow("largest inputs") << 9999999.99 << 999.9999 << 0.0;
}

void TestGrowthChartContent::axisHoldsEveryAmountAndZero()
{
    QFETCH(double, cash);
    QFETCH(double, debtInterest);
    QFETCH(double, investmentReturn);

    const GrowthChartContent content = growthChartContent(cash, debtInterest, investmentReturn, testsupport::usLocale());

    // The first and last marks sit exactly on the axis ends, so the labels span the whole range.
    QCOMPARE(content.axisMarks.front().first, content.axisLow);
    QCOMPARE(content.axisMarks.back().first, content.axisHigh);
    QVERIFY(content.axisLow <= 0 && content.axisHigh >= 0);
    for (const auto* column : {&content.investment, &content.debt, &content.difference})
        for (const double amount : *column)
            QVERIFY2(amount >= content.axisLow && amount <= content.axisHigh, qPrintable(QString::number(amount)));
    // Every mark has a text of its own: the chart's axis drops a repeated one.
    QStringList texts = markTexts(content);
    // removeDuplicates shrinks the list whenever two marks round to the same text. The size check
    // then fails, because the marks would no longer each carry a label of their own.
    texts.removeDuplicates();
    QCOMPARE(texts.size(), qsizetype(content.axisMarks.size()));
}

void TestGrowthChartContent::axisTextsAreTheLocalesCurrency_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("cash");
    QTest::addColumn<QStringList>("texts");
    // The en_US record writes negatives in parentheses. Cash 1000 at 18% and 7% ends at 5,233.84
    // of debt and 1,967.15 of investment, as the summary test shows; both lie inside marks that
    // step by 2,000 from -4,000 to 6,000.
    QTest::newRow("United States, losses in parentheses")
        << "en_US" << 1000.0
        << QStringList{"($4,000.00)", "($2,000.00)", "$0.00", "$2,000.00", "$4,000.00", "$6,000.00"};
    // The amount and the euro sign are kept together by a no-break space.
    QTest::newRow("Germany")
        << "de_DE" << 1000.0
        << QString::fromUtf8("-4.000,00\u00A0€ -2.000,00\u00A0€ 0,00\u00A0€ 2.000,00\u00A0€ 4.000,00\u00A0€ "
                             "6.000,00\u00A0€")
               .split(QLatin1Char(' '));
    // With no cash every amount is 0, yet the axis still gets two marks one cent apart rather than
    // an empty range.
    QTest::newRow("no cash: one cent's step") << "en_US" << 0.0 << QStringList{"$0.00", "$0.01"};
}

void TestGrowthChartContent::axisTextsAreTheLocalesCurrency()
{
    QFETCH(QString, locale);
    QFETCH(double, cash);
    // Only de_DE is mapped to the German record; any other name in the table uses the US one.
    const auto& record = locale == QLatin1String("de_DE") ? testsupport::germanLocale() : testsupport::usLocale();

    // QTEST compares the result with the row's "texts" column. Rate 18 and return 7 are fixed for
    // every row, so only the cash and the locale vary.
    QTEST(markTexts(growthChartContent(cash, 18, 7, record)), "texts");
}

void TestGrowthChartContent::summaryNamesBothEnds()
{
    // Both ends of each series appear in the locale's currency format; 10 years is the span the
    // summary names.
    QCOMPARE(growthChartContent(1000, 18, 7, testsupport::usLocale()).summary,
             "Over 10 years the investment goes from $1,000.00 to $1,967.15 and the debt from $1,000.00 "
             "to $5,233.84.");
}

// The appless main runs the tests with no application object. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestGrowthChartContent)
#include "tst_growth_chart_content.moc"
