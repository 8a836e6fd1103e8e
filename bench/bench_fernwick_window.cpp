// Leaving the cash field to the end of the recalculation it runs, and the
// printed results: the page generated and written as PDF, and the print
// command to the preview's first paint; real widgets on the offscreen platform.
#include "main_window.h"
#include "picture_field.h"
#include "preview_timing.h"
#include "results_report.h"
#include "text_formats.h"

#include <QToolButton>

#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void LeavingCashRecalculates(benchmark::State& state)
{
    fernwick::TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    window.findChild<QTabWidget*>(QStringLiteral("nbkMain"))->setCurrentIndex(1);
    auto* cash = window.findChild<common::PictureField*>(QStringLiteral("edtCash"));
    auto* interest = window.findChild<common::PictureField*>(QStringLiteral("edtDebtInterest"));

    // Each round enters the cash field and leaves it with Tab; the second
    // half of the round (back from the interest field) is not timed.
    double cashValue = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        cash->setFocus();
        cash->setValue(cashValue);
        cashValue += 1;
        state.ResumeTiming();
        QTest::keyClick(cash, Qt::Key_Tab);
        state.PauseTiming();
        interest->setFocus();
        state.ResumeTiming();
    }
}
BENCHMARK(LeavingCashRecalculates)->Unit(benchmark::kMicrosecond);

void ResultsPageAsPdf(benchmark::State& state)
{
    fernwick::TQRPaymentChart report;
    const common::LocaleRecord& locale = common::AppFrame::instance().locale();
    report.qrlblCash->setCaption(common::currencyText(1000, locale));
    report.qrlblInterest->setCaption(common::groupedNumberText(18, 3, locale) + QLatin1Char('%'));
    report.qrlblReturn->setCaption(common::groupedNumberText(7, 3, locale) + QLatin1Char('%'));
    for (std::size_t year = 0; year < report.lblInvest.size(); ++year) {
        report.lblInvest[year]->setCaption(common::currencyText(1967.15, locale));
        report.lblDebt[year]->setCaption(common::currencyText(5233.84, locale));
        report.lblDiff[year]->setCaption(common::currencyText(-3266.68, locale));
    }
    benchsupport::timeReportPageAsPdf(state, report);
}
BENCHMARK(ResultsPageAsPdf)->Unit(benchmark::kMillisecond);

// The first print of a window makes its report form and preview window:
// the "First" run times that print alone, once for each new window.
void PrintCommandToPreviewPainted(benchmark::State& state)
{
    fernwick::TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    window.findChild<QTabWidget*>(QStringLiteral("nbkMain"))->setCurrentIndex(1);
    benchsupport::timePrintCommandToPreviewPainted(state, window.findChild<QToolButton*>(QStringLiteral("btnPrint")));
}
BENCHMARK(PrintCommandToPreviewPainted)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PrintCommandToPreviewPainted)
    ->Name("FirstPrintCommandToPreviewPainted")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace
