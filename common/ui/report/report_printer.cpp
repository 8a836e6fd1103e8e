/*
 * Holds the program's single report printer. preview keeps the pages only while OnPreview runs, so
 * page, PageCount and Print work during the preview. printPages defaults to submitPages on the
 * QPrinter made on first use.
 */
#include "report_printer.h"

#include "print_submission.h"
#include "report_page_layout.h"

#include <QPrinter>

#include <stdexcept>

namespace common {

TQRPrinter& TQRPrinter::instance()
{
    static TQRPrinter printer;
    return printer;
}

TQRPrinter::TQRPrinter()
    : printPages([this](const GeneratedPages& pages) { submitPages(pages, printer()); })
{
}

TQRPrinter::~TQRPrinter() = default;

void TQRPrinter::preview(GeneratedPages pages)
{
    pages_ = std::move(pages);
    // The pages belong to this one preview, whichever way it ends.
    struct Discard {
        GeneratedPages& pages;
        // The destructor clears pages_ both on a normal return and during stack unwinding.
        ~Discard() { pages = GeneratedPages{}; }
    } discard{pages_};
    if (OnPreview)
        OnPreview();
}

const QPicture& TQRPrinter::page(int number) const
{
    // Example: with 3 pages, numbers 1 to 3 are valid, and 0 or 4 throw.
    if (number < 1 || number > PageCount())
        throw std::out_of_range("There is no such page in the report.");
    return pages_.pages[std::size_t(number - 1)];
}

void TQRPrinter::Print() const
{
    printPages(pages_);
}

QPrinter& TQRPrinter::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QPageLayout TQRPrinter::pageLayout() const
{
    // Reading the layout never creates the printer, so generating a preview does not make a
    // QPrinter.
    return printer_ ? printer_->pageLayout() : defaultReportPageLayout();
}

} // namespace common
