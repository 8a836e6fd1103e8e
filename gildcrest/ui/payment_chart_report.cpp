/*
 * Lays out the printed profit/loss report as the three bands of a band report, then fills their
 * labels from the main window each time it prints. The constructor builds the page header, a
 * detail band with one boxed label per chart column, and the footer, and routes the report's and
 * header's events to the handlers. At print time the report handler rewinds the row counter and
 * the header handler copies the trade's figures as locale-formatted text. Each data request then
 * fills one detail line from the next chart row, until kChartRows rows have been supplied.
 */
#include "payment_chart_report.h"

#include "app_frame.h"
#include "main_window.h"
#include "maker.h"
#include "report_elements.h"
#include "text_formats.h"

namespace gildcrest {

using common::LabelLayout;
using common::LabelSizing;
using common::ReportDateTime;
using common::ReportFont;
using common::ReportLabel;
using common::ReportMemo;
using common::ReportRectangle;
using common::ReportRule;
using common::TextAlignment;

namespace {

// Every font in the report comes from here, so all of its texts share one family and differ only
// in pixel height and weight.
ReportFont arial(int pixelHeight, bool bold = false)
{
    return ReportFont{QStringLiteral("Arial"), pixelHeight, bold};
}

// The header's last rule starts at y = 271 and is 4 high, so it ends at 275, inside the header's
// 277.
constexpr double kPageHeaderHeight = 277;
constexpr double kDetailHeight = 24;
constexpr double kPageFooterHeight = 308;

// The detail band's boxes stand side by side, one chart column each.
constexpr double kBoxPitch = 92;
// Box k starts at 22 + 92·k, for example 22, 114 and 206; since each box is 91 wide, neighbouring
// boxes leave a one-unit gap.
constexpr double kFirstBoxLeft = 22;

} // namespace

// The maker's host goes into the first line, and the three strings become the footer memo's lines
// in this order.
QStringList promotionalNote()
{
    const QString host = QString::fromUtf16(common::kMakerHost);
    return {
        QStringLiteral("Quintmoor Software offers more free financial calculators at %1.").arg(host),
        QStringLiteral("Visit our Vellumry page there to see how individuals and companies put our calculators"),
        QStringLiteral("to work on their own web sites, under their own names and with their own branding."),
    };
}

// The lambdas keep `this`, so the report object must outlive every print of Rep; copying is
// deleted, so the captured pointer can't end up in a copy.
TQRPaymentChart::TQRPaymentChart(const TfrmMain& main) : main_(main)
{
    Rep.title = QStringLiteral("of Stock Profit / Loss Chart");
    Rep.beforePrint = [this] {
        bool PrintReport = true;
        RepBeforePrint(PrintReport);
    };
    // The returned flag is what the engine reads: true while another chart row is still to be
    // printed.
    Rep.needData = [this] {
        bool MoreData = false;
        RepNeedData(MoreData);
        return MoreData;
    };
    // The bands are only laid out here and their value labels stay empty; the figures are filled
    // in by the handlers at print time.
    buildPageHeader();
    buildDetail();
    buildPageFooter();
}

void TQRPaymentChart::buildPageHeader()
{
    common::ReportBand& band = Rep.pageHeader;
    band.height = kPageHeaderHeight;
    // Runs every time the header prints, so each preview shows the window's figures as they are
    // then.
    band.beforePrint = [this] {
        bool PrintBand = true;
        PageHeaderBeforePrint(PrintBand);
    };

    const ReportFont regular = arial(13);
    const ReportFont bold = arial(13, true);
    // Headings and values are right-aligned and grow leftwards from their
    // right edge, so that the columns line up whatever the amounts' widths.
    const auto label = [&band](QRectF box, const ReportFont& font, const QString& text) -> ReportLabel& {
        return band.add<ReportLabel>(LabelLayout{box, font, TextAlignment::Right, LabelSizing::AutoSize}, text);
    };
    const auto value = [&](QRectF box) { return &label(box, bold, QString()); };

    // The title is the one fixed-size header label; the others size themselves from their right
    // edge.
    band.add<ReportLabel>(LabelLayout{{115, 68, 551, 32}, arial(27, true), TextAlignment::Centre, LabelSizing::Fixed},
                          QStringLiteral("Stock Profit / Loss Chart")); // lblHeader
    band.add<ReportRule>(QRectF(23, 114, 735, 4));                      // QRShape3

    label({94, 136, 26, 16}, bold, QStringLiteral("BUY"));           // QRLabel1
    label({167, 136, 68, 16}, regular, QStringLiteral("Share Price")); // lbl1
    label({313, 136, 65, 16}, regular, QStringLiteral("No. Shares"));  // lbl2
    // Amounts paid are printed whichever way the commission was entered.
    label({458, 136, 72, 16}, regular, QStringLiteral("Commission")); // lblCommissionType
    label({604, 136, 58, 16}, regular, QStringLiteral("Total Paid")); // lbl3
    // A value's right edge matches its heading's: Share Price ends at 167 + 68 = 235 and its value
    // at 210 + 25 = 235; No. Shares ends at 313 + 65 = 378 and its value at 371 + 7 = 378.
    lblBuySharePrice = value({210, 156, 25, 16});
    lblBuyNumberShares = value({371, 156, 7, 16});
    lblBuyCommission = value({505, 156, 25, 16});
    lblTotalPaid = value({637, 156, 25, 16});

    // This shorter rule separates the buy row from the sell row.
    band.add<ReportRule>(QRectF(90, 193, 600, 4)); // QRShape12

    label({87, 215, 33, 16}, bold, QStringLiteral("SELL"));            // QRLabel2
    label({167, 215, 68, 16}, regular, QStringLiteral("Share Price"));  // QRLabel3
    label({309, 215, 69, 16}, regular, QStringLiteral("Gross Profit")); // QRLabel4
    label({458, 215, 72, 16}, regular, QStringLiteral("Commission"));   // QRLabel9
    label({608, 215, 54, 16}, regular, QStringLiteral("Net Profit"));   // QRLabel5
    // The same right edges hold for the sell row: Gross Profit ends at 309 + 69 = 378 and its
    // value at 353 + 25 = 378.
    lblSellSharePrice = value({210, 235, 25, 16});
    lblGrossProfit = value({353, 235, 25, 16});
    lblSellCommission = value({505, 235, 25, 16});
    lblNetProfit = value({637, 235, 25, 16});

    band.add<ReportRule>(QRectF(23, 271, 735, 4)); // QRShape4
}

void TQRPaymentChart::buildDetail()
{
    common::ReportBand& band = Rep.detail;
    // The detail band prints once for each row that RepNeedData supplies.
    band.height = kDetailHeight;
    // Box k is QRShape1, 5, 6, 7, 10, 11, 8, 9 in turn; label k is lblColumn<k>.
    for (int column = 0; column < kChartColumns; ++column) {
        // For example, column 2 starts at 22 + 92·2 = 206.
        const double left = kFirstBoxLeft + kBoxPitch * column;
        band.add<ReportRectangle>(QRectF(left, 0, 91, 22));
        // Each label sits inside its box with a one-unit inset, at left + 1 and 89 wide within 91.
        // It starts empty; RepNeedData sets its caption for every row.
        lblColumn[std::size_t(column)] = &band.add<ReportLabel>(
            LabelLayout{{left + 1, 3, 89, 15}, arial(12), TextAlignment::Centre, LabelSizing::Fixed}, QString());
    }
}

void TQRPaymentChart::buildPageFooter()
{
    common::ReportBand& band = Rep.pageFooter;
    band.height = kPageFooterHeight;
    // Every text of the footer is centred on x = 390, the middle of the rules.
    const auto centred = [&band](QRectF box, const ReportFont& font, const QString& text) {
        band.add<ReportLabel>(LabelLayout{box, font, TextAlignment::Centre, LabelSizing::AutoSize}, text);
    };

    band.add<ReportRule>(QRectF(23, 2, 735, 4)); // QRShape2
    centred({290, 57, 201, 22}, arial(19, true), QStringLiteral("Quintmoor Software"));  // QRLabel10
    centred({313, 85, 154, 18}, arial(15, true), QString::fromUtf16(common::kMakerHost)); // QRLabel11
    // The memo is left-aligned and takes the promotional note's lines as given.
    band.add<ReportMemo>(QRectF(126, 114, 535, 71), arial(13), TextAlignment::Left, promotionalNote()); // QRMemo1
    centred({313, 200, 155, 15}, arial(12, true), QStringLiteral("Gildcrest 32"));                  // QRLabel7
    centred({286, 232, 209, 14}, arial(11), QString::fromUtf16(common::kMakerPostalAddress));      // QRLabel8
    band.add<ReportDateTime>(LabelLayout{{317, 248, 146, 14}, arial(11), TextAlignment::Centre,
                                         LabelSizing::AutoSize}); // QRDateTime
}

void TQRPaymentChart::RepBeforePrint(bool&)
{
    // This rewind lets every print start again at chart row 0. Without it, a second preview would
    // find nextRow_ already at kChartRows and print no rows.
    nextRow_ = 0;
}

void TQRPaymentChart::PageHeaderBeforePrint(bool&)
{
    // tradeFigure throws ConversionError for a field whose text is no number, and nothing in this
    // handler catches it.
    const common::LocaleRecord& locale = common::AppFrame::instance().locale();
    const auto money = [&](TradeFigure figure) { return common::currencyText(main_.tradeFigure(figure), locale); };
    lblBuySharePrice->setCaption(money(TradeFigure::BuyPrice));
    // The share count is printed as a general number, without the currency symbol the other seven
    // figures get.
    lblBuyNumberShares->setCaption(common::generalNumberText(main_.tradeFigure(TradeFigure::Shares), locale));
    lblBuyCommission->setCaption(money(TradeFigure::BuyCommissionPaid));
    lblTotalPaid->setCaption(money(TradeFigure::TotalPaid));
    lblSellSharePrice->setCaption(money(TradeFigure::SellPrice));
    lblGrossProfit->setCaption(money(TradeFigure::GrossProfit));
    lblSellCommission->setCaption(money(TradeFigure::SellCommissionPaid));
    lblNetProfit->setCaption(money(TradeFigure::NetProfit));
}

void TQRPaymentChart::RepNeedData(bool& MoreData)
{
    // Rows 0 to kChartRows − 1 are supplied, one per call; the call after the last one reports no
    // more data and changes nothing.
    MoreData = nextRow_ < kChartRows;
    if (!MoreData)
        return;
    // Each cell is copied as the on-screen grid shows it, so the printout matches the window
    // rather than recomputing the chart.
    for (int column = 0; column < kChartColumns; ++column)
        lblColumn[std::size_t(column)]->setCaption(main_.shownCellText(column, nextRow_));
    // The counter advances only after the row's labels are filled, so the detail line that prints
    // next shows the row just read.
    ++nextRow_;
}

} // namespace gildcrest
