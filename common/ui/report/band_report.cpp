/*
 * Lays a band report out into recorded pages. generate runs beforePrint and opens the first page
 * with the title band. It then asks needData for rows until it answers false, and closes the last
 * page. Each page is a QPicture painted from the top down, with the footer placed at the foot of
 * the page. preview generates the pages on the printer object's paper and hands them to it.
 */
#include "band_report.h"

#include "app_frame.h"
#include "report_page_layout.h"

#include <QPainter>

namespace common {

namespace {

// One page being recorded, and how far down its bands have reached.
class PageRecorder {
public:
    PageRecorder(const BandReport& report, const QSizeF& pageSize, const PrintContext& context,
                 std::vector<QPicture>& pages)
        : report_(report), pageSize_(pageSize), context_(context), pages_(pages)
    {
    }

    void startPage(bool withTitle)
    {
        pages_.emplace_back();
        // startPage must follow finishPage: the painter records into the last picture, and
        // emplace_back may move the vector's pictures.
        painter_.begin(&pages_.back());
        top_ = 0;
        detailRows_ = 0;
        if (withTitle)
            printBand(report_.titleBand);
        printBand(report_.pageHeader);
    }

    void printDetailRow()
    {
        // A row too tall for an empty page still prints there: breaking
        // again would only repeat the same empty page without end.
        if (detailRows_ > 0 && top_ + report_.detail.height > footerTop()) {
            finishPage();
            startPage(false);
        }
        printBand(report_.detail);
        ++detailRows_;
    }

    void finishPage()
    {
        // The footer goes at footerTop and does not advance top_, so it sits at the page's foot
        // however many rows came before it.
        if (!report_.pageFooter.isAbsent())
            report_.pageFooter.print(painter_, footerTop(), context_);
        painter_.end();
    }

private:
    // An absent footer has height 0, so rows may fill the page down to its bottom edge.
    double footerTop() const { return pageSize_.height() - report_.pageFooter.height; }

    void printBand(const ReportBand& band)
    {
        if (band.isAbsent())
            return;
        band.print(painter_, top_, context_);
        // The next band starts right under this one, so bands stack without gaps.
        top_ += band.height;
    }

    const BandReport& report_;
    QSizeF pageSize_;
    const PrintContext& context_;
    std::vector<QPicture>& pages_;
    QPainter painter_;
    double top_ = 0;
    int detailRows_ = 0;
};

} // namespace

GeneratedPages BandReport::generate(const QPageLayout& layout, const PrintContext& context) const
{
    GeneratedPages generated{title, reportPageSize(layout), {}};
    if (beforePrint)
        beforePrint();
    PageRecorder recorder(*this, generated.pageSize, context, generated.pages);
    recorder.startPage(true);
    // With needData unset, one page holds only the title, the header and the footer.
    while (needData && needData())
        recorder.printDetailRow();
    // At least one page always results.
    recorder.finishPage();
    return generated;
}

void BandReport::preview() const
{
    TQRPrinter& printer = TQRPrinter::instance();
    printer.preview(generate(printer.pageLayout(),
                             PrintContext{QDateTime::currentDateTime(), AppFrame::instance().locale()}));
}

} // namespace common
