/*
 * Lays out the printed growth chart as a band report. The title band holds the three input
 * captions and their value labels, the page-header band holds the chart element, and the footer
 * holds the product line, the print time and the maker's address. The constructor builds the bands
 * in that order and keeps pointers to the value labels and the chart, so the chart window can fill
 * them before each preview. ReportGrowthChart paints by handing its box and content to the
 * library's paint function.
 */
#include "growth_chart_report.h"

#include "growth_chart_library.h"
#include "program.h"
#include "report_page_parts.h"

using common::LabelLayout;
using common::LabelSizing;
using common::ReportBand;
using common::ReportDateTime;
using common::ReportLabel;
using common::TextAlignment;

namespace fernwick {

namespace {

using namespace page_parts;

// Short enough for the title, the chart and the footer to fit on a page
// turned to landscape too.
constexpr double kChartHeight = 520;

} // namespace

ReportGrowthChart::ReportGrowthChart(QRectF box, const GrowthChartLibrary& library) : box_(box), library_(library)
{
}

void ReportGrowthChart::paint(QPainter& painter, const common::PrintContext&) const
{
    // Paints whatever setContent last stored; before any call the content is a default
    // GrowthChartContent.
    library_.paint(painter, box_, content_);
}

TQRGrowthChart::TQRGrowthChart(const GrowthChartLibrary& library)
{
    Rep.title = program().name + QLatin1Char(' ') + kGrowthChartName.toString();
    buildTitle();
    buildChart(library);
    buildPageFooter();
}

void TQRGrowthChart::buildTitle()
{
    ReportBand& band = Rep.titleBand;
    band.height = 176;
    band.add<ReportLabel>(LabelLayout{{30, 40, 729, 32}, kTitleFont, TextAlignment::Left, LabelSizing::Fixed},
                          kGrowthChartName.toString());
    rule(band, 90);
    // The inputs where the results page has them, below the title.
    label(band, {81, 102, 265, 16}, kHeadingFont, TextAlignment::Left,
          QStringLiteral("Cash You Have Available to Pay or Invest:"));
    // The value labels are made empty and kept by pointer; their captions are written from outside
    // before each preview.
    qrlblCash = &label(band, {353, 102, 89, 16}, kValueFont, TextAlignment::Right);
    label(band, {127, 126, 219, 16}, kHeadingFont, TextAlignment::Left,
          QStringLiteral("Annual Interest Rate on Your Debt:"));
    qrlblInterest = &label(band, {391, 126, 51, 16}, kValueFont, TextAlignment::Right);
    label(band, {66, 150, 280, 16}, kHeadingFont, TextAlignment::Left,
          QStringLiteral("Expected Annual Return of Your Investment:"));
    qrlblReturn = &label(band, {391, 150, 51, 16}, kValueFont, TextAlignment::Right);
    rule(band, 172);
}

void TQRGrowthChart::buildChart(const GrowthChartLibrary& library)
{
    ReportBand& band = Rep.pageHeader;
    // The band is 24 units taller than the chart: 12 above it, where the chart's box starts, and
    // 12 below it.
    band.height = kChartHeight + 24;
    chart = &band.add<ReportGrowthChart>(QRectF(kRuleLeft, 12, kRuleWidth, kChartHeight), library);
}

void TQRGrowthChart::buildPageFooter()
{
    ReportBand& band = Rep.pageFooter;
    band.height = 40;
    rule(band, 2);
    label(band, {30, 4, 75, 14}, kFooterFont, TextAlignment::Left, program().title);
    band.add<ReportDateTime>(LabelLayout{{333, 4, 106, 14}, kFooterFont, TextAlignment::Centre,
                                         LabelSizing::AutoSize});
    label(band, {647, 4, 118, 14}, kFooterFont, TextAlignment::Right, makerAddress());
}

} // namespace fernwick
