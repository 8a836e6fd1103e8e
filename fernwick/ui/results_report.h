#pragma once

#include "band_report.h"
#include "locale_record.h"
#include "projection.h"
#include "report_elements.h"

#include <array>

namespace fernwick {

// A rate as the printed pages show it: three decimals, grouped, then "%".
QString printedRate(double ratePercent, const common::LocaleRecord& locale);

// The printed results: the three inputs and the ten years of the main
// window under a title, above a footer with the product line, the print
// time and a disclaimer. Always one page: there are no detail rows.
//
// The main window writes the value labels before every preview; until then
// they hold placeholders that show the form of each value.
class TQRPaymentChart {
public:
    TQRPaymentChart();
    TQRPaymentChart(const TQRPaymentChart&) = delete;
    TQRPaymentChart& operator=(const TQRPaymentChart&) = delete;

    // Runs before the page is generated; the report always prints, so the
    // flag is left as it is.
    void RepBeforePrint(bool& PrintReport);

    common::BandReport Rep;

    // Title band.
    common::ReportLabel* lblTitle = nullptr;
    common::ReportLabel* lblHeader1 = nullptr;
    common::ReportLabel* lblHeader2 = nullptr;

    // Page header: the inputs and the ten years, year 1 first.
    common::ReportLabel* qrlblCash = nullptr;
    common::ReportLabel* qrlblInterest = nullptr;
    common::ReportLabel* qrlblReturn = nullptr;
    std::array<common::ReportLabel*, ProjectionYears> lblInvest{};
    std::array<common::ReportLabel*, ProjectionYears> lblDebt{};
    std::array<common::ReportLabel*, ProjectionYears> lblDiff{};

    // Page footer.
    common::ReportLabel* lblApplicationTitle = nullptr;
    common::ReportLabel* lblURL = nullptr;

private:
    void buildTitle();
    void buildPageHeader();
    void buildPageFooter();
};

} // namespace fernwick
