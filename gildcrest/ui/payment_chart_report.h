#pragma once

#include "band_report.h"
#include "profit_chart.h"

#include <QStringList>

#include <array>

namespace common {
class ReportLabel;
}

namespace gildcrest {

class TfrmMain;

// The promotional note in the printed chart's footer, one string a line.
QStringList promotionalNote();

// The printed profit/loss chart: the trade as the main window shows it,
// its net-profit chart as a table of boxed cells, and the maker's footer,
// on one page. It is never shown itself; the report engine fills its
// labels from the main window each time the chart is previewed.
class TQRPaymentChart {
public:
    explicit TQRPaymentChart(const TfrmMain& main);
    TQRPaymentChart(const TQRPaymentChart&) = delete;
    TQRPaymentChart& operator=(const TQRPaymentChart&) = delete;

    common::BandReport Rep;

    // Handlers, named after the engine's events that run them. Each flag
    // tells the engine whether to go on; the chart always does, until its
    // last row has been supplied.
    void RepBeforePrint(bool& PrintReport);
    void PageHeaderBeforePrint(bool& PrintBand);
    void RepNeedData(bool& MoreData);

    // The labels filled at print time.
    common::ReportLabel* lblBuySharePrice = nullptr;
    common::ReportLabel* lblBuyNumberShares = nullptr;
    common::ReportLabel* lblBuyCommission = nullptr;
    common::ReportLabel* lblTotalPaid = nullptr;
    common::ReportLabel* lblSellSharePrice = nullptr;
    common::ReportLabel* lblGrossProfit = nullptr;
    common::ReportLabel* lblSellCommission = nullptr;
    common::ReportLabel* lblNetProfit = nullptr;
    // lblColumn1 ... lblColumn8: one chart cell each, in the detail band.
    std::array<common::ReportLabel*, kChartColumns> lblColumn{};

private:
    void buildPageHeader();
    void buildDetail();
    void buildPageFooter();

    const TfrmMain& main_;
    int nextRow_ = 0; // the chart row the next detail line prints
};

} // namespace gildcrest
