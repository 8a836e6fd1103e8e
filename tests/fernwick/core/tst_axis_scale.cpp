/*
 * Tests axisScale, which chooses a low end, high end and step that enclose a value range, and
 * AxisScale::marks, which lists the tick values. The data-driven test runs each row's range with a
 * limit of 8 intervals and a finest step of 0.01. It compares the three fields exactly, then
 * checks enclosure and interval count on their own.
 */
#include "axis_scale.h"

#include <QTest>

#include <cmath>

using fernwick::AxisScale;
using fernwick::axisScale;

class TestAxisScale : public QObject {
    Q_OBJECT

private slots:
    void scaleHoldsTheValuesInFewNiceSteps_data();
    void scaleHoldsTheValuesInFewNiceSteps();
    void marksRunFromLowToHighByTheStep();
};

void TestAxisScale::scaleHoldsTheValuesInFewNiceSteps_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");

    // At most 8 intervals, never finer than a cent.
    QTest::newRow("a loss below zero, a gain above") << -3266.68 << 5233.84 << -4000.0 << 6000.0 << 2000.0;
    QTest::newRow("only gains") << 0.0 << 1967.15 << 0.0 << 2000.0 << 250.0;
    QTest::newRow("only losses") << -10.0 << 0.0 << -10.0 << 0.0 << 2.0;
    // With step 1 the ends would round to 0 and 9, giving 9 intervals, over the limit of 8.
    QTest::newRow("ends rounded outwards need the next step") << 0.5 << 8.5 << 0.0 << 10.0 << 2.0;
    QTest::newRow("nothing but zero still gets a step") << 0.0 << 0.0 << 0.0 << 0.01 << 0.01;
    QTest::newRow("cents are the finest step") << 0.0 << 0.03 << 0.0 << 0.03 << 0.01;
    // 0 to 3e17 by 5e16 is 6 intervals.
    QTest::newRow("largest projection") << 0.0 << 2.59e17 << 0.0 << 3e17 << 5e16;
}

void TestAxisScale::scaleHoldsTheValuesInFewNiceSteps()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);

    const AxisScale scale = axisScale(lowest, highest, 8, 0.01);

    QTEST(scale.low, "low");
    QTEST(scale.high, "high");
    QTEST(scale.step, "step");
    QVERIFY(scale.low <= lowest && scale.high >= highest);
    // The quotient of doubles may miss a whole number slightly, so it is rounded before counting
    // intervals.
    QVERIFY(std::llround((scale.high - scale.low) / scale.step) <= 8);
}

void TestAxisScale::marksRunFromLowToHighByTheStep()
{
    QCOMPARE(axisScale(-3266.68, 5233.84, 8, 0.01).marks(),
             (std::vector<double>{-4000, -2000, 0, 2000, 4000, 6000}));
    // Whole multiples of the step, not a running sum that drifts.
    const std::vector<double> tenths = AxisScale{0, 0.7, 0.1}.marks();
    // Both ends count, so 0 to 0.7 by 0.1 yields 8 marks.
    QCOMPARE(tenths.size(), std::size_t(8));
    QCOMPARE(tenths[3], 3 * 0.1);
    QCOMPARE(tenths.back(), 7 * 0.1);
}

QTEST_APPLESS_MAIN(TestAxisScale)
#include "tst_axis_scale.moc"
