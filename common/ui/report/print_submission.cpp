#include "print_submission.h"

#include "cups_library.h"
#include "page_output.h"
#include "report_page_layout.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace common {

namespace {

// The paper the pages go on: the printer's, when the pages were generated
// for its printable area. Pages generated before there was a printer object
// were laid out on the default paper, edge to edge: they go on that paper,
// as they were previewed, rather than cut off by another one.
QPageLayout paperFor(const GeneratedPages& pages, const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF printable = reportPageSize(layout);
    // Within a report unit: paper sizes are stored rounded.
    if (std::abs(printable.width() - pages.pageSize.width()) < 1 &&
        std::abs(printable.height() - pages.pageSize.height()) < 1)
        return layout;
    constexpr double kPointsPerUnit = 72.0 / kReportUnitsPerInch;
    const bool landscape = pages.pageSize.width() > pages.pageSize.height();
    const QSizeF portrait = (landscape ? pages.pageSize.transposed() : pages.pageSize) * kPointsPerUnit;
    return QPageLayout(QPageSize(portrait, QPageSize::Point), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// A PDF document of the whole paper, each page placed at the printable
// area's offset, as a printer would print it.
void writePdf(const GeneratedPages& pages, const QPageLayout& paper, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setTitle(pages.title);
    // One device pixel per report unit: the recorded pages need no scaling.
    writer.setResolution(int(kReportUnitsPerInch));
    if (!writer.setPageLayout(paper))
        throw std::runtime_error("The paper does not take the report's pages.");
    paintPages(pages, writer);
}

void writePdfFile(const GeneratedPages& pages, const QPageLayout& paper, const QString& path)
{
    if (path.isEmpty())
        throw std::runtime_error("No file was chosen to print to.");
    // The file appears whole or not at all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    writePdf(pages, paper, file);
    if (!file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

[[noreturn]] void throwCupsError(const CupsLibrary& cups)
{
    throw std::runtime_error(cups.lastErrorString());
}

struct FreeDest {
    const CupsLibrary* cups;
    void operator()(cups_dest_t* dest) const { cups->freeDests(1, dest); }
};

// The job's options: the queue's own defaults (the user's saved ones
// among them), then the paper and one copy.
class JobOptions {
public:
    JobOptions(const CupsLibrary& cups, const cups_dest_t& dest, const QPageLayout& paper) : cups_(cups)
    {
        for (int index = 0; index < dest.num_options; ++index)
            add(dest.options[index].name, dest.options[index].value);
        add("media", paper.pageSize().key().toUtf8().constData());
        add("orientation-requested", paper.orientation() == QPageLayout::Landscape ? "4" : "3");
        add("copies", "1");
    }
    ~JobOptions() { cups_.freeOptions(count_, options_); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    void add(const char* name, const char* value) { count_ = cups_.addOption(name, value, count_, &options_); }

    const CupsLibrary& cups_;
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

// Hands the document to CUPS as one job and waits for CUPS's answer, so
// that a refused job or a vanished queue is known.
void submitToQueue(const QByteArray& pdf, const QString& title, const QPageLayout& paper, const QString& printerName)
{
    const CupsLibrary& cups = CupsLibrary::get();
    // Qt names a saved instance of a queue "queue/instance".
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toUtf8();
    const std::unique_ptr<cups_dest_t, FreeDest> dest(
        cups.getNamedDest(CUPS_HTTP_DEFAULT, queue.isEmpty() ? nullptr : queue.constData(),
                          instance.isEmpty() ? nullptr : instance.constData()),
        FreeDest{&cups});
    if (!dest)
        throwCupsError(cups);

    const JobOptions options(cups, *dest, paper);
    const QByteArray jobTitle = title.toUtf8();
    const int job =
        cups.createJob(CUPS_HTTP_DEFAULT, dest->name, jobTitle.constData(), options.count(), options.options());
    if (job <= 0 || cups.lastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throwCupsError(cups);
    const auto fail = [&] {
        const std::runtime_error error(cups.lastErrorString());
        // A job left without its document would wait in the queue for ever.
        cups.cancelJob(CUPS_HTTP_DEFAULT, dest->name, job, 0);
        throw error;
    };
    if (cups.startDocument(CUPS_HTTP_DEFAULT, dest->name, job, jobTitle.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        fail();
    const bool written = cups.writeRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), std::size_t(pdf.size())) ==
                         HTTP_STATUS_CONTINUE;
    // Finishing reads CUPS's answer, and ends the request after a failed write too.
    if (cups.finishDocument(CUPS_HTTP_DEFAULT, dest->name) > IPP_STATUS_OK_EVENTS_COMPLETE || !written)
        fail();
}

} // namespace

void submitPages(const GeneratedPages& pages, QPrinter& printer)
{
    const QPageLayout paper = paperFor(pages, printer);
    if (printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty()) {
        writePdfFile(pages, paper, printer.outputFileName());
        return;
    }
    // Never through Qt's own CUPS engine: it reports a refused job as printed.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    writePdf(pages, paper, buffer);
    buffer.close();
    submitToQueue(pdf, pages.title, paper, printer.printerName());
}

} // namespace common
