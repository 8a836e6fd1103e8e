#pragma once

#include "band_report.h"
#include "growth_chart_content.h"
#include "report_elements.h"

#include <QStringView>

namespace fernwick {

struct GrowthChartLibrary;

// The chart's name, on its window and on its page.
inline constexpr QStringView kGrowthChartName = u"Growth Chart";

// The growth chart as an element of a page, drawn by the chart library at
// the size of its box.
class ReportGrowthChart : public common::ReportElement {
public:
    ReportGrowthChart(QRectF box, const GrowthChartLibrary& library);
    void paint(QPainter& painter, const common::PrintContext& context) const override;

    void setContent(const GrowthChartContent& content) { content_ = content; }

private:
    QRectF box_;
    const GrowthChartLibrary& library_;
    GrowthChartContent content_;
};

// The printed growth chart: a title, the three inputs, the chart, and a
// footer with the product line, the print time and the maker's address.
// Always one page. The chart window writes the inputs and the chart before
// every preview.
class TQRGrowthChart {
public:
    explicit TQRGrowthChart(const GrowthChartLibrary& library);
    TQRGrowthChart(const TQRGrowthChart&) = delete;
    TQRGrowthChart& operator=(const TQRGrowthChart&) = delete;

    common::BandReport Rep;

    common::ReportLabel* qrlblCash = nullptr;
    common::ReportLabel* qrlblInterest = nullptr;
    common::ReportLabel* qrlblReturn = nullptr;
    ReportGrowthChart* chart = nullptr;

private:
    void buildTitle();
    void buildChart(const GrowthChartLibrary& library);
    void buildPageFooter();
};

} // namespace fernwick
