/*
 * Lays out the one-page printed results in three bands when the report object is made: a title
 * band, a page header with the three inputs and ten rows of year, investment, debt and difference,
 * and a footer. Labels whose text changes are kept as pointers into the bands so the main window
 * can write them. RepBeforePrint, called through the report's beforePrint hook, fills the
 * subtitles, the address and the title each time a page is about to be made.
 */
#include "results_report.h"

#include "program.h"
#include "report_page_parts.h"
#include "text_formats.h"

using common::LabelLayout;
using common::LabelSizing;
using common::ReportBand;
using common::ReportDateTime;
using common::ReportFont;
using common::TextAlignment;

namespace fernwick {

namespace {

using namespace page_parts;

// Subtitles, at 15, sit between the title at 27 and the headings and values at 13.
const ReportFont kSubtitleFont{QStringLiteral("Arial"), 15, true};

// Each value label takes its placeholder as its first text and shows the form of the value until
// the main window writes it.
const QString kMoneyPlaceholder = QStringLiteral("$##,###,###.##");
const QString kRatePlaceholder = QStringLiteral("###.##%");

} // namespace

// Prints three decimals through groupedNumberText and then a percent sign with no space before it,
// so 7.5 comes out as 7.500%.
QString printedRate(double ratePercent, const common::LocaleRecord& locale)
{
    return common::groupedNumberText(ratePercent, 3, locale) + QLatin1Char('%');
}

TQRPaymentChart::TQRPaymentChart()
{
    Rep.title = QStringLiteral("Fernwick Results");
    // The hook captures this, which holds because Rep is a member of this object and the class
    // cannot be copied. The flag is never read back, so the report prints regardless.
    Rep.beforePrint = [this] {
        bool printReport = true;
        RepBeforePrint(printReport);
    };
    buildTitle();
    buildPageHeader();
    buildPageFooter();
}

void TQRPaymentChart::buildTitle()
{
    ReportBand& band = Rep.titleBand;
    band.height = 181;
    const auto fixed = [&band](QRectF box, const ReportFont& font, const QString& text) {
        return &label(band, box, font, TextAlignment::Left, text, LabelSizing::Fixed);
    };
    lblTitle = fixed({30, 68, 729, 32}, kTitleFont, QStringLiteral("Fernwick?"));
    lblHeader1 = fixed({30, 101, 729, 18}, kSubtitleFont, QString());
    lblHeader2 = fixed({30, 121, 729, 18}, kSubtitleFont, QString());
}

void TQRPaymentChart::buildPageHeader()
{
    ReportBand& band = Rep.pageHeader;
    band.height = 396;
    // Headings are left-aligned and are not kept; values are right-aligned, and their labels are
    // returned for later writing.
    const auto heading = [&band](QRectF box, const char* text) {
        label(band, box, kHeadingFont, TextAlignment::Left, QString::fromLatin1(text));
    };
    const auto value = [&band](QRectF box, const QString& placeholder) {
        return &label(band, box, kValueFont, TextAlignment::Right, placeholder);
    };

    rule(band, 3);                                                                        // QRShape3
    heading({81, 20, 265, 16}, "Cash You Have Available to Pay or Invest:");              // QRLabel7
    // The value boxes end together: 353 + 89 and 391 + 51 both give 442. The three headings all
    // end at 346 (81 + 265, 127 + 219, 66 + 280).
    qrlblCash = value({353, 20, 89, 16}, kMoneyPlaceholder);
    heading({127, 44, 219, 16}, "Annual Interest Rate on Your Debt:");                    // QRLabel8
    qrlblInterest = value({391, 44, 51, 16}, kRatePlaceholder);
    heading({66, 68, 280, 16}, "Expected Annual Return of Your Investment:");             // QRLabel9
    qrlblReturn = value({391, 68, 51, 16}, kRatePlaceholder);

    rule(band, 100);                                                                      // QRShape1
    heading({69, 105, 65, 16}, "At the end");                                             // lblYears
    heading({74, 121, 54, 16}, "of YEAR:");                                               // QRLabel6
    heading({187, 105, 131, 16}, "Your Investment Will");                                 // QRLabel1
    heading({201, 121, 102, 16}, "Have Grown To:");                                       // QRLabel5
    heading({367, 105, 199, 16}, "While the Debt You Could Have");                        // lblIRate
    heading({373, 121, 186, 16}, "Paid Off Will Have Grown To:");                         // QRLabel2
    heading({611, 121, 122, 16}, "For a Difference of:");                                 // lblNumPmts
    rule(band, 142);                                                                      // QRShape4

    // Years 1 to 10 (QRLabel3, QRLabel4, QRLabel14 to QRLabel21), each
    // followed by its investment, debt and difference.
    struct Row {
        // Each row keeps its own positions because they differ slightly: row 2's difference sits
        // at 627, row 8's investment at 321, and year 10 is 94 + 14 = 108 wide against 98 + 7 =
        // 105.
        double yearLeft, yearWidth, yearTop;
        double investLeft, investTop;
        double debtTop;
        double diffLeft, diffTop;
    };
    // The ten initialisers must match ProjectionYears: more would not compile, and fewer would
    // leave zeroed rows that put labels at the band's corner.
    constexpr std::array<Row, ProjectionYears> rows = {{
        {98, 7, 155,  206, 156,  156,  628, 156},
        {98, 7, 179,  206, 180,  180,  627, 180},
        {98, 7, 203,  206, 204,  204,  628, 204},
        {98, 7, 227,  206, 227,  227,  628, 227},
        {98, 7, 251,  206, 251,  251,  628, 251},
        {98, 7, 275,  206, 275,  275,  628, 275},
        {98, 7, 299,  206, 299,  299,  628, 299},
        {98, 7, 323,  206, 321,  322,  628, 322},
        {98, 7, 347,  205, 346,  346,  628, 346},
        {94, 14, 371, 206, 370,  370,  628, 370},
    }};
    for (std::size_t k = 0; k < ProjectionYears; ++k) {
        const Row& row = rows[k];
        // Index k prints year k + 1, so entry 0 of each label array is year 1. The year labels
        // themselves are not kept.
        label(band, {row.yearLeft, row.yearTop, row.yearWidth, 16}, kValueFont, TextAlignment::Left,
              QString::number(k + 1));
        lblInvest[k] = value({row.investLeft, row.investTop, 89, 16}, kMoneyPlaceholder);
        lblDebt[k] = value({417, row.debtTop, 89, 16}, kMoneyPlaceholder);
        lblDiff[k] = value({row.diffLeft, row.diffTop, 89, 16}, kMoneyPlaceholder);
    }
}

void TQRPaymentChart::buildPageFooter()
{
    ReportBand& band = Rep.pageFooter;
    band.height = 102;
    rule(band, 2);                                                                        // QRShape2
    lblApplicationTitle = &label(band, {30, 4, 75, 14}, kFooterFont, TextAlignment::Left, QString());
    band.add<ReportDateTime>(LabelLayout{{333, 4, 106, 14}, kFooterFont, TextAlignment::Centre,
                                         LabelSizing::AutoSize});                         // QRDateTime
    // The address label is right-aligned and ends at 647 + 118 = 765, the right end of the rules
    // (30 + 735). The title label starts at their left end, 30.
    lblURL = &label(band, {647, 4, 118, 14}, kFooterFont, TextAlignment::Right, QString());
    label(band, {41, 33, 713, 14}, kFooterFont, TextAlignment::Left,                      // QRLabel34
          QStringLiteral("NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO "
                         "WARRANTY, expressed or implied, for the accuracy or the"));
    label(band, {41, 47, 713, 14}, kFooterFont, TextAlignment::Left,                      // QRLabel36
          QStringLiteral("applicability of this information to your particular financial situation.  Please "
                         "consult your own qualified advisor before making any financial decisions."));
}

void TQRPaymentChart::RepBeforePrint(bool& /*PrintReport*/)
{
    // Every call writes the same captions, so repeated previews leave them unchanged. The title
    // comes from the program description and includes the version.
    lblHeader1->setCaption(QStringLiteral("Compliments of Quintmoor Software"));
    lblHeader2->setCaption(QStringLiteral("Visit ") + makerAddress() + QStringLiteral(" for financial calculators!"));
    lblURL->setCaption(makerAddress());
    lblApplicationTitle->setCaption(program().title);
}

} // namespace fernwick
