// One keystroke in the buy price field to the end of its recalculation, and
// the printed chart: its page generated and written as PDF, and the print
// command to the preview's first paint; real widgets on the offscreen platform.
#include "main_window.h"
#include "numeric_edit.h"
#include "payment_chart_report.h"
#include "preview_timing.h"

#include <QToolButton>

#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void typeInto(common::NumericEdit* field, const char* keys)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(keys));
}

void KeystrokeInBuyPrice(benchmark::State& state)
{
    gildcrest::TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    auto* buyPrice = window.findChild<common::NumericEdit*>(QStringLiteral("edtStockBuyPrice"));
    typeInto(window.findChild<common::NumericEdit*>(QStringLiteral("edtStockShares")), "100");
    typeInto(window.findChild<common::NumericEdit*>(QStringLiteral("edtStockBuyCommission")), "9.95");
    typeInto(window.findChild<common::NumericEdit*>(QStringLiteral("edtStockSellPrice")), "12.50");
    typeInto(buyPrice, "10");

    // Typing a digit and taking it back: every keystroke changes every result.
    bool typeDigit = true;
    for (auto _ : state) {
        QTest::keyClick(buyPrice, typeDigit ? Qt::Key_5 : Qt::Key_Backspace);
        typeDigit = !typeDigit;
    }
}
BENCHMARK(KeystrokeInBuyPrice)->Unit(benchmark::kMicrosecond);

// A window with the trade of the printed chart's screenshot.
void enterTrade(gildcrest::TfrmMain& window)
{
    typeInto(window.findChild<common::NumericEdit*>(QStringLiteral("edtStockShares")), "100");
    typeInto(window.findChild<common::NumericEdit*>(QStringLiteral("edtStockBuyCommission")), "9.95");
    typeInto(window.findChild<common::NumericEdit*>(QStringLiteral("edtStockSellPrice")), "12.50");
    typeInto(window.findChild<common::NumericEdit*>(QStringLiteral("edtStockBuyPrice")), "10");
}

void ChartPageAsPdf(benchmark::State& state)
{
    gildcrest::TfrmMain window;
    window.show();
    enterTrade(window);
    gildcrest::TQRPaymentChart report(window);
    benchsupport::timeReportPageAsPdf(state, report);
}
BENCHMARK(ChartPageAsPdf)->Unit(benchmark::kMillisecond);

// The first print of a window makes its report form and preview window:
// the "First" run times that print alone, once for each new window.
void PrintCommandToPreviewPainted(benchmark::State& state)
{
    gildcrest::TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    enterTrade(window);
    benchsupport::timePrintCommandToPreviewPainted(state, window.findChild<QToolButton*>(QStringLiteral("btnPrint")));
}
BENCHMARK(PrintCommandToPreviewPainted)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PrintCommandToPreviewPainted)
    ->Name("FirstPrintCommandToPreviewPainted")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace
